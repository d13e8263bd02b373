/*
 * Drives a page by its function keys and checks how the button bar changes hands between the
 * page's view and the page's own fixed menus. Key 8 takes the bar from the view and opens the root
 * menu, further keys lead to the access rights and back, and widget mode returns the bar to the
 * view. A fixture builds the fake application, the controller, the page and a real menu bar, and
 * the tests read the result from the bar's key texts, the page's mode and the calls recorded by
 * the fakes. Some tests attach a recording bar instead, on which key 8 quits directly.
 */
#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "platform/application/Application.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using menu::MenuBar;
using menu::content::FixedMenuBarContent;
using tovren::Application::RightsManager;
using tovren::test::MenuTestView;
using tovren::test::TestViews;

namespace {

// A page with one menu view ("A") on a fake application core, given a real menu bar or a recording one.
struct Fixture
{
    // The access level and the view's settings are in place before the page is created and
    // initialised, as the page takes its view from them. The bar stays unattached until start(),
    // so a test can first set translations or attach another bar.
    explicit Fixture(RightsManager::AccessLevel level, int keys = 8)
        : controller(fake.application())
    {
        TestViews::registerAll();
        fake.setAccessLevel(level);
        controller.init(false);
        fake.settings()->setValue(QStringLiteral("Page1/View0"), QStringLiteral("tovrenView"), int(TestViews::MENU_VIEW));
        fake.settings()->setValue(QStringLiteral("Page1/View0"), QStringLiteral("geometry"), QRect(10, 10, 120, 60));
        fake.settings()->setValue(QStringLiteral("Page1/View0"), QStringLiteral("tovrenPropertyText"), QStringLiteral("A"));
        page = std::make_unique<OXMAWidget>();
        page->setGuiController(&controller);
        page->init();
        bar = std::make_unique<MenuBar>(nullptr, true);
        bar->init(menu::IButtonBar::MenuButtons(keys));
        bar->initFunctionKeyRepresentation();
        bar->resize(1000, 60);
        bar->show();
    }
    // The page still writes to its bar while it is destroyed, so it has to go first. Keep it the
    // last member for the same reason, and fake the first, since controller is built from it.
    ~Fixture() { page.reset(); }

    void start() { page->setMenuBar(bar.get()); }
    // The cast isn't checked at run time and holds because View0 is set up as a MENU_VIEW. With no
    // widget on the page the result is null.
    MenuTestView* view() const { return static_cast<MenuTestView*>(page->pageWidgets().value(0)); }
    // Keys count from 1 and buttons from 0, so key(8) is F8 and belongs to text(7).
    void key(int n)
    {
        page->pressFunctionKey(Qt::Key_F1 + n - 1, false);
        page->releaseFunctionKey(Qt::Key_F1 + n - 1, false);
    }
    QString text(int index) const { return bar->button(index)->longText(); }
    bool disabled(int index) const { return bar->isButtonDisabled(index); }

    tovren::test::FakeApplication fake;
    GuiController controller;
    std::unique_ptr<MenuBar> bar;
    std::unique_ptr<OXMAWidget> page;
};

// Runs the action inside the application's own event loop; true when it asked the application to quit.
// (Unlike a local loop, the application's loop can be quit again by the next test.)
template <class Action>
bool quits(QObject* context, Action action)
{
    // The zero-delay shot runs the action once exec() is running; a quit before that would have no
    // effect. A quit gives 0, while the ten-second timeout ends the loop with 1, so a missing quit
    // fails the test and doesn't hang it.
    QTimer::singleShot(0, context, action);
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(10000);
    return QCoreApplication::exec() == 0;
}

} // namespace

