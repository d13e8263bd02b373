#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

namespace tovren::Quorvel::calibration {

// The balancing module parameters as a tree, in the balancing settings view.
class CalibrationCModuleParametersTreeView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit CalibrationCModuleParametersTreeView(QWidget* parent = nullptr);

signals:
    void balancingCModuleParametersValueChange(QAbstractItemModel* model, bool& updated);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;
};

} // namespace tovren::Quorvel::calibration
