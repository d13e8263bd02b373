#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QFrame>

#include <memory>

namespace Ui {
class PreBalancingConfigurationWidget;
}

namespace tovren::Application {
class ManualBalancingApplication;
}

namespace tovren::Quorvel::controls {
class ItemViewTabWidget;
}

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::prebalancing::element {
class PreBalancingConfiguration;
class PreBalancingConfigurationSettings;
} // namespace tovren::Quorvel::prebalancing::element

namespace tovren::Quorvel::prebalancing::component {

// The tabs of the pre-balancing configuration: settings, screw-mass lists and test-unbalance delta
// lists. The widget is the owner of the three pages: it answers their questions from its own owner,
// the pre-balancing container, relays the container's record and access signals to them and hands the
// soft keys to the page of the current tab. The tab bar never changes the tab by itself; the screen
// handlers choose it for the configuration step the workflow is in.
class PreBalancingConfigurationWidget : public QFrame, public general::GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    // The tabs, in their fixed order.
    enum Tab {
        TAB_SETTINGS = 0,
        TAB_MASSES = 1,
        TAB_DELTAS = 2
    };
    Q_ENUM(Tab)

    explicit PreBalancingConfigurationWidget(QWidget* parent = nullptr);
    ~PreBalancingConfigurationWidget() override;

    // Attaches the owner once it reports its soft-key bar (the container's, through its extension);
    // until then every call warns and attaches nothing, so that the next placement tries again.
    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner);
    // Tab 0 first; with the lists enabled, tab 1 for masses or else tab 2 for deltas.
    void setTabState(bool listsEnabled, bool masses, bool deltas);
    // The tab bar's question whether a click may change the tab; the member answers through the bool&.
    bool connectTabSelection(QObject* receiver, const char* member);
    bool disconnectTabSelection();
    // The monitor's press and enable-query signals, connected once however often they are given.
    bool connectMenuButtonPressed(QObject* sender, const char* signal);
    bool connectMenuActionDisabled(QObject* sender, const char* signal);
    void setInitialFocus();
    // The width the settings tree needs unclipped.
    int requiredSettingsWidth() const;

    controls::ItemViewTabWidget* tabWidget() const;
    element::PreBalancingConfigurationSettings* settingsPage() const;
    QWidget* massesPage() const;
    QWidget* deltasPage() const;
    menu::IButtonBar* ownerButtonBar() const { return m_pButtonBar; }

    // Owner interface of the pages: the widget's own owner answers, or the defaults without one.
    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override;
    bool isActive() const override;
    bool isEdible() const override;
    bool isSwitchable() const override;
    bool isBlocked() const override;
    const QWidget* styleWidget(QStyleOptionViewItem* option, general::GeneralItemViewInterface::ItemViewType type,
                               general::GeneralItemViewInterface::ItemViewState state) const override;
    // The owner's own extension, for pages that know what to make of it.
    QObject* ownerExtension() const override;

signals:
    void parameterChanged(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void accessLevelVisibilityChanged();
    void preBalancingSettingsChanged(bool failed, QString errorMessage);
    void editCanceled();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action,
                             bool& checkPressEnables);
    void onMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);

private:
    // The current tab's page as a configuration page; null for any other widget.
    element::PreBalancingConfiguration* currentPage() const;
    // The soft-key bar of the owner: that of the pre-balancing page its extension is, null for any
    // other owner.
    static menu::IButtonBar* barOf(general::GeneralItemViewOwnerInterface* owner);

    std::unique_ptr<Ui::PreBalancingConfigurationWidget> m_pForm;
    general::GeneralItemViewOwnerInterface* m_pTopOwner = nullptr;
    menu::IButtonBar* m_pButtonBar = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::component
