/*
 * Passes the model, the parent and the style interface unchanged to the calibration delegate; the
 * class adds a type but no behaviour.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsTreeDataItemDelegate.h"

namespace tovren::Quorvel::prebalancing::element::part {

PreBalancingConfigurationSettingsTreeDataItemDelegate::PreBalancingConfigurationSettingsTreeDataItemDelegate(
    general::GeneralTreeDataModel* model, QObject* parent, general::GeneralItemDelegateStyleInterface* styleInterface)
    : CalibrationTreeDataItemDelegate(model, parent, styleInterface)
{
}

} // namespace tovren::Quorvel::prebalancing::element::part
