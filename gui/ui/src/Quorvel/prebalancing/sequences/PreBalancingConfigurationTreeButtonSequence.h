#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys while the settings tree or a list table of the configuration screen has them: down and up,
// minus and plus, all four repeated while held. The table steps use it as well.
class PreBalancingConfigurationTreeButtonSequence : public PreBalancingConfigurationButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationTreeButtonSequence(QObject* parent = nullptr);
    ~PreBalancingConfigurationTreeButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
