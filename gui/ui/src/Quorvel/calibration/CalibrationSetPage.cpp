#include "gui/ui/src/Quorvel/calibration/CalibrationSetPage.h"

#include "core/MenuStateViewHandshake.h"
#include "gui/ui/src/Middleware/controls/DummyFocusLabel.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetPageForm.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

namespace tovren::Quorvel::calibration {

namespace {

using MenuAction = menu::CMenuActions::MenuAction;

const char* const treeBorderStyleSheet =
    "QTreeView { border-top: 1px solid darkgray; border-left: 0px; border-right: 0px; border-bottom: 0px; }\n";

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
    if (reflectable::getIntMaxValue(record, property, value))
        selector->setMaximum(value);
    if (reflectable::getIntMinStepSize(record, property, value))
        selector->setSingleStep(value);
}

CalibrationSetPage::CalibrationSetPage(QWidget* parent) : QFrame(parent), m_pUi(new CalibrationSetPageForm) {}

CalibrationSetPage::~CalibrationSetPage()
{
    delete m_pUi;
}

void CalibrationSetPage::setupPage(const QString& name, CalibrationDataTreeView* treeView,
                                   common_messages::Reflectable* record, bool fillDummyBackground)
{
    m_pRecord = record;
    m_pUi->setupUi(this, name, treeView, fillDummyBackground);
    setTabOrder(m_pUi->setSelector, m_pUi->valueTreeView);
    treeView->setStyleSheet(treeView->styleSheet() + QLatin1String(treeBorderStyleSheet));
    // Inside a page only the page places the focus.
    treeView->setTakesFocus(false);
    applySetNumberLimits(m_pUi->setSelector, m_pRecord, m_setNumberProperty);
    setLabelText();
    m_pUi->setSelector->connectIncrement(this, SIGNAL(incrementPressTriggered(bool&, bool&)));
    m_pUi->setSelector->connectDecrement(this, SIGNAL(decrementPressTriggered(bool&, bool&)));
    connect(qApp, SIGNAL(focusChanged(QWidget*, QWidget*)), this, SLOT(onInputFocusChanged(QWidget*, QWidget*)));
}

CalibrationSetSelector* CalibrationSetPage::setSelector() const
{
    return m_pUi->setSelector;
}

CalibrationDataTreeView* CalibrationSetPage::valueTreeView() const
{
    return m_pUi->valueTreeView;
}

QString CalibrationSetPage::columnWidths() const
{
    return m_pUi->valueTreeView->columnWidths();
}

void CalibrationSetPage::setColumnWidths(const QString& widths)
{
    m_pUi->valueTreeView->setColumnWidths(widths);
}

void CalibrationSetPage::resetHorizontalScroll()
{
    m_pUi->valueTreeView->resetHorizontalScroll();
}

void CalibrationSetPage::resetVerticalScroll()
{
    m_pUi->valueTreeView->resetVerticalScroll();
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
    return !m_pOwner || m_pOwner->isBlocked();
}

const QWidget* CalibrationSetPage::styleWidget(QStyleOptionViewItem* option, ItemViewType type,
                                               ItemViewState state) const
{
    return m_pOwner ? m_pOwner->styleWidget(option, type, state) : nullptr;
}

bool CalibrationSetPage::hasInputFocus() const
{
    for (general::GeneralItemViewInterface* view : m_itemViews) {
        if (view->hasInputFocus())
            return true;
    }
    return isSelfOrAncestorWidget(this, QApplication::focusWidget());
}

// ---- attachment and the handshake chain

void CalibrationSetPage::setItemViewOwner(general::GeneralItemViewOwnerInterface* owner)
{
    if (m_attached || !owner)
        return;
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
    m_connected = connected && setupItemViews();
    if (!m_connected)
        QUORVEL_WARN_FAILED_CHECK();

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    m_pUi->setSelector->setSelectorFont(bold);
    connect(m_pUi->valueTreeView, SIGNAL(beforeDataMoved(bool&)), this, SLOT(onTreeBeforeDataMoved(bool&)));
    connect(m_pUi->valueTreeView, SIGNAL(behindDataMoved(bool&)), this, SLOT(onTreeBehindDataMoved(bool&)));
}

core::MenuStateViewHandshake* CalibrationSetPage::createChildHandshake(general::GeneralItemViewInterface* child)
{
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

    CalibrationDataTreeView* tree = m_pUi->valueTreeView;
    core::MenuStateViewHandshake* treeHandshake = createChildHandshake(tree);
    tree->setItemViewOwner(this);
    if (!treeHandshake->isConnectable())
        QUORVEL_WARN_FAILED_CHECK();

    auto* model = qobject_cast<general::GeneralTreeDataModel*>(tree->model());
    if (!model)
        return false;
    CalibrationSetSelector* selector = m_pUi->setSelector;
    selector->setTreeDataModel(model);
    core::MenuStateViewHandshake* selectorHandshake = createChildHandshake(selector);
    selector->setItemViewOwner(this);
    if (!selectorHandshake->isConnectable())
        QUORVEL_WARN_FAILED_CHECK();

    m_itemViews = {selector, tree};
    return true;
}

void CalibrationSetPage::onInputFocusChanged(QWidget*, QWidget* now)
{
    // The dummy label only parks the focus: the child that had it keeps its handshake.
    if (!now || (m_pCurrentItemView && m_pCurrentItemView->hasInputFocus()) || !hasInputFocus()
        || now == m_pUi->dummyFocusLabel)
        return;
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
    m_pCurrentItemView = handshake->viewSide();
    emit currentMenuStateReport();
}

// ---- focus placement

void CalibrationSetPage::focusTreeUnlessEditing()
{
    CalibrationDataTreeView* tree = m_pUi->valueTreeView;
    if (!tree->isEditing())
        tree->setFocus(Qt::TabFocusReason);
}

void CalibrationSetPage::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (m_pCurrentItemView == m_pUi->valueTreeView)
        focusTreeUnlessEditing();
    else
        m_pUi->setSelector->setFocus(Qt::TabFocusReason);
}

