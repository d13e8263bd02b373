/*
 * Gives the calibration set selector a name and title of its own and accepts an owner without
 * connecting to it.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsSetSelector.h"

namespace tovren::Quorvel::prebalancing::element::part {

PreBalancingConfigurationSettingsSetSelector::PreBalancingConfigurationSettingsSetSelector(QWidget* parent)
    : CalibrationSetSelector(parent)
{
    setObjectName(QStringLiteral("PreBalancingConfigurationSettingsSetSelector"));
    setWindowTitle(QStringLiteral("PreBalancing Configuration Settings Set Selector"));
}

bool PreBalancingConfigurationSettingsSetSelector::connectOwner(general::GeneralItemViewOwnerInterface*)
{
    // The owner is not used here; true reports success.
    return true;
}

} // namespace tovren::Quorvel::prebalancing::element::part
