/*
 * Runs a single-plane step by joining three parts: the generated form with its one flange, a
 * helper that decorates the flange while the frame is active, and a key handler. The step's table
 * row and the weights updater set up the helpers at construction. activate and deactivate bracket
 * the decoration, while menu events pass through the base frame first and then reach the key
 * handler.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingOnePlaneWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameFlanges.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"

#include "ui_PreBalancingOnePlaneWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// The first null selects the constructor taking a row, so both helpers get no row and the keys no
// updater.
PreBalancingOnePlaneWorkFrame::PreBalancingOnePlaneWorkFrame(QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(nullptr, nullptr, parent)
{
}

// Looks up the row for one plane and the given step, then shares the row constructor.
PreBalancingOnePlaneWorkFrame::PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::Step step,
                                                             PreBalancingWeightsUpdater* weightsUpdater,
                                                             QWidget* parent)
    : PreBalancingOnePlaneWorkFrame(PreBalancingWorkFrameVariant::row(1, step), weightsUpdater, parent)
{
}

PreBalancingOnePlaneWorkFrame::PreBalancingOnePlaneWorkFrame(const PreBalancingWorkFrameVariant::Row* row,
                                                             PreBalancingWeightsUpdater* weightsUpdater,
                                                             QWidget* parent)
    : PreBalancingWorkFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingOnePlaneWorkFrame>())
    , m_keys(row, weightsUpdater)
{
    // The flange pointer is read from the form, so setupUi must run before the flange helper is
    // built.
    m_pUi->setupUi(this);
    m_pFlanges = std::make_unique<PreBalancingWorkFrameFlanges>(
        row, QVector<element::PreBalancingFlangeElement*>{m_pUi->flange});
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
PreBalancingOnePlaneWorkFrame::~PreBalancingOnePlaneWorkFrame() = default;

void PreBalancingOnePlaneWorkFrame::activate()
{
    PreBalancingWorkFrame::activate();
    // The base is activated first and deactivated last, so the decoration lasts only within the
    // base's active time.
    m_pFlanges->activate(flanges());
}

void PreBalancingOnePlaneWorkFrame::deactivate()
{
    m_pFlanges->deactivate();
    PreBalancingWorkFrame::deactivate();
}

element::PreBalancingFlangeElement* PreBalancingOnePlaneWorkFrame::flange() const
{
    return m_pUi->flange;
}

PreBalancingFlangeDecorator* PreBalancingOnePlaneWorkFrame::decorator() const
{
    // Index 0 is the only flange handed over in the constructor.
    return m_pFlanges->decorator(0);
}

void PreBalancingOnePlaneWorkFrame::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action,
                                                        bool& checkPressEnables)
{
    PreBalancingWorkFrame::onMenuButtonPressed(down, action, checkPressEnables);
    // Presses reach the keys whatever the base did with them, and both write to the same
    // checkPressEnables.
    m_keys.press(down, action, checkPressEnables);
}

void PreBalancingOnePlaneWorkFrame::onIsMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled,
                                                           bool& handled)
{
    PreBalancingWorkFrame::onIsMenuActionDisabled(action, disabled, handled);
    // An answer already given by the base stands; the keys are asked only while handled is still
    // false.
    if (!handled)
        m_keys.answerDisabled(action, disabled, handled);
}

} // namespace tovren::Quorvel::prebalancing::component
