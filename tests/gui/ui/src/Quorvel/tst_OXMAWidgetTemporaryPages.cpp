/*
 * Checks how a page shows temporary pages over its views, removes them again, and who owns the
 * button bar at each step. A test typically builds its own PageFixture, adds views with fixed
 * geometry, gives one of them the bar, opens a temporary page or pop-up, and compares bar owner,
 * visibility and geometry before and after. Removal only schedules the deletion, so a test looks
 * at the removed page first and flushes the deferred deletes afterwards. Static members of
 * TestTemporaryPage carry settings and a counter between the pages and the tests.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::controls::TemporaryPageWidget;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::LogCapture;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::TestTemporaryPage;
using tovren::test::TestViews;

namespace {

// Takes the id as a plain number and sets the geometry afterwards, because addBaseWidget takes no
// position. The result is used unchecked, so the id must be one for which the page creates a view.
BaseWidget* add(OXMAWidget* page, int id, const QRect& geometry)
{
    BaseWidget* view = page->addBaseWidget(ViewHelpers::Views(id));
    view->setGeometry(geometry);
    return view;
}

// Puts a view far outside the container so that both scroll bars appear, then scrolls to (x, y).
void scrollTo(PageFixture& f, int x, int y)
{
    // The right edge lies at 1500 + 90 = 1590 and the bottom at 900 + 40 = 940, well past the
    // container's 798 x 534. The view stays on the page, so later checks of all views or of the
    // stored views include it.
    add(f.page, TestViews::PLAIN_VIEW, QRect(1500, 900, 90, 40));
    // Has to come before setValue: a QScrollBar clamps its value to its range, and the range must
    // first grow to take in the distant view.
    f.page->adjustScroll();
    f.container->findChild<QScrollBar*>(QStringLiteral("horzScrollBar"))->setValue(x);
    f.container->findChild<QScrollBar*>(QStringLiteral("vertScrollBar"))->setValue(y);
}

// Returns the captured WARN texts in the order they were logged, trimmed, so that a test can
// compare the whole list and fails on a missing, extra or reordered warning.
QStringList warnings(const LogCapture& log)
{
    QStringList texts;
    for (const QString& text : log.texts(QStringLiteral("WARN")))
        texts << text.trimmed();
    return texts;
}

} // namespace

// Temporary pages shown over the page inside its scroll container, and in-page pop-up containers.
class TestOXMAWidgetTemporaryPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void placement_data();
    void placement();
    void exclusivePageCoversAndRestores();
    void removalFromOwnSlotDefersDeletion();
    void removalCutsTheSignalsButTheEnd();
    void creationFailures();
    void removingTwice();
    void removalKeepsTheOwnersPosition();
    void hiddenOwnerDoesNotGetTheBarBack();
    void barIsReleasedWhenNoViewTakesItBack();
    void noTemporaryPageOnAFixedMenu();
    void closingPopupContainerReturnsBar();
};

// Qt Test runs this before each test function and each data row. The members are static, so
// without it the acceptOwner = false from creationFailures would reach the tests that run later,
// and the self-removal counter would not start at 0.
void TestOXMAWidgetTemporaryPages::init()
{
    TestTemporaryPage::nextContext = TemporaryPageWidget::DISPLAY_FULL;
    TestTemporaryPage::nextIncorporation = TemporaryPageWidget::INCORPORATE_EXCLUSIVE;
    TestTemporaryPage::acceptOwner = true;
    TestTemporaryPage::aliveAfterSelfRemoval = 0;
}

// The minimum and pop-up pages are centred in the visible part. Unscrolled, the minimum page gets
// x = (798 - 120) / 2 = 339 and y = (534 - 80) / 2 = 227.
void TestOXMAWidgetTemporaryPages::placement_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<QRect>("expected");
    // The container is 798 x 534; with both bars the visible part is 782 x 518, scrolled by (100, 50).
    // The test page has a minimum size of 120 x 80 and a size hint of 300 x 200.
    QTest::newRow("minimum") << int(TemporaryPageWidget::DISPLAY_MINIMUM) << false << QRect(339, 227, 120, 80);
    QTest::newRow("pop-up") << int(TemporaryPageWidget::DISPLAY_POPUP) << false << QRect(249, 167, 300, 200);
    QTest::newRow("full") << int(TemporaryPageWidget::DISPLAY_FULL) << false << QRect(0, 0, 798, 534);
    QTest::newRow("minimum, scrolled") << int(TemporaryPageWidget::DISPLAY_MINIMUM) << true << QRect(431, 269, 120, 80);
    // Page coordinates include the scroll offset, and the bars shrink the area to centre in: x =
    // 100 + (782 - 300) / 2 = 341 and y = 50 + (518 - 200) / 2 = 209.
    QTest::newRow("pop-up, scrolled") << int(TemporaryPageWidget::DISPLAY_POPUP) << true << QRect(341, 209, 300, 200);
    // A full page covers just the visible part, not the whole scrolled area, so it starts at the
    // offset itself.
    QTest::newRow("full, scrolled") << int(TemporaryPageWidget::DISPLAY_FULL) << true << QRect(100, 50, 782, 518);
}

void TestOXMAWidgetTemporaryPages::placement()
{
    QFETCH(int, context);
    QFETCH(bool, scrolled);
    QFETCH(QRect, expected);
    PageFixture f(tovren::Application::RightsManager::OPERATOR, true);
    f.start();
    if (scrolled) {
        scrollTo(f, 100, 50);
        QCOMPARE(f.page->scrollOffset(), QPoint(100, 50));
    }
    // Built here and passed to implementTemporaryPageWidget, because addTemporaryPageWidget takes
    // only an id and an owner and leaves no way to choose the context for each row.
    auto* temporary = new TestTemporaryPage(&f.controller, f.page, TemporaryPageWidget::DisplayContext(context),
                                            TemporaryPageWidget::INCORPORATE_DEFAULT);
    f.page->implementTemporaryPageWidget(temporary);

    QCOMPARE(temporary->geometry(), expected);
    // isHidden() looks at the widget's own state. isVisible() would also need every ancestor to be
    // shown.
    QVERIFY(!temporary->isHidden());
    QCOMPARE(temporary->implemented, 1);
    QCOMPARE(temporary->savedScrollPosition(), scrolled ? QPoint(100, 50) : QPoint(0, 0));
    QVERIFY(f.page->hasTemporaryPageWidgets());
    // Shown beside the views, without the bar.
    QCOMPARE(temporary->barsReceived, 0);
}

// Follows one exclusive page from opening to removal. While it is open the other views are hidden
// and the bar belongs to it; removal has to bring back the views, the bar and the scroll offset
// together.
void TestOXMAWidgetTemporaryPages::exclusivePageCoversAndRestores()
{
    PageFixture f(tovren::Application::RightsManager::OPERATOR, true);
    f.start();
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    BaseWidget* other = add(f.page, TestViews::PLAIN_VIEW, QRect(200, 10, 90, 40));
    scrollTo(f, 100, 50);
    f.page->selectFirstSuitableWidget();
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));

    TemporaryPageWidget* temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);
    // The spy has to be connected before the removal, which emits this signal once and then cuts
    // the page's connections.
    QSignalSpy released(temporary, &TemporaryPageWidget::temporaryPageWidgetReleased);
    for (BaseWidget* view : f.page->pageWidgets()) {
        // The temporary page is itself one of pageWidgets() while it is open, so it is left out of
        // the check for hidden views.
        if (view != temporary) {
            QVERIFY(view->isHidden());
            QVERIFY(!f.controller.canSeeWidget(view));
        }
    }
    // With every other view hidden the container needs no bars: the page covers it unscrolled.
    QCOMPARE(temporary->geometry(), QRect(0, 0, 798, 534));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(temporary));
    QCOMPARE(f.bar.button(0).text, QStringLiteral("temporary"));
    // Key 6 is "Next Widget". It is off while the page covers everything, since the bar must not
    // move on to a hidden view, and it is on again after the removal.
    QVERIFY(f.bar.button(6).disabled);

    QVERIFY(f.page->removeTemporaryPageWidget(temporary, owner));
    QCOMPARE(released.count(), 1);
    QVERIFY(!owner->isHidden());
    QVERIFY(!other->isHidden());
    QVERIFY(!f.page->hasTemporaryPageWidgets());
    QVERIFY(!f.page->pageWidgets().contains(temporary));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));
    QVERIFY(!f.bar.button(6).disabled);
    // The scroll bars were not needed while the page was open, so the offset has to be put back
    // after the views reappear and the bars have their range again.
    QCOMPARE(f.page->scrollOffset(), QPoint(100, 50));
    QCOMPARE(f.container->findChild<QScrollBar*>(QStringLiteral("horzScrollBar"))->value(), 100);

    // Temporary pages are never stored with the page.
    f.page->saveActualPage(false);
    // The three groups are the owner, the other view and the distant view added by scrollTo.
    QCOMPARE(f.store()->childGroups(QStringLiteral("Page1")).size(), 3);
}

// A page may remove itself from within its own code, so its object must outlive that call. The
// test covers a page that leaves by itself and one that leaves because the page is switched.
void TestOXMAWidgetTemporaryPages::removalFromOwnSlotDefersDeletion()
{
    PageFixture f;
    f.start();
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();

    // A QPointer turns null when its object is destroyed, which tells a pending deletion from a
    // finished one.
    QPointer<TemporaryPageWidget> temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);
    static_cast<TestTemporaryPage*>(temporary.data())->leave();
    // The counter shows that the page's code went on running on a live object after the removal
    // returned.
    QCOMPARE(TestTemporaryPage::aliveAfterSelfRemoval, 1);
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));
    QVERIFY(!temporary->buttonBar());
    // No event loop runs in the test function, so the deferred deletion happens only when it is
    // sent explicitly. The checks that use the pointer have to come before this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(temporary.isNull());

    // A page switch: the temporary page leaves on leavingPage, before the page is saved and cleared.
    temporary = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);
    // The same counter goes from 1 to 2 here. If the page left after saving, Page1 would hold a
    // second group besides View0.
    f.page->switchPage(2);
    QCOMPARE(TestTemporaryPage::aliveAfterSelfRemoval, 2);
    QCOMPARE(f.store()->childGroups(QStringLiteral("Page1")), QStringList{QStringLiteral("View0")});
    QVERIFY(!f.page->hasTemporaryPageWidgets());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(temporary.isNull());
}

// A removed temporary page says nothing to anyone any more, but its end still reaches whatever
// watches for it: Qt's style-sheet caches let go of the page's parsed style sheet only then.
void TestOXMAWidgetTemporaryPages::removalCutsTheSignalsButTheEnd()
{
    PageFixture f;
    f.start();
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    TemporaryPageWidget* temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);
    QSignalSpy renamed(temporary, &QObject::objectNameChanged);
    QSignalSpy destroyed(temporary, &QObject::destroyed);
    QObject watcher;
    int endsHeard = 0;
    connect(temporary, &QObject::destroyed, &watcher, [&endsHeard] { ++endsHeard; });

    QVERIFY(f.page->removeTemporaryPageWidget(temporary, owner));
    // The object is still alive because its deletion is pending. Setting a new name would emit
    // objectNameChanged, so a count of 0 proves that the connection is gone.
    temporary->setObjectName(QStringLiteral("removed"));
    QCOMPARE(renamed.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both kinds of listener, the spy and the lambda with its own context object, must hear the
    // end exactly once.
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(endsHeard, 1);
}

void TestOXMAWidgetTemporaryPages::creationFailures()
{
    PageFixture f;
    f.start();
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    // Taken before the attempts, so that a page left behind by a failed one shows up as a higher
    // count.
    const int children = f.page->findChildren<BaseWidget*>().size();
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());

    // MENU_VIEW can be created but is no temporary page, and 29 has no creator. Both end in the
    // same warning.
    QVERIFY(!f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::MENU_VIEW), owner));
    QVERIFY(!f.page->addTemporaryPageWidget(ViewHelpers::Views(29), owner));
    // Here the page already exists when it refuses its owner. It must be gone from the page's
    // children by the count below, which is taken without flushing deferred deletes.
    TestTemporaryPage::acceptOwner = false;
    QVERIFY(!f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner));

    QCOMPARE(warnings(log), QStringList({QStringLiteral("failed to create temporary page widget"),
                                         QStringLiteral("failed to create temporary page widget"),
                                         QStringLiteral("failed to set temporary page widgets owner")}));
    QCOMPARE(f.page->findChildren<BaseWidget*>().size(), children);
    QVERIFY(!f.page->hasTemporaryPageWidgets());
    QVERIFY(!owner->isHidden());
}

void TestOXMAWidgetTemporaryPages::removingTwice()
{
    PageFixture f;
    f.start();
    BaseWidget* first = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    BaseWidget* second = add(f.page, TestViews::MENU_VIEW, QRect(300, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    TemporaryPageWidget* temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), first);
    QVERIFY(f.page->removeTemporaryPageWidget(temporary, first));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(first));

    // The pointer is still valid because the deferred deletion has not been flushed. The second
    // call finds nothing to remove and returns false, and the bar moves on from the first view to
    // the second.
    QVERIFY(!f.page->removeTemporaryPageWidget(temporary, first));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(second));
}

// The bar's way back is remembered as a position among the page's views, so a removal in front of
// the owner must not leave an outdated position behind.
void TestOXMAWidgetTemporaryPages::removalKeepsTheOwnersPosition()
{
    PageFixture f;
    f.start();
    add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    auto* beside = new TestTemporaryPage(&f.controller, f.page, TemporaryPageWidget::DISPLAY_POPUP,
                                         TemporaryPageWidget::INCORPORATE_DEFAULT);
    f.page->implementTemporaryPageWidget(beside);
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(300, 10, 120, 60));
    QVERIFY(f.page->setSelectedPageWidget(owner, false));

    // The owner moves down one place in the page's views when the page beside it goes.
    QVERIFY(f.page->removeTemporaryPageWidget(beside, owner));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));
    MenuTestView popup(&f.controller, nullptr);
    // The views were menu view, beside, owner, which put the owner at 2. Without the page beside
    // it the owner is at 1, and that is the position returned for giving the bar back.
    QCOMPARE(f.page->installNextButtonBarCallback(&popup), 1);
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(&popup));
    // Returning the bar also has to happen before popup goes out of scope, as popup is a local
    // object and owns the bar until then.
    f.page->installPreviousButtonBarCallback(1);
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));
}

void TestOXMAWidgetTemporaryPages::hiddenOwnerDoesNotGetTheBarBack()
{
    PageFixture f(tovren::Application::RightsManager::SERVICE);
    f.start();
    BaseWidget* owner = add(f.page, TestViews::RESTRICTED_VIEW, QRect(10, 10, 120, 60));
    BaseWidget* other = add(f.page, TestViews::MENU_VIEW, QRect(300, 10, 120, 60));
    QVERIFY(f.page->setSelectedPageWidget(owner, false));
    TemporaryPageWidget* temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);

    // The level drops while the owner is hidden under the temporary page. On removal the owner's
    // visibility is decided by the new level, so it stays hidden and the bar goes to the other
    // view.
    f.fake.setAccessLevel(tovren::Application::RightsManager::OPERATOR);
    QVERIFY(f.page->removeTemporaryPageWidget(temporary, owner));
    QVERIFY(owner->isHidden());
    QVERIFY(!other->isHidden());
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(other));
    QVERIFY(!owner->getTovrenMenuSelected());
}

void TestOXMAWidgetTemporaryPages::barIsReleasedWhenNoViewTakesItBack()
{
    // Declared before the fixture: locals are destroyed in reverse order, so the bar outlives the
    // page that points to it.
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    menuBar.initFunctionKeyRepresentation();
    menuBar.show();
    PageFixture f;
    f.page->setMenuBar(&menuBar);
    // The owner cannot take the bar, and nothing else on the page can.
    BaseWidget* owner = add(f.page, TestViews::PLAIN_VIEW, QRect(10, 10, 90, 40));
    QPointer<TemporaryPageWidget> temporary
        = f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner);
    QVERIFY(temporary);
    QCOMPARE(menuBar.getInterface(), static_cast<IButtonBarCallback*>(temporary.data()));

    QVERIFY(f.page->removeTemporaryPageWidget(temporary, owner));
    // Checked while the page is still alive: it must have let go of the bar at the removal, not at
    // its destruction.
    QVERIFY(!temporary->buttonBar());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(temporary.isNull());

    // Starts after the deletion, so it records just what the key press causes. A bar still
    // pointing to the destroyed page would be used at this moment.
    LogCapture log(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    f.page->pressFunctionKey(Qt::Key_F8, false);
    // The page took the bar back itself, so the bar never met its destroyed owner: no owner, the view
    // keys blank and "Next Widget" off, as on a page without suitable views.
    QVERIFY(warnings(log).isEmpty());
    QVERIFY(!menuBar.getInterface());
    for (int i = 0; i < 6; ++i) {
        QVERIFY(menuBar.button(i)->longText().isEmpty());
        QCOMPARE(menuBar.buttonMenuAction(i), tovren::Quorvel::menu::CMenuActions::eNoAction);
    }
    QVERIFY(menuBar.isButtonDisabled(6));
    // The exit key still works: it opens the root menu.
    f.page->releaseFunctionKey(Qt::Key_F8, false);
    QVERIFY(!f.page->isInWidgetMode());
}

// Outside widget mode the request must be turned down before anything changes: no child is
// created, the owner stays visible and the menu stays open.
void TestOXMAWidgetTemporaryPages::noTemporaryPageOnAFixedMenu()
{
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    PageFixture f;
    f.page->setMenuBar(&menuBar);
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    // Key 8 opens the root menu.
    f.page->appExitAction()->trigger();
    QVERIFY(!f.page->isInWidgetMode());
    const int children = f.page->findChildren<BaseWidget*>().size();
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());

    QVERIFY(!f.page->addTemporaryPageWidget(ViewHelpers::Views(TestViews::TEMPORARY_PAGE), owner));
    QCOMPARE(warnings(log), QStringList{QStringLiteral("cannot create temporary page widget in non widget mode")});
    QCOMPARE(f.page->findChildren<BaseWidget*>().size(), children);
    QVERIFY(!f.page->hasTemporaryPageWidgets());
    QVERIFY(!owner->isHidden());
    QVERIFY(!f.page->isInWidgetMode());
}

// A pop-up container carries the position to which the bar returns. Closing it has to unlock the
// bar, give it back to the view at that position, and hide and later delete the container.
void TestOXMAWidgetTemporaryPages::closingPopupContainerReturnsBar()
{
    PageFixture f;
    f.start();
    BaseWidget* owner = add(f.page, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    MenuTestView popup(&f.controller, nullptr);
    const int position = f.page->installNextButtonBarCallback(&popup);
    QVERIFY(f.bar.isLocked());

    QPointer<QWidget> container = new QWidget(f.page);
    // The position returned by installNextButtonBarCallback travels in this property, as
    // closeContainer gets nothing but the widget.
    container->setProperty("widgetMenu", position);
    // A new widget counts as hidden until it is shown, so without this the isHidden() check below
    // would prove nothing.
    container->show();
    // The method is looked up by name at run time. invokeMethod returns false if the name or the
    // argument type does not match, so a rename fails here and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(f.page, "closeContainer", Q_ARG(QWidget*, container.data())));
    QVERIFY(!f.bar.isLocked());
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(owner));
    QVERIFY(container->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(container.isNull());
}

// The moc file has to be included after the class, because the class with Q_OBJECT is defined in
// this source file and the generated code needs its full definition.
QUORVEL_TEST_MAIN(TestOXMAWidgetTemporaryPages)
#include "tst_OXMAWidgetTemporaryPages.moc"
