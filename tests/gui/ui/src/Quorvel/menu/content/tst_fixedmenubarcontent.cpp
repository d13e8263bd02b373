/*
 * Tests how a menu bar shows its fixed menus, how its keys turn into requests, and how the rights
 * level decides which keys are enabled. A click reaches Receiver through mapSlot; Receiver asks
 * the bar for that button's request and passes it to the dispatcher, which either swaps the menu
 * itself or calls back fixedMenuRequestDispatch, where the number is recorded. Enabled states are
 * evaluated as actions are added to Receiver, so the tests set the level before they show a menu.
 * The bar, page, dispatcher and receiver are rebuilt for every test function and data row.
 */
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarDispatch.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QActionEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using menu::MenuBar;
using menu::content::FixedMenuBarContent;
using menu::content::FixedMenuBarDispatch;
using tovren::Application::RightsManager;

// QTest::addColumn and QFETCH carry values through the meta-type system, so the enum has to be
// declared here, at global scope, before the data functions use it as a column type.
Q_DECLARE_METATYPE(FixedMenuBarContent::Derivation)

namespace {

// Marks a data row that runs without any controller. It is not a rights level and must not be
// passed to setLevel.
constexpr int noLevel = -1;

// Stands in for the page: gets the fixed keys through mapFixedMenuRequest, hands them to the
// dispatcher as the page does, records what comes back, and evaluates every fixed action added to it.
class Receiver : public QWidget
{
    Q_OBJECT

public:
    Receiver(MenuBar* bar, FixedMenuBarDispatch* dispatch, QWidget* parent)
        : QWidget(parent)
        , m_pBar(bar)
        , m_pDispatch(dispatch)
    {
    }

    // Handed to the dispatcher whenever an action is evaluated. Changing it after a menu is shown
    // does not re-evaluate actions already added, so a test that needs null sets it before
    // showMenu.
    GuiController* controller = nullptr;
    // Requests the dispatcher passed back, oldest first. Requests it handles itself, such as -7
    // (open the access rights menu), do not appear here.
    QList<int> dispatched;

public slots:
    // Called by signature through mapSlot, so it must remain a slot with exactly this name and a
    // single int parameter.
    void mapFixedMenuRequest(int button)
    {
        const int request = m_pBar->fixedMenuRequest(button);
        // Requests are negative and lie below FIX_NO_REQUEST: an empty key (-1) and the 0 reported
        // for free-settable content stop here, while -2 and lower go on to the dispatcher.
        if (request < FixedMenuBarContent::FIX_NO_REQUEST)
            m_pDispatch->handleFixedMenuRequest(request);
    }
    // The dispatcher needs this slot on its receiver: setReceiver refuses a plain QWidget that
    // lacks it.
    void fixedMenuRequestDispatch(int request) { dispatched << request; }

protected:
    void actionEvent(QActionEvent* event) override
    {
        // ActionAdded arrives synchronously from QWidget::addAction, so an action's enabled state
        // is decided while the menu is being put up. Removals and changes are not evaluated.
        if (event->type() == QEvent::ActionAdded) {
            int handled = 0;
            m_pDispatch->handleFixedMenuActivation(event->action(), handled, controller);
        }
        QWidget::actionEvent(event);
    }

private:
    MenuBar* m_pBar;
    FixedMenuBarDispatch* m_pDispatch;
};

// Minimal callback for tests that need a non-null interface on the bar. They only check whether
// the bar keeps or drops the pointer, so presses and releases are ignored.
class Owner : public menu::IButtonBarCallback
{
public:
    void setButtonBarMenu(menu::IButtonBar* bar) override { m_pButtonBar = bar; }
    void onButtonMenuPressed(int, MenuAction) override {}
    void onButtonMenuReleased(int, MenuAction) override {}
};

// SLOT produces a string, so the compiler cannot notice a mismatch. Renaming mapFixedMenuRequest
// or changing its parameter would only show up at run time.
const char* const mapSlot = SLOT(mapFixedMenuRequest(int));

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which supplies its rows. init and cleanup surround every row, so a controller set to null or a
// changed level in one row cannot affect the next.
class TestFixedMenuBarContent : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tovren::test::FakeApplication> m_pFake;
    std::unique_ptr<GuiController> m_pController;
    std::unique_ptr<OXMAWidget> m_pPage;
    std::unique_ptr<MenuBar> m_pBar;
    FixedMenuBarDispatch* m_pDispatch = nullptr;
    // Not owned here: the page is its Qt parent and deletes it, so the pointer is valid only
    // between init and cleanup.
    Receiver* m_pReceiver = nullptr;

