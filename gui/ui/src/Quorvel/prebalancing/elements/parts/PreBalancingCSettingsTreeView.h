#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingConfigurationSettingsDataTreeView.h"

namespace manual_balancing {
class CSettings;
}

namespace tovren::Quorvel::prebalancing::element::part {

// The pre-balancing settings set as a tree, the value tree of the settings page: the record comes
// from the pre-balancing data after each change the storage reports, and a commit stores the edited
// set or, when the set number was edited, switches the storage to that set.
class PreBalancingCSettingsTreeView : public PreBalancingConfigurationSettingsDataTreeView
{
    Q_OBJECT

public:
    explicit PreBalancingCSettingsTreeView(QWidget* parent = nullptr);

    // What the record source copies from the pre-balancing data: the lists on offer, the current
    // settings and cycle results.
    static void fillFromPreBalancingData(manual_balancing::CSettings& record);

signals:
    void preBalancingCSettingsValueChange(QAbstractItemModel* model, bool& updated);

protected:
    bool connectOwnerSignals() override;
    void updateTreeValues(QAbstractItemModel* model, bool& updated) override;
    bool sendTreeData() override;
};

} // namespace tovren::Quorvel::prebalancing::element::part
