/*
 * Drives a real MenuBar with mouse clicks and function keys and checks what its owner, its
 * QActions and its slot connections get to hear. Each test starts with a new, visible bar that has
 * m_owner installed and an empty call list. Presses and releases reach the owner at once, while
 * the pressed-release call of a repeating button comes later through the event queue, so a test
 * that expects it must let events run. Repetition is stepped by hand with tick() instead of
 * waiting for the clock.
 */
#include "core/PushButtonRepeatTimer.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace tovren::Quorvel;
using menu::CMenuActions;
using menu::IButtonBar;
using menu::MenuBar;

namespace {

// The owner of the bar as the bar sees it: records every call with button and action.
class RecordingOwner : public menu::IButtonBarCallback
{
public:
    RecordingOwner() = default;
    // Records into a list that outlives the owner.
    explicit RecordingOwner(QStringList& sink) : m_pSink(&sink) {}

    QStringList calls;

    void setButtonBarMenu(menu::IButtonBar* bar) override { m_pButtonBar = bar; }
    void onButtonMenuPressed(int button, MenuAction action) override { record("pressed", button, action); }
    void onButtonMenuReleased(int button, MenuAction action) override { record("released", button, action); }
    void onPressButtonMenuReleased(int button, MenuAction action) override
    {
        record("pressReleased", button, action);
    }

private:
    void record(const char* what, int button, MenuAction action)
    {
        *m_pSink << QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(button).arg(menuActionKey(action));
    }

    // By default the sink is the owner's own list. With a list passed in, calls stays empty and
    // the test has to read the outer list.
    QStringList* m_pSink = &calls;
};

// Receiver for a press connection made with SLOT(). Such connections match signatures as text, so
// the enum type is spelled out in full here, and the SLOT() string in the test must change
// together with it.
class Consumer : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    void onPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction) { ++calls; }
};

// Plays one timeout of the button's repeat timer. The slot is invoked by name and directly, so its
// effects are complete on return; the const_cast is needed because repeatTimer() hands out a const
// object. A failing QVERIFY leaves only this helper, and the calling test runs on.
void tick(menu::MenuBarPushButton* button)
{
    QVERIFY(QMetaObject::invokeMethod(const_cast<core::PushButtonRepeatTimer*>(&button->repeatTimer()),
                                      "hitTimeout", Qt::DirectConnection));
}

} // namespace

class TestMenuBar : public QObject
{
    Q_OBJECT

private:
    MenuBar* m_pBar = nullptr;
    // Shared by all tests and longer-lived than every m_pBar, hence the clearing in init().
    RecordingOwner m_owner;

private slots:
    void init();
    void cleanup();

    void visibleButtons_data();
    void visibleButtons();
    void initWithAnInvalidCountChangesNothing();
    void pressAndReleaseReachTheOwner();
    void heldKeyGivesOnePressPerRepeatHit();
    void pressConsumerTakesThePressNotTheRelease();
    void pressedAndClickedActions();
    void actionsThatGoFirstAreForgotten();
    void lockIgnoresContentChanges();
    void clearButtonsDetachesTheOwner();
    void destroyedOwnerIsNeverCalled();
    void functionKeyGating_data();
    void functionKeyGating();
    void keysBindOnlyWhenSwitchedOn();
    void buttonCleared();
    void failedConnectionClearsTheButton();
    void outOfRangeQueries();
    void deleteButtonDeletesAndNulls();
    void deleteButtonKeepsTheBarsOwn();
};

// Qt Test runs this before each test function and each data row. The bar must be shown first,
// because isVisible() is true only for children of a shown window, and the mouse events need
// visible buttons.
void TestMenuBar::init()
{
    m_owner.calls.clear();
    m_pBar = new MenuBar(nullptr, true);
    m_pBar->resize(900, 60);
    m_pBar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pBar));
    m_pBar->setInterface(&m_owner);
}

// Runs after a failed test as well, so a QVERIFY or QCOMPARE that returns early does not leave its
// bar behind.
void TestMenuBar::cleanup()
{
    delete m_pBar;
    m_pBar = nullptr;
}