    void setLevel(RightsManager::AccessLevel level) { m_pFake->setAccessLevel(level); }
    // Shows the menu first and, only if that worked, tells the dispatcher which bar, receiver and
    // slot to use. The dispatcher needs all three later, when a request such as -7 makes it swap
    // the menu without the test's help.
    bool showMenu(FixedMenuBarContent::Derivation kind)
    {
        return m_pBar->switchToFixedMenuBarContent(m_pReceiver, kind, mapSlot)
            && m_pDispatch->setReceiver(m_pBar.get(), m_pReceiver, mapSlot);
    }
    // Finds a key by its request instead of a fixed position, because positions shift with the
    // button count. The first match wins, which matters only for -1, since several empty keys
    // share it. Returns -1 when no visible key has the request.
    int buttonOf(int request) const
    {
        for (int i = 0; i < m_pBar->visibleButtonCount(); ++i) {
            if (m_pBar->fixedMenuRequest(i) == request)
                return i;
        }
        return -1;
    }

private slots:
    void init();
    void cleanup();

    void requestsAndEnabling_data();
    void requestsAndEnabling();
    void requestTexts_data();
    void requestTexts();
    void passwordEntryInServiceMode();
    void derivationNamesAndKinds();
    void handleRequest_data();
    void handleRequest();
    void requestIsCheckedAgainWhenPressed_data();
    void requestIsCheckedAgainWhenPressed();
    void receiverNeedsTheDispatchSlot();
    void switchingContentType();
    void failedSwitchLeavesTheBarCleared();
    void refreshFollowsTheLevel();
    void lockedSwitchKeepsButtonsButDropsActions();
};

void TestFixedMenuBarContent::init()
{
    m_pFake = std::make_unique<tovren::test::FakeApplication>();
    m_pController = std::make_unique<GuiController>(m_pFake->application());
    m_pPage = std::make_unique<OXMAWidget>();
    m_pPage->setGuiController(m_pController.get());
    // No parent widget, so the bar is a window of its own and is owned by the smart pointer alone.
    m_pBar = std::make_unique<MenuBar>(nullptr, true);
    m_pBar->resize(1000, 60);
    m_pBar->show();
    // Waits until the window is really on screen, because later tests send mouse clicks to its
    // buttons.
    QVERIFY(QTest::qWaitForWindowExposed(m_pBar.get()));
    m_pDispatch = new FixedMenuBarDispatch(m_pPage.get());
    m_pReceiver = new Receiver(m_pBar.get(), m_pDispatch, m_pPage.get());
    m_pReceiver->controller = m_pController.get();
}

void TestFixedMenuBarContent::cleanup()
{
    // Tears down in reverse order of creation: the bar goes while the receiver holding its actions
    // still exists, then the page with its children, then the controller before the application it
    // was built from.
    m_pBar.reset();
    m_pPage.reset();
    m_pController.reset();
    m_pFake.reset();
}