// The fixed menus as the page drives them: key 8 into the root menu, the requests, and the way back.
class TestPageFixedMenus : public QObject
{
    Q_OBJECT

private slots:
    void keyEightOnBothBars_data();
    void keyEightOnBothBars();
    void widgetModeGivesTheBarBackToItsView();
    void accessRightsMenuFollowsTheLevel();
    void requestsOutsideTheTableChangeNothing_data();
    void requestsOutsideTheTableChangeNothing();
    void levelKeysReachThePage_data();
    void levelKeysReachThePage();
    void languageKey();
    void popupReturnsToTheFixedMenu();
    void replacingTheBarLeavesTheFixedMenu();
};

void TestPageFixedMenus::keyEightOnBothBars_data()
{
    QTest::addColumn<int>("barKind"); // 0 menu bar, 1 another bar, 2 no bar
    QTest::addColumn<QString>("keyText");
    const QString exitText = QStringLiteral("Exit OXMA|exit_oxma_short_display|:/MenuBar/app_close_gray.png");
    QTest::newRow("menu bar") << 0 << "Main Menu|main_menu_short_display";
    QTest::newRow("other bar") << 1 << exitText;
    QTest::newRow("no bar") << 2 << exitText;
}

void TestPageFixedMenus::keyEightOnBothBars()
{
    QFETCH(int, barKind);
    QFETCH(QString, keyText);
    const bool menuBar = barKind == 0;

    // The bar outlives the page, whose destructor still writes to it.
    tovren::test::RecordingButtonBar other;
    Fixture f(RightsManager::OPERATOR);
    if (menuBar)
        f.start();
    else if (barKind == 1)
        f.page->setMenuBar(&other);
    QCOMPARE(f.page->appExitAction()->text(), keyText);

    // With the menu bar, key 8 first opens the root menu and ends the program on the second press.
    // With another bar or none, the action quits at once.
    if (barKind == 2) {
        QVERIFY(quits(f.page.get(), [&] { f.page->appExitAction()->trigger(); }));
    } else if (menuBar) {
        QSignalSpy leaving(f.page.get(), &OXMAWidget::leavingWidgetMode);
        f.key(8);
        QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
        QVERIFY(!f.page->isInWidgetMode());
        QCOMPARE(leaving.size(), 1);
        QCOMPARE(f.text(7), QStringLiteral("Exit OXMA"));
        // In the root menu the same key ends the program.
        QVERIFY(quits(f.page.get(), [&] { f.key(8); }));
    } else {
        QCOMPARE(other.button(7).text, keyText);
        QVERIFY(quits(f.page.get(), [&] { other.button(7).clickedAction->trigger(); }));
    }
}

void TestPageFixedMenus::widgetModeGivesTheBarBackToItsView()
{
    Fixture f(RightsManager::OPERATOR);
    f.start();
    MenuTestView* view = f.view();
    QVERIFY(view);
    QCOMPARE(f.bar->getInterface(), view);
    QCOMPARE(f.text(0), MenuTestView::keyText(QStringLiteral("A"), 0));

    // Opening the root menu takes the bar away from the view and deselects it; key 1 has to undo
    // both.
    f.key(8);
    QVERIFY(!view->buttonBar());
    QVERIFY(!view->getTovrenMenuSelected());
    QVERIFY(!f.bar->getInterface());
    QCOMPARE(f.text(0), QStringLiteral("Widget mode"));

    QSignalSpy entering(f.page.get(), &OXMAWidget::enteringWidgetMode);
    QSignalSpy typeChanges(f.bar.get(), &MenuBar::menuBarContentTypeChanged);
    // Key 1 is also the view's first key, so the count shows that this press isn't passed on to
    // the view, which gets the bar back through it.
    const int pressesBefore = view->pressed.size();
    f.key(1);
    QCOMPARE(view->pressed.size(), pressesBefore); // the fixed key went to the page, not to the view
    QVERIFY(f.bar->isInWidgetMode());
    QCOMPARE(entering.size(), 1);
    QCOMPARE(typeChanges.size(), 1);
    QCOMPARE(typeChanges.at(0).at(0).toBool(), false);
    QCOMPARE(f.bar->getInterface(), view);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.text(i), MenuTestView::keyText(QStringLiteral("A"), i));
    QCOMPARE(f.text(7), QStringLiteral("Main Menu"));
    QVERIFY(view->getTovrenMenuSelected());
    // The fixed menu's actions have left the page.
    for (QAction* action : f.page->actions())
        QVERIFY(action->data().toInt() >= 0);

    f.key(2);
    QCOMPARE(view->pressed.last(), qMakePair(1, int(menu::CMenuActions::eMenuUp)));
}

