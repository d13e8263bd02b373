#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"

namespace tovren::Quorvel::prebalancing::element::part {

// The item delegate of the pre-balancing settings tree: the record trees' delegate with the
// reflection layer's editor creator.
class PreBalancingConfigurationSettingsTreeDataItemDelegate : public calibration::CalibrationTreeDataItemDelegate
{
    Q_OBJECT

public:
    PreBalancingConfigurationSettingsTreeDataItemDelegate(general::GeneralTreeDataModel* model, QObject* parent,
                                                          general::GeneralItemDelegateStyleInterface* styleInterface);
};

} // namespace tovren::Quorvel::prebalancing::element::part