void TestFixedMenuBarContent::requestsAndEnabling_data()
{
    QTest::addColumn<FixedMenuBarContent::Derivation>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<QString>("enabled"); // one letter per button: e enabled, d disabled

    // Extra buttons become empty keys (-1) in the middle, so the outer keys keep their place at
    // either end. The root menu has three empty keys with 8 buttons, five with 10 and seven with
    // 12; the rights menu has none, two and four.
    const auto root = FixedMenuBarContent::ROOT_MENU;
    const auto rights = FixedMenuBarContent::ACCESS_RIGHTS_MENU;
    QTest::newRow("root 8, observer") << root << 8 << int(RightsManager::OBSERVER)
                                      << QList<int>{-4, -1, -1, -1, -5, -6, -7, -2} << "edddedee";
    QTest::newRow("root 10, operator") << root << 10 << int(RightsManager::OPERATOR)
                                       << QList<int>{-4, -1, -1, -1, -1, -1, -5, -6, -7, -2} << "edddddeeee";
    QTest::newRow("root 12, no controller")
        << root << 12 << noLevel << QList<int>{-4, -1, -1, -1, -1, -1, -1, -1, -5, -6, -7, -2} << "edddddddedee";
    // Read each letter against the request at the same index: for an expert, index 2 is d because
    // -12 switches to the level already active, and index 5 is d because -9, the options entry, is
    // enabled only from administrator upwards in these rows.
    QTest::newRow("rights 8, expert") << rights << 8 << int(RightsManager::EXPERT)
                                      << QList<int>{-14, -13, -12, -11, -10, -9, -8, -3} << "eedeedee";
    QTest::newRow("rights 10, observer")
        << rights << 10 << int(RightsManager::OBSERVER) << QList<int>{-14, -13, -12, -11, -10, -1, -1, -9, -8, -3}
        << "deeeedddde";
    QTest::newRow("rights 10, administrator")
        << rights << 10 << int(RightsManager::ADMINISTRATOR)
        << QList<int>{-14, -13, -12, -11, -10, -1, -1, -9, -8, -3} << "eeededdeee";
    QTest::newRow("rights 12, service")
        << rights << 12 << int(RightsManager::SERVICE)
        << QList<int>{-14, -13, -12, -11, -10, -1, -1, -1, -1, -9, -8, -3} << "eeeedddddeee";
    // Without a controller no level can be checked, so every rights key is disabled except -3,
    // which only leads back to the root menu.
    QTest::newRow("rights 12, no controller")
        << rights << 12 << noLevel << QList<int>{-14, -13, -12, -11, -10, -1, -1, -1, -1, -9, -8, -3}
        << "ddddddddddde";
}

