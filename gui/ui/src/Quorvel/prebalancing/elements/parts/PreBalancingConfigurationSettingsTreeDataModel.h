#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"

namespace tovren::Quorvel::prebalancing::element::part {

// The model of the pre-balancing settings tree: name, value and unit of each field, through the
// reflection layer's handlers, as the calibration trees show their records.
class PreBalancingConfigurationSettingsTreeDataModel : public calibration::CalibrationTreeDataModel
{
    Q_OBJECT

public:
    // parent: the tree view.
    explicit PreBalancingConfigurationSettingsTreeDataModel(QObject* parent);
};

} // namespace tovren::Quorvel::prebalancing::element::part