void TestPageFixedMenus::accessRightsMenuFollowsTheLevel()
{
    // Ten keys shift the layout: the access rights are on key 9 and the way back is on key 10,
    // where a bar of eight uses 7 and 8. F8 still opens the root menu.
    Fixture f(RightsManager::EXPERT, 10);
    f.start();
    f.key(8); // the page's key stays on F8
    f.key(9); // "Access Rights"
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    QCOMPARE(f.text(2), QStringLiteral("Expert"));
    // The key of the current level is disabled. After the change to administrator, keys 3 and 4
    // therefore swap their state, and key 8 with the options comes free.
    QVERIFY(f.disabled(2));
    QVERIFY(!f.disabled(3));
    QVERIFY(f.disabled(7)); // options need administrator

    // A new level reaches the bar through the controller: the menu is drawn again.
    f.fake.setAccessLevel(RightsManager::ADMINISTRATOR);
    QVERIFY(!f.disabled(2));
    QVERIFY(f.disabled(3));
    QVERIFY(!f.disabled(7));

    f.key(10); // "Main Menu"
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
    f.key(9);
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
}

void TestPageFixedMenus::requestsOutsideTheTableChangeNothing_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("no request") << int(FixedMenuBarContent::FIX_NO_REQUEST);
    QTest::newRow("zero") << 0;
    QTest::newRow("a soft-key action") << 5;
    QTest::newRow("below the last") << -15;
    // Switched by the dispatcher before the page would see them.
    QTest::newRow("back to root") << int(FixedMenuBarContent::FIX_BACK_TO_ROOT_REQUEST);
    QTest::newRow("access rights") << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_REQUEST);
}

void TestPageFixedMenus::requestsOutsideTheTableChangeNothing()
{
    QFETCH(int, request);
    Fixture f(RightsManager::SERVICE);
    // With two languages a stray language request would turn "en" into "de", so the check of the
    // id can notice it.
    f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
    f.fake.application()->setTranslationId(QStringLiteral("en"));
    f.start();
    f.key(8);
    QStringList texts;
    for (int i = 0; i < f.bar->visibleButtonCount(); ++i)
        texts << f.text(i);

    // The request goes straight to the page's dispatch and not through a key. Both captures must
    // exist before it, since they show whether it logged anything.
    tovren::test::LogCapture pageLog(QStringLiteral("tovren.Quorvel.OXMAWidget"));
    tovren::test::LogCapture assertLog(QStringLiteral("tovren.QtAssert"));
    f.page->fixedMenuRequestDispatch(request);

    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
    QVERIFY(!f.page->isInWidgetMode());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(f.text(i), texts.at(i));
    QCOMPARE(f.fake.application()->translationId(), QStringLiteral("en"));
    QVERIFY(pageLog.texts(QStringLiteral("INFO")).isEmpty()); // no dialog, no version information
    QVERIFY(assertLog.texts(QStringLiteral("WARN")).isEmpty());
    // The menu still reaches the page.
    f.key(7);
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
}

void TestPageFixedMenus::levelKeysReachThePage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("calls");
    const QString box = QStringLiteral("QMessageBox");
    // Keys 1 to 4 ask for the level one below their number and show a message box; keys 6 and 7
    // open a dialog and set no level.
    QTest::newRow("observer") << 1 << QStringList{box} << QStringList{"setAccessLevel(0)"};
    QTest::newRow("operator") << 2 << QStringList{box} << QStringList{"setAccessLevel(1)"};
    QTest::newRow("expert") << 3 << QStringList{box} << QStringList{"setAccessLevel(2)"};
    QTest::newRow("administrator") << 4 << QStringList{box} << QStringList{"setAccessLevel(3)"};
    QTest::newRow("options") << 6 << QStringList{"tovren::Quorvel::access::UserRightsOptionsDialog"} << QStringList();
    QTest::newRow("password") << 7 << QStringList{"tovren::Quorvel::access::SetUserPasswordsDialog"} << QStringList();
}