void TestFixedMenuBarContent::requestsAndEnabling()
{
    QFETCH(FixedMenuBarContent::Derivation, kind);
    QFETCH(int, count);
    QFETCH(int, level);
    QFETCH(QList<int>, requests);
    QFETCH(QString, enabled);

    // Has to happen before showMenu, since the actions are evaluated with whatever controller and
    // level exist at that moment.
    if (level == noLevel)
        m_pReceiver->controller = nullptr;
    else
        setLevel(RightsManager::AccessLevel(level));
    // Sets the number of visible buttons before the menu is laid out. Tests that skip this call
    // work with the bar's default of 8.
    m_pBar->init(menu::IButtonBar::MenuButtons(count));
    QVERIFY(showMenu(kind));

    QList<int> shown;
    QString states;
    for (int i = 0; i < count; ++i) {
        shown << m_pBar->fixedMenuRequest(i);
        states += m_pBar->isButtonDisabled(i) ? QLatin1Char('d') : QLatin1Char('e');
        // Every key carries its request's text (none for the empty keys); the password entry's
        // text depends on service mode.
        const QString expected = FixedMenuBarContent::fixedRequestText(shown.last(), nullptr);
        if (shown.last() != FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST)
            QCOMPARE(m_pBar->button(i)->longText(), expected.section(QLatin1Char('|'), 0, 0));
    }
    // Both lists are compared whole after the loop, so a failure shows the complete layout and not
    // just the first key that differs.
    QCOMPARE(shown, requests);
    QCOMPARE(states, enabled);
    // The content's actions sit on the receiver in button order.
    QCOMPARE(m_pReceiver->actions().size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(m_pReceiver->actions().at(i)->data().toInt(), requests.at(i));
}

void TestFixedMenuBarContent::requestTexts_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("text");
    // A text holds up to three parts separated by a bar character: the label, a key for the short
    // display and an icon path. Exit has all three, the main menu two, and the options entry only
    // its label.
    QTest::newRow("exit") << int(FixedMenuBarContent::FIX_EXIT_REQUEST)
                          << "Exit OXMA|exit_oxma_short_display|:/MenuBar/app_close_gray.png";
    QTest::newRow("main menu") << int(FixedMenuBarContent::FIX_BACK_TO_ROOT_REQUEST)
                               << "Main Menu|main_menu_short_display";
    QTest::newRow("options, no short text") << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS) << "Options";
    QTest::newRow("password, no content") << int(FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST)
                                          << "Change Password|change_password_short_display";
    QTest::newRow("observer") << int(FixedMenuBarContent::FIX_SWITCH_TO_OBSERVER_REQUEST)
                              << "Observer|observer_short_display";
    QTest::newRow("no request") << int(FixedMenuBarContent::FIX_NO_REQUEST) << "";
    QTest::newRow("zero") << 0 << "";
    // The lowest request in the menus is -14, so -15 checks the first number past the end of the
    // range.
    QTest::newRow("below the last") << -15 << "";
}

void TestFixedMenuBarContent::requestTexts()
{
    QFETCH(int, request);
    QFETCH(QString, text);
    // The null second argument means there is no content to ask about service mode, so the
    // password entry gives its ordinary text.
    QCOMPARE(FixedMenuBarContent::fixedRequestText(request, nullptr), text);
}

