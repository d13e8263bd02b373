#include "gui/ui/src/Quorvel/calibration/CalibrationCModuleParametersTreeView.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableCModuleParametersParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

namespace tovren::Quorvel::calibration {

CalibrationCModuleParametersTreeView::CalibrationCModuleParametersTreeView(QWidget* parent) : CalibrationDataTreeView(parent)
{
    m_pSource = new reflectable::ReflectableCModuleParametersParameters(this);
}

bool CalibrationCModuleParametersTreeView::connectOwnerSignals()
{
    return CalibrationDataTreeView::connectOwnerSignals()
        && connectOwnerRelays(this, {{SIGNAL(parameterChanged(tovren::Application::BalancingApplication*, bool)),
                                      SLOT(changeParameter(tovren::Application::BalancingApplication*, bool))},
                                     {SIGNAL(balancingModuleParametersChanged()), SLOT(onParameterValuesChange())}});
}

void CalibrationCModuleParametersTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    refreshTreeValues(this, model, updated, [this, model](bool& changed) { emit balancingCModuleParametersValueChange(model, changed); });
}

bool CalibrationCModuleParametersTreeView::sendTreeData()
{
    return m_pSource && m_pSource->send(false);
}

} // namespace tovren::Quorvel::calibration