void TestMenuBar::visibleButtons_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("8") << 8;
    QTest::newRow("10") << 10;
    QTest::newRow("12") << 12;
}

void TestMenuBar::visibleButtons()
{
    QFETCH(int, count);
    // Starting from twelve makes the second call hide buttons again: with 8, buttons 8 to 11 have
    // to disappear.
    m_pBar->init(IButtonBar::MENU_BUTTONS_12);
    m_pBar->init(IButtonBar::MenuButtons(count));
    QCOMPARE(m_pBar->visibleButtonCount(), count);
    for (int i = 0; i < MenuBar::buttonCount; ++i)
        QCOMPARE(m_pBar->button(i)->isVisible(), i < count);
    QCOMPARE(m_pBar->button(0)->objectName(), QStringLiteral("m_pButton1"));
    QCOMPARE(m_pBar->button(0)->font().pointSize(), 10);
}

void TestMenuBar::initWithAnInvalidCountChangesNothing()
{
    m_pBar->init(IButtonBar::MENU_BUTTONS_10);
    // Capturing starts after the valid call, so the one expected error can come only from the
    // count 9, which is not among 8, 10 and 12.
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.menu.MenuBar"));
    m_pBar->init(IButtonBar::MenuButtons(9));
    QCOMPARE(log.texts(QStringLiteral("ERROR")), QStringList{QStringLiteral("impossible")});
    QCOMPARE(m_pBar->visibleButtonCount(), 10);
    QVERIFY(m_pBar->button(9)->isVisible());
    QVERIFY(!m_pBar->button(10)->isVisible());
}

void TestMenuBar::pressAndReleaseReachTheOwner()
{
    m_pBar->setButtonText(2, CMenuActions::eMenuOK, QStringLiteral("OK"), 0);
    QTest::mouseClick(m_pBar->button(2), Qt::LeftButton);
    QCOMPARE(m_owner.calls, (QStringList{"pressed 2 eMenuOK", "released 2 eMenuOK"}));
    // Runs the pending events. Without this a pressed-release call still waiting in the queue
    // would go unnoticed by the size check.
    QTest::qWait(0);
    QCOMPARE(m_owner.calls.size(), 2); // a plain key gets no pressed-release call
}

void TestMenuBar::heldKeyGivesOnePressPerRepeatHit()
{
    m_pBar->setButtonText(1, CMenuActions::eMenuUp, QStringLiteral("Up"), 0);
    // Allowing repetition is also what turns the button's type into MENU_BUTTON_REPEAT.
    m_pBar->allowButtonActionPressedRepeat(1, true);
    QCOMPARE(m_pBar->getButtonType(1), IButtonBar::MENU_BUTTON_REPEAT);
    menu::MenuBarPushButton* button = m_pBar->button(1);

    m_pBar->pressFunctionKey(Qt::Key_F2, false);
    // The bar writes -1 for "none", so starting at -2 shows that the index was really written.
    int index = -2;
    QVERIFY(m_pBar->isButtonRepetitionActive(&index));
    QCOMPARE(index, 1);
    for (int i = 0; i < 3; ++i)
        tick(button);
    // One press from the key itself and three from the timer hits make four.
    QCOMPARE(m_owner.calls.count(QStringLiteral("pressed 1 eMenuUp")), 4);

    m_pBar->releaseFunctionKey(Qt::Key_F2, false);
    QVERIFY(!m_pBar->isButtonRepetitionActive(&index));
    QCOMPARE(index, -1);
    // The pressed-release call is queued, so it is polled for; the plain release must already
    // stand right before it.
    QTRY_COMPARE(m_owner.calls.last(), QStringLiteral("pressReleased 1 eMenuUp"));
    QCOMPARE(m_owner.calls.at(m_owner.calls.size() - 2), QStringLiteral("released 1 eMenuUp"));
}