void TestFixedMenuBarContent::passwordEntryInServiceMode()
{
    setLevel(RightsManager::SERVICE);
    QVERIFY(showMenu(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    const int key = buttonOf(FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST);
    // With 8 buttons the rights menu runs -14, -13, -12, -11, -10, -9, -8, -3, which puts the
    // password request -8 at index 6.
    QCOMPARE(key, 6);
    QCOMPARE(m_pBar->button(key)->longText(), QStringLiteral("Set Passwords"));
}

void TestFixedMenuBarContent::derivationNamesAndKinds()
{
    // Declared before the two smart pointers so that it is destroyed after them. In the opposite
    // order the parent would delete its children first and the smart pointers would delete them
    // again.
    QObject parent;
    std::unique_ptr<FixedMenuBarContent> root(FixedMenuBarContent::create(&parent, FixedMenuBarContent::ROOT_MENU));
    std::unique_ptr<FixedMenuBarContent> rights(
        FixedMenuBarContent::create(&parent, FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    QCOMPARE(root->derivationName(), QStringLiteral("Root Menu"));
    QCOMPARE(rights->derivationName(), QStringLiteral("Access Rights Menu"));
    QCOMPARE(rights->parent(), &parent);

    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    QVERIFY(!FixedMenuBarContent::create(&parent, FixedMenuBarContent::DERIVATION_INVALID));
    // An invalid kind gives null plus one warning. The count is cumulative, so the check further
    // down expects 2 after one more refused call.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    // Before initialisation there is no action to hand out.
    QVERIFY(!root->action(0));
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);
}

void TestFixedMenuBarContent::handleRequest_data()
{
    QTest::addColumn<FixedMenuBarContent::Derivation>("from");
    QTest::addColumn<int>("request");
    QTest::addColumn<QList<int>>("dispatched");
    QTest::addColumn<FixedMenuBarContent::Derivation>("shown");

    const auto root = FixedMenuBarContent::ROOT_MENU;
    const auto rights = FixedMenuBarContent::ACCESS_RIGHTS_MENU;
    QTest::newRow("version info") << root << -5 << QList<int>{-5} << root;
    QTest::newRow("exit") << root << -2 << QList<int>{-2} << root;
    // The dispatcher handles -7 and -3 itself by swapping the menu, so nothing is passed back and
    // only the shown kind changes.
    QTest::newRow("access rights") << root << -7 << QList<int>{} << rights;
    QTest::newRow("back to root") << rights << -3 << QList<int>{} << root;
    QTest::newRow("operator") << rights << -13 << QList<int>{-13} << rights;
    QTest::newRow("no request") << root << -1 << QList<int>{} << root;
    // A positive number is not a fixed request. It must be ignored without reaching the receiver
    // or changing the menu.
    QTest::newRow("a soft-key action") << root << 3 << QList<int>{} << root;
}

void TestFixedMenuBarContent::handleRequest()
{
    QFETCH(FixedMenuBarContent::Derivation, from);
    QFETCH(int, request);
    QFETCH(QList<int>, dispatched);
    QFETCH(FixedMenuBarContent::Derivation, shown);

    // At administrator level both probe keys used below, -5 and -14, are enabled; at observer
    // level -14 would be disabled and its click would prove nothing.
    setLevel(RightsManager::ADMINISTRATOR);
    QVERIFY(showMenu(from));
    m_pDispatch->handleFixedMenuRequest(request);
    QCOMPARE(m_pReceiver->dispatched, dispatched);
    QCOMPARE(m_pBar->fixedContent(), shown);
    // A swapped menu keeps the receiver: its keys still arrive.
    m_pReceiver->dispatched.clear();
    const int probe = shown == FixedMenuBarContent::ROOT_MENU ? -5 : -14;
    QTest::mouseClick(m_pBar->button(buttonOf(probe)), Qt::LeftButton);
    // Comparing with a list of exactly one entry also catches a swap that leaves the slot
    // connected twice, because the probe would then be recorded two times.
    QCOMPARE(m_pReceiver->dispatched, QList<int>{probe});
}

void TestFixedMenuBarContent::requestIsCheckedAgainWhenPressed_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("drawnAt");
    QTest::addColumn<int>("pressedAt");
    QTest::addColumn<bool>("carriedOut");

    QTest::newRow("options, administrator lowered to operator")
        << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS) << int(RightsManager::ADMINISTRATOR)
        << int(RightsManager::OPERATOR) << false;
    QTest::newRow("password, expert lowered to observer")
        << int(FixedMenuBarContent::FIX_CHANGE_PASSWORD_REQUEST) << int(RightsManager::EXPERT)
        << int(RightsManager::OBSERVER) << false;
    QTest::newRow("language, operator lowered to observer")
        << int(FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST) << int(RightsManager::OPERATOR)
        << int(RightsManager::OBSERVER) << false;
    // Here the level rises but the request still becomes invalid: -12 is enabled for an operator,
    // yet once the level is expert there is nothing left to switch to.
    QTest::newRow("expert, the level became expert")
        << int(FixedMenuBarContent::FIX_SWITCH_TO_EXPERT_REQUEST) << int(RightsManager::OPERATOR)
        << int(RightsManager::EXPERT) << false;
    QTest::newRow("options, administrator raised to service")
        << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS) << int(RightsManager::ADMINISTRATOR)
        << int(RightsManager::SERVICE) << true;
}

