#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingSequenceKey.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys while a pop-up list of the configuration screen is open: down and up through the entries,
// "cancel" and "ok" to close it. The screen keys stay empty, and F8 (the page's exit) is disabled
// until the list closes.
class PreBalancingConfigurationPopupSelectalButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationPopupSelectalButtonSequence(QObject* parent = nullptr);
    ~PreBalancingConfigurationPopupSelectalButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void deactivate() override;
    void update() override;

private:
    // The keys of the step, placed and renamed from this one table.
    PreBalancingSequenceKeyTable keys() const;
};

} // namespace tovren::Quorvel::prebalancing::sequence
