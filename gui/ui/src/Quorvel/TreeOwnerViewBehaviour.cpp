/*
 * Runs the soft keys, the ticker and the selected look of one view on that view's behalf. fillKeys
 * sets up the key row in a fixed order in which later steps override earlier ones; for a value
 * that can be stepped it ends in runCrementableTest, which passes the tree's answer through
 * updateMenuCrementables to applyCrementableLimits. The crement mode it takes is one that
 * crementModeOnEdit or crementModeOnSelection derives from the type of a record property. Ticks
 * come from a thread made by a replaceable factory, and tickUnlessBusy drops a tick whose mutex is
 * taken. View and layout are borrowed pointers, while the ticker is owned and ends with this
 * object.
 */
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"

#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Quorvel/ClickMenuSelectableBaseWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/DeviceInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QMutex>
#include <QStyleOptionViewItem>

namespace tovren::Quorvel {

namespace {

using MenuAction = menu::CMenuActions::MenuAction;
using reflectable::ReflectableDataSettingsWidgetTickerThread;

constexpr int selectedMarginPx = 2;
// F1 to F6: the keys a view fills; F7 and F8 belong to the page.
constexpr int treeKeyCount = 6;

ReflectableDataSettingsWidgetTickerThread* createOrdinaryTicker(QObject* receiver, const char* slot,
                                                               unsigned long initialDelayMs)
{
    return new ReflectableDataSettingsWidgetTickerThread(receiver, slot, initialDelayMs);
}

// Shared by all instances: a factory set later applies to tickers started from then on and leaves
// a running one as it is.
TreeOwnerViewBehaviour::TickerFactory s_tickerFactory = &createOrdinaryTicker;

QMetaProperty propertyOf(const QObject* object, int propertyIndex)
{
    // A null object or an index out of range, such as -1 for a property that was not found, gives
    // an invalid QMetaProperty, so the callers need only test isValid().
    if (!object || propertyIndex < 0 || propertyIndex >= object->metaObject()->propertyCount())
        return QMetaProperty();
    return object->metaObject()->property(propertyIndex);
}

void setStepKey(menu::IButtonBar* bar, int button, MenuAction action, const char* icon, bool locked)
{
    // A locked key gets state 1 and no repeat; an unlocked one gets state 0 and repeats while it
    // is held.
    bar->setButtonIcon(button, action, QIcon(QString::fromLatin1(icon)), locked ? 1 : 0);
    bar->allowButtonActionPressedRepeat(button, !locked);
}

} // namespace

// The view is borrowed and later used without a null check, so it has to be valid for as long as
// this object works on it.
TreeOwnerViewBehaviour::TreeOwnerViewBehaviour(ClickMenuSelectableBaseWidget* view) : m_pView(view) {}

TreeOwnerViewBehaviour::~TreeOwnerViewBehaviour()
{
    stopTicker();
}

core::MenuStateViewHandshake* TreeOwnerViewBehaviour::attachPage(general::GeneralItemViewOwnerInterface* owner,
                                                                 QWidget* page,
                                                                 general::GeneralItemViewInterface* itemView) const
{
    auto* handshake = new core::MenuStateViewHandshake(m_pView);
    // SLOT and SIGNAL turn these names into text that the compiler does not check against the
    // owner, so renaming one of its members still builds and shows only at run time.
    handshake->setMenuSide(owner, SLOT(changeMenuEditState(const QObject*, int)),
                           SLOT(changeMenuCurrentSelected(const QObject*, int)),
                           SLOT(changeMenuCrementableDataSet(bool, bool)),
                           SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                           nullptr);
    // The property holds a bare pointer and does not keep the handshake alive; its lifetime is
    // that of the view.
    page->setProperty("handshake", QVariant::fromValue(handshake));
    itemView->setItemViewOwner(owner);
    return handshake;
}

void TreeOwnerViewBehaviour::setTickerFactory(TickerFactory factory)
{
    s_tickerFactory = factory ? factory : &createOrdinaryTicker;
}

void TreeOwnerViewBehaviour::startTicker(BaseWidget::FinalizeMode mode)
{
    if (mode != BaseWidget::FINALIZE_LOADED && mode != BaseWidget::FINALIZE_DROPPED)
        return;
    if (m_pTicker)
        return;
    m_pTicker = s_tickerFactory(m_pView, SLOT(onThreadTick(int)), tickerInitialDelayMs);
    // The factory may return null, or the slot named as text may not have been connected. Both end
    // here before any thread runs, and deleting a null pointer does nothing, so one branch serves
    // both.
    if (!m_pTicker || !m_pTicker->isConnected()) {
        QUORVEL_WARN_FAILED_CHECK();
        delete m_pTicker;
        m_pTicker = nullptr;
        return;
    }
    m_pTicker->start(QThread::InheritPriority);
}

void TreeOwnerViewBehaviour::stopTicker()
{
    if (!m_pTicker)
        return;
    // Stop comes before delete because destroying a QThread that still runs is fatal. The pointer
    // is then cleared, so a further call, such as the destructor's after an explicit stop, finds
    // nothing to do.
    m_pTicker->stop();
    delete m_pTicker;
    m_pTicker = nullptr;
}

bool TreeOwnerViewBehaviour::isTickerRunning() const
{
    return m_pTicker && m_pTicker->isRunning();
}

bool TreeOwnerViewBehaviour::tickUnlessBusy(QMutex* mutex, const std::function<void()>& work)
{
    // tryLock() without a timeout returns at once, so the caller does not wait. The work runs with
    // the mutex held and must not lock it again unless the mutex is recursive.
    if (!mutex || !mutex->tryLock())
        return false;
    work();
    mutex->unlock();
    return true;
}

bool TreeOwnerViewBehaviour::canMenuSelect(bool bound) const
{
    // The view's own flag decides here, not m_menuSelected, which selectWidget keeps for the look
    // of the view.
    return bound && !m_pView->getTovrenMenuSelected();
}

void TreeOwnerViewBehaviour::pressToBind(QMouseEvent* event, bool bound)
{
    if (!event || bound)
        return;
    // Only the direct parent counts, and it is known by its object name: a view nested in another
    // container asks for nothing. The position sent is relative to the view, not to the page.
    const QWidget* parent = m_pView->parentWidget();
    if (parent && parent->objectName() == QLatin1String("m_pOXMAWidget"))
        emit m_pView->connectRequired(m_pView, event->pos());
}

void TreeOwnerViewBehaviour::selectWidget(bool selected, const std::function<void(bool)>& announceMenuSelect)
{
    // Margins and repaint are tied to a real change, so repeated calls with the same value cause
    // no new layout or painting.
    if (selected != m_menuSelected) {
        m_menuSelected = selected;
        const int margin = selected ? selectedMarginPx : 0;
        if (m_pLayout)
            m_pLayout->setContentsMargins(margin, margin, margin, margin);
        m_pView->update();
    }
    // The two branches mirror each other: the view has requested focus before the trees hear of
    // the selection, and gives it up only after they have heard of its end.
    if (selected) {
        m_pView->setFocus(Qt::TabFocusReason);
        announceMenuSelect(true);
    } else {
        announceMenuSelect(false);
        m_pView->clearFocus();
    }
}

bool TreeOwnerViewBehaviour::isTreeKey(MenuAction action)
{
    return action == menu::CMenuActions::eMenuUp || action == menu::CMenuActions::eMenuDown || isCrementKey(action);
}

bool TreeOwnerViewBehaviour::isCrementKey(MenuAction action)
{
    return action == menu::CMenuActions::eMenuInc || action == menu::CMenuActions::eMenuDec;
}

void TreeOwnerViewBehaviour::fillKeys(menu::IButtonBar* bar, QAction* exitAction, bool bound, bool locked,
                                      bool hmiLocked, int crementMode, const CrementableRequest& request,
                                      const std::function<void(menu::IButtonBar*)>& fillSwitchKey) const
{
    if (!bar)
        return;
    if (exitAction)
        bar->setButtonActionClicked(BUTTON_EXIT, exitAction);
    // Unbound, the loop clears buttons 0 to 5, which are F1 to F6, and leaves the exit key at
    // index 7 alone.
    if (!bound) {
        for (int button = 0; button < treeKeyCount; ++button)
            bar->clearButton(button, true);
    } else {
        setStepKey(bar, BUTTON_DOWN, menu::CMenuActions::eMenuDown, ":/settings/down2.png", locked);
        setStepKey(bar, BUTTON_UP, menu::CMenuActions::eMenuUp, ":/settings/up2.png", locked);
        // Both keys are cleared before the mode is applied, because CREMENT_NONE only disables
        // them and sets no icon that would replace the one of an earlier mode.
        bar->clearButton(BUTTON_DECREMENT, false);
        bar->clearButton(BUTTON_INCREMENT, false);
        switch (crementMode) {
        case CREMENT_CHOICES:
            bar->setButtonIcon(BUTTON_DECREMENT, menu::CMenuActions::eMenuDec,
                               QIcon(QStringLiteral(":/settings/minusplus.png")), 0);
            bar->allowButtonActionPressedRepeat(BUTTON_DECREMENT, false);
            bar->setButtonIcon(BUTTON_INCREMENT, menu::CMenuActions::eMenuInc,
                               QIcon(QStringLiteral(":/settings/poplist.png")), 0);
            bar->allowButtonActionPressedRepeat(BUTTON_INCREMENT, false);
            break;
        case CREMENT_NONE:
            bar->setButtonDisabled(BUTTON_DECREMENT, 1);
            bar->setButtonDisabled(BUTTON_INCREMENT, 1);
            break;
        default:
            setStepKey(bar, BUTTON_DECREMENT, menu::CMenuActions::eMenuDec, ":/settings/minus.png", locked);
            setStepKey(bar, BUTTON_INCREMENT, menu::CMenuActions::eMenuInc, ":/settings/plus.png", locked);
            // The test is left out while locked, since its outcome sets the disabled state anew
            // and would enable keys that the lock has just turned off.
            if (!locked)
                runCrementableTest(bar, crementMode, request);
            break;
        }
        // Called without a check, so a caller with a bound view has to pass a callable function.
        fillSwitchKey(bar);
        bar->clearButton(BUTTON_SPARE, true);
    }
    // This has to stay last: the steps above, the crementable test among them, may enable keys
    // again.
    if (hmiLocked) {
        for (int button = 0; button < treeKeyCount; ++button)
            bar->setButtonDisabled(button, 1);
    }
}

void TreeOwnerViewBehaviour::runCrementableTest(menu::IButtonBar* bar, int crementMode,
                                                const CrementableRequest& request)
{
    // With an empty request the flags stay false, which counts as not crementable: both keys are
    // then enabled without repeat.
    bool isCrementable = false;
    bool atMin = false;
    bool atMax = false;
    if (request)
        request(isCrementable, atMin, atMax);
    updateMenuCrementables(bar, crementMode, isCrementable, atMin, atMax);
}

void TreeOwnerViewBehaviour::updateMenuCrementables(menu::IButtonBar* bar, int crementMode, bool isCrementable,
                                                    bool atMin, bool atMax)
{
    if (!bar || crementMode == CREMENT_NONE)
        return;
    // The limits matter only for a crementable value. Otherwise both keys still take single
    // presses, whatever atMin and atMax say.
    if (isCrementable) {
        applyCrementableLimits(bar, crementMode, atMin, atMax);
        return;
    }
    for (const int button : {int(BUTTON_DECREMENT), int(BUTTON_INCREMENT)}) {
        bar->setButtonDisabled(button, 0);
        bar->allowButtonActionPressedRepeat(button, false);
    }
}

void TreeOwnerViewBehaviour::applyCrementableLimits(menu::IButtonBar* bar, int crementMode, bool atMin, bool atMax)
{
    if (!bar || crementMode == CREMENT_NONE)
        return;
    // At the minimum, with atMin true and atMax false, decrement is disabled without repeat while
    // increment is enabled and repeats.
    bar->setButtonDisabled(BUTTON_DECREMENT, atMin ? 1 : 0);
    bar->allowButtonActionPressedRepeat(BUTTON_DECREMENT, !atMin);
    bar->setButtonDisabled(BUTTON_INCREMENT, atMax ? 1 : 0);
    bar->allowButtonActionPressedRepeat(BUTTON_INCREMENT, !atMax);
}

int TreeOwnerViewBehaviour::crementModeOnEdit(const QObject* object, int propertyIndex)
{
    const QMetaProperty property = propertyOf(object, propertyIndex);
    if (!property.isValid())
        return CREMENT_STEPS;
    // Enumerations are sorted out first, whatever type id they report. Flags count as enumerations
    // too but can combine several values, so they are stepped and not offered as choices.
    if (property.isEnumType())
        return property.isFlagType() ? CREMENT_STEPS : CREMENT_CHOICES;
    if (property.userType() == QMetaType::QString)
        return CREMENT_NONE;
    // Type ids from QMetaType::User upwards are custom types and show choices; built-in ones such
    // as int fall through to steps.
    if (property.userType() >= QMetaType::User)
        return CREMENT_CHOICES;
    return CREMENT_STEPS;
}

int TreeOwnerViewBehaviour::crementModeOnSelection(const QObject* object, int propertyIndex)
{
    const QMetaProperty property = propertyOf(object, propertyIndex);
    // Only text differs here: an enumeration that shows choices during an edit still shows steps
    // while it is merely selected.
    return property.isValid() && property.userType() == QMetaType::QString ? CREMENT_NONE : CREMENT_STEPS;
}

bool TreeOwnerViewBehaviour::awaitsConfirmation(const QAbstractItemModel* treeModel)
{
    const auto* model = qobject_cast<const general::GeneralTreeDataModel*>(treeModel);
    // The cast gives null for a null model as well as for one of another class, and neither awaits
    // anything.
    if (!model)
        return false;
    const unsigned flags = model->rootFlags();
    // Every bit set: the model has no tree to ask.
    return flags != ~0u && (flags & general::GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION) != 0;
}

const QWidget* TreeOwnerViewBehaviour::optionWidget(const QStyleOptionViewItem* option)
{
    // The type and version are tested before the widget field is read, so an option of another
    // kind or an older layout gives null.
    if (!option || option->type != QStyleOption::SO_ViewItem || option->version < 3)
        return nullptr;
    return option->widget;
}

} // namespace tovren::Quorvel
