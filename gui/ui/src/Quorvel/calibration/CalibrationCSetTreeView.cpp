/*
 * Shows the balancing set in a tree fed by a reflectable source. A new application goes to the
 * base's parameter change, a set change to its queued value refresh, which comes back here in
 * updateTreeValues and leaves as balancingCSetValueChange. Sending and synchronising work on the
 * same model through shared helper functions.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetTreeView.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableCSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

namespace tovren::Quorvel::calibration {

CalibrationCSetTreeView::CalibrationCSetTreeView(QWidget* parent) : CalibrationDataTreeView(parent)
{
    m_pSource = new reflectable::ReflectableCSetParameters(this);
}

bool CalibrationCSetTreeView::connectOwnerSignals()
{
    // The base goes first; if it finds no handshake, none of these relays is connected.
    return CalibrationDataTreeView::connectOwnerSignals()
        && connectOwnerRelays(this, {{SIGNAL(parameterChanged(tovren::Application::BalancingApplication*, bool)),
                                      SLOT(changeParameter(tovren::Application::BalancingApplication*, bool))},
                                     {SIGNAL(balancingSetChanged()), SLOT(onParameterValuesChange())},
                                     {SIGNAL(activeSetReceived(bool&)), SLOT(receiveActiveSet(bool&))}});
}

void CalibrationCSetTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    refreshTreeValues(this, model, updated, [this, model](bool& changed) { emit balancingCSetValueChange(model, changed); });
}

bool CalibrationCSetTreeView::sendTreeData()
{
    return sendSetTree(model(), m_pSource);
}

void CalibrationCSetTreeView::receiveActiveSet(bool& synchronize)
{
    askSynchroniseActiveSet(model(), synchronize);
}

} // namespace tovren::Quorvel::calibration
