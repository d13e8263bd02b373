#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys while a choice is edited in place: down and up repeated, F3 stepping to the neighbouring
// entry and F4 opening the list, both once per press.
class PreBalancingConfigurationEditorEnumeralButtonSequence : public PreBalancingConfigurationButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationEditorEnumeralButtonSequence(QObject* parent = nullptr);
    ~PreBalancingConfigurationEditorEnumeralButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