void TestMenuBar::pressConsumerTakesThePressNotTheRelease()
{
    Consumer consumer;
    m_pBar->setButtonPressedConnection(0, &consumer, CMenuActions::eMenuInc,
                                       SLOT(onPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)),
                                       QStringLiteral("Inc"), false, QIcon(), QVariant());
    QCOMPARE(m_pBar->buttonMenuAction(0), CMenuActions::eMenuInc);
    QTest::mouseClick(m_pBar->button(0), Qt::LeftButton);
    // One click reaches the slot twice. The owner's list lacks "pressed 0 eMenuInc", because the
    // connected consumer takes the press, but the release still arrives there.
    QTRY_COMPARE(consumer.calls, 2);
    QCOMPARE(m_owner.calls, QStringList{"released 0 eMenuInc"});
}

void TestMenuBar::pressedAndClickedActions()
{
    QAction pressed(QStringLiteral("Pressed"));
    QAction clicked(QStringLiteral("Clicked|Cl"));
    QSignalSpy pressedTriggers(&pressed, &QAction::triggered);
    QSignalSpy clickedTriggers(&clicked, &QAction::triggered);

    // The action's text is split at the bar sign: "Clicked|Cl" gives the long text "Clicked" and
    // the short text "Cl".
    m_pBar->setButtonActionClicked(3, &clicked);
    QCOMPARE(m_pBar->button(3)->longText(), QStringLiteral("Clicked"));
    QCOMPARE(m_pBar->button(3)->shortText(), QStringLiteral("Cl"));
    m_pBar->setButtonActionPressed(3, &pressed); // replaces the clicked one
    m_pBar->allowButtonActionPressedRepeat(3, true);
    QTest::mousePress(m_pBar->button(3), Qt::LeftButton);
    tick(m_pBar->button(3));
    QTest::mouseRelease(m_pBar->button(3), Qt::LeftButton);
    QCOMPARE(pressedTriggers.size(), 2); // the press and its repetition
    QCOMPARE(clickedTriggers.size(), 0);

    m_pBar->allowButtonActionPressedRepeat(3, false);
    clicked.setEnabled(true);
    // The pressed count staying at 2 below shows that the earlier press action is gone and not
    // merely joined by this one.
    m_pBar->setButtonActionClicked(3, &clicked); // and the reverse
    QTest::mouseClick(m_pBar->button(3), Qt::LeftButton);
    QCOMPARE(clickedTriggers.size(), 1);
    QCOMPARE(pressedTriggers.size(), 2);

    QAction disabled(QStringLiteral("Off"));
    disabled.setEnabled(false);
    // The button takes over the disabled state of the action it is given.
    m_pBar->setButtonActionPressed(4, &disabled);
    QVERIFY(m_pBar->isButtonDisabled(4));
}

void TestMenuBar::actionsThatGoFirstAreForgotten()
{
    // The page's and the views' actions may be destroyed while the bar still shows them.
    auto* clicked = new QAction(QStringLiteral("Clicked"));
    auto* pressed = new QAction(QStringLiteral("Pressed"));
    m_pBar->setButtonActionClicked(2, clicked);
    m_pBar->setButtonActionPressed(5, pressed);
    // Both actions are deleted while installed, one set for clicks and one for presses, since the
    // two kinds go through different setters.
    delete clicked;
    delete pressed;

    // Neither button has a menu action of its own, so the owner hears both with eNoAction.
    QTest::mouseClick(m_pBar->button(2), Qt::LeftButton);
    QTest::mouseClick(m_pBar->button(5), Qt::LeftButton);
    // The owner still hears the keys; nothing touches the deleted actions.
    QVERIFY(m_owner.calls.contains(QStringLiteral("pressed 5 eNoAction")));
    QVERIFY(m_owner.calls.contains(QStringLiteral("released 2 eNoAction")));
}

