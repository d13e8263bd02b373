/*
 * Sets up an edit-mode tracker on a visible page and drives it with synthetic events. Page points
 * are converted to tracker coordinates and sent synchronously, so counters and lists can be read
 * as soon as a call returns. What reaches the page ends up in its records, while modifiers and
 * menu answers come from the fixture through two callbacks. Page and tracker must share one event
 * type for adjust events to be counted.
 */
#include "tests/support/TrackerFixture.h"

#include "gui/ui/src/Quorvel/menu/MenuRunner.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

namespace tovren::test {

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::RectTrackerWidget;

TrackerTestPage::TrackerTestPage(int adjustEventType)
    : m_adjustEventType(adjustEventType)
{
}

void TrackerTestPage::customEvent(QEvent* event)
{
    if (event->type() == m_adjustEventType)
        ++adjustEvents;
}

void TrackerTestPage::record(const char* kind, const QPoint& at)
{
    mouseEvents.append(QStringLiteral("%1 %2,%3").arg(QLatin1String(kind)).arg(at.x()).arg(at.y()));
}

void TrackerTestPage::mousePressEvent(QMouseEvent* event)
{
    record("press", event->pos());
}

void TrackerTestPage::mouseMoveEvent(QMouseEvent* event)
{
    record("move", event->pos());
}

void TrackerTestPage::mouseReleaseEvent(QMouseEvent* event)
{
    record("release", event->pos());
}

void TrackerTestPage::contextMenuEvent(QContextMenuEvent* event)
{
    contextMenuRequests.append(event->pos());
}

TrackerFixture::TrackerFixture(tovren::Application::RightsManager::AccessLevel level)
    : controller(fake.application())
{
    fake.setAccessLevel(level);
    m_page = std::make_unique<TrackerTestPage>(adjustEventType());
    page = m_page.get();
    page->resize(800, 600);
    deleteAction = new QAction(QStringLiteral("Delete"), page);
    tracker = new RectTrackerWidget(page, &controller, deleteAction, adjustEventType());
    // Both callbacks capture this and read held and onMenu when they are called, so a test may
    // change either after construction.
    RectTrackerWidget::setModifierSource([this] { return held; });
    tovren::Quorvel::menu::MenuRunner::setRun([this](QMenu* menu, const QPoint&) -> QAction* {
        ++menusRun;
        return onMenu ? onMenu(menu) : nullptr;
    });
    page->show();
}

// The body runs before the members are destroyed, so the callbacks are cleared while the state
// they capture still exists. m_page is declared last and therefore goes first, taking its child
// views along before the controller they were given.
TrackerFixture::~TrackerFixture()
{
    RectTrackerWidget::setModifierSource({});
    tovren::Quorvel::menu::MenuRunner::setRun({});
}

int TrackerFixture::adjustEventType()
{
    // registerEventType() returns a new number on each call; the static keeps the first, so every
    // caller gets the same type.
    static const int type = QEvent::registerEventType();
    return type;
}

QVector<BaseWidget*> TrackerFixture::pick(const QVector<BaseWidget*>& views, const QVector<int>& indices)
{
    // Indices 2, 0 on views a, b, c give c, a; each index must lie within views.
    QVector<BaseWidget*> picked;
    for (const int index : indices)
        picked.append(views.at(index));
    return picked;
}

EditTestView* TrackerFixture::addView(const QRect& geometry)
{
    auto* view = new EditTestView(&controller, page);
    view->setGeometry(geometry);
    // A child added to a page that is already visible stays hidden until show().
    view->show();
    return view;
}

ProportionalTestView* TrackerFixture::addProportionalView(const QRect& geometry)
{
    auto* view = new ProportionalTestView(&controller, page);
    view->setGeometry(geometry);
    view->show();
    return view;
}

QVector<BaseWidget*> TrackerFixture::stackingOrder() const
{
    QVector<BaseWidget*> views;
    // Qt keeps child widgets in stacking order, with raise() moving one to the end. deleteAction
    // is a child too, and the cast drops it.
    for (QObject* child : page->children()) {
        if (auto* view = qobject_cast<BaseWidget*>(child))
            views.append(view);
    }
    return views;
}

void TrackerFixture::sendMouse(QEvent::Type type, const QPoint& pagePoint, Qt::MouseButton button,
                               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The local position depends on where the tracker sits: with the tracker at 10,10, page point
    // 130,30 arrives as 120,20. The global position is taken from the page and does not change
    // with it.
    QMouseEvent event(type, tracker->mapFromParent(pagePoint), page->mapToGlobal(pagePoint), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(tracker, &event);
}

void TrackerFixture::press(const QPoint& pagePoint, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseButtonPress, pagePoint, button, button, modifiers);
}

void TrackerFixture::move(const QPoint& pagePoint, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseMove, pagePoint, Qt::NoButton, buttons, modifiers);
}

void TrackerFixture::release(const QPoint& pagePoint, Qt::MouseButton button)
{
    // The buttons argument lists what is still held after the release, so it is empty here,
    // whereas a press includes its own button.
    sendMouse(QEvent::MouseButtonRelease, pagePoint, button, Qt::NoButton, Qt::NoModifier);
}

void TrackerFixture::requestContextMenu(const QPoint& pagePoint)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, tracker->mapFromParent(pagePoint),
                            page->mapToGlobal(pagePoint));
    QCoreApplication::sendEvent(tracker, &event);
}

} // namespace tovren::test
