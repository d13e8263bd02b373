#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// A step's soft keys that follow the engine's status while the step is shown: the keys are placed at
// activation and placed anew at every status change, after which the screen's step texts and message
// are refreshed. Status changes reach the sequence only between activate and deactivate.
class PreBalancingStatusButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingStatusButtonSequence(QObject* parent = nullptr);
    ~PreBalancingStatusButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void deactivate() override;

protected:
    // Connects or clears every key of the step for the status and state the data supplier holds now;
    // called with moderator and bar present.
    virtual void placeKeys() = 0;

private slots:
    void changeManualBalancingStatus();
};

} // namespace tovren::Quorvel::prebalancing::sequence