void TestMenuBar::lockIgnoresContentChanges()
{
    m_pBar->setButtonText(0, CMenuActions::eMenuOK, QStringLiteral("OK"), 0);
    QCOMPARE(m_pBar->lockChange(true), false);
    m_pBar->setButtonText(0, QStringLiteral("Changed"));
    m_pBar->setButtonText(1, CMenuActions::eMenuBack, QStringLiteral("Back"), 1);
    m_pBar->setButtonDisabled(0, 1);
    // Clearing is dropped as well, which is why the owner is still installed when getInterface()
    // is checked below.
    m_pBar->clearButtons();
    m_pBar->setButtonType(0, IButtonBar::MENU_BUTTON_REPEAT); // still acts

    QCOMPARE(m_pBar->button(0)->longText(), QStringLiteral("OK"));
    QVERIFY(m_pBar->button(1)->longText().isEmpty());
    QVERIFY(!m_pBar->isButtonDisabled(0));
    QCOMPARE(m_pBar->getButtonType(0), IButtonBar::MENU_BUTTON_REPEAT);
    QCOMPARE(m_pBar->getInterface(), static_cast<menu::IButtonBarCallback*>(&m_owner));

    QCOMPARE(m_pBar->lockChange(false), true);
    m_pBar->setButtonText(0, QStringLiteral("Changed"));
    QCOMPARE(m_pBar->button(0)->longText(), QStringLiteral("Changed"));
}

void TestMenuBar::clearButtonsDetachesTheOwner()
{
    m_pBar->setButtonText(5, CMenuActions::eMenuNext, QStringLiteral("Next"), 0);
    m_pBar->clearButtons();
    QCOMPARE(m_pBar->getInterface(), nullptr);
    QVERIFY(m_pBar->isButtonCleared(5));
    QCOMPARE(m_pBar->buttonMenuAction(5), CMenuActions::eNoAction);
    // An empty button normally still reports its key with eNoAction. Here nothing arrives, because
    // clearButtons() removed the owner along with the contents.
    QTest::mouseClick(m_pBar->button(5), Qt::LeftButton);
    QVERIFY(m_owner.calls.isEmpty());
}