bool CalibrationSetPage::isSelectorSelectable() const
{
    auto* model = qobject_cast<general::GeneralTreeDataModel*>(m_pUi->valueTreeView->model());
    if (!isActive() || !model || !isSwitchable())
        return false;
    const QModelIndex setNumber = model->index(0, 1, QModelIndex());
    return setNumber.isValid() && !model->isItemGrayed(setNumber);
}

void CalibrationSetPage::updateSetSelectorEnabled(QEvent* event)
{
    if (event)
        QFrame::changeEvent(event);
    CalibrationSetSelector* selector = m_pUi->setSelector;
    if (!isEnabled()) {
        if (selector->isEnabled())
            selector->setEnabled(false);
        return;
    }
    const bool selectable = isSelectorSelectable();
    if (selectable && selector->testAttribute(Qt::WA_Disabled))
        selector->setEnabled(true);
    else if (!selectable && selector->isEnabled())
        selector->setEnabled(false);
    if (!isVisible())
        return;
    if (!isActive())
        parkInputFocus();
    else if (selectable && m_pCurrentItemView != m_pUi->valueTreeView)
        selector->setFocus(Qt::TabFocusReason);
    else
        focusTreeUnlessEditing();
}

void CalibrationSetPage::parkInputFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    const bool focusInPage = hasInputFocus() || isSelfOrAncestorWidget(this, focus);
    m_pUi->dummyFocusLabel->setFocus();
    if (focusInPage)
        return;
    // Taken back at once, so that the page remembers the label as its focus child while the focus
    // stays where it was outside the page.
    if (focus->focusPolicy() != Qt::NoFocus)
        focus->setFocus(Qt::TabFocusReason);
}

// ---- the settings view's notices

void CalibrationSetPage::followParameterChange(bool hasApplication)
{
    m_pUi->setSelector->readSetNumber();
    if (!hasApplication)
        setEnabled(false);
}

void CalibrationSetPage::followSetChange()
{
    m_pUi->setSelector->readSetNumber();
    updateSetSelectorEnabled();
}

void CalibrationSetPage::prepareTopOwnerModuleStateChange(bool enterIdle)
{
    emit moduleStateChangeReceived(enterIdle);
    m_pUi->setSelector->readSetNumber();
    setEnabled(enterIdle);
}

void CalibrationSetPage::changeTopOwnerAccessLevelVisibility()
{
    emit accessLevelVisibilityChanged();
    followSetChange();
}

void CalibrationSetPage::changeTopOwnerMenuSelect(bool active)
{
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
    m_pUi->setSelector->readSetNumber();
    updateSetSelectorEnabled();
}

void CalibrationSetPage::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        setLabelText();
        QFrame::changeEvent(event);
        break;
    case QEvent::EnabledChange:
        updateSetSelectorEnabled(event);
        break;
    default:
        QFrame::changeEvent(event);
        break;
    }
}

void CalibrationSetPage::setLabelText()
{
    const QByteArray property = m_setNumberProperty.toLatin1();
    m_pUi->setSelector->setSelectionLabelText(
        QCoreApplication::translate(m_pRecord->metaObject()->className(), property.constData())
        + QLatin1Char(':'));
}

// ---- soft keys

void CalibrationSetPage::pressMenuButtonKey(int numberButton, MenuAction action)
{
    if (!isVisible() || !isEnabled())
        return;
    CalibrationSetSelector* selector = m_pUi->setSelector;
    if (!selector->hasInputFocus()) {
        emit menuButtonKeyPressed(numberButton, action);
        return;
    }
    CalibrationDataTreeView* tree = m_pUi->valueTreeView;
    if (!qobject_cast<general::GeneralTreeDataModel*>(tree->model()))
        return;
    bool handled = false;
    bool changed = false;
    switch (action) {
    case menu::CMenuActions::eMenuDown:
    case menu::CMenuActions::eMenuUp: {
        // Into the tree at its near end: its first item below the selector, its last item above.
        const QModelIndex target =
            action == menu::CMenuActions::eMenuDown ? tree->firstItemIndex(0) : tree->lastItemIndex(0);
        if (target.isValid()) {
            tree->setFocus(Qt::TabFocusReason);
            tree->selectAndEditItem(target);
        }
        break;
    }
    case menu::CMenuActions::eMenuInc:
        emit incrementPressTriggered(handled, changed);
        break;
    case menu::CMenuActions::eMenuDec:
        emit decrementPressTriggered(handled, changed);
        break;
    default:
        break;
    }
}

void CalibrationSetPage::releaseMenuButtonKey(int numberButton, MenuAction action)
{
    // A release belongs to the press: the tree never saw the presses the selector took.
    if (isVisible() && isEnabled() && !m_pUi->setSelector->hasInputFocus())
        emit menuButtonKeyReleased(numberButton, action);
}

// At either end of the tree the soft keys go on to the selector instead of wrapping round.
void CalibrationSetPage::onTreeBeforeDataMoved(bool& circulate)
{
    circulate = false;
    m_pUi->setSelector->setFocus(Qt::TabFocusReason);
}

void CalibrationSetPage::onTreeBehindDataMoved(bool& circulate)
{
    circulate = false;
    m_pUi->setSelector->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel::calibration
