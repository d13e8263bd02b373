/*
 * Runs one table row on a form with two flanges. The constructors look up the row and share it
 * between the flange helper, which decorates while the frame is active, and the key helper, which
 * handles presses and enable queries. Activation runs base first and deactivation runs base last.
 * Key events also reach the base first, and the helper then acts on what it left.
 */
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingTwoPlanesWorkFrame.h"

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameFlanges.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"

#include "ui_PreBalancingTwoPlanesWorkFrame.h"

namespace tovren::Quorvel::prebalancing::component {

// Without a row the frame still binds decorators, but it decorates nothing and its keys do
// nothing.
PreBalancingTwoPlanesWorkFrame::PreBalancingTwoPlanesWorkFrame(QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(nullptr, nullptr, parent)
{
}

PreBalancingTwoPlanesWorkFrame::PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::Step step,
                                                               PreBalancingWeightsUpdater* weightsUpdater,
                                                               QWidget* parent)
    : PreBalancingTwoPlanesWorkFrame(PreBalancingWorkFrameVariant::row(2, step), weightsUpdater, parent)
{
}

// The row may be null; otherwise it must outlive the frame, which holds for rows of the static
// table.
PreBalancingTwoPlanesWorkFrame::PreBalancingTwoPlanesWorkFrame(const PreBalancingWorkFrameVariant::Row* row,
                                                               PreBalancingWeightsUpdater* weightsUpdater,
                                                               QWidget* parent)
    : PreBalancingWorkFrame(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingTwoPlanesWorkFrame>())
    , m_keys(row, weightsUpdater)
{
    m_pUi->setupUi(this);
    m_pUi->flange_1->setPlane(flange::PreBalancingFlange::PLANE_1);
    m_pUi->flange_2->setPlane(flange::PreBalancingFlange::PLANE_2);
    // Built after setupUi(), which creates the flange elements. Their order fixes the indexes: 0
    // is the left flange, 1 the right.
    m_pFlanges = std::make_unique<PreBalancingWorkFrameFlanges>(
        row, QVector<element::PreBalancingFlangeElement*>{m_pUi->flange_1, m_pUi->flange_2});
}

PreBalancingTwoPlanesWorkFrame::~PreBalancingTwoPlanesWorkFrame() = default;

void PreBalancingTwoPlanesWorkFrame::activate()
{
    PreBalancingWorkFrame::activate();
    // The word carries one kind per nibble: 0x21 gives the left flange a masses decorator (2) and
    // the right one an angle decorator (1).
    m_pFlanges->activate(flanges());
}

void PreBalancingTwoPlanesWorkFrame::deactivate()
{
    m_pFlanges->deactivate();
    PreBalancingWorkFrame::deactivate();
}

element::PreBalancingFlangeElement* PreBalancingTwoPlanesWorkFrame::firstFlange() const
{
    return m_pUi->flange_1;
}

element::PreBalancingFlangeElement* PreBalancingTwoPlanesWorkFrame::secondFlange() const
{
    return m_pUi->flange_2;
}

PreBalancingFlangeDecorator* PreBalancingTwoPlanesWorkFrame::firstDecorator() const
{
    // Null before activate() and after deactivate(), so callers must check it.
    return m_pFlanges->decorator(0);
}

PreBalancingFlangeDecorator* PreBalancingTwoPlanesWorkFrame::secondDecorator() const
{
    return m_pFlanges->decorator(1);
}

void PreBalancingTwoPlanesWorkFrame::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action,
                                                         bool& checkPressEnables)
{
    PreBalancingWorkFrame::onMenuButtonPressed(down, action, checkPressEnables);
    // press() sets checkPressEnables on every path, so its answer replaces the one from the base.
    m_keys.press(down, action, checkPressEnables);
}

void PreBalancingTwoPlanesWorkFrame::onIsMenuActionDisabled(menu::CMenuActions::MenuAction action, bool& disabled,
                                                            bool& handled)
{
    PreBalancingWorkFrame::onIsMenuActionDisabled(action, disabled, handled);
    if (!handled)
        m_keys.answerDisabled(action, disabled, handled);
}

} // namespace tovren::Quorvel::prebalancing::component
