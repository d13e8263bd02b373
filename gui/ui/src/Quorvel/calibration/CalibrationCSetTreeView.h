#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

namespace tovren::Quorvel::calibration {

// The balancing set the device runs as a tree, the value tree of the balancing set page.
class CalibrationCSetTreeView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit CalibrationCSetTreeView(QWidget* parent = nullptr);

signals:
    void balancingCSetValueChange(QAbstractItemModel* model, bool& updated);

private slots:
    void receiveActiveSet(bool& synchronize);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;
};

} // namespace tovren::Quorvel::calibration
