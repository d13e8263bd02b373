#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetTreeView.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCMonitoringSetParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"

namespace tovren::Quorvel::calibration {

using reflectable::ReflectableCMonitoringSetParameters;

CalibrationCMonitoringSetTreeView::CalibrationCMonitoringSetTreeView(QWidget* parent) : CalibrationDataTreeView(parent)
{
    auto* source = new ReflectableCMonitoringSetParameters(this);
    m_pSource = source;
    connect(source, &ReflectableCMonitoringSetParameters::modifiedUpdated, this,
            &CalibrationCMonitoringSetTreeView::updateModified);
    connect(source, &ReflectableCMonitoringSetParameters::limitConfigurationChanged, this,
            &CalibrationCMonitoringSetTreeView::changeLimitConfiguration);
    connect(this, &CalibrationCMonitoringSetTreeView::dataMonitoringLimitChanged, source,
            &ReflectableCMonitoringSetParameters::dataMonitoringLimitChange);
    connect(source, &ReflectableCMonitoringSetParameters::reflectableSelected, this,
            &CalibrationCMonitoringSetTreeView::selectReflectable);
    connect(source, &ReflectableCMonitoringSetParameters::assignedChannelLimitHidden, this,
            &CalibrationCMonitoringSetTreeView::hideAssignedChannelLimit);
    connect(source, &ReflectableCMonitoringSetParameters::reflectableChanged, this,
            &CalibrationCMonitoringSetTreeView::changeReflectable);
}

bool CalibrationCMonitoringSetTreeView::connectOwnerSignals()
{
    return CalibrationDataTreeView::connectOwnerSignals()
        && connectOwnerRelays(this,
                              {{SIGNAL(parameterChanged(tovren::Application::DataMonitoringApplication*, bool)),
                                SLOT(changeParameter(tovren::Application::DataMonitoringApplication*, bool))},
                               {SIGNAL(monitoringSetChanged()), SLOT(onParameterValuesChange())},
                               {SIGNAL(activeSetReceived(bool&)), SLOT(receiveActiveSet(bool&))}});
}

void CalibrationCMonitoringSetTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    refreshTreeValues(this, model, updated,
                      [this, model](bool& changed) { emit dataMonitoringCMonitoringSetValueChange(model, changed); });
}

void CalibrationCMonitoringSetTreeView::changeItemData(const QObject* dataObject, int dataInt, QAbstractItemModel* model,
                                                       bool& updated)
{
    changeRecordItem(this, dataObject, dataInt, model, updated, true, [&](bool& changed) {
        emit dataMonitoringLimitChanged(dataObject, dataInt, model, changed);
    });
}

bool CalibrationCMonitoringSetTreeView::sendTreeData()
{
    return sendSetTree(model(), m_pSource);
}

void CalibrationCMonitoringSetTreeView::changeAssignedMonitoringModule(Application::Enums::MonitoringModule module)
{
    emit assignedMonitoringModuleChanged(module);
}

void CalibrationCMonitoringSetTreeView::receiveActiveSet(bool& synchronize)
{
    askSynchroniseActiveSet(model(), synchronize);
}

QModelIndex CalibrationCMonitoringSetTreeView::itemIndex(const QObject* dataObject, int dataInt) const
{
    const general::GeneralTreeDataModel* treeModel = this->treeModel();
    return treeModel ? treeModel->indexOfData(dataObject, dataInt, 0) : QModelIndex();
}

void CalibrationCMonitoringSetTreeView::refreshItemMarks(const QModelIndex& index)
{
    general::GeneralTreeDataModel* treeModel = this->treeModel();
    treeModel->updateModified(index, true);
    treeModel->updateExposed(index, true);
    treeModel->updateMarked(index, true);
}

void CalibrationCMonitoringSetTreeView::updateModified(const QObject* dataObject, int dataInt)
{
    const QModelIndex index = itemIndex(dataObject, dataInt);
    if (index.isValid())
        refreshItemMarks(index);
}

void CalibrationCMonitoringSetTreeView::changeLimitConfiguration(const QObject* dataObject, int dataInt)
{
    if (treeModel())
        dispatchTreeDataChange(3, model(), dataObject, dataInt);
}

void CalibrationCMonitoringSetTreeView::selectReflectable(const QObject* dataObject, int dataInt)
{
    const QModelIndex index = itemIndex(dataObject, dataInt);
    if (index.isValid() && treeModel()->isShown(index))
        setCurrentIndex(index);
}

void CalibrationCMonitoringSetTreeView::hideAssignedChannelLimit(const QObject* dataObject, int dataInt)
{
    const QModelIndex index = itemIndex(dataObject, dataInt);
    if (!index.isValid())
        return;
    general::GeneralTreeDataModel* treeModel = this->treeModel();
    const general::GeneralDataClass* item = treeModel->dataClass(index);
    const QModelIndex limits = item ? treeModel->indexOfLocation(
                                          item->resolveDataLocation({QStringLiteral("mappedLimits")}), 0)
                                    : QModelIndex();
    // The limits stay the operator's place while any of them can be seen; else the item they belong to.
    if (limits.isValid() && treeModel->isShown(limits) && treeModel->hasShownChild(limits))
        setCurrentIndex(limits);
    else
        setCurrentIndex(index);
}

void CalibrationCMonitoringSetTreeView::changeReflectable(const QObject* dataObject, int dataInt)
{
    const QModelIndex index = itemIndex(dataObject, dataInt);
    if (!index.isValid())
        return;
    refreshItemMarks(index);
    if (treeModel()->isVisible(index))
        dataChanged(index, index.sibling(index.row(), 1));
}

} // namespace tovren::Quorvel::calibration
