#include "gui/ui/src/Quorvel/calibration/CalibrationCAEParametersTreeView.h"

#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCAEParametersParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

namespace tovren::Quorvel::calibration {

CalibrationCAEParametersTreeView::CalibrationCAEParametersTreeView(QWidget* parent) : CalibrationDataTreeView(parent)
{
    auto* source = new reflectable::ReflectableCAEParametersParameters(this);
    m_pSource = source;
    connect(source, &reflectable::ReflectableCAEParametersParameters::aEParametersSensorsChanged, this,
            &CalibrationCAEParametersTreeView::changeAEParametersSensors, Qt::DirectConnection);
    connect(this, &CalibrationCAEParametersTreeView::dataMonitoringAEParametersSensorsChanged, source,
            &reflectable::ReflectableCAEParametersParameters::dataMonitoringAEParametersSensorChange,
            Qt::DirectConnection);
}

bool CalibrationCAEParametersTreeView::connectOwnerSignals()
{
    return CalibrationDataTreeView::connectOwnerSignals()
        && connectOwnerRelays(this,
                              {{SIGNAL(parameterChanged(tovren::Application::DataMonitoringApplication*, bool)),
                                SLOT(changeParameter(tovren::Application::DataMonitoringApplication*, bool))},
                               {SIGNAL(monitoringParametersChanged()), SLOT(onParameterValuesChange())}});
}

void CalibrationCAEParametersTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    refreshTreeValues(this, model, updated,
                      [this, model](bool& changed) { emit dataMonitoringCAEParametersValueChange(model, changed); });
}

void CalibrationCAEParametersTreeView::changeItemData(const QObject* dataObject, int dataInt, QAbstractItemModel* model,
                                                      bool& updated)
{
    changeRecordItem(this, dataObject, dataInt, model, updated, false, [&](bool& changed) {
        emit dataMonitoringAEParametersSensorsChanged(dataObject, dataInt, model, changed);
    });
}

bool CalibrationCAEParametersTreeView::sendTreeData()
{
    return m_pSource && m_pSource->send(false);
}

void CalibrationCAEParametersTreeView::changeAEParametersSensors(const QObject* dataObject, int dataInt)
{
    if (treeModel())
        dispatchTreeDataChange(3, model(), dataObject, dataInt);
}

} // namespace tovren::Quorvel::calibration
