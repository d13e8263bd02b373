#pragma once

#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/Enums.h"
#include "platform/application/Device.h"
#include "platform/application/ManualBalancingApplication.h"

#include <QMutex>
#include <QWidget>

namespace tovren::test {

// A settings view in miniature that hosts record trees: it answers the owner questions with what
// the test sets, carries every signal a hosted view connects to, for the test to emit, relays a
// device's change signals as a settings view does, sends what a view announces through the view
// that holds the values, and hands out a style widget per item state.
class TreeViewOwner : public QWidget, public Quorvel::general::GeneralItemViewOwnerInterface
{
    Q_OBJECT

public:
    explicit TreeViewOwner(QWidget* parent = nullptr) : QWidget(parent)
    {
        for (Quorvel::general::GeneralTreeViewItemStyleWidget* widget : {&normalStyle, &grayedStyle, &markedStyle})
            widget->hide();
    }

    bool active = true;
    bool edible = true;
    bool switchable = true;
    bool blocked = false;
    // Without a mutex nothing is locked.
    bool hasMutex = true;
    QMutex mutex;
    QList<QWidget*> sentWidgets;
    // What each send answered, in the order of sentWidgets.
    QList<bool> sendResults;
    // The answer to the last activeSetReceived the owner asked.
    bool lastSynchronize = false;

    Quorvel::general::GeneralTreeViewItemStyleWidget normalStyle{this, 0};
    Quorvel::general::GeneralTreeViewItemStyleWidget grayedStyle{this, 1};
    Quorvel::general::GeneralTreeViewItemStyleWidget markedStyle{this, 2};

    const QWidget* ownerWidget() const override { return this; }
    QMutex* updateMutex() const override { return hasMutex ? const_cast<QMutex*>(&mutex) : nullptr; }
    bool isActive() const override { return active; }
    bool isEdible() const override { return edible; }
    bool isSwitchable() const override { return switchable; }
    bool isBlocked() const override { return blocked; }
    const QWidget* styleWidget(QStyleOptionViewItem*, Quorvel::general::GeneralItemViewInterface::ItemViewType,
                               Quorvel::general::GeneralItemViewInterface::ItemViewState state) const override
    {
        switch (state) {
        case Quorvel::general::GeneralItemViewInterface::ITEM_STATE_GRAYED:
            return &grayedStyle;
        case Quorvel::general::GeneralItemViewInterface::ITEM_STATE_MARKED:
            return &markedStyle;
        default:
            return &normalStyle;
        }
    }

    // Places a view as a settings view does: a handshake in its property first, then the attachment.
    void attach(Quorvel::calibration::CalibrationDataTreeView* view)
    {
        view->setProperty("handshake", QVariant::fromValue(new Quorvel::core::MenuStateViewHandshake(this)));
        view->setItemViewOwner(this);
    }

    // Follows the device's reports as a settings view does: each record's change reaches the views
    // that show it, and a newly active set asks them whether to take it over.
    void relayDevice(tovren::Application::Device* device)
    {
        using namespace tovren::Application;
        connect(device, &Device::identificationChanged, this, &TreeViewOwner::identificationParametersChanged);
        if (BalancingApplication* balancing = device->balancing()) {
            connect(balancing, &BalancingApplication::setValueChanged, this, &TreeViewOwner::balancingSetChanged);
            connect(balancing, &BalancingApplication::moduleParametersValueChanged, this,
                    &TreeViewOwner::balancingModuleParametersChanged);
            connect(balancing, &BalancingApplication::currentSetChanged, this, &TreeViewOwner::askActiveSet);
        }
        if (DataMonitoringApplication* monitoring = device->dataMonitoring()) {
            connect(monitoring, &DataMonitoringApplication::activeSetChanged, this,
                    [this] { emit monitoringSetChanged(); });
            connect(monitoring, &DataMonitoringApplication::parametersChanged, this,
                    &TreeViewOwner::monitoringParametersChanged);
        }
    }

    // The menu state that reached the owner through a handshake filled by attachWithMenu.
    struct MenuState
    {
        const QObject* selectedObject = nullptr;
        int selectedIndex = -1;
        int selectedCount = 0;
        int crementableCount = 0;
        bool atMin = false;
        bool atMax = false;
    };
    MenuState menuState;

    // Places a view or page as a settings view does, with the handshake's menu side filled by the
    // owner's menu-state members; the test connects it as the settings view does for its current tab.
    Quorvel::core::MenuStateViewHandshake* attachWithMenu(Quorvel::general::GeneralItemViewInterface* view)
    {
        auto* handshake = new Quorvel::core::MenuStateViewHandshake(this);
        handshake->setMenuSide(this, SLOT(changeMenuEditState(const QObject*, int)),
                               SLOT(changeMenuCurrentSelected(const QObject*, int)),
                               SLOT(changeMenuCrementableDataSet(bool, bool)),
                               SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                               nullptr);
        view->itemViewWidget()->setProperty("handshake", QVariant::fromValue(handshake));
        view->setItemViewOwner(this);
        return handshake;
    }

public slots:
    void changeMenuEditState(const QObject*, int) {}
    void changeMenuCurrentSelected(const QObject* object, int propertyIndex)
    {
        menuState.selectedObject = object;
        menuState.selectedIndex = propertyIndex;
        ++menuState.selectedCount;
    }
    void changeMenuCrementableDataSet(bool atMin, bool atMax)
    {
        menuState.atMin = atMin;
        menuState.atMax = atMax;
        ++menuState.crementableCount;
    }
    void sendWidgetData(QWidget* widget)
    {
        sentWidgets.append(widget);
        sendResults.append(Quorvel::calibration::findValueTreeView(widget));
    }
    void askActiveSet()
    {
        lastSynchronize = false;
        emit activeSetReceived(lastSynchronize);
    }

signals:
    void moduleStateChangeReceived(bool enterIdle);
    void accessLevelVisibilityChanged();
    void updateViewData(bool force);
    void commitViewData();
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuSelectChanged(bool active);
    void editCanceled();
    void parameterChanged(tovren::Application::BalancingApplication* application, bool onlyRefresh);
    void parameterChanged(tovren::Application::DataMonitoringApplication* application, bool onlyRefresh);
    void parameterChanged(tovren::Application::Device* device, bool onlyRefresh);
    void parameterChanged(tovren::Application::ManualBalancingApplication* application, bool onlyRefresh);
    void preBalancingSettingsChanged(bool failed, QString errorMessage);
    void balancingSetChanged();
    void balancingModuleParametersChanged();
    void monitoringSetChanged();
    void monitoringParametersChanged();
    void identificationParametersChanged();
    void activeSetReceived(bool& synchronize);
    // What a settings view tells the set page it places.
    void setChangeAllowedUpdated();
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();
};

} // namespace tovren::test
