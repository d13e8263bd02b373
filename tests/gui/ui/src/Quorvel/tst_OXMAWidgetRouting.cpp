/*
 * Checks who owns the soft-key bar and where a key press ends up. Keys 0 to 5 belong to the owner,
 * key 6 passes the menu to the next view in location order, and key 7 belongs to the page. A click
 * goes through the page to the current owner, which notes it in its list of pressed keys. Views
 * come either from records stored before start() or from addMenuView() afterwards; in the second
 * case the tests call selectFirstSuitableWidget() when they need an owner. A pop-up can borrow the
 * bar, which stays locked until it is returned.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <numeric>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::LogCapture;
using tovren::test::MenuTestView;
using tovren::test::PageFixture;
using tovren::test::RecordingButtonBar;
using tovren::test::TestViews;

namespace {

// The cast relies on this id producing a MenuTestView. The text marks the view: its key labels are
// made from it, so the bar's labels show which view wrote them.
MenuTestView* addMenuView(OXMAWidget* page, const QString& text, const QRect& geometry)
{
    auto* view = static_cast<MenuTestView*>(page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW)));
    view->setProperty("tovrenPropertyText", text);
    view->setGeometry(geometry);
    return view;
}

// Sends both halves of a key stroke. The views under test note one entry per click, with the
// action for the key going up.
void click(OXMAWidget* page, int key)
{
    page->pressFunctionKey(key, false);
    page->releaseFunctionKey(key, false);
}

// Converts to the type in which the bar holds its owner, so that QCOMPARE gets two pointers of the
// same type.
IButtonBarCallback* callback(BaseWidget* view)
{
    return view;
}

// A failing QCOMPARE leaves only this helper and not the calling test, which is marked as failed
// but runs on.
void verifyViewKeys(const RecordingButtonBar& bar, const QString& text)
{
    for (int i = 0; i < 6; ++i)
        QCOMPARE(bar.button(i).text, MenuTestView::keyText(text, i));
}

void verifyBlankViewKeys(const RecordingButtonBar& bar)
{
    for (int i = 0; i < 6; ++i) {
        QVERIFY(bar.button(i).text.isEmpty());
        QVERIFY(bar.button(i).disabled);
    }
}

// The part before the bar character is the long label; the language test reads it back through
// longText().
const QString nextWidgetText = QStringLiteral("Next Widget|next_widget_short_display");

// Translates the page's own texts into capitals and leaves every other text alone.
class PageTextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // The class name is the context Qt uses for the page's texts. A null string means that
        // there is no translation, so Qt goes on to the source text.
        if (qstrcmp(context, OXMAWidget::staticMetaObject.className()) != 0)
            return QString();
        return QString::fromLatin1(sourceText).toUpper();
    }
    // Without this the base class would report itself empty, as no translation file was loaded,
    // and installTranslator() would return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// Who owns the soft-key bar, the page's own keys, the hand-over in location order and borrowing.
class TestOXMAWidgetRouting : public QObject
{
    Q_OBJECT

private slots:
    void widgetModeKeyLayout();
    void emptyPageLayout();
    void locationOrder_data();
    void locationOrder();
    void locationOrderIsIndependentOfPlacement();
    void hiddenOwnerGivesMenuUp();
    void accessLevelChangeMovesMenu();
    void borrowAndReturn();
    void borrowRefusedByOwner();
    void borrowWithoutOwner();
    void replacingBarKeepsViews();
    void deletingViews();
    void pageSwitchShortcuts();
    void languageChange_data();
    void languageChange();
    void hosting();
    // Quits the event loops of the process: keep it last.
    void exitKeyQuits();
};

// The right-hand view is stored first, so an owner chosen by stored number would be index 0.
// Location order picks the left-hand one, index 1. The plain view lies further to the upper left
// but cannot own the menu.
void TestOXMAWidgetRouting::widgetModeKeyLayout()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(300, 10, 120, 60), {{"tovrenPropertyText", "right"}});
    f.storeView(1, 1, TestViews::MENU_VIEW, QRect(10, 10, 120, 60), {{"tovrenPropertyText", "left"}});
    f.storeView(1, 2, TestViews::PLAIN_VIEW, QRect(0, 0, 90, 40));
    f.start();
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    auto* right = static_cast<MenuTestView*>(views.at(0));
    auto* left = static_cast<MenuTestView*>(views.at(1));

    // Nobody was remembered as owner: the first view in location order takes the bar.
    QCOMPARE(f.bar.owner(), callback(left));
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), 1);
    verifyViewKeys(f.bar, QStringLiteral("left"));
    QCOMPARE(f.bar.button(6).text, nextWidgetText);
    QVERIFY(!f.bar.button(6).disabled);
    // Key 7 holds the page's own exit action, not a copy, so a change to that action also reaches
    // the key.
    QCOMPARE(f.bar.button(7).clickedAction.data(), f.page->appExitAction());
    QVERIFY(f.bar.button(7).text.startsWith(QStringLiteral("Exit OXMA|")));
    QVERIFY(!f.bar.button(7).disabled);

    click(f.page, Qt::Key_F1);
    click(f.page, Qt::Key_F6);
    QCOMPARE(left->pressed, (QList<QPair<int, int>>{{0, CMenuActions::eMenuUp}, {5, CMenuActions::eMenuUp}}));

    // Handing over takes three things away from the old owner: its place in the bar, its selected
    // flag and its pointer to the bar.
    click(f.page, Qt::Key_F7);
    QCOMPARE(f.bar.owner(), callback(right));
    verifyViewKeys(f.bar, QStringLiteral("right"));
    QVERIFY(right->getTovrenMenuSelected());
    QVERIFY(!left->getTovrenMenuSelected());
    QVERIFY(!left->buttonBar());

    // The bar has eight keys, numbered 0 to 7. Nothing the page or its views set up may address a
    // key beyond them.
    for (const RecordingButtonBar::Call& call : f.bar.calls()) {
        if (call.operation != QLatin1String("pressFunctionKey") && call.operation != QLatin1String("releaseFunctionKey"))
            QVERIFY2(call.button < 8, qPrintable(call.operation + QString::number(call.button)));
    }
}

// A plain view alone leaves the menu without an owner. "Next Widget" keeps its label but is
// disabled, and the exit key stays usable.
void TestOXMAWidgetRouting::emptyPageLayout()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::PLAIN_VIEW, QRect(0, 0, 90, 40));
    f.start();
    QVERIFY(!f.bar.owner());
    verifyBlankViewKeys(f.bar);
    QCOMPARE(f.bar.button(6).text, nextWidgetText);
    QVERIFY(f.bar.button(6).disabled);
    QCOMPARE(f.bar.button(7).clickedAction.data(), f.page->appExitAction());
    QVERIFY(!f.bar.button(7).disabled);
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), int(OXMAWidget::NOTHING_SELECTED));
}

// The expected order lists indices into the geometries. Views whose tops lie close together form a
// row and are sorted from left to right; rows follow from top to bottom.
void TestOXMAWidgetRouting::locationOrder_data()
{
    QTest::addColumn<QVector<QRect>>("geometries");
    QTest::addColumn<QVector<int>>("order");
    // Tops at 100 and 103 count as one row, so x decides between 10 and 200. The view at 300 comes
    // last although it lies furthest left.
    QTest::newRow("two in a row, one below")
        << QVector<QRect>{{10, 100, 60, 30}, {200, 103, 60, 30}, {5, 300, 60, 30}} << QVector<int>{0, 1, 2};
    QTest::newRow("placed bottom first")
        << QVector<QRect>{{5, 300, 60, 30}, {200, 103, 60, 30}, {10, 100, 60, 30}} << QVector<int>{2, 1, 0};
    // With tops at 100 and 106 the second view begins a new row, and its smaller x no longer
    // counts.
    QTest::newRow("six pixels start a new row")
        << QVector<QRect>{{200, 100, 60, 30}, {10, 106, 60, 30}} << QVector<int>{0, 1};
    QTest::newRow("same corner, narrower first")
        << QVector<QRect>{{10, 10, 80, 30}, {10, 10, 60, 30}} << QVector<int>{1, 0};
    QTest::newRow("same corner and width, shorter first")
        << QVector<QRect>{{10, 10, 60, 40}, {10, 10, 60, 30}} << QVector<int>{1, 0};
    // Tops in steps of 4: each row starts at the topmost view not yet placed.
    QTest::newRow("chain of small steps")
        << QVector<QRect>{{400, 100, 60, 30}, {300, 104, 60, 30}, {200, 108, 60, 30}, {100, 112, 60, 30}}
        << QVector<int>{1, 0, 3, 2};
}

void TestOXMAWidgetRouting::locationOrder()
{
    QFETCH(QVector<QRect>, geometries);
    QFETCH(QVector<int>, order);
    PageFixture f;
    f.start();
    QVector<BaseWidget*> views;
    for (int i = 0; i < geometries.size(); ++i)
        views << addMenuView(f.page, QString::number(i), geometries.at(i));
    f.page->selectFirstSuitableWidget();

    // "Next Widget" walks the order and wraps around to the first view.
    QVector<int> visited;
    // Takes one step more than there are views, so that the last entry shows the wrap-around. For
    // the order 1, 0 the visited list is 1, 0, 1.
    for (int step = 0; step <= geometries.size(); ++step) {
        // The owner is known only as a callback, so a dynamic cast is needed to get from there to
        // the view. Without an owner the entry is -1 and the comparison fails.
        visited << views.indexOf(dynamic_cast<BaseWidget*>(f.bar.owner()));
        click(f.page, Qt::Key_F7);
    }
    QCOMPARE(visited, order + QVector<int>{order.first()});
}

// Places the same six views in different orders and expects one result. Closeness of tops cannot
// be judged pair by pair: 100 is close to 104 and 104 to 108, but 100 is not close to 108, and a
// sort built on such pairs would depend on the order of its input.
void TestOXMAWidgetRouting::locationOrderIsIndependentOfPlacement()
{
    const QVector<QRect> chain = {{400, 100, 60, 30}, {300, 104, 60, 30}, {200, 108, 60, 30},
                                  {100, 112, 60, 30}, {100, 116, 50, 30}, {250, 96, 60, 30}};
    PageFixture f;
    f.start();
    QVector<int> permutation(chain.size());
    std::iota(permutation.begin(), permutation.end(), 0);
    QVector<QRect> first;
    int tried = 0;
    do {
        // Each round starts from an empty page, so only the six views just placed are sorted.
        f.page->clearActualPage();
        for (int index : permutation)
            addMenuView(f.page, QString(), chain.at(index));
        QVector<OXMAWidget::BaseWidgetLocation> ordered;
        f.page->orderedTovrenMenuQuorvelByLocation(ordered);
        QVector<QRect> geometries;
        for (const OXMAWidget::BaseWidgetLocation& location : ordered)
            geometries << location.geometry;
        // The first round sets the reference. Geometries are compared because the views are new
        // objects in each round.
        if (first.isEmpty())
            first = geometries;
        QCOMPARE(geometries, first);
        // Ends the search after 120 of the 720 possible orders.
        ++tried;
    } while (std::next_permutation(permutation.begin(), permutation.end()) && tried < 120);
    // If the page returned no views at all, every round would compare two empty lists and pass;
    // this line catches that.
    QCOMPARE(first.size(), chain.size());
}

// Hiding the owner takes the menu away from it but does not pass it on: nothing is selected,
// although the second view could take over. A change of access level behaves differently, as the
// next test shows.
void TestOXMAWidgetRouting::hiddenOwnerGivesMenuUp()
{
    PageFixture f;
    f.start();
    MenuTestView* first = addMenuView(f.page, QStringLiteral("a"), QRect(10, 10, 120, 60));
    addMenuView(f.page, QStringLiteral("b"), QRect(300, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    QCOMPARE(f.bar.owner(), callback(first));

    first->setTemporarilyHidden(true);
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), int(OXMAWidget::NOTHING_SELECTED));
    QVERIFY(!first->getTovrenMenuSelected());
    QVERIFY(!first->buttonBar());
}

void TestOXMAWidgetRouting::accessLevelChangeMovesMenu()
{
    PageFixture f(RightsManager::SERVICE);
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(300, 10, 120, 60), {{"tovrenPropertyText", "everyone"}});
    // Restored as menu owner by its stored flag. It also lies furthest left, so location order
    // agrees.
    f.storeView(1, 1, TestViews::RESTRICTED_VIEW, QRect(10, 10, 120, 60),
                {{"tovrenPropertyText", "service"}, {"tovrenMenuSelected", true}});
    f.start();
    BaseWidget* restricted = f.page->pageWidgets().at(1);
    QCOMPARE(f.bar.owner(), callback(restricted));
    QSignalSpy visibility(f.page, &OXMAWidget::widgetVisibilityChanged);

    // Hides the restricted view. The page reports this once and gives the menu to the view that is
    // still visible.
    f.fake.setAccessLevel(RightsManager::OPERATOR);
    QCOMPARE(visibility.count(), 1);
    QVERIFY(restricted->isHidden());
    QVERIFY(!restricted->getTovrenMenuSelected());
    QCOMPARE(f.bar.owner(), callback(f.page->pageWidgets().at(0)));
    verifyViewKeys(f.bar, QStringLiteral("everyone"));

    // A level change that shows and hides nothing does not report a visibility change.
    f.fake.setAccessLevel(RightsManager::EXPERT);
    QCOMPARE(visibility.count(), 1);
}

// A borrower is not one of the page's views. The page returns the lender's index, and the same
// number has to be passed back later so that the page knows whom to give the bar to.
void TestOXMAWidgetRouting::borrowAndReturn()
{
    PageFixture f;
    f.start();
    MenuTestView* owner = addMenuView(f.page, QStringLiteral("owner"), QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    // Lives on the stack with no parent and is declared after the fixture, so it is destroyed
    // first. The bar has to be returned before that.
    MenuTestView borrower(&f.controller, nullptr);
    borrower.setProperty("tovrenPropertyText", QStringLiteral("pop-up"));

    const int position = f.page->installNextButtonBarCallback(&borrower);
    QCOMPARE(position, 0);
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(&borrower));
    // The lock keeps views from writing to the bar, and the exit key is disabled as long as the
    // bar is on loan.
    QVERIFY(f.bar.isLocked());
    QVERIFY(f.bar.button(7).disabled);
    verifyViewKeys(f.bar, QStringLiteral("pop-up"));

    // The views cannot overwrite the borrower's keys meanwhile.
    owner->setButtonBarMenu(&f.bar);
    verifyViewKeys(f.bar, QStringLiteral("pop-up"));
    click(f.page, Qt::Key_F2);
    QCOMPARE(borrower.pressed, (QList<QPair<int, int>>{{1, CMenuActions::eMenuUp}}));

    f.page->installPreviousButtonBarCallback(position);
    QVERIFY(!f.bar.isLocked());
    QCOMPARE(f.bar.owner(), callback(owner));
    verifyViewKeys(f.bar, QStringLiteral("owner"));
    QVERIFY(!f.bar.button(6).disabled);
    QVERIFY(!f.bar.button(7).disabled);
}

// The return value does not tell whether the loan took place: it is the owner's index, 0, even
// though the owner refused. The borrower never got the bar, and the later return must leave owner
// and lock as they are.
void TestOXMAWidgetRouting::borrowRefusedByOwner()
{
    PageFixture f;
    f.start();
    MenuTestView* owner = addMenuView(f.page, QStringLiteral("owner"), QRect(10, 10, 120, 60));
    f.page->selectFirstSuitableWidget();
    owner->lendsBar = false;
    MenuTestView borrower(&f.controller, nullptr);

    QCOMPARE(f.page->installNextButtonBarCallback(&borrower), 0);
    QCOMPARE(f.bar.owner(), callback(owner));
    QCOMPARE(borrower.barsReceived, 0);
    f.page->installPreviousButtonBarCallback(0);
    QCOMPARE(f.bar.owner(), callback(owner));
    QVERIFY(!f.bar.isLocked());
}

void TestOXMAWidgetRouting::borrowWithoutOwner()
{
    PageFixture f;
    f.start();
    f.page->addBaseWidget(ViewHelpers::Views(TestViews::PLAIN_VIEW));
    f.page->selectFirstSuitableWidget();
    MenuTestView borrower(&f.controller, nullptr);
    borrower.setProperty("tovrenPropertyText", QStringLiteral("pop-up"));
    // Catches failed assertions as log entries. Lending from the page must cause none, and the
    // null borrower at the end exactly one.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    // No view owns the menu: the page lends its own keys.
    const int position = f.page->installNextButtonBarCallback(&borrower);
    // A value of its own, not a view index: on return the page then restores its own keys and does
    // not look for a lending view.
    QCOMPARE(position, int(OXMAWidget::BarBorrowedFromPage));
    QCOMPARE(f.bar.owner(), static_cast<IButtonBarCallback*>(&borrower));
    QVERIFY(f.bar.isLocked());
    QVERIFY(f.bar.button(7).disabled);
    verifyViewKeys(f.bar, QStringLiteral("pop-up"));
    click(f.page, Qt::Key_F2);
    QCOMPARE(borrower.pressed, (QList<QPair<int, int>>{{1, CMenuActions::eMenuUp}}));

    f.page->installPreviousButtonBarCallback(position);
    QVERIFY(!f.bar.isLocked());
    QVERIFY(!f.bar.owner());
    verifyBlankViewKeys(f.bar);
    QVERIFY(f.bar.button(6).disabled);
    QVERIFY(!f.bar.button(7).disabled);
    QVERIFY(assertions.entries().isEmpty());

    // Without a borrower nothing is lent.
    QCOMPARE(f.page->installNextButtonBarCallback(nullptr), int(OXMAWidget::BarNotBorrowed));
    QVERIFY(!f.bar.isLocked());
    QCOMPARE(assertions.entries().size(), 1);
}

void TestOXMAWidgetRouting::replacingBarKeepsViews()
{
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60), {{"tovrenPropertyText", "only"}});
    f.start();
    RecordingButtonBar second;
    f.page->setMenuBar(&second);
    QCOMPARE(f.page->pageWidgets().size(), 1);
    QVERIFY(!f.bar.owner());
    QCOMPARE(second.owner(), callback(f.page->pageWidgets().first()));
    verifyViewKeys(second, QStringLiteral("only"));
    // The second bar is declared after the fixture and is destroyed before it, so the page has to
    // be given the fixture's bar again before the test ends.
    f.page->setMenuBar(&f.bar);
}

void TestOXMAWidgetRouting::deletingViews()
{
    PageFixture f;
    f.start();
    // The guarded pointer becomes null when the view is really destroyed, which is later than its
    // removal from the page.
    QPointer<MenuTestView> first = addMenuView(f.page, QStringLiteral("a"), QRect(10, 10, 120, 60));
    MenuTestView* second = addMenuView(f.page, QStringLiteral("b"), QRect(300, 10, 120, 60));
    f.page->addBaseWidget(ViewHelpers::Views(TestViews::PLAIN_VIEW));
    f.page->selectFirstSuitableWidget();
    QCOMPARE(f.bar.owner(), callback(first));

    // The owner goes while another view can take the menu.
    f.page->deleteBaseWidget(first);
    QCOMPARE(f.bar.owner(), callback(second));
    // The new owner has moved up to index 0, because the deleted view has already left the page's
    // list.
    QCOMPARE(f.page->selectedTovrenMenuBaseWidgetIndex(), 0);
    QCOMPARE(f.page->pageWidgets().size(), 2);
    // The deletion is postponed, and a test function does not return to the event loop in between.
    // These events have to be asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // The last view that can own the menu goes.
    f.page->deleteBaseWidget(second);
    QVERIFY(!f.bar.owner());
    verifyBlankViewKeys(f.bar);
    QVERIFY(f.bar.button(6).disabled);

    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    QWidget stranger;
    // A widget that is not on the page is refused with one warning, and the list of views stays as
    // it was.
    f.page->deleteBaseWidget(&stranger);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(LogCapture::withoutLocation(log.messages().first()).trimmed(),
             QStringLiteral("error in deleting quorvel, this should never happen"));
    QCOMPARE(f.page->pageWidgets().size(), 1);
}

void TestOXMAWidgetRouting::pageSwitchShortcuts()
{
    PageFixture f;
    f.start();
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    // The page has already been set up by start(). Setting it up again must not add its shortcut
    // actions a second time.
    f.page->init();
    // Once for the rubber band, once for the edit-mode tracker; neither is made again.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);

    const auto actionsFor = [&](int digit) {
        QList<QAction*> found;
        for (QAction* action : f.page->actions()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL + (Qt::Key_0 + digit)))
                found << action;
        }
        return found;
    };
    // Exactly one action per digit matters: Qt does not trigger an action whose shortcut is
    // ambiguous.
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(actionsFor(digit).size(), 1);

    actionsFor(3).first()->trigger();
    QCOMPARE(f.page->getPageNumber(), quint16(3));
    // Page 3 is already shown, and the action for digit 0 does not leave it either.
    actionsFor(3).first()->trigger();
    actionsFor(0).first()->trigger();
    QCOMPARE(f.page->getPageNumber(), quint16(3));
}

void TestOXMAWidgetRouting::languageChange_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::newRow("widget mode") << false;
    QTest::newRow("fixed menu") << true;
}

void TestOXMAWidgetRouting::languageChange()
{
    QFETCH(bool, fixed);
    // Declared before the fixture, so it outlives the page that uses it and need not be replaced
    // at the end.
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    PageFixture f;
    f.storeView(1, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60), {{"tovrenPropertyText", "A"}});
    f.page->setMenuBar(&menuBar);
    // Triggering the action opens the root menu, which takes the page out of widget mode.
    if (fixed)
        f.page->appExitAction()->trigger(); // the root menu
    QCOMPARE(f.page->isInWidgetMode(), !fixed);
    QStringList before;
    for (int i = 0; i < 8; ++i)
        before << menuBar.button(i)->longText();

    PageTextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing a translator only posts the language change to the top-level windows. It is
    // delivered here, before the labels are read again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QStringList after;
    for (int i = 0; i < 8; ++i)
        after << menuBar.button(i)->longText();
    if (fixed) {
        // The fixed menu keeps its keys; the page's actions carry the new texts back to widget mode.
        QCOMPARE(after, before);
        f.page->switchMenuBarToWidgetMode();
        QVERIFY(f.page->isInWidgetMode());
    } else {
        // The first six labels belong to the view, whose texts the translator does not touch.
        QCOMPARE(after.mid(0, 6), before.mid(0, 6));
    }
    QCOMPARE(menuBar.button(6)->longText(), QStringLiteral("NEXT WIDGET"));
    // Keeps its mixed case, because this text is not translated in the page's own context.
    QCOMPARE(menuBar.button(7)->longText(), QStringLiteral("Main Menu"));
    QVERIFY(!menuBar.isButtonDisabled(6));
}

// Tries three ways to host a page: directly in a control, inside a frame in a window, and without
// a parent.
void TestOXMAWidgetRouting::hosting()
{
    QWidget control;
    // The object name of the parent is what makes the page take it for an ActiveX control; the
    // widget itself is an ordinary one.
    control.setObjectName(QStringLiteral("OxmaOcxClass"));
    OXMAWidget direct(&control);
    QVERIFY(direct.contextIsActiveX());
    QCOMPARE(direct.getTopLevelWidget(), &control);

    QWidget window;
    auto* frame = new OXMAWidgetContainerFrame(&window);
    OXMAWidget* page = frame->getOXMAWidget();
    QVERIFY(!page->contextIsActiveX());
    // The search goes past the frame up to the window.
    QCOMPARE(page->getTopLevelWidget(), &window);
    QCOMPARE(page->objectName(), QStringLiteral("m_pOXMAWidget"));
    QVERIFY(page->acceptDrops());

    OXMAWidget alone;
    // A page without a parent has no top-level widget and does not name itself, unlike
    // QWidget::window().
    QVERIFY(!alone.getTopLevelWidget());
    QCOMPARE(alone.objectName(), QStringLiteral("OXMAWidget"));
    QCOMPARE(alone.size(), QSize(802, 538));
    QCOMPARE(alone.maxPages(), 20);
}

void TestOXMAWidgetRouting::exitKeyQuits()
{
    PageFixture f;
    f.start();
    QEventLoop loop;
    // The click has to wait until the loop runs, since quitting before exec() would have no effect
    // on it.
    QTimer::singleShot(0, f.page, [&] { click(f.page, Qt::Key_F8); });
    // If the exit key fails, the loop ends with 1 after ten seconds, so the test fails and does
    // not hang.
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
}

QUORVEL_TEST_MAIN(TestOXMAWidgetRouting)
#include "tst_OXMAWidgetRouting.moc"
