#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <functional>

class QAbstractItemModel;
class QAction;
class QLayout;
class QMouseEvent;
class QMutex;
class QObject;
class QStyleOptionViewItem;

namespace tovren::Quorvel {

class ClickMenuSelectableBaseWidget;
class DeviceConnectionManager;
class GuiController;

namespace core {
class MenuStateViewHandshake;
}

namespace general {
class GeneralItemViewInterface;
class GeneralItemViewOwnerInterface;
} // namespace general

namespace menu {
class IButtonBar;
}

namespace reflectable {
class ReflectableDataSettingsWidgetTickerThread;
}

// What the views that own record trees (the AE settings view, the device identification view) do
// alike, kept once: the press that asks for a device, when a click may select the view, the ticker
// and its ticks, the soft keys that walk and step the shown tree with the crementable test that
// refines them, and the look of the selected view. Each view owns one and keeps its own state
// (bound record source, tabs, what F5 does).
class TreeOwnerViewBehaviour
{
public:
    using TickerFactory = reflectable::ReflectableDataSettingsWidgetTickerThread* (*)(QObject* receiver,
                                                                                    const char* slot,
                                                                                    unsigned long initialDelayMs);
    // Fills the three flags through the shown tree (the view emits its crementableDataRequested).
    using CrementableRequest = std::function<void(bool& isCrementable, bool& atMin, bool& atMax)>;

    // How F3 and F4 show: steps of a value, the choices of an enumeration, or nothing (text).
    enum CrementMode { CREMENT_STEPS = 0, CREMENT_CHOICES = 1, CREMENT_NONE = 2 };

    // The soft keys the views fill, by button index (0 is F1).
    enum Button {
        BUTTON_DOWN = 0,
        BUTTON_UP = 1,
        BUTTON_DECREMENT = 2,
        BUTTON_INCREMENT = 3,
        BUTTON_SWITCH = 4,
        BUTTON_SPARE = 5,
        BUTTON_EXIT = 7
    };

    // The layout whose margins mark the selection is given once the view's form exists.
    explicit TreeOwnerViewBehaviour(ClickMenuSelectableBaseWidget* view);
    // Stops the ticker, so that no tick is left queued for a view that is going.
    ~TreeOwnerViewBehaviour();

    TreeOwnerViewBehaviour(const TreeOwnerViewBehaviour&) = delete;
    TreeOwnerViewBehaviour& operator=(const TreeOwnerViewBehaviour&) = delete;

    void setSelectionLayout(QLayout* layout) { m_pLayout = layout; }

    // A page the view hosts: a handshake whose menu side is the owner (the view) goes into the
    // page's property first, then the owner attaches. The handshake is the view's child, unconnected.
    core::MenuStateViewHandshake* attachPage(general::GeneralItemViewOwnerInterface* owner, QWidget* page,
                                             general::GeneralItemViewInterface* itemView) const;

    // The ticker a view starts once its page has loaded or dropped it: after this delay the ticks
    // reach the view's slot "onThreadTick(int)".
    static constexpr unsigned long tickerInitialDelayMs = 1000;
    // Tests shorten the beat through their own ticker; null restores the ordinary one.
    static void setTickerFactory(TickerFactory factory);

    // For a loaded or dropped view only; a ticker that cannot reach the view is a failed check and is
    // not started. Once per view.
    void startTicker(BaseWidget::FinalizeMode mode);
    // Through the ticker's one stop operation, then joined and deleted.
    void stopTicker();
    bool isTickerRunning() const;
    // Null until started.
    reflectable::ReflectableDataSettingsWidgetTickerThread* ticker() const { return m_pTicker; }

    // Runs the tick's work when the mutex is free at once; a busy mutex drops the tick, since the
    // next one comes soon and queuing them would pile up work behind a slow tree.
    static bool tickUnlessBusy(QMutex* mutex, const std::function<void()>& work);

    // A click may select a bound view that the page has not selected yet.
    bool canMenuSelect(bool bound) const;
    // An unbound view lying directly on the page asks the page to offer binding it.
    void pressToBind(QMouseEvent* event, bool bound);

    bool isMenuSelected() const { return m_menuSelected; }
    // On a change: the 2-pixel inner margin of the selected view and a repaint; then the focus and
    // the announcement to the trees, also when nothing changed.
    void selectWidget(bool selected, const std::function<void(bool)>& announceMenuSelect);

    // The keys of the tree: up, down, increment and decrement.
    static bool isTreeKey(menu::CMenuActions::MenuAction action);
    static bool isCrementKey(menu::CMenuActions::MenuAction action);

    // The soft keys in their order: F8 the exit action (when there is one); without a binding F1 to
    // F6 cleared fully; else F1 and F2 walk and F3 and F4 step as the crement mode says, all disabled
    // while locked. F5 is the view's own, F6 stays empty. Last, a locked HMI disables F1 to F6.
    void fillKeys(menu::IButtonBar* bar, QAction* exitAction, bool bound, bool locked, bool hmiLocked,
                  int crementMode, const CrementableRequest& request,
                  const std::function<void(menu::IButtonBar*)>& fillSwitchKey) const;
    // Asks the shown tree whether its value can be stepped and at which limit it stands.
    static void runCrementableTest(menu::IButtonBar* bar, int crementMode, const CrementableRequest& request);
    static void updateMenuCrementables(menu::IButtonBar* bar, int crementMode, bool isCrementable, bool atMin,
                                       bool atMax);
    // The tree's own report of the limits its value stands at.
    static void applyCrementableLimits(menu::IButtonBar* bar, int crementMode, bool atMin, bool atMax);

    // The crement mode of the property at the index of a record object, when an edit starts or ends
    // on it and when the selection reaches it; CREMENT_STEPS without a property.
    static int crementModeOnEdit(const QObject* object, int propertyIndex);
    static int crementModeOnSelection(const QObject* object, int propertyIndex);

    // Whether the record tree of this model has sent its record and waits for the device to confirm
    // it. Until then the sent values stay marked as edited, so each commit announces them again.
    static bool awaitsConfirmation(const QAbstractItemModel* treeModel);

    // For the item views that are no trees: the widget of a view-item option of version 3 or later.
    static const QWidget* optionWidget(const QStyleOptionViewItem* option);

private:
    ClickMenuSelectableBaseWidget* m_pView = nullptr;
    QLayout* m_pLayout = nullptr;
    reflectable::ReflectableDataSettingsWidgetTickerThread* m_pTicker = nullptr;
    bool m_menuSelected = false;
};

} // namespace tovren::Quorvel
