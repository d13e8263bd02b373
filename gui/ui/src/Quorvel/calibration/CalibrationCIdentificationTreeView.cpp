#include "gui/ui/src/Quorvel/calibration/CalibrationCIdentificationTreeView.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableCIdentificationParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

namespace tovren::Quorvel::calibration {

CalibrationCIdentificationTreeView::CalibrationCIdentificationTreeView(QWidget* parent) : CalibrationDataTreeView(parent)
{
    m_pSource = new reflectable::ReflectableCIdentificationParameters(this);
}

bool CalibrationCIdentificationTreeView::connectOwnerSignals()
{
    return CalibrationDataTreeView::connectOwnerSignals()
        && connectOwnerRelays(this, {{SIGNAL(parameterChanged(tovren::Application::Device*, bool)),
                                      SLOT(changeParameter(tovren::Application::Device*, bool))},
                                     {SIGNAL(identificationParametersChanged()), SLOT(onParameterValuesChange())}});
}

void CalibrationCIdentificationTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    refreshTreeValues(this, model, updated, [this, model](bool& changed) { emit generalIdentificationParametersChange(model, changed); });
}

bool CalibrationCIdentificationTreeView::sendTreeData()
{
    return m_pSource && m_pSource->send(false);
}

} // namespace tovren::Quorvel::calibration