void TestFixedMenuBarContent::requestIsCheckedAgainWhenPressed()
{
    QFETCH(int, request);
    QFETCH(int, drawnAt);
    QFETCH(int, pressedAt);
    QFETCH(bool, carriedOut);

    setLevel(RightsManager::AccessLevel(drawnAt));
    // The language entry is found only in the root menu; the other requests in this table belong
    // to the rights menu.
    const auto kind = request == FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST
                          ? FixedMenuBarContent::ROOT_MENU
                          : FixedMenuBarContent::ACCESS_RIGHTS_MENU;
    QVERIFY(showMenu(kind));
    const int key = buttonOf(request);
    QVERIFY(key >= 0);
    // The key must start out enabled. Otherwise a refused press would only show that a disabled
    // button ignores clicks, not that the request is checked again.
    QVERIFY(!m_pBar->isButtonDisabled(key));

    // The level changes without the menu being drawn again.
    m_pFake->rightsManager()->blockSignals(true);
    setLevel(RightsManager::AccessLevel(pressedAt));
    // With signals blocked, no listener learns of the new level and the key keeps its outdated
    // enabled state. Unblocking afterwards does not deliver the missed signal.
    m_pFake->rightsManager()->blockSignals(false);
    QVERIFY(!m_pBar->isButtonDisabled(key));

    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.menu.content.FixedMenuBarDispatch"));
    QTest::mouseClick(m_pBar->button(key), Qt::LeftButton);
    QCOMPARE(m_pReceiver->dispatched, carriedOut ? QList<int>{request} : QList<int>{});
    // A refused press is not silent: the dispatcher logs exactly one warning. A press that is
    // carried out logs none.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), carriedOut ? 0 : 1);
}

void TestFixedMenuBarContent::receiverNeedsTheDispatchSlot()
{
    QWidget plain(m_pPage.get());
    // Both refusals, a receiver without the dispatch slot and a missing bar, must leave the
    // dispatcher with no receiver, not a half-stored one.
    QVERIFY(!m_pDispatch->setReceiver(m_pBar.get(), &plain, mapSlot));
    QVERIFY(!m_pDispatch->setReceiver(nullptr, m_pReceiver, mapSlot));
    QVERIFY(!m_pDispatch->receiver());

    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"));
    // A request with no receiver set is logged as one warning, and execution continues.
    m_pDispatch->handleFixedMenuRequest(FixedMenuBarContent::FIX_EXIT_REQUEST);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);

    QVERIFY(m_pDispatch->setReceiver(m_pBar.get(), m_pReceiver, mapSlot));
    QCOMPARE(m_pDispatch->receiverSlot(), QByteArray(mapSlot));
    // Release forgets the bar as well as the receiver, so setReceiver has to be called again
    // before requests can be delivered.
    m_pDispatch->releaseReceiver();
    QVERIFY(!m_pDispatch->receiver());
    QVERIFY(!m_pDispatch->menuBar());
    // Released: nothing reaches the former receiver.
    QVERIFY(m_pDispatch->setReceiver(m_pBar.get(), m_pReceiver, mapSlot));
    m_pDispatch->releaseReceiver();
    m_pDispatch->handleFixedMenuRequest(FixedMenuBarContent::FIX_EXIT_REQUEST);
    QVERIFY(m_pReceiver->dispatched.isEmpty());
}

