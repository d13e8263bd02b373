/*
 * Connects a settings tree to the prebalancing supplier: a source object fills its record through
 * a static feed function, owner signals are relayed to the view's slots, and edits go back through
 * the source's send.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingCSettingsTreeView.h"

#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableCSettingsParameters.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationRecordTreeRules.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/common_messages/manual_balancing/CSettings.h"

namespace tovren::Quorvel::prebalancing::element::part {

using supplier::PreBalancingDataSupplier;

PreBalancingCSettingsTreeView::PreBalancingCSettingsTreeView(QWidget* parent)
    : PreBalancingConfigurationSettingsDataTreeView(parent)
{
    // The view is the source's parent and deletes it. The feed is a static function, so it works
    // without access to the view.
    auto* source = new reflectable::ReflectableCSettingsParameters(this);
    source->setFeed(&PreBalancingCSettingsTreeView::fillFromPreBalancingData);
    m_pSource = source;
}

// The two catalogues are built anew from the supplier's lists on each call, while settings and
// cycle results are passed by address.
void PreBalancingCSettingsTreeView::fillFromPreBalancingData(manual_balancing::CSettings& record)
{
    record.setScrewCompensationSettingsIdsArray(
        manual_balancing::CSettings::ListCatalogue::fromList(PreBalancingDataSupplier::screwListsMetaData()));
    record.setWeightCompensationSettingsIdsArray(
        manual_balancing::CSettings::ListCatalogue::fromList(PreBalancingDataSupplier::deltaListsMetaData()));
    record.setImpl(&PreBalancingDataSupplier::currentSettings());
    record.setCycleResults(&PreBalancingDataSupplier::cycleResults());
}

// The relays are connected only if the base class succeeded. The strings are matched at run time,
// so their parameter types must stay spelled as in the declarations.
bool PreBalancingCSettingsTreeView::connectOwnerSignals()
{
    return PreBalancingConfigurationSettingsDataTreeView::connectOwnerSignals()
        && calibration::connectOwnerRelays(
            this, {{SIGNAL(parameterChanged(tovren::Application::ManualBalancingApplication*, bool)),
                    SLOT(changeParameter(tovren::Application::ManualBalancingApplication*, bool))},
                   {SIGNAL(preBalancingSettingsChanged(bool, QString)), SLOT(onParameterValuesChange(bool, QString))}});
}

void PreBalancingCSettingsTreeView::updateTreeValues(QAbstractItemModel* model, bool& updated)
{
    // changed is passed on by reference, so a directly connected slot can report a change through
    // it.
    calibration::refreshTreeValues(this, model, updated,
                                   [this, model](bool& changed) { emit preBalancingCSettingsValueChange(model, changed); });
}

bool PreBalancingCSettingsTreeView::sendTreeData()
{
    if (!m_pSource)
        return false;
    // A new set number goes alone: the other edits belonged to the set that is left.
    const general::GeneralTreeDataModel* treeData = treeModel();
    // Without a tree model the flag is false, as it is when the set number is unmodified.
    return m_pSource->send(treeData && treeData->hasModifiedItems(QStringLiteral("isSetChanging")));
}

} // namespace tovren::Quorvel::prebalancing::element::part