void TestPageFixedMenus::levelKeysReachThePage()
{
    QFETCH(int, key);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, calls);

    Fixture f(RightsManager::SERVICE);
    f.start();
    f.key(8);
    f.key(7);
    QVERIFY(!f.disabled(key - 1));
    // Modal dialogs, so that what the key opened can be seen and closed from a zero-delay timer.
    const bool overlays = tovren::Quorvel::useKTRXOverlayDialogs(false);
    QStringList seen;
    QTimer closer;
    closer.setInterval(0);
    // The key call doesn't return while a modal dialog is open, but the dialog's own event loop
    // still fires this timer. A dialog not yet visible is left for the next tick; otherwise its
    // class is noted and it is rejected, which lets the key call go on.
    QObject::connect(&closer, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        seen << QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    closer.start();
    // Drops the calls made during set-up so that those of the key remain. A level is set even
    // though its message box is rejected.
    f.fake.rightsManager()->clearCalls();
    f.key(key);
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);
    QCOMPARE(seen, shown);
    QCOMPARE(f.fake.rightsManager()->calls(), calls);
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
}

void TestPageFixedMenus::languageKey()
{
    Fixture f(RightsManager::OPERATOR);
    f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
    f.fake.application()->setTranslationId(QStringLiteral("en"));
    f.start();
    f.key(8);
    QCOMPARE(f.text(5), QStringLiteral("Language"));
    f.key(6);
    QCOMPARE(f.fake.application()->translationId(), QStringLiteral("de"));
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
}

void TestPageFixedMenus::popupReturnsToTheFixedMenu()
{
    Fixture f(RightsManager::OPERATOR);
    f.start();
    f.key(8);
    f.key(7);
    // A pop-up took the bar from the access-rights menu: blank keys, nobody told, the bar locked.
    QVERIFY(f.bar->switchToFreeSettableMenuBarContent(false));
    f.bar->lockChange(true);
    auto* container = new QWidget(f.page.get());
    // The property names the menu to return to when the container is closed. The bar is locked at
    // that point, so closing must also unlock it.
    container->setProperty("fixedMenu", int(FixedMenuBarContent::ACCESS_RIGHTS_MENU));

    QVERIFY(QMetaObject::invokeMethod(f.page.get(), "closeContainer", Q_ARG(QWidget*, container)));
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    QVERIFY(!f.bar->isLocked());
    QCOMPARE(f.text(0), QStringLiteral("Observer"));
    f.key(8); // "Main Menu" still reaches the page
    QVERIFY(f.bar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
}

void TestPageFixedMenus::replacingTheBarLeavesTheFixedMenu()
{
    tovren::test::RecordingButtonBar other;
    Fixture f(RightsManager::OPERATOR);
    f.start();
    f.key(8);
    QVERIFY(!f.bar->isInWidgetMode());

    // The change comes while the root menu is open: the page must leave it, detach the old bar and
    // give the new one to the view, with the exit key in place of "Main Menu".
    f.page->setMenuBar(&other);
    QVERIFY(f.bar->isInWidgetMode());
    QVERIFY(f.page->isInWidgetMode());
    QCOMPARE(other.button(7).text, QStringLiteral("Exit OXMA|exit_oxma_short_display|:/MenuBar/app_close_gray.png"));
    QCOMPARE(other.owner(), f.view());
    // The old bar no longer calls the page.
    QVERIFY(!f.bar->getInterface());
}

QUORVEL_TEST_MAIN(TestPageFixedMenus)

#include "tst_pagefixedmenus.moc"
