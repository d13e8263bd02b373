/*
 * Holds the selection of an edited page and turns mouse input on it into moves and resizes of the
 * views. Selecting calls change the list through setSelected() or appendSelected(), then
 * showSelection() lays the tracker over the bounding rectangle. A press records positions and the
 * grabbed handle, the moves that follow apply increments to the views and re-fit the tracker, and
 * the release resets that state and posts the adjust event to the page. A press in a gap between
 * several views is passed on instead. Views may be destroyed while selected, so watches prune the
 * list and the move loop holds weak pointers.
 */
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/RectTrackerGeometry.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QShowEvent>

#include <algorithm>

namespace tovren::Quorvel {

namespace geometry = rectTrackerGeometry;

namespace {

const QColor selectionColour(42, 127, 220);
constexpr int fillAlpha = 52;
constexpr qreal outlineWidth = 2.0;

RectTrackerWidget::ModifierSource& modifierSource()
{
    static RectTrackerWidget::ModifierSource source;
    return source;
}

// Of Shift, Control and Alt exactly Control; the other modifiers do not count.
bool isOnlyControl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

} // namespace

void RectTrackerWidget::setModifierSource(ModifierSource source)
{
    modifierSource() = std::move(source);
}

Qt::KeyboardModifiers RectTrackerWidget::heldModifiers()
{
    const ModifierSource& source = modifierSource();
    return source ? source() : QGuiApplication::keyboardModifiers();
}

RectTrackerWidget::RectTrackerWidget(QWidget* page, GuiController* controller, QAction* deleteAction,
                                     int adjustEventType)
    : QWidget(page)
    , m_pController(controller)
    , m_pDeleteAction(deleteAction)
    , m_adjustEventType(adjustEventType)
{
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // follow the handles.
    setMouseTracking(true);
    setMinimumSize(BaseWidget::minimumWidgetSize());
    hide();
}

RectTrackerWidget::~RectTrackerWidget() = default;

log4cxx::LoggerPtr RectTrackerWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.RectTrackerWidget");
    return logger;
}

bool RectTrackerWidget::carriesViewId(const BaseWidget* view)
{
    return view && view->property("tovrenView").isValid();
}

bool RectTrackerWidget::isDockingView(const BaseWidget* view)
{
    return view->property("dockingWidget").isValid();
}

// Replaces the list without touching the tracker's visibility or geometry, which callers settle
// themselves. The views passed in must be a separate list, not m_selection, since that is emptied
// before they are read.
void RectTrackerWidget::setSelected(const QVector<BaseWidget*>& views)
{
    // Old watches go first: a view that is dropped and picked again would otherwise be watched
    // twice.
    for (const QMetaObject::Connection& watch : qAsConst(m_selectionWatches))
        disconnect(watch);
    m_selectionWatches.clear();
    m_selection.clear();
    for (BaseWidget* view : views)
        appendSelected(view);
}

// Expects a non-null view that is not selected yet; a second insert() under the same key would
// replace the stored connection, and setSelected() could no longer disconnect the first.
void RectTrackerWidget::appendSelected(BaseWidget* view)
{
    m_selection.append(view);
    // The pointer is only compared once the view is gone, never used.
    m_selectionWatches.insert(view, connect(view, &QObject::destroyed, this, [this, view] {
                                  forgetDestroyedView(view);
                              }));
}

// destroyed() is emitted from the QObject destructor, when the BaseWidget part is gone, so view
// serves here merely as a key. The list is shortened before hide(), because hideEvent() signals to
// listeners that may ask hasSelection().
void RectTrackerWidget::forgetDestroyedView(BaseWidget* view)
{
    m_selectionWatches.remove(view);
    m_selection.removeAll(view);
    if (m_selection.isEmpty()) {
        hide();
        return;
    }
    if (isVisible()) {
        fitToSelection();
        // The repaint is asked for even if the rectangle stays the same, as when the lost view lay
        // inside the area of the others.
        update();
    }
}

QVector<QPointer<BaseWidget>> RectTrackerWidget::guardedSelection() const
{
    // A copy, so the loop survives changes to m_selection; an entry turns null when its view is
    // destroyed.
    QVector<QPointer<BaseWidget>> views;
    views.reserve(m_selection.size());
    for (BaseWidget* view : m_selection)
        views.append(view);
    return views;
}

bool RectTrackerWidget::canSee(BaseWidget* view) const
{
    return m_pController && m_pController->canSeeWidget(view);
}

