#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "platform/application/Enums.h"

namespace tovren::Quorvel::calibration {

// The monitoring set a module runs as a tree, the value tree of the monitoring set page. Its limits
// and channel assignments change the tree's shape, so it follows its source's item notifications.
class CalibrationCMonitoringSetTreeView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit CalibrationCMonitoringSetTreeView(QWidget* parent = nullptr);

signals:
    void dataMonitoringCMonitoringSetValueChange(QAbstractItemModel* model, bool& updated);
    void dataMonitoringLimitChanged(const QObject* dataObject, int dataInt, QAbstractItemModel* model, bool& updated);
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);

public slots:
    // The set page forwards the module chosen on it; the source follows.
    void changeAssignedMonitoringModule(Application::Enums::MonitoringModule module);

private slots:
    void receiveActiveSet(bool& synchronize);
    void updateModified(const QObject* dataObject, int dataInt);
    void changeLimitConfiguration(const QObject* dataObject, int dataInt);
    void selectReflectable(const QObject* dataObject, int dataInt);
    void hideAssignedChannelLimit(const QObject* dataObject, int dataInt);
    void changeReflectable(const QObject* dataObject, int dataInt);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    void changeItemData(const QObject* dataObject, int dataInt, QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;

private:
    // The item's row in column 0, invalid without a tree model or when the tree does not hold it.
    QModelIndex itemIndex(const QObject* dataObject, int dataInt) const;
    void refreshItemMarks(const QModelIndex& index);
};

} // namespace tovren::Quorvel::calibration
