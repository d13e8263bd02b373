#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::RectTrackerWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::TemporaryPageWidget;
using tovren::test::PageFixture;
using tovren::test::TestTemporaryPage;
using tovren::test::TestViews;

namespace {

using Views = QVector<BaseWidget*>;

BaseWidget* add(OXMAWidget* page, const QRect& geometry, int id = TestViews::MENU_VIEW)
{
    BaseWidget* view = page->addBaseWidget(ViewHelpers::Views(id));
    view->setGeometry(geometry);
    return view;
}

RectTrackerWidget* tracker(const OXMAWidget* page)
{
    return page->findChild<RectTrackerWidget*>();
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A left press on a view, as the operator clicks it.
void click(BaseWidget* view)
{
    sendMouse(view, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(5, 5));
}

// The page's actions behind the arrow keys of edit mode, in the tracker's order of key codes.
QList<QAction*> arrowActions(const OXMAWidget* page)
{
    QList<QAction*> found;
    for (const int code : RectTrackerWidget::arrowKeyCodes()) {
        for (QAction* action : page->actions()) {
            if (action->shortcut() == QKeySequence(code))
                found << action;
        }
    }
    return found;
}

QList<bool> enabledStates(const QList<QAction*>& actions)
{
    QList<bool> states;
    for (const QAction* action : actions)
        states << action->isEnabled();
    return states;
}

QList<bool> allStates(int count, bool enabled)
{
    return QVector<bool>(count, enabled).toList();
}

QAction* deleteAction(const OXMAWidget* page)
{
    for (QAction* action : page->actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Delete))
            return action;
    }
    return nullptr;
}

// A page on show with two views, the first one selected by a click.
struct SelectedPage
{
    SelectedPage()
    {
        f.start();
        f.page->show();
        selected = add(f.page, QRect(10, 10, 120, 60));
        other = add(f.page, QRect(200, 10, 120, 60));
        click(selected);
    }

    PageFixture f;
    BaseWidget* selected = nullptr;
    BaseWidget* other = nullptr;
};

enum class Where { OnThePage, InsideAnotherWidget };
// A press on a view bound to a device asks for a selection; one on an unbound view for its
// connection menu.
enum class Request { Select, ConnectionMenu };

// Counts the tracker's menus and cancels them, for as long as it lives.
struct TrackerMenus
{
    TrackerMenus()
    {
        tovren::Quorvel::menu::MenuRunner::setRun([this](QMenu*, const QPoint&) -> QAction* {
            ++run;
            return nullptr;
        });
    }
    ~TrackerMenus() { tovren::Quorvel::menu::MenuRunner::setRun({}); }

    int run = 0;
};

using PageStep = std::function<void(PageFixture&)>;

} // namespace

Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(PageStep)

// The page's side of edit mode: what reaches the tracker, the arrow-key actions, Delete, the rubber
// band, and the steps after which nothing may stay selected.
class TestOXMAWidgetEditMode : public QObject
{
    Q_OBJECT

private slots:
    void initOnce();
    void viewRequests_data();
    void viewRequests();
    void arrowKeyActionsFollowTheSelection();
    void deleteSelected_data();
    void deleteSelected();
    void rubberBandSelects_data();
    void rubberBandSelects();
    void selectionCleared_data();
    void selectionCleared();
    void scrollShiftMovesTheSelection();
    void bindingIsStoredWithThePage();
};

// One tracker and twelve disabled arrow-key actions, also after a second init().
void TestOXMAWidgetEditMode::initOnce()
{
    PageFixture f;
    f.page->init();
    QCOMPARE(f.page->findChildren<RectTrackerWidget*>().size(), 1);
    QVERIFY(tracker(f.page)->isHidden());
    const QList<QAction*> actions = arrowActions(f.page);
    QCOMPARE(actions.size(), 12);
    QCOMPARE(enabledStates(actions), allStates(12, false));
}

void TestOXMAWidgetEditMode::viewRequests_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("reached");
    QTest::newRow("select, on the page") << Request::Select << RightsManager::OPERATOR << Where::OnThePage << true;
    QTest::newRow("select, without an edit privilege")
        << Request::Select << RightsManager::OBSERVER << Where::OnThePage << false;
    QTest::newRow("select, inside another widget")
        << Request::Select << RightsManager::OPERATOR << Where::InsideAnotherWidget << false;
    QTest::newRow("connection menu, on the page")
        << Request::ConnectionMenu << RightsManager::OPERATOR << Where::OnThePage << true;
    QTest::newRow("connection menu, without the binding privilege")
        << Request::ConnectionMenu << RightsManager::OBSERVER << Where::OnThePage << false;
    QTest::newRow("connection menu, inside another widget")
        << Request::ConnectionMenu << RightsManager::OPERATOR << Where::InsideAnotherWidget << false;
}

