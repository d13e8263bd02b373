/*
 * Hands the parent to the calibration tree model and adds a distinct type but no behaviour.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsTreeDataModel.h"

namespace tovren::Quorvel::prebalancing::element::part {

PreBalancingConfigurationSettingsTreeDataModel::PreBalancingConfigurationSettingsTreeDataModel(QObject* parent)
    : CalibrationTreeDataModel(parent)
{
}

} // namespace tovren::Quorvel::prebalancing::element::part
