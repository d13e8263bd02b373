#pragma once

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "platform/application/RightsManager.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace tovren::test {

// A bare page for edit-mode tests: records the adjust events, mouse events and context-menu requests
// the tracker hands it. Mouse events read "press 130,30", "move 140,35", "release 140,35".
class TrackerTestPage : public QWidget
{
    Q_OBJECT

public:
    explicit TrackerTestPage(int adjustEventType);

    int adjustEvents = 0;
    QStringList mouseEvents;
    QList<QPoint> contextMenuRequests;

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void record(const char* kind, const QPoint& at);

    int m_adjustEventType = 0;
};

// An edit-mode tracker on a shown 800 x 600 test page, with a controller on a fake application core at
// the chosen level and the page's "Delete" action. The fixture is the tracker's source of modifiers
// (held) and its menu runner (onMenu; without one a menu is only counted and cancelled); both are
// given back when the fixture goes.
class TrackerFixture
{
public:
    explicit TrackerFixture(tovren::Application::RightsManager::AccessLevel level
                            = tovren::Application::RightsManager::OPERATOR);
    ~TrackerFixture();

    EditTestView* addView(const QRect& geometry);
    ProportionalTestView* addProportionalView(const QRect& geometry);
    // The views of the page bottom first.
    QVector<tovren::Quorvel::BaseWidget*> stackingOrder() const;

    // Mouse events sent straight to the tracker, at points of the page.
    void press(const QPoint& pagePoint, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPoint& pagePoint, Qt::MouseButtons buttons = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPoint& pagePoint, Qt::MouseButton button = Qt::LeftButton);
    // A context-menu request to the tracker at a point of the page.
    void requestContextMenu(const QPoint& pagePoint);

    static int adjustEventType();
    // The views at those indices, in that order.
    static QVector<tovren::Quorvel::BaseWidget*> pick(const QVector<tovren::Quorvel::BaseWidget*>& views,
                                                      const QVector<int>& indices);

    FakeApplication fake;
    tovren::Quorvel::GuiController controller;
    Qt::KeyboardModifiers held = Qt::NoModifier;
    std::function<QAction*(QMenu* menu)> onMenu;
    int menusRun = 0;
    TrackerTestPage* page = nullptr;
    QAction* deleteAction = nullptr;
    tovren::Quorvel::RectTrackerWidget* tracker = nullptr;

private:
    void sendMouse(QEvent::Type type, const QPoint& pagePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers);

    std::unique_ptr<TrackerTestPage> m_page;
};

} // namespace tovren::test
