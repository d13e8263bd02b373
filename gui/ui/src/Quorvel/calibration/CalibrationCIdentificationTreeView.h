#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

namespace tovren::Quorvel::calibration {

// The device identification as a tree, in the device identification view.
class CalibrationCIdentificationTreeView : public CalibrationDataTreeView
{
    Q_OBJECT

public:
    explicit CalibrationCIdentificationTreeView(QWidget* parent = nullptr);

signals:
    void generalIdentificationParametersChange(QAbstractItemModel* model, bool& updated);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;
};

} // namespace tovren::Quorvel::calibration
