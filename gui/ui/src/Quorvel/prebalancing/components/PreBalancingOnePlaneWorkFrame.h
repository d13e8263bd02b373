#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameKeys.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameVariant.h"

#include <memory>

namespace Ui {
class PreBalancingOnePlaneWorkFrame;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingFlangeDecorator;
class PreBalancingWeightsUpdater;
namespace element {
class PreBalancingFlangeElement;
}
} // namespace tovren::Quorvel::prebalancing

namespace tovren::Quorvel::prebalancing::component {

class PreBalancingWorkFrameFlanges;

// The work frame of a single-plane step: one flange ("flange"), dressed by the decorator of its
// flange kind while the step lasts. The subclasses name the step; what it decorates and what its
// soft keys do is the step's row of PreBalancingWorkFrameVariant.
class PreBalancingOnePlaneWorkFrame : public PreBalancingWorkFrame
{
    Q_OBJECT

public:
    // A frame of no step: activate() only binds the decorator.
    explicit PreBalancingOnePlaneWorkFrame(QWidget* parent = nullptr);
    ~PreBalancingOnePlaneWorkFrame() override;

    void activate() override;
    void deactivate() override;

    element::PreBalancingFlangeElement* flange() const;
    // Held only while the frame is active; null otherwise or when the provider had none.
    PreBalancingFlangeDecorator* decorator() const;

public slots:
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action,
                             bool& checkPressEnables) override;
    void onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                bool& handled) override;

protected:
    // The updater (not owned, null for the steps that change no weight) goes to the key handling.
    PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::Step step, PreBalancingWeightsUpdater* weightsUpdater,
                                  QWidget* parent);

private:
    PreBalancingOnePlaneWorkFrame(const PreBalancingWorkFrameVariant::Row* row,
                                  PreBalancingWeightsUpdater* weightsUpdater, QWidget* parent);

    std::unique_ptr<Ui::PreBalancingOnePlaneWorkFrame> m_pUi;
    std::unique_ptr<PreBalancingWorkFrameFlanges> m_pFlanges;
    PreBalancingWorkFrameKeys m_keys;
};

} // namespace tovren::Quorvel::prebalancing::component
