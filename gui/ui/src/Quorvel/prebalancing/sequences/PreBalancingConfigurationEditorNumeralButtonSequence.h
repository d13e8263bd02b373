#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys while a number is edited in place: those of the tree, since up, down, minus and plus all
// go on to the spin box.
class PreBalancingConfigurationEditorNumeralButtonSequence : public PreBalancingConfigurationButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationEditorNumeralButtonSequence(QObject* parent = nullptr);
    ~PreBalancingConfigurationEditorNumeralButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