// A view's request reaches the tracker only from a view lying directly on the page and only with the
// privilege: a selection shows the tracker over the view, a connection menu opens for the view alone
// (cancelled here, which leaves the view selected without showing the tracker).
void TestOXMAWidgetEditMode::viewRequests()
{
    QFETCH(Request, request);
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(Where, where);
    QFETCH(bool, reached);

    TrackerMenus menus;
    PageFixture f(level);
    f.start();
    f.page->show();
    QWidget holder(f.page);
    BaseWidget* view = nullptr;
    if (where == Where::OnThePage) {
        view = add(f.page, QRect(10, 10, 120, 60));
    } else {
        // As a temporary page holds its own views and passes their requests on.
        view = ViewHelpers::createView(ViewHelpers::Views(TestViews::MENU_VIEW), &holder, true, &f.controller);
        QObject::connect(view, &BaseWidget::selectRequired, f.page, &OXMAWidget::selectRequired);
        QObject::connect(view, &BaseWidget::connectRequired, f.page, &OXMAWidget::connectRequired);
    }
    switch (request) {
    case Request::Select:
        click(view);
        break;
    case Request::ConnectionMenu:
        emit view->connectRequired(view, QPoint(5, 5));
        break;
    }
    QCOMPARE(tracker(f.page)->selection(), reached ? Views{view} : Views());
    QCOMPARE(tracker(f.page)->isVisible(), reached && request == Request::Select);
    QCOMPARE(menus.run, reached && request == Request::ConnectionMenu ? 1 : 0);
    delete view;
}

// The arrow-key actions are enabled exactly while the tracker shows a selection; they reach the
// tracker with their key code, and an action taken off the page is no longer the page's to enable.
void TestOXMAWidgetEditMode::arrowKeyActionsFollowTheSelection()
{
    SelectedPage p;
    const QList<QAction*> actions = arrowActions(p.f.page);
    QCOMPARE(enabledStates(actions), allStates(12, true));

    // Shift+Right snaps the left edge at 10 to the next 5-pixel line; a plain Down moves by one.
    actions.at(6)->trigger();
    actions.at(3)->trigger();
    QCOMPARE(p.selected->pos(), QPoint(15, 11));
    QCOMPARE(p.other->pos(), QPoint(200, 10));

    tracker(p.f.page)->clearSelection();
    QCOMPARE(enabledStates(actions), allStates(12, false));

    p.f.page->removeAction(actions.first());
    click(p.other);
    QVERIFY(tracker(p.f.page)->hasSelection());
    QVERIFY(!actions.first()->isEnabled());
    QCOMPARE(enabledStates(actions.mid(1)), allStates(11, true));
}

void TestOXMAWidgetEditMode::deleteSelected_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("operator") << RightsManager::OPERATOR << true;
    QTest::newRow("without the privilege") << RightsManager::OBSERVER << false;
}

// Delete takes the selected views off the page, in selection order, and leaves the others; it asks
// for its privilege when it runs.
void TestOXMAWidgetEditMode::deleteSelected()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(bool, deleted);

    PageFixture f(level);
    f.start();
    f.page->show();
    QPointer<BaseWidget> first = add(f.page, QRect(10, 10, 120, 60));
    QPointer<BaseWidget> kept = add(f.page, QRect(200, 10, 120, 60));
    QPointer<BaseWidget> second = add(f.page, QRect(10, 200, 120, 60));
    // The tracker itself selects at any level; only the page asks for edit rights first.
    RectTrackerWidget* edit = tracker(f.page);
    edit->selectWidgets(QRect(0, 0, 150, 300), f.page->pageWidgets());
    QCOMPARE(edit->selection(), (Views{first, second}));

    deleteAction(f.page)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(f.page->pageWidgets(), deleted ? Views{kept} : (Views{first, kept, second}));
    QCOMPARE(first.isNull(), deleted);
    QCOMPARE(second.isNull(), deleted);
    QVERIFY(!kept.isNull());
    QCOMPARE(edit->hasSelection(), !deleted);
}

void TestOXMAWidgetEditMode::rubberBandSelects_data()
{
    QTest::addColumn<bool>("dropLevelWhileDragging");
    QTest::newRow("operator") << false;
    QTest::newRow("level dropped before the release") << true;
}

// Dragged from (200, 150) to (50, 20), the band selects with the rectangle (50, 20)-(200, 150), both
// corners included.
void TestOXMAWidgetEditMode::rubberBandSelects()
{
    QFETCH(bool, dropLevelWhileDragging);

    PageFixture f;
    f.start();
    f.page->show();
    BaseWidget* atBottomRight = add(f.page, QRect(200, 150, 60, 30));
    add(f.page, QRect(201, 20, 60, 30));
    add(f.page, QRect(0, 0, 50, 20));
    BaseWidget* atTopLeft = add(f.page, QRect(0, 0, 51, 21));
    add(f.page, QRect(20, 151, 60, 30));

    sendMouse(f.page, QEvent::MouseButtonPress, QPoint(200, 150));
    sendMouse(f.page, QEvent::MouseMove, QPoint(50, 20));
    if (dropLevelWhileDragging)
        f.fake.setAccessLevel(RightsManager::OBSERVER);
    sendMouse(f.page, QEvent::MouseButtonRelease, QPoint(50, 20));

    QCOMPARE(tracker(f.page)->selection(), dropLevelWhileDragging ? Views() : (Views{atBottomRight, atTopLeft}));
}