void TestFixedMenuBarContent::switchingContentType()
{
    setLevel(RightsManager::OPERATOR);
    Owner owner;
    m_pBar->setInterface(&owner);
    QSignalSpy typeChanges(m_pBar.get(), &MenuBar::menuBarContentTypeChanged);
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.menu.MenuBar"));

    QVERIFY(m_pBar->isInWidgetMode());
    QCOMPARE(m_pBar->fixedContent(), FixedMenuBarContent::DERIVATION_INVALID);
    // With free-settable content a button has no fixed request, and the bar reports 0 rather than
    // the -1 used for an empty key.
    QCOMPARE(m_pBar->fixedMenuRequest(0), 0);

    QVERIFY(showMenu(FixedMenuBarContent::ROOT_MENU));
    QCOMPARE(typeChanges.size(), 1);
    QCOMPARE(typeChanges.at(0).at(0).toBool(), true);
    QVERIFY(!m_pBar->isInWidgetMode());
    QVERIFY(m_pBar->isFixedContent(FixedMenuBarContent::ROOT_MENU));
    // Switching to a fixed menu drops the owner's interface. An owner that wants the bar back has
    // to register again.
    QVERIFY(!m_pBar->getInterface());

    // Owners cannot put their actions on a fixed menu.
    QAction foreign(QStringLiteral("Foreign"));
    m_pBar->setButtonActionClicked(1, &foreign);
    // Button 1 is an empty key in the root menu, so any text on it could only have come from the
    // foreign action.
    QVERIFY(m_pBar->button(1)->longText().isEmpty());

    // The "Access Rights" key swaps the menu without a content-type change.
    log.clear();
    QTest::mouseClick(m_pBar->button(6), Qt::LeftButton);
    QVERIFY(m_pBar->isFixedContent(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    QCOMPARE(typeChanges.size(), 1);
    QCOMPARE(log.texts(QStringLiteral("TRACE")),
             QStringList{QStringLiteral("switched menu bar to fixed content: Access Rights Menu")});
    // The old content goes once control is back in the event loop, its actions off the receiver now.
    QCOMPARE(m_pReceiver->actions().size(), 8);
    // The old content is deleted later, not during the click that is still running inside it, so
    // the check keeps processing events until one content object remains.
    QTRY_COMPARE(m_pBar->findChildren<FixedMenuBarContent*>().size(), 1);

    QVERIFY(m_pBar->switchToFreeSettableMenuBarContent(true));
    QCOMPARE(typeChanges.size(), 2);
    QCOMPARE(typeChanges.at(1).at(0).toBool(), false);
    QVERIFY(m_pBar->isInWidgetMode());
    QVERIFY(m_pReceiver->actions().isEmpty());
    // Runs up to MenuBar::buttonCount instead of the visible count, so buttons not currently shown
    // are checked too.
    for (int i = 0; i < MenuBar::buttonCount; ++i)
        QVERIFY(m_pBar->isButtonCleared(i));

    // From free-settable content, or without notification, nobody is told.
    QVERIFY(m_pBar->switchToFreeSettableMenuBarContent(true));
    QVERIFY(showMenu(FixedMenuBarContent::ROOT_MENU));
    QVERIFY(m_pBar->switchToFreeSettableMenuBarContent(false));
    // The third signal comes from showMenu. The switch from free to free and the one with
    // notification off add nothing.
    QCOMPARE(typeChanges.size(), 3);
    QCOMPARE(typeChanges.at(2).at(0).toBool(), true);
}

void TestFixedMenuBarContent::failedSwitchLeavesTheBarCleared()
{
    QVERIFY(showMenu(FixedMenuBarContent::ROOT_MENU));
    Owner owner;
    // Set after showMenu, because showing a fixed menu would already have dropped it. Only then
    // does the null check below say something about the failed switch.
    m_pBar->setInterface(&owner);
    QSignalSpy typeChanges(m_pBar.get(), &MenuBar::menuBarContentTypeChanged);
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.menu.MenuBar"));

    // The old menu is removed before the new one is known to work, so a failure does not bring it
    // back. The second attempt therefore starts from a bar that is already cleared.
    QVERIFY(!m_pBar->switchToFixedMenuBarContent(nullptr, FixedMenuBarContent::ACCESS_RIGHTS_MENU, mapSlot));
    QCOMPARE(log.texts(QStringLiteral("ERROR")), QStringList{QStringLiteral("failed to initiate fixed menu content: 1")});
    QVERIFY(!m_pBar->switchToFixedMenuBarContent(m_pReceiver, FixedMenuBarContent::DERIVATION_INVALID, mapSlot));
    QCOMPARE(log.texts(QStringLiteral("ERROR")).last(), QStringLiteral("failed to create fixed menu content"));

    QVERIFY(!m_pBar->hasFixedContent());
    QVERIFY(!m_pBar->getInterface());
    // The bar has gone from fixed to free content here, yet no signal is sent. Callers learn of it
    // from the false return value.
    QVERIFY(typeChanges.isEmpty());
    QVERIFY(m_pReceiver->actions().isEmpty());
    for (int i = 0; i < MenuBar::buttonCount; ++i)
        QVERIFY(m_pBar->isButtonCleared(i));
}

void TestFixedMenuBarContent::refreshFollowsTheLevel()
{
    setLevel(RightsManager::EXPERT);
    QVERIFY(showMenu(FixedMenuBarContent::ACCESS_RIGHTS_MENU));
    // Index 2 is the switch to expert and index 1 the switch to operator. The key for the current
    // level is the disabled one, so the two trade states when the level drops to operator.
    QVERIFY(m_pBar->isButtonDisabled(2));
    QVERIFY(!m_pBar->isButtonDisabled(1));

    setLevel(RightsManager::OPERATOR);
    m_pBar->refreshFixedMenuBarContent(false);
    QVERIFY(!m_pBar->isButtonDisabled(2));
    QVERIFY(m_pBar->isButtonDisabled(1));
    // Still 8 actions for 8 buttons: a refresh must not leave a second set on the receiver.
    QCOMPARE(m_pReceiver->actions().size(), 8);

    // The password entry's text depends on service mode: it changes only when retranslated.
    setLevel(RightsManager::SERVICE);
    m_pBar->refreshFixedMenuBarContent(false);
    QCOMPARE(m_pBar->button(6)->longText(), QStringLiteral("Change Password"));
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the new text can be checked on the next
    // line.
    QCoreApplication::sendEvent(m_pBar.get(), &languageChange);
    QCOMPARE(m_pBar->button(6)->longText(), QStringLiteral("Set Passwords"));
    // Index 4 is the switch to service, the level now active, so it stays disabled after
    // retranslation.
    QVERIFY(m_pBar->isButtonDisabled(4));
}

void TestFixedMenuBarContent::lockedSwitchKeepsButtonsButDropsActions()
{
    setLevel(RightsManager::OPERATOR);
    QVERIFY(showMenu(FixedMenuBarContent::ROOT_MENU));
    Owner owner;
    m_pBar->setInterface(&owner);
    // Locked only after the menu and the owner are in place, so the lock affects just the switch
    // under test.
    m_pBar->lockChange(true);
    QSignalSpy typeChanges(m_pBar.get(), &MenuBar::menuBarContentTypeChanged);

    QVERIFY(m_pBar->switchToFreeSettableMenuBarContent(true));
    // The lock does not make the switch fail: it returns true and is announced, but button texts
    // and the interface stay as they were.
    QCOMPARE(typeChanges.size(), 1);
    QCOMPARE(m_pBar->button(7)->longText(), QStringLiteral("Exit OXMA"));
    QCOMPARE(m_pBar->getInterface(), &owner);
    // Waits until the old content is really deleted. Clicking earlier could still reach its
    // actions.
    QTRY_VERIFY(m_pBar->findChildren<FixedMenuBarContent*>().isEmpty());

    // The keys still show the old menu, but their actions are gone with it.
    QTest::mouseClick(m_pBar->button(7), Qt::LeftButton);
    // For an operator keys 7 (exit) and 6 (access rights) are both enabled in the root menu, so
    // the clicks are not stopped by a disabled button. Staying in widget mode shows that key 6
    // opened no menu.
    QTest::mouseClick(m_pBar->button(6), Qt::LeftButton);
    QVERIFY(m_pReceiver->dispatched.isEmpty());
    QVERIFY(m_pBar->isInWidgetMode());
}

// The include after this line pulls in the generated meta-object code. It is needed because
// Receiver and the test class use Q_OBJECT inside a .cpp file, and it has to follow their
// definitions.
QUORVEL_TEST_MAIN(TestFixedMenuBarContent)

#include "tst_fixedmenubarcontent.moc"
