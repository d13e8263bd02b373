#pragma once

#include "gui/ui/src/Quorvel/prebalancing/sequences/PreBalancingConfigurationButtonSequence.h"

namespace tovren::Quorvel::prebalancing::sequence {

// The keys while a text is edited in place: only down and up; a text has no steps.
class PreBalancingConfigurationEditorLiteralButtonSequence : public PreBalancingConfigurationButtonSequence
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationEditorLiteralButtonSequence(QObject* parent = nullptr);
    ~PreBalancingConfigurationEditorLiteralButtonSequence() override;

    void activate(QObject* moderator, menu::IButtonBar* bar) override;
};

} // namespace tovren::Quorvel::prebalancing::sequence