void TestOXMAWidgetEditMode::selectionCleared_data()
{
    QTest::addColumn<PageStep>("step");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("page switch") << PageStep([](PageFixture& f) { f.page->switchPage(3); }) << true;
    QTest::newRow("page cleared") << PageStep([](PageFixture& f) { f.page->clearActualPage(); }) << true;
    QTest::newRow("temporary page") << PageStep([](PageFixture& f) {
        TestTemporaryPage::nextContext = TemporaryPageWidget::DISPLAY_POPUP;
        TestTemporaryPage::nextIncorporation = TemporaryPageWidget::INCORPORATE_DEFAULT;
        QVERIFY(f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), nullptr));
    }) << true;
    QTest::newRow("access dropped below editing")
        << PageStep([](PageFixture& f) { f.fake.setAccessLevel(RightsManager::OBSERVER); }) << true;
    QTest::newRow("access raised") << PageStep([](PageFixture& f) { f.fake.setAccessLevel(RightsManager::EXPERT); })
                                   << false;
}

// After these steps nothing stays selected for the keys or the mouse to move, and the arrow keys are
// off again.
void TestOXMAWidgetEditMode::selectionCleared()
{
    QFETCH(PageStep, step);
    QFETCH(bool, cleared);

    SelectedPage p;
    QVERIFY(tracker(p.f.page)->hasSelection());
    step(p.f);
    QCOMPARE(tracker(p.f.page)->hasSelection(), !cleared);
    QCOMPARE(tracker(p.f.page)->isVisible(), !cleared);
    QCOMPARE(enabledStates(arrowActions(p.f.page)), allStates(12, !cleared));
}

// The scroll container shifts the views out of negative coordinates; the tracker stays over the
// selected view.
void TestOXMAWidgetEditMode::scrollShiftMovesTheSelection()
{
    PageFixture f(RightsManager::OPERATOR, true);
    f.start();
    f.container->show();
    BaseWidget* view = add(f.page, QRect(-40, 20, 120, 60));
    click(view);
    QCOMPARE(tracker(f.page)->geometry(), view->geometry());

    f.page->adjustScroll();
    QCOMPARE(view->pos(), QPoint(0, 20));
    QCOMPARE(tracker(f.page)->geometry(), view->geometry());
}

QUORVEL_TEST_MAIN(TestOXMAWidgetEditMode)
// A view bound to plane 1 of a device (it starts on plane 2) through the edit-mode menu keeps that binding when the page is
// saved and loaded again.
void TestOXMAWidgetEditMode::bindingIsStoredWithThePage()
{
    using tovren::Application::Plane;
    const quint32 deviceId = 0x51;
    PageFixture f;
    const auto device = f.fake.addDevice(deviceId);
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.start();
    auto* view = qobject_cast<tovren::test::MenuTestView*>(f.page->pageWidgets().value(0));
    QVERIFY(view);
    view->protocols = int(device->supportedProtocols());
    tracker(f.page)->selectWidget(view);

    QStringList offered;
    tovren::Quorvel::menu::MenuRunner::setRun([&offered](QMenu* menu, const QPoint&) -> QAction* {
        QMenu* level = menu;
        // Connection, then the device's plane sub-menu, then its first plane.
        for (int depth = 0; depth < 3 && level; ++depth) {
            const QList<QAction*> actions = level->actions();
            for (QAction* action : actions)
                offered << action->text();
            QAction* next = actions.value(0);
            if (depth == 2) {
                next->trigger();
                return next;
            }
            level = next ? next->menu() : nullptr;
        }
        return nullptr;
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), tracker(f.page)->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(tracker(f.page), &request);
    tovren::Quorvel::menu::MenuRunner::setRun({});
    QVERIFY2(offered.contains(QStringLiteral("plane 1")), qPrintable(offered.join(QLatin1Char('|'))));
    QCOMPARE(view->getTovrenCommunication(), quint64(deviceId));

    f.page->saveActualPage(true);
    f.page->clearActualPage();
    f.page->loadPage(1);
    BaseWidget* loaded = f.page->pageWidgets().value(0);
    QVERIFY(loaded);
    QCOMPARE(loaded->getTovrenCommunication(), quint64(deviceId));
    QCOMPARE(loaded->property("tovrenPropertyPlane").value<Plane>().value(), Plane::Plane1);
}

#include "tst_OXMAWidgetEditMode.moc"
