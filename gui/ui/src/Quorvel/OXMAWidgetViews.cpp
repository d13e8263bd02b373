/*
 * Keeps the page's list of views and carries out what the user and the access level ask of them.
 * The list is guarded by a read-write lock, and loops run over the copy that pageWidgets()
 * returns, so views can be added or removed meanwhile. Adding a view connects it and appends it;
 * removing one first moves the menu elsewhere, then takes it off the list and deletes it later.
 * Scroll positions come from outside: adjustScroll asks for them through a signal, either directly
 * or after a posted event.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QReadLocker>
#include <QResizeEvent>
#include <QRubberBand>
#include <QSet>
#include <QWriteLocker>

// Views on the page: adding, dropping and deleting them, their visibility at the access level, the
// requests of edit mode (a view pressed, the area selection, the arrow keys, Delete), scrolling and
// resizing.
namespace tovren::Quorvel {

using controls::TemporaryPageWidget;

namespace {

// The view id a drop carries: decimal ASCII digits and nothing else.
bool parseViewId(const QByteArray& payload, int& id)
{
    // Nine digits give at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow. "0042" becomes 42, while an empty payload, "-1" and " 7" are refused with id
    // unchanged.
    if (payload.isEmpty() || payload.size() > 9)
        return false;
    for (const char c : payload) {
        if (c < '0' || c > '9')
            return false;
    }
    id = payload.toInt();
    return true;
}

// Nested adjustScroll calls, also from another page, return at once.
bool s_adjustingScroll = false;

} // namespace

// The copy shares its data until one side changes, so it is cheap. Positions in it hold only until
// the list changes. Must not be called while the same thread holds the write lock, or it would
// wait for itself.
QVector<BaseWidget*> OXMAWidget::pageWidgets() const
{
    QReadLocker locker(&m_viewListLock);
    return m_views;
}

// Returns the page's views in the order of Qt's child lists, which raise() and lower() change,
// while m_views keeps the order of adding.
QVector<BaseWidget*> OXMAWidget::stackedPageWidgets() const
{
    const QVector<BaseWidget*> views = pageWidgets();
    const QSet<BaseWidget*> onPage(views.cbegin(), views.cend());
    QVector<BaseWidget*> stacked;
    stacked.reserve(views.size());
    const QList<BaseWidget*> descendants = findChildren<BaseWidget*>();
    for (BaseWidget* view : descendants) {
        // Leaves out nested views that are not on the list, and views already taken off that are
        // still children until their deletion runs.
        if (view && onPage.contains(view))
            stacked.append(view);
    }
    return stacked;
}

// To be called once for each view: Qt would deliver every signal twice after a second call.
void OXMAWidget::connectView(BaseWidget* view)
{
    connect(view, &BaseWidget::connectRequired, this, &OXMAWidget::connectRequired);
    connect(view, &BaseWidget::selectRequired, this, &OXMAWidget::selectRequired);
    connect(view, &BaseWidget::switchMenuToNextWindowFromActive, this, &OXMAWidget::switchMenuFromActiveToNextWindow);
}

// A temporary page enters both lists under one lock, so no reader finds it in only one of them.
// Appending leaves earlier positions valid, and m_selectedMenuIndex needs no change.
void OXMAWidget::appendView(BaseWidget* view, TemporaryPageWidget* temporary)
{
    QWriteLocker locker(&m_viewListLock);
    m_views.append(view);
    if (temporary)
        m_temporaryPages.append(temporary);
}

// The new view has no place, size or menu from here; dropEvent sees to these.
BaseWidget* OXMAWidget::addBaseWidget(ViewHelpers::Views id)
{
    BaseWidget* view = ViewHelpers::createView(id, this, true, m_pGuiController);
    if (!view)
        return nullptr;
    connectView(view);
    appendView(view);
    return view;
}

// Puts the scroll adjustment off until control is back in the event loop, where customEvent
// recognises the type. Qt takes ownership of the event and deletes it.
void OXMAWidget::postAdjustEvent()
{
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(m_adjustEventType)));
}

// Looks at the format only; the id and the access rights are checked at the drop.
void OXMAWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(ViewHelpers::viewMimeFormat()))
        event->acceptProposedAction();
}

void OXMAWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(ViewHelpers::viewMimeFormat())) {
        event->ignore();
        return;
    }
    const QByteArray payload = data->data(ViewHelpers::viewMimeFormat());
    int id = -1;
    if (!parseViewId(payload, id)) {
        // Logged as hex and cut to 32 bytes, so that arbitrary dropped data adds at most 64 plain
        // characters to the log.
        QUORVEL_WARN(getLogger(), "drop refused: '%s' is no view id", payload.left(32).toHex().constData());
        event->ignore();
        return;
    }
    // Placing a view is editing the page, and the view itself may be above the operator's level.
    if (!canUseRectTracker() || !m_pGuiController->canCreateView(id)) {
        QUORVEL_WARN(getLogger(), "drop refused: view %d may not be placed at the current access level", id);
        event->ignore();
        return;
    }

    if (BaseWidget* view = addBaseWidget(static_cast<ViewHelpers::Views>(id))) {
        // A view with a fixed position ignores the drop point and goes where its own property
        // says.
        view->move(view->hasFixPosition() ? view->property("leftTopPosition").toPoint() : event->pos());
        view->resize(view->sizeHint());
        view->finalizeLoad(BaseWidget::FINALIZE_DROPPED, nullptr);
        postAdjustEvent();
    }
    event->acceptProposedAction();

    // Qt does not show a child added to a page that is already visible; the setHidden(false) in
    // this call does that for a view the operator can see.
    checkAndUpdateWidgetsAccessVisibility(nullptr);
    // A present visible owner keeps the menu; the dropped view can get it only if there was none.
    if (buttonBar() && selectedTovrenMenuBaseWidgetIndex() < 0)
        selectFirstSuitableWidget();
}

bool OXMAWidget::canUseRectTracker()
{
    // dropEvent counts on this answer: it uses the controller right after this method has returned
    // true.
    if (!m_pGuiController)
        return false;
    // Any of the edit privileges opens edit mode, asked in this order.
    for (const privileges::Privilege privilege : {privileges::BindViewDevice, privileges::MoveViews,
                                                  privileges::EditAppearance, privileges::EditPage}) {
        if (m_pGuiController->can(privilege))
            return true;
    }
    return false;
}

bool OXMAWidget::liesDirectlyOnPage(const BaseWidget* view) const
{
    // A view inside a temporary page or another container is edited by whoever holds it.
    return view && view->parentWidget() == this;
}

void OXMAWidget::selectRequired(BaseWidget* widget)
{
    if (m_pRectTracker && liesDirectlyOnPage(widget) && canUseRectTracker())
        m_pRectTracker->selectWidget(widget);
}

// Needs the one privilege for binding, not just any of those that open edit mode.
void OXMAWidget::connectRequired(BaseWidget* widget, const QPoint& pos)
{
    if (m_pRectTracker && m_pGuiController && m_pGuiController->can(privileges::BindViewDevice)
        && liesDirectlyOnPage(widget))
        m_pRectTracker->showConnectionMenu(widget, pos);
}

void OXMAWidget::initShortcutsForRectTracker()
{
    for (const int code : RectTrackerWidget::arrowKeyCodes()) {
        QAction* action = addShortcutAction(QKeySequence(code), &OXMAWidget::rectTrackerKey, code);
        // The shortcuts start disabled because nothing is selected yet; trackingChange switches
        // them on.
        action->setEnabled(false);
        m_editModeKeyActions.append(action);
    }
}

void OXMAWidget::rectTrackerKey(int key)
{
    if (m_pRectTracker)
        m_pRectTracker->handleKey(key);
}

// A disabled action does not catch its shortcut, so without a selection the arrow keys stay free
// for the views.
void OXMAWidget::trackingChange()
{
    const bool enabled = m_pRectTracker && m_pRectTracker->hasSelection();
    for (QAction* action : qAsConst(m_editModeKeyActions))
        action->setEnabled(enabled);
}

// Works on a copy of the selection, since clearing the tracker comes before the views are deleted.
// The scroll area is adjusted once, after the last of them.
void OXMAWidget::deleteSelectedWidgets()
{
    if (!mayRunPageCommand(privileges::EditPage, "deleting the selected views") || !m_pRectTracker)
        return;
    // The tracker lets go of the views before they go, so it never holds one that is being deleted.
    const QVector<BaseWidget*> selected = m_pRectTracker->selection();
    m_pRectTracker->clearSelection();
    for (BaseWidget* view : selected)
        deleteBaseWidget(view);
    postAdjustEvent();
}

// Starts the area selection. The visible band is the mark that a drag is going on, and the move
// and release handlers do nothing without it.
void OXMAWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_pRubberBand || !canUseRectTracker())
        return;
    m_rubberBandOrigin = event->pos();
    m_pRubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
    m_pRubberBand->show();
}

void OXMAWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pRubberBand && m_pRubberBand->isVisible())
        m_pRubberBand->setGeometry(QRect(m_rubberBandOrigin, event->pos()).normalized());
}

void OXMAWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pRubberBand || !m_pRubberBand->isVisible())
        return;
    m_pRubberBand->hide();
    // The level may have dropped while the band was dragged.
    if (m_pRectTracker && canUseRectTracker())
        m_pRectTracker->selectWidgets(QRect(m_rubberBandOrigin, event->pos()).normalized(), pageWidgets());
}

// Takes a view off the page and deletes it once control returns to the event loop. The menu moves
// on while the view is still listed, because the switch looks for the present owner among the
// page's views. A widget that is not on the page is only logged.
void OXMAWidget::deleteBaseWidget(QWidget* baseWidget)
{
    const QVector<BaseWidget*> views = pageWidgets();
    const int index = views.indexOf(qobject_cast<BaseWidget*>(baseWidget));
    if (index < 0) {
        QUORVEL_WARN(getLogger(), "error in deleting quorvel, this should never happen");
        return;
    }
    BaseWidget* view = views.at(index);
    // For an ordinary view the cast gives null, and nothing is removed from the temporary pages.
    const auto takeOff = [this, view] {
        QWriteLocker locker(&m_viewListLock);
        m_views.removeOne(view);
        m_temporaryPages.removeOne(qobject_cast<TemporaryPageWidget*>(view));
    };
    if (view->getTovrenMenuSelected()) {
        // With this view as the only suitable one, moving on would come straight back to it, so
        // the bar is cleared instead.
        if (visibleTovrenMenuQuorvelCount() == 1) {
            releaseMenu(view);
            clearButtonBarMenu(true);
            takeOff();
            view->deleteLater();
            return;
        }
        switchMenuToNextSelectableWidget();
    }
    takeOff();
    view->deleteLater();
    // Removal shifts the views behind it: if view 1 goes and the owner was at 3, the owner is now
    // at 2.
    m_selectedMenuIndex = selectedTovrenMenuBaseWidgetIndex();
}

// Shows or hides each view by canSee and, if changed is given, reports whether any state differed.
// The comparison has to come before setHidden, which would make both sides equal. A hidden owner
// is released, but no new one is chosen here; that is left to the callers.
void OXMAWidget::checkAndUpdateWidgetsAccessVisibility(bool* changed)
{
    if (changed)
        *changed = false;
    for (BaseWidget* view : pageWidgets()) {
        const bool hidden = !canSee(view);
        // The view's own state, so that a page not on screen yet reports changes the same way.
        if (changed && view->isHidden() != hidden)
            *changed = true;
        if (hidden && view->getTovrenMenuSelected())
            releaseMenu(view);
        view->setHidden(hidden);
    }
}

// accessRightsChanged goes out on every call, widgetVisibilityChanged only if at least one view
// was shown or hidden.
void OXMAWidget::updateWidgetVisibiliyWithRegardToAccessLevel()
{
    bool changed = false;
    checkAndUpdateWidgetsAccessVisibility(&changed);
    emit accessRightsChanged();
    if (changed)
        emit widgetVisibilityChanged();
}

void OXMAWidget::widgetVisibilityChange()
{
    selectFirstSuitableWidget();
    postAdjustEvent();
}

// Temporary pages are skipped, so an exclusive one stays up while the views under it are hidden.
void OXMAWidget::setAllQuorvelTemporaryHidden(bool hidden, bool update)
{
    for (BaseWidget* view : pageWidgets()) {
        if (!view->isTemporaryPageWidget())
            view->setTemporarilyHidden(hidden);
    }
    if (update)
        checkAndUpdateWidgetsAccessVisibility(nullptr);
}

// Gives the area taken up by the visible, undocked views, and the present scroll offset through
// the parameter. All edges start at 0, so the origin is always inside. A 100x50 view at (-20, 10)
// and a 50x50 view at (200, 30) give left -20, top 0, right 249 and bottom 79.
QRect OXMAWidget::hostingRect(QPoint& scroll) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    for (BaseWidget* view : pageWidgets()) {
        if (view->isDocked() || !canSee(view))
            continue;
        const QRect g = view->geometry();
        left = qMin(left, g.left());
        top = qMin(top, g.top());
        right = qMax(right, g.right());
        bottom = qMax(bottom, g.bottom());
    }
    scroll = m_scrollOffset;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void OXMAWidget::adjustScroll()
{
    if (s_adjustingScroll)
        return;
    s_adjustingScroll = true;
    QPoint move(0, 0);
    QPoint scroll(0, 0);
    // Receivers fill in both values through the references, so they have to be connected directly.
    // If nobody answers, no view moves and the scroll offset becomes (0, 0).
    emit hostingChanged(move, scroll);
    if (!move.isNull()) {
        for (BaseWidget* view : pageWidgets()) {
            // A docked view is placed again by its docking; the others shift by the offset, so
            // with (0, -40) a view at (10, 100) goes to (10, 60).
            if (view->isDocked())
                view->handleDocking(QPoint(0, 0), false);
            else
                view->move(view->pos() + move);
        }
        // The tracker lies over the selected views and goes with them.
        if (m_pRectTracker && m_pRectTracker->hasSelection())
            m_pRectTracker->move(m_pRectTracker->pos() + move);
    }
    m_scrollOffset = scroll;
    s_adjustingScroll = false;
}

// The page's own size is the answer unless a receiver of the signal replaces it.
void OXMAWidget::getContainerGeometry(QPoint& startXY, QSize& sizeXY)
{
    startXY = QPoint(0, 0);
    sizeXY = size();
    emit containerGeometryRequested(startXY, sizeXY);
}

void OXMAWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Receivers of preResized run before the scroll is adjusted; those of resized, such as a
    // pop-up container, find the views already in their new places.
    emit preResized(event);
    adjustScroll();
    emit resized(event);
    emit postResized(event);
}

void OXMAWidget::customEvent(QEvent* event)
{
    if (event->type() == m_adjustEventType) {
        event->accept();
        adjustScroll();
        return;
    }
    QWidget::customEvent(event);
}

void OXMAWidget::paintEvent(QPaintEvent*)
{
    if (m_backgroundPath.isEmpty() || m_backgroundImage.isNull())
        return;
    QPainter painter(this);
    // The image is stretched to the whole page, whatever its own proportions are.
    painter.drawImage(rect(), m_backgroundImage);
}

// A close event is accepted unless somebody ignores it, so the empty handler lets the page close.
void OXMAWidget::closeEvent(QCloseEvent*)
{
}

void OXMAWidget::showEvent(QShowEvent*)
{
}

} // namespace tovren::Quorvel
