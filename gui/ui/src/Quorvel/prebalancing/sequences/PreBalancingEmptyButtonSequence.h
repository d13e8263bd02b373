#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys of a step the operator can only leave: cancel.
class PreBalancingEmptyButtonSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingEmptyButtonSequence(QObject* parent = nullptr);
    ~PreBalancingEmptyButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
    void update() override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
