#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QFrame>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <memory>

class QTabWidget;

namespace manual_balancing {
class TestUnbalanceDeltaList;
}

namespace tovren::Application {
class ManualBalancingApplication;
}

namespace tovren::Quorvel::prebalancing {
namespace element {
class PreBalancingDeltasSettings;
}
namespace element::part {
class PreBalancingConfigurationSettingsSetSelector;
class PreBalancingCSettingsTreeView;
} // namespace element::part
namespace supplier {
class PreBalancingDataSupplier;
}
} // namespace tovren::Quorvel::prebalancing

namespace tovren::Oxma {

// The demo's owner of the pre-balancing settings tree and its set selector on a device's
// manual-balancing storage, until the settings page of the pre-balancing screens exists, and, on a
// second tab, of the test-unbalance delta lists page: it relays the storage's answers into the
// pre-balancing data and on to the tree and the page, as the workflow does, and ticks the data
// (150 ms the header state, 1 s the commit).
class DemoPreBalancingSettingsPanel : public QFrame, public Quorvel::general::GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    DemoPreBalancingSettingsPanel(tovren::Application::ManualBalancingApplication* application,
                                  QWidget* parent = nullptr);
    ~DemoPreBalancingSettingsPanel() override;

    Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView* tree() const { return m_pTree; }
    Quorvel::prebalancing::element::PreBalancingDeltasSettings* deltasPage() const { return m_pDeltas; }
    // The settings tab first, the delta lists second.
    QTabWidget* tabs() const { return m_pTabs; }
    // Re-reads the operator's access level into the tree.
    void followAccessLevel() { emit accessLevelVisibilityChanged(); }

    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return &m_updateMutex; }
    bool isActive() const override { return true; }
    bool isEdible() const override { return true; }
    bool isSwitchable() const override { return true; }
    bool isBlocked() const override { return false; }
    // The look of the rows: standard, gray for what the operator may not edit, red for modified values.
    const QWidget* styleWidget(QStyleOptionViewItem* option, Quorvel::general::GeneralItemViewInterface::ItemViewType type,
                               Quorvel::general::GeneralItemViewInterface::ItemViewState state) const override;

signals:
    void accessLevelVisibilityChanged();
    void updateViewData(bool force);
    void commitViewData();
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuSelectChanged(bool active);
    void editCanceled();
    void parameterChanged(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void preBalancingSettingsChanged(bool failed, QString errorMessage);

private:
    void takeStoredSettings(bool failed, const QString& reason);
    void takeListCatalogues();
    void takeDeltaList(const manual_balancing::TestUnbalanceDeltaList& list);

    QPointer<tovren::Application::ManualBalancingApplication> m_pApplication;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingDataSupplier> m_pSupplier;
    QTabWidget* m_pTabs = nullptr;
    Quorvel::prebalancing::element::PreBalancingDeltasSettings* m_pDeltas = nullptr;
    Quorvel::prebalancing::element::part::PreBalancingConfigurationSettingsSetSelector* m_pSelector = nullptr;
    Quorvel::prebalancing::element::part::PreBalancingCSettingsTreeView* m_pTree = nullptr;
    QWidget* m_styleWidgets[3] = {};
    mutable QMutex m_updateMutex;
    QTimer m_headerTick;
    QTimer m_commitTick;
};

} // namespace tovren::Oxma