// Starts from a null rectangle, which united() ignores; an empty selection therefore gives an
// invalid result, and callers take that as nothing to cover. Views at 0,0 and 20,20, both 10 x 10,
// give 30 x 30 from 0,0, gap included.
QRect RectTrackerWidget::selectionRect() const
{
    QRect united;
    for (const BaseWidget* view : m_selection)
        united = united.united(view->geometry());
    return united;
}

QRegion RectTrackerWidget::selectionRegion() const
{
    QRegion region;
    for (const BaseWidget* view : m_selection)
        region += view->geometry();
    return region;
}

void RectTrackerWidget::fitToSelection()
{
    const QRect rect = selectionRect();
    if (rect.isValid() && geometry() != rect)
        setGeometry(rect);
}

QVector<BaseWidget*> RectTrackerWidget::stackedViews() const
{
    const QWidget* page = parentWidget();
    if (!page)
        return {};
    // raise(), lower() and stackUnder() reorder the parent's child list, which is why the order
    // found here is the stacking order.
    return page->findChildren<BaseWidget*>().toVector();
}

QVector<BaseWidget*> RectTrackerWidget::stackedSelection() const
{
    QVector<BaseWidget*> views = stackedViews();
    views.erase(std::remove_if(views.begin(), views.end(),
                               [this](BaseWidget* view) { return !m_selection.contains(view); }),
                views.end());
    return views;
}

void RectTrackerWidget::showSelection(bool activate)
{
    const QRect rect = selectionRect();
    if (!rect.isValid()) {
        // Emptied first: the page asks hasSelection() when it hears of the hide.
        setSelected({});
        hide();
        return;
    }
    setGeometry(rect);
    raise();
    show();
    if (activate)
        activateWindow();
}

// A view that canSee() refuses leaves the selection alone. Control alone adds the view; otherwise
// it replaces the selection, or empties it when it carries no id.
void RectTrackerWidget::selectWidget(BaseWidget* view)
{
    if (!canSee(view))
        return;
    if (isOnlyControl(heldModifiers())) {
        addToSelection(view);
        return;
    }
    if (carriesViewId(view)) {
        setSelected({view});
        showSelection(true);
        return;
    }
    setSelected({});
    hide();
}

void RectTrackerWidget::addToSelection(BaseWidget* view)
{
    if (!carriesViewId(view) || m_selection.contains(view))
        return;
    const QRect before = geometry();
    appendSelected(view);
    showSelection(true);
    // A view inside the old rectangle leaves the geometry unchanged, and no resize then triggers
    // the repaint: adding one of 10 x 10 at 20,20 to a selection of 100 x 100 at 0,0 is such a
    // case.
    if (geometry() == before)
        update();
    updateCursor();
}

// The band is in the page's coordinates, like the geometries it is compared with; a partial
// overlap is enough to take a view. If nothing is taken, showSelection() clears and hides.
void RectTrackerWidget::selectWidgets(const QRect& band, const QVector<BaseWidget*>& views)
{
    if (isOnlyControl(heldModifiers())) {
        addToSelection(band, views);
        return;
    }
    QVector<BaseWidget*> taken;
    for (BaseWidget* view : views) {
        if (canSee(view) && carriesViewId(view) && view->geometry().intersects(band))
            taken.append(view);
    }
    setSelected(taken);
    showSelection(true);
}

void RectTrackerWidget::addToSelection(const QRect& band, const QVector<BaseWidget*>& views)
{
    const QRect before = geometry();
    bool added = false;
    for (BaseWidget* view : views) {
        if (canSee(view) && carriesViewId(view) && view->geometry().intersects(band) && !m_selection.contains(view)) {
            appendSelected(view);
            added = true;
        }
    }
    if (!added)
        return;
    showSelection(true);
    if (geometry() == before)
        update();
    updateCursor();
}

void RectTrackerWidget::clearSelection()
{
    setSelected({});
    hide();
}

void RectTrackerWidget::widgetVisibilityChange()
{
    if (m_selection.isEmpty())
        return;
    QVector<BaseWidget*> kept;
    for (BaseWidget* view : qAsConst(m_selection)) {
        if (canSee(view) && carriesViewId(view))
            kept.append(view);
    }
    // Filtered before the hide, so that the page hears of it with the selection that stays.
    setSelected(kept);
    // Hiding and showing again makes a visible tracker emit trackingChanged() twice, so listeners
    // learn of the new selection even if the tracker ends where it was.
    hide();
    const QRect rect = selectionRect();
    if (!rect.isValid())
        return;
    setGeometry(rect);
    raise();
    show();
}

void RectTrackerWidget::postResize(QResizeEvent*)
{
    if (!m_selection.isEmpty())
        fitToSelection();
}

BaseWidget::MousePositions RectTrackerWidget::mousePosition(const QPoint& point) const
{
    return geometry::mousePosition(point, size(), m_selection.size());
}

