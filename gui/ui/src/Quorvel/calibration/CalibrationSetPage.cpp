/*
 * Joins a set selector and a value tree into one page that acts as owner towards both and as a
 * single item view towards the settings view. setupPage has to run first, then setItemViewOwner,
 * which connects the owner's signals and afterwards gives each child a handshake and an owner.
 * From then on focus changes choose the child whose handshake is connected. That child is kept in
 * m_pCurrentItemView, which also steers where the page puts the focus and how the selector is
 * enabled.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPage.h"

#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

namespace tovren::Quorvel::calibration {

namespace {

using MenuAction = menu::CMenuActions::MenuAction;

// Reads back what createChildHandshake stored on the child's widget; null when nothing was stored,
// which callers have to check.
core::MenuStateViewHandshake* handshakeOf(general::GeneralItemViewInterface* view)
{
    return view->itemViewWidget()->property("handshake").value<core::MenuStateViewHandshake*>();
}

} // namespace

void applySetNumberLimits(CalibrationSetSelector* selector, common_messages::Reflectable* record,
                          const QString& property)
{
    // The 255 that the tree's own int items fall back to has no say here: without a getter the
    // selector's box keeps its own bound.
    int value = 0;
    if (reflectable::getIntMinValue(record, property, value))
        selector->setMinimum(value);
    // The three reads share one variable, so each setter depends on its own getter's success. With
    // a minimum of 1 and no maximum getter, an unchecked call would set the maximum to 1 too.
    if (reflectable::getIntMaxValue(record, property, value))
        selector->setMaximum(value);
    if (reflectable::getIntMinStepSize(record, property, value))
        selector->setSingleStep(value);
}

// The page has no form until setupPage has run, and columnWidths or showEvent reach straight
// through m_parts, so a derived constructor must call it before the page is used.
CalibrationSetPage::CalibrationSetPage(QWidget* parent) : QFrame(parent) {}

CalibrationSetPage::~CalibrationSetPage() = default;

void CalibrationSetPage::setupPage(const QString& name, CalibrationDataTreeView* treeView,
                                   common_messages::Reflectable* record, bool fillDummyBackground)
{
    m_parts.setUp(this, name, new CalibrationSetSelector, treeView, record, m_setNumberProperty, fillDummyBackground);
    // The page only emits the request; the selector connected here does the stepping and answers
    // through the two bool references.
    m_parts.selector()->connectIncrement(this, SIGNAL(incrementPressTriggered(bool&, bool&)));
    m_parts.selector()->connectDecrement(this, SIGNAL(decrementPressTriggered(bool&, bool&)));
    // This signal covers the whole application, so the slot also hears of focus moves outside the
    // page and has to filter them.
    connect(qApp, SIGNAL(focusChanged(QWidget*, QWidget*)), this, SLOT(onInputFocusChanged(QWidget*, QWidget*)));
}

CalibrationSetSelector* CalibrationSetPage::setSelector() const
{
    return m_parts.selector();
}

CalibrationDataTreeView* CalibrationSetPage::valueTreeView() const
{
    return m_parts.tree();
}

QString CalibrationSetPage::columnWidths() const
{
    return m_parts.tree()->columnWidths();
}

void CalibrationSetPage::setColumnWidths(const QString& widths)
{
    m_parts.tree()->setColumnWidths(widths);
}

void CalibrationSetPage::resetHorizontalScroll()
{
    m_parts.tree()->resetHorizontalScroll();
}

void CalibrationSetPage::resetVerticalScroll()
{
    m_parts.tree()->resetVerticalScroll();
}

// ---- the owner's answers, handed on to the settings view

QMutex* CalibrationSetPage::updateMutex() const
{
    return m_pOwner ? m_pOwner->updateMutex() : nullptr;
}

bool CalibrationSetPage::isActive() const
{
    return m_pOwner && m_pOwner->isActive();
}

bool CalibrationSetPage::isEdible() const
{
    return m_pOwner && m_pOwner->isEdible();
}

bool CalibrationSetPage::isSwitchable() const
{
    return m_pOwner && m_pOwner->isSwitchable();
}

bool CalibrationSetPage::isBlocked() const
{
    // Without an owner the page reports itself blocked, while the three questions above then
    // answer false: an unattached page permits nothing.
    return !m_pOwner || m_pOwner->isBlocked();
}

const QWidget* CalibrationSetPage::styleWidget(QStyleOptionViewItem* option, ItemViewType type,
                                               ItemViewState state) const
{
    return m_pOwner ? m_pOwner->styleWidget(option, type, state) : nullptr;
}

bool CalibrationSetPage::hasInputFocus() const
{
    return m_parts.hasInputFocus(m_itemViews);
}

// ---- attachment and the handshake chain

void CalibrationSetPage::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    if (m_attached || !owner)
        return;
    // Set before anything is connected, so attachment is tried once: a later owner is ignored even
    // if this attempt fails. A null owner does not use up the attempt.
    m_attached = true;
    m_pOwner = owner;
    const QWidget* top = owner->ownerWidget();

    QVector<Relay> relays = parameterRelays(top);
    relays += {
        {top, SIGNAL(moduleStateChangeReceived(bool)), this, SLOT(prepareTopOwnerModuleStateChange(bool))},
        {top, SIGNAL(accessLevelVisibilityChanged()), this, SLOT(changeTopOwnerAccessLevelVisibility())},
        {top, SIGNAL(updateViewData(bool)), this, SLOT(updateTopOwnerViewData(bool))},
        {top, SIGNAL(commitViewData()), this, SLOT(commitTopOwnerViewData())},
        {top, SIGNAL(menuButtonKeyPressed(int, tovren::Quorvel::menu::CMenuActions::MenuAction)), this,
         SLOT(pressMenuButtonKey(int, tovren::Quorvel::menu::CMenuActions::MenuAction))},
        {top, SIGNAL(menuButtonKeyReleased(int, tovren::Quorvel::menu::CMenuActions::MenuAction)), this,
         SLOT(releaseMenuButtonKey(int, tovren::Quorvel::menu::CMenuActions::MenuAction))},
        // Queued as the tree views take it: the settings view finishes its own switch first.
        {top, SIGNAL(menuSelectChanged(bool)), this, SLOT(changeTopOwnerMenuSelect(bool)), Qt::QueuedConnection},
    };
    relays += setChangeRelays(top);
    // Chaining activeSetReceived signal to signal passes the emitter's own bool along, so an
    // answer written by a receiver further down is there when the emit returns.
    relays += {
        {this, SIGNAL(sendTopOwnerDataAvailable(QWidget*)), top, SLOT(sendWidgetData(QWidget*))},
        {top, SIGNAL(setChangeAllowedUpdated()), this, SLOT(updateSetChangeAllowed())},
        {top, SIGNAL(activeSetReceived(bool&)), this, SIGNAL(activeSetReceived(bool&))},
        {top, SIGNAL(editCanceled()), this, SIGNAL(editCanceled())},
    };
    bool connected = top != nullptr;
    for (const Relay& relay : qAsConst(relays)) {
        if (!connected)
            break;
        connected = connect(relay.sender, relay.signal, relay.receiver, relay.member, relay.type);
    }
    // The children are attached only once every relay is connected; after a failed relay the short
    // circuit skips them and m_itemViews stays empty.
    m_connected = connected && setupItemViews();
    if (!m_connected)
        QUORVEL_WARN_FAILED_CHECK();

    m_parts.applySelectorFont(font());
    connect(m_parts.tree(), SIGNAL(beforeDataMoved(bool&)), this, SLOT(onTreeBeforeDataMoved(bool&)));
    connect(m_parts.tree(), SIGNAL(behindDataMoved(bool&)), this, SLOT(onTreeBehindDataMoved(bool&)));
}

core::MenuStateViewHandshake* CalibrationSetPage::createChildHandshake(general::GeneralItemViewInterface* child)
{
    // The page is the parent and so owns the handshake; the child's widget holds just a pointer to
    // it in its property.
    auto* handshake = new core::MenuStateViewHandshake(this);
    handshake->setMenuSide(this, SIGNAL(editStateChanged(const QObject*, int)),
                           SIGNAL(currentSelected(const QObject*, int)), SIGNAL(crementableDataSet(bool, bool)),
                           SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()),
                           SLOT(setHandshakeConnect(core::MenuStateViewHandshake*)));
    child->itemViewWidget()->setProperty("handshake", QVariant::fromValue(handshake));
    return handshake;
}

bool CalibrationSetPage::setupItemViews()
{
    // The page's own requests are signals, so the settings view's questions travel on to whichever
    // child's handshake is connected.
    if (auto* own = property("handshake").value<core::MenuStateViewHandshake*>())
        own->setViewSide(this, SIGNAL(editStateChanged(const QObject*, int)),
                         SIGNAL(currentSelected(const QObject*, int)), SIGNAL(crementableDataSet(bool, bool)),
                         SIGNAL(crementableDataRequested(bool&, bool&, bool&)), SIGNAL(currentMenuStateReport()));
    else
        QUORVEL_WARN_FAILED_CHECK();

    CalibrationDataTreeView* tree = m_parts.tree();
    core::MenuStateViewHandshake* treeHandshake = createChildHandshake(tree);
    tree->setItemViewOwner(this);
    // Asked after setItemViewOwner because a handshake needs a view side too, which this page, for
    // its own handshake, likewise sets during attachment. A failure is only warned of.
    if (!treeHandshake->isConnectable())
        QUORVEL_WARN_FAILED_CHECK();

    auto* model = qobject_cast<general::GeneralTreeDataModel*>(tree->model());
    if (!model)
        return false;
    CalibrationSetSelector* selector = m_parts.selector();
    // The selector works on the tree's model, which is why the tree is attached first and a
    // missing model ends the setup before the selector gets a handshake.
    selector->setTreeDataModel(model);
    core::MenuStateViewHandshake* selectorHandshake = createChildHandshake(selector);
    selector->setItemViewOwner(this);
    if (!selectorHandshake->isConnectable())
        QUORVEL_WARN_FAILED_CHECK();

    m_itemViews = {selector, tree};
    return true;
}

// Moves the connection when the focus crosses from one child to the other. Focus going to no
// widget, staying in the current child or landing outside both changes nothing. From tree to
// selector, the tree's handshake is disconnected, the pointer cleared and the selector's handshake
// connected, which leads to setHandshakeConnect.
void CalibrationSetPage::onInputFocusChanged(QWidget*, QWidget* now)
{
    // The dummy label only parks the focus: the child that had it keeps its handshake.
    if (!now || (m_pCurrentItemView && m_pCurrentItemView->hasInputFocus()) || !hasInputFocus()
        || now == m_parts.form().dummyFocusLabel)
        return;
    // The old child is let go first, so that two children never feed the page's menu signals at
    // the same time.
    if (m_pCurrentItemView) {
        if (core::MenuStateViewHandshake* handshake = handshakeOf(m_pCurrentItemView))
            handshake->setConnected(false);
        else
            QUORVEL_WARN_FAILED_CHECK();
        m_pCurrentItemView = nullptr;
    }
    for (general::GeneralItemViewInterface* view : qAsConst(m_itemViews)) {
        if (!view->hasInputFocus())
            continue;
        // The handshake's notice makes the view current.
        if (core::MenuStateViewHandshake* handshake = handshakeOf(view))
            handshake->setConnected(true);
        else
            QUORVEL_WARN_FAILED_CHECK();
        break;
    }
}

void CalibrationSetPage::setHandshakeConnect(core::MenuStateViewHandshake* handshake)
{
    if (!handshake) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // Stored before the emit, since directly connected receivers run inside it and the page's
    // focus and enabling code reads this pointer.
    m_pCurrentItemView = handshake->viewSide();
    emit currentMenuStateReport();
}

// ---- focus placement

void CalibrationSetPage::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The page passes focus it receives itself on to the child that was current last; with none
    // yet, the selector gets it.
    if (m_pCurrentItemView == m_parts.tree())
        m_parts.focusTreeUnlessEditing();
    else
        m_parts.focusSelector();
}

void CalibrationSetPage::updateSetSelectorEnabled(QEvent* event)
{
    // The event is null when a notice calls this directly; only a real change event goes to the
    // base class.
    if (event)
        QFrame::changeEvent(event);
    m_parts.updateSetSelector(isActive(), isSwitchable(), m_pCurrentItemView == m_parts.tree());
}

// ---- the settings view's notices

void CalibrationSetPage::followParameterChange(bool hasApplication)
{
    m_parts.selector()->readSetNumber();
    // This can only disable. A true hasApplication leaves the state alone, and enabling is left to
    // prepareTopOwnerModuleStateChange. Where the state really changes, Qt sends EnabledChange and
    // changeEvent then updates the selector.
    if (!hasApplication)
        setEnabled(false);
}

void CalibrationSetPage::followSetChange()
{
    m_parts.selector()->readSetNumber();
    updateSetSelectorEnabled();
}

void CalibrationSetPage::prepareTopOwnerModuleStateChange(bool enterIdle)
{
    // Relayed first, so directly connected children have reacted before the selector reads its
    // number again.
    emit moduleStateChangeReceived(enterIdle);
    m_parts.selector()->readSetNumber();
    setEnabled(enterIdle);
}

void CalibrationSetPage::changeTopOwnerAccessLevelVisibility()
{
    emit accessLevelVisibilityChanged();
    followSetChange();
}

void CalibrationSetPage::changeTopOwnerMenuSelect(bool active)
{
    // The flag is only relayed; for the selector, followSetChange asks the owner afresh through
    // isActive and isSwitchable.
    emit menuSelectChanged(active);
    followSetChange();
}

void CalibrationSetPage::updateTopOwnerViewData(bool force)
{
    emit updateViewData(force);
}

void CalibrationSetPage::commitTopOwnerViewData()
{
    emit commitViewData();
}

void CalibrationSetPage::updateSetChangeAllowed()
{
    updateSetSelectorEnabled();
}

void CalibrationSetPage::sendWidgetData(QWidget*)
{
    emit sendTopOwnerDataAvailable(this);
}

void CalibrationSetPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Read again on every show, so the selector does not depend on notices received while the page
    // was hidden.
    m_parts.selector()->readSetNumber();
    updateSetSelectorEnabled();
}

void CalibrationSetPage::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        m_parts.retranslateSetLabel();
        QFrame::changeEvent(event);
        break;
    case QEvent::EnabledChange:
        // The event is handed over because updateSetSelectorEnabled calls the base class itself;
        // calling it here as well would process the event twice.
        updateSetSelectorEnabled(event);
        break;
    default:
        QFrame::changeEvent(event);
        break;
    }
}

// ---- soft keys

void CalibrationSetPage::pressMenuButtonKey(int numberButton, MenuAction action)
{
    if (!isVisible() || !isEnabled())
        return;
    CalibrationSetSelector* selector = m_parts.selector();
    if (!selector->hasInputFocus()) {
        emit menuButtonKeyPressed(numberButton, action);
        return;
    }
    // A key that moves the focus into the tree is used up by that and must not step the set number
    // too. Without a tree model the selector ignores the key.
    if (!qobject_cast<general::GeneralTreeDataModel*>(m_parts.tree()->model()) || m_parts.moveFromSelectorIntoTree(action))
        return;
    // The signals require both variables, but nothing here depends on the answers. For eMenuInc
    // the emit reaches the selector through the connection made in setupPage.
    bool handled = false;
    bool changed = false;
    if (action == menu::CMenuActions::eMenuInc)
        emit incrementPressTriggered(handled, changed);
    else if (action == menu::CMenuActions::eMenuDec)
        emit decrementPressTriggered(handled, changed);
}

void CalibrationSetPage::releaseMenuButtonKey(int numberButton, MenuAction action)
{
    // A release belongs to the press: the tree never saw the presses the selector took.
    if (isVisible() && isEnabled() && !m_parts.selector()->hasInputFocus())
        emit menuButtonKeyReleased(numberButton, action);
}

// At either end of the tree the soft keys go on to the selector instead of wrapping round.
void CalibrationSetPage::onTreeBeforeDataMoved(bool& circulate)
{
    // This is the tree's own variable, passed by reference, so the connection must stay direct:
    // the tree reads the answer once the emit returns. Focusing the selector then switches
    // handshakes through onInputFocusChanged.
    circulate = false;
    m_parts.focusSelector();
}

void CalibrationSetPage::onTreeBehindDataMoved(bool& circulate)
{
    circulate = false;
    m_parts.focusSelector();
}

} // namespace tovren::Quorvel::calibration
