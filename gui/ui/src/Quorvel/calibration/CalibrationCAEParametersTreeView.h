#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

namespace tovren::Quorvel::calibration {

// The AE parameters of the monitoring modules as a tree, in the AE settings view. A sensor edit
// changes which fields apply, so the tree follows its source's sensor changes.
class CalibrationCAEParametersTreeView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit CalibrationCAEParametersTreeView(QWidget* parent = nullptr);

signals:
    void dataMonitoringCAEParametersValueChange(QAbstractItemModel* model, bool& updated);
    void dataMonitoringAEParametersSensorsChanged(const QObject* dataObject, int dataInt, QAbstractItemModel* model,
                                                  bool& updated);

private slots:
    void changeAEParametersSensors(const QObject* dataObject, int dataInt);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    void changeItemData(const QObject* dataObject, int dataInt, QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;
};

} // namespace tovren::Quorvel::calibration