void RectTrackerWidget::sizeLimits(QWidget* view, QSize& min, QSize& max) const
{
    const geometry::SizeLimits limits
        = geometry::sizeLimits(view->minimumSize(), view->minimumSizeHint(), view->maximumSize());
    min = limits.minimum;
    max = limits.maximum;
}

QSize RectTrackerWidget::resizeTargetSize(QWidget* view, int width, int height, bool proportional) const
{
    geometry::SizeLimits limits;
    sizeLimits(view, limits.minimum, limits.maximum);
    const auto* baseWidget = qobject_cast<const BaseWidget*>(view);
    // m_startSize is valid only between the press on a single view and the release. Taking the
    // ratio from it keeps rounding from adding up over the steps of a drag.
    const QSize reference = geometry::referenceSize(baseWidget && baseWidget->isProportionalWidget(),
                                                    view->sizeHint(), m_startSize, view->size());
    return geometry::targetSize(QSize(width, height), limits, proportional, reference);
}

void RectTrackerWidget::resizeWidget(BaseWidget* view, const QPoint& point, BaseWidget::MousePositions grab,
                                     bool proportional)
{
    if (proportional && geometry::isEdge(grab))
        return;
    const QRect before = view->geometry();
    const QSize requested = geometry::requestedSize(before, point, grab);
    const QSize size = resizeTargetSize(view, requested.width(), requested.height(), proportional);
    const QRect after = geometry::placeResized(before, grab, size);
    if (after != before)
        view->setGeometry(after);
}

// A single view chooses its own cursor for the handle; with several, the move cursor appears just
// where a press would drag them and not in the gaps.
QCursor RectTrackerWidget::cursorAt(const QPoint& point) const
{
    if (m_selection.size() == 1)
        return m_selection.constFirst()->getCursor(mousePosition(point));
    if (m_selection.size() > 1 && selectionRegion().contains(mapToParent(point)))
        return QCursor(Qt::SizeAllCursor);
    return QCursor(Qt::ArrowCursor);
}

void RectTrackerWidget::updateCursor()
{
    const QWidget* page = parentWidget();
    if (!page)
        return;
    const QPoint pagePoint = page->mapFromGlobal(QCursor::pos());
    if (!geometry().contains(pagePoint)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(cursorAt(mapFromParent(pagePoint)));
}

void RectTrackerWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressForwarded = false;
    if (!event)
        return;
    if (m_selection.size() > 1 && parentWidget()) {
        const QPoint pagePoint = mapToParent(event->pos());
        if (!selectionRegion().contains(pagePoint)) {
            pressInGap(event, pagePoint);
            return;
        }
    }
    // Global positions, because the tracker moves along with the views and its own coordinates
    // shift under the mouse.
    m_pressPosition = event->globalPos();
    m_lastPosition = event->globalPos();
    // Fixed for the whole drag, so crossing into another handle zone does not change what is being
    // dragged.
    m_grabPosition = mousePosition(event->pos());
    if (m_selection.size() == 1)
        m_startSize = m_selection.constFirst()->size();
    m_pressed = true;
}

void RectTrackerWidget::pressInGap(QMouseEvent* event, const QPoint& pagePoint)
{
    setCursor(Qt::ArrowCursor);
    const QVector<BaseWidget*> views = stackedViews();
    BaseWidget* under = nullptr;
    // Backwards means from the top of the stack, so the view the operator sees at that point wins.
    for (auto it = views.crbegin(); it != views.crend() && !under; ++it) {
        if ((*it)->geometry().contains(pagePoint) && canSee(*it))
            under = *it;
    }
    QWidget* page = parentWidget();
    if (!under) {
        // The page starts its rubber band there; the moves and the release follow it.
        m_pressForwarded = true;
        QCoreApplication::postEvent(page, new QMouseEvent(event->type(), pagePoint, event->globalPos(),
                                                          event->button(), event->buttons(), event->modifiers()));
        return;
    }
    if (event->button() == Qt::RightButton) {
        QCoreApplication::postEvent(under, new QMouseEvent(event->type(), under->mapFrom(page, pagePoint),
                                                           event->globalPos(), event->button(), event->buttons(),
                                                           event->modifiers()));
        return;
    }
    // This may move and resize the tracker, so the point is mapped from the page again afterwards.
    selectWidget(under);
    // The same press starts dragging the new selection.
    QMouseEvent again(event->type(), mapFromParent(pagePoint), event->globalPos(), event->button(),
                      event->buttons(), event->modifiers());
    // Sent, not posted: the event lives on the stack, and the grab must be recorded before the
    // next move arrives.
    QCoreApplication::sendEvent(this, &again);
    updateCursor();
}

void RectTrackerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event)
        return;
    QWidget* page = parentWidget();
    if (m_pressForwarded) {
        if (page) {
            QCoreApplication::postEvent(page, new QMouseEvent(event->type(), mapToParent(event->pos()),
                                                              event->globalPos(), event->button(),
                                                              event->buttons(), event->modifiers()));
        }
        return;
    }
    if (event->buttons() != Qt::LeftButton || !page) {
        setCursor(cursorAt(event->pos()));
        return;
    }
    // A press at x 100 followed by moves to 103 and 107 gives steps of 3 and 4, but 3 and 7 since
    // the press; moving uses the first, docking the second.
    const QPoint step = event->globalPos() - m_lastPosition;
    const QPoint sincePress = event->globalPos() - m_pressPosition;
    // Control counts as held when this move says so: the event carries the state of its moment.
    const bool controlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    for (const QPointer<BaseWidget>& view : guardedSelection()) {
        if (!view || !carriesViewId(view) || !view->moveOperationPossible(m_grabPosition))
            continue;
        if (m_grabPosition == BaseWidget::MOUSE_INSIDE) {
            view->move(view->pos() + step);
            // move() may run code that destroys the view, hence the second look at the pointer.
            if (view && isDockingView(view))
                view->handleDocking(sincePress, false);
        } else {
            // A handle can be grabbed on a single selection alone, as several views count as
            // inside everywhere; the tracker covers that one view exactly, so event->pos() serves
            // as a point in the view.
            resizeWidget(view, event->pos(), m_grabPosition, controlHeld || view->isProportionalWidget());
        }
    }
    m_lastPosition = event->globalPos();
    fitToSelection();
}

void RectTrackerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Both flags are saved because they are cleared before the null check, so no gesture state
    // outlives a release.
    const bool forwarded = m_pressForwarded;
    const bool pressed = m_pressed;
    setCursor(Qt::SizeAllCursor);
    m_pressed = false;
    m_pressForwarded = false;
    m_startSize = QSize(-1, -1);
    if (!event)
        return;
    QWidget* page = parentWidget();
    if (forwarded && page) {
        QCoreApplication::postEvent(page, new QMouseEvent(event->type(), mapToParent(event->pos()),
                                                          event->globalPos(), event->button(), event->buttons(),
                                                          event->modifiers()));
    }
    // A click without a move posts it too, as the press alone sets m_pressed.
    if (pressed)
        postAdjustEvent();
}

void RectTrackerWidget::paintEvent(QPaintEvent*)
{
    const QVector<BaseWidget*> views = stackedSelection();
    fitToSelection();
    const QPoint origin = pos();

    QPainter painter(this);
    QColor fill = selectionColour;
    fill.setAlpha(fillAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Bottom to top, so that overlaps grow darker.
    for (const BaseWidget* view : views)
        painter.drawRect(view->geometry().translated(-origin));

    painter.setPen(QPen(QBrush(selectionColour), outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // Top to bottom, each outline clipped to what the views above it leave visible.
    QRegion visible(rect());
    for (auto it = views.crbegin(); it != views.crend(); ++it) {
        const QRect area = (*it)->geometry().translated(-origin);
        painter.setClipRegion(visible);
        // The pen is centred on the line: a 2 pixel pen on a rectangle drawn 1 pixel inside covers
        // the view's outermost pixels and does not spill over its edge.
        const qreal inset = outlineWidth / 2.0;
        painter.drawRect(QRectF(area).adjusted(inset, inset, -inset, -inset));
        visible -= area;
    }
}

void RectTrackerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit trackingChanged();
}

void RectTrackerWidget::hideEvent(QHideEvent* event)
{
    emit trackingChanged();
    QWidget::hideEvent(event);
}

void RectTrackerWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange && m_pDeleteAction)
        m_pDeleteAction->setText(tr("delete"));
    QWidget::changeEvent(event);
}

// Queued, so the page handles it after the release has been fully processed; the queue owns the
// event.
void RectTrackerWidget::postAdjustEvent()
{
    if (QWidget* page = parentWidget())
        QCoreApplication::postEvent(page, new QEvent(static_cast<QEvent::Type>(m_adjustEventType)));
}

// Runs the page's handler before returning, so the event can live on the stack.
void RectTrackerWidget::sendAdjustEvent()
{
    if (QWidget* page = parentWidget()) {
        QEvent adjust(static_cast<QEvent::Type>(m_adjustEventType));
        QCoreApplication::sendEvent(page, &adjust);
    }
}

} // namespace tovren::Quorvel