void TestMenuBar::destroyedOwnerIsNeverCalled()
{
    // The list lives outside the owner so that it can still be read after the owner is deleted.
    QStringList calls;
    auto* owner = new RecordingOwner(calls);
    m_pBar->setInterface(owner);
    m_pBar->setButtonText(1, CMenuActions::eMenuUp, QStringLiteral("Up"), 0);
    m_pBar->allowButtonActionPressedRepeat(1, true);
    // The key stays held while the owner is deleted, so that a repetition and a release are still
    // to come.
    m_pBar->pressFunctionKey(Qt::Key_F2, false);
    QCOMPARE(calls, QStringList{"pressed 1 eMenuUp"});

    tovren::test::LogCapture log(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    delete owner; // without uninstalling itself

    // Every way the bar reports to its owner: a repetition of the held key, its release, the
    // pressed-release that follows through the event queue, and a new press.
    tick(m_pBar->button(1));
    m_pBar->releaseFunctionKey(Qt::Key_F2, false);
    // Delivers queued calls now. Otherwise the test could end before a late pressed-release call
    // had a chance to reach the deleted owner.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QTest::mouseClick(m_pBar->button(1), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(calls, QStringList{"pressed 1 eMenuUp"});
    QCOMPARE(m_pBar->getInterface(), nullptr);
    // The single warning belongs to the destruction; the reports attempted afterwards add none.
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    QVERIFY(log.texts(QStringLiteral("WARN")).first().contains(QStringLiteral("destroyed without uninstalling")));

    // The bar takes the next owner as usual.
    m_pBar->setInterface(&m_owner);
    QTest::mouseClick(m_pBar->button(1), Qt::LeftButton);
    QCOMPARE(m_owner.calls.first(), QStringLiteral("pressed 1 eMenuUp"));
}

void TestMenuBar::functionKeyGating_data()
{
    QTest::addColumn<bool>("functionKeys");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("key");
    // The button index is the key number minus one, so F8 gives 7; -1 means that the owner must
    // hear nothing.
    QTest::addColumn<int>("expectedButton");

    QTest::newRow("F1 with 8") << true << 8 << int(Qt::Key_F1) << 0;
    QTest::newRow("F8 with 8") << true << 8 << int(Qt::Key_F8) << 7;
    QTest::newRow("F9 with 8 reaches none") << true << 8 << int(Qt::Key_F9) << -1;
    QTest::newRow("F12 with 12") << true << 12 << int(Qt::Key_F12) << 11;
    QTest::newRow("F13 with 12 reaches none") << true << 12 << int(Qt::Key_F13) << -1;
    QTest::newRow("bar without function keys") << false << 8 << int(Qt::Key_F1) << -1;
}

void TestMenuBar::functionKeyGating()
{
    QFETCH(bool, functionKeys);
    QFETCH(int, count);
    QFETCH(int, key);
    QFETCH(int, expectedButton);

    // A bar of its own, because whether function keys are used is fixed by a constructor argument
    // and m_pBar is always built with true.
    MenuBar bar(nullptr, functionKeys);
    bar.show();
    bar.init(IButtonBar::MenuButtons(count));
    // Has to follow init(), as only the buttons visible at this moment are bound to keys.
    bar.initFunctionKeyRepresentation();
    RecordingOwner owner;
    bar.setInterface(&owner);

    bar.pressFunctionKey(key, false);
    bar.releaseFunctionKey(key, false);
    const QStringList expected = expectedButton < 0
        ? QStringList{}
        : QStringList{QStringLiteral("pressed %1 eNoAction").arg(expectedButton),
                      QStringLiteral("released %1 eNoAction").arg(expectedButton)};
    QCOMPARE(owner.calls, expected);
}

void TestMenuBar::keysBindOnlyWhenSwitchedOn()
{
    // The switch is global and returns its former value, so it is put back at once. The bar built
    // in between stays without keys, shown by -1, until it is told to bind them.
    const bool previous = visualKeyToButtonDisplay(false);
    MenuBar bar(nullptr, true);
    visualKeyToButtonDisplay(previous);
    bar.show();
    RecordingOwner owner;
    bar.setInterface(&owner);
    QCOMPARE(bar.button(0)->functionKey(), -1);
    bar.pressFunctionKey(Qt::Key_F1, false);
    QVERIFY(owner.calls.isEmpty());

    bar.initFunctionKeyRepresentation();
    // A bar that never had init() called shows eight buttons, so F8 on button 7 is the last key
    // bound.
    QCOMPARE(bar.button(7)->functionKey(), int(Qt::Key_F8));
    QCOMPARE(bar.button(8)->functionKey(), -1); // hidden buttons stay unbound
    bar.pressFunctionKey(Qt::Key_F1, false);
    QCOMPARE(owner.calls, QStringList{"pressed 0 eNoAction"});
    bar.pressFunctionKey(Qt::Key_F1, true); // an auto-repeat presses nothing
    QCOMPARE(owner.calls.size(), 1);
    bar.releaseFunctionKey(Qt::Key_F1, false);
}

void TestMenuBar::buttonCleared()
{
    QVERIFY(m_pBar->isButtonCleared(0));
    // The text has three parts, long text, short text and image path, and only the last is filled
    // here.
    m_pBar->setButtonText(0, QStringLiteral("||:/MenuBar/app_close_gray.png"));
    QVERIFY(m_pBar->isButtonCleared(0)); // an image in the text does not count
    m_pBar->setButtonText(0, CMenuActions::eMenuOK, QStringLiteral("OK"), 0);
    QVERIFY(!m_pBar->isButtonCleared(0));
    m_pBar->clearButton(0, true);
    QVERIFY(m_pBar->isButtonCleared(0));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    // An icon set this way does count as content, unlike the image named in the text above. The
    // trailing 1 disables the button.
    m_pBar->setButtonIcon(0, CMenuActions::eMenuOK, QIcon(pixmap), 1);
    QVERIFY(!m_pBar->isButtonCleared(0));
    QVERIFY(m_pBar->isButtonDisabled(0));
    // Index 12 lies past the last button, 11, and is answered with "not cleared".
    QVERIFY(!m_pBar->isButtonCleared(12));
}

void TestMenuBar::failedConnectionClearsTheButton()
{
    Consumer consumer;
    m_pBar->setButtonText(6, CMenuActions::eMenuOK, QStringLiteral("OK"), 0);
    m_pBar->allowButtonActionPressedRepeat(6, true);
    // SLOT() is only a string, so the unknown slot compiles and fails when the connection is made.
    // The button then loses its earlier text, repeat type and menu action too, instead of keeping
    // a mixture of old and new settings.
    m_pBar->setButtonPressedConnection(6, &consumer, CMenuActions::eMenuInc, SLOT(noSuchSlot()),
                                       QStringLiteral("Inc"), false, QIcon(), QVariant());
    QVERIFY(m_pBar->isButtonCleared(6));
    QCOMPARE(m_pBar->getButtonType(6), IButtonBar::MENU_BUTTON_SINGLE);
    QCOMPARE(m_pBar->buttonMenuAction(6), CMenuActions::eNoAction);
}

void TestMenuBar::outOfRangeQueries()
{
    QCOMPARE(m_pBar->getButtonType(8), IButtonBar::MENU_BUTTON_SINGLE); // hidden with 8 visible
    // Queries with an index outside the bar return neutral values: no action here, not disabled
    // below.
    QCOMPARE(m_pBar->buttonMenuAction(-1), CMenuActions::eNoAction);
    QVERIFY(!m_pBar->isButtonDisabled(12));
    // The index pointer is optional; null asks only whether a button is down.
    QVERIFY(!m_pBar->isAnyButtonPressed(nullptr));
    QTest::mousePress(m_pBar->button(4), Qt::LeftButton);
    int index = -2;
    QVERIFY(m_pBar->isAnyButtonPressed(&index));
    QCOMPARE(index, 4);
    QVERIFY(m_pBar->isAnyButtonPressed(nullptr));
    QTest::mouseRelease(m_pBar->button(4), Qt::LeftButton);
    QCOMPARE(m_pBar->getButtonBarWidget(), static_cast<QWidget*>(m_pBar));
    QVERIFY(m_pBar->isInWidgetMode());
}

void TestMenuBar::deleteButtonDeletesAndNulls()
{
    // A button laid into the bar beside its own twelve.
    auto* extra = new menu::MenuBarPushButton(m_pBar);
    m_pBar->layout()->addWidget(extra);
    const int laidOut = m_pBar->layout()->count();
    // Two separate effects are checked: the QPointer turns null when the object is destroyed,
    // while pointer turns null because deleteButton resets the caller's variable. No events run in
    // between, so the deletion is immediate, and extra must not be used afterwards.
    const QPointer<menu::MenuBarPushButton> watched(extra);
    menu::MenuBarPushButton* pointer = extra;
    m_pBar->deleteButton(pointer);
    QVERIFY(!pointer);
    QVERIFY(!watched);
    // The count was taken with the extra button laid in, so one less means that its layout item
    // went with it.
    QCOMPARE(m_pBar->layout()->count(), laidOut - 1);
    // A missing button: nothing to do, and nothing said.
    tovren::test::LogCapture asserts(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    m_pBar->deleteButton(pointer);
    QVERIFY(!pointer);
    QVERIFY(asserts.messages(QStringLiteral("WARN")).isEmpty());
}

void TestMenuBar::deleteButtonKeepsTheBarsOwn()
{
    tovren::test::LogCapture asserts(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    // A local variable is passed because deleteButton can null its argument; here it must come
    // back unchanged, with one warning logged.
    menu::MenuBarPushButton* own = m_pBar->button(3);
    const QPointer<menu::MenuBarPushButton> watched(own);
    m_pBar->deleteButton(own);
    QCOMPARE(asserts.messages(QStringLiteral("WARN")).size(), 1);
    QVERIFY(watched);
    QCOMPARE(own, m_pBar->button(3));
    // The bar still reports the button's keys to its owner.
    m_pBar->setButtonText(3, CMenuActions::eMenuOK, QStringLiteral("OK"), 0);
    QTest::mouseClick(m_pBar->button(3), Qt::LeftButton);
    QVERIFY(m_owner.calls.contains(QStringLiteral("pressed 3 eMenuOK")));
}

// The include of the .moc file has to stay at the end: Consumer and TestMenuBar carry Q_OBJECT
// inside a .cpp file, and their generated code needs the full class definitions above it.
QUORVEL_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
