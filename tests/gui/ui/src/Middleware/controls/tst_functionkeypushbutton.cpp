/*
 * Checks a push button that can be worked by mouse or by a bound function key, in its single,
 * repeating and spinning forms. Keys are sent to a line edit, so a bound key has to be diverted to
 * the button before the edit sees it, while other keys must arrive there. Presses and releases
 * come out either as the button's own signals or, once a consumer is connected, as calls to that
 * consumer's slot. Repetition is driven by hand through the timer's slot, and reports of a release
 * that are deferred to the event loop are awaited with QTRY_COMPARE.
 */
#include "core/PushButtonRepeatTimer.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "gui/ui/src/Middleware/controls/FunctionKeyEventFilter.h"
#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace tovren::Quorvel;
using controls::FunctionKeyPushButton;
using menu::CMenuActions;
using menu::IButtonBar;

// Lets the data tables carry button types directly as column values.
Q_DECLARE_METATYPE(IButtonBar::MenuButtonType)

namespace {

// Receives consumer signals; can pose as a dispatcher of several soft keys.
class Consumer : public QObject
{
    Q_OBJECT
public:
    // The dynamic property is what marks an object as a dispatcher; the class is otherwise the
    // same for both roles.
    explicit Consumer(bool dispatcher = false)
    {
        if (dispatcher)
            setProperty("isDispatcher", true);
    }
    // Counts calls of onPress() and onClick() alike, so a test should connect just one of them to
    // read it clearly.
    int shortCalls = 0;
    int payloadCalls = 0;
    QList<bool> pressedFlags;
    QVariant lastPayload;
    CMenuActions::MenuAction lastAction = CMenuActions::eNoAction;

public slots:
    // The enum is spelled with all its namespaces because SLOT() turns the signature into text,
    // and string-based connections compare that text with the signal's.
    void onPress(bool pressed, tovren::Quorvel::menu::CMenuActions::MenuAction action)
    {
        ++shortCalls;
        pressedFlags.append(pressed);
        lastAction = action;
    }
    void onPressData(bool pressed, tovren::Quorvel::menu::CMenuActions::MenuAction action, const QVariant* data)
    {
        ++payloadCalls;
        pressedFlags.append(pressed);
        lastAction = action;
        // Stores the value rather than the pointer, so that a test can compare it after the call
        // has ended. A null pointer is recorded as an invalid QVariant.
        lastPayload = data ? *data : QVariant();
    }
    void onClick(tovren::Quorvel::menu::CMenuActions::MenuAction action)
    {
        ++shortCalls;
        lastAction = action;
    }
};

// Counts the keys that reach it and the mouse releases of another widget.
class KeySink : public QLineEdit
{
public:
    // Stays at 0 when a key is taken away before it reaches the edit, which is how the tests tell
    // swallowed keys from passed ones.
    int keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keyPresses;
        QLineEdit::keyPressEvent(event);
    }
};

// Installed on a button as an event filter, it sees mouse releases even where the button emits no
// signal for them.
class ReleaseCounter : public QObject
{
public:
    int releases = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        // Returning false lets the event go on to the watched widget, so counting does not change
        // its behaviour.
        return false;
    }
};

// Goes through QApplication::sendEvent() so that event filters run before the target. The text is
// empty, so even an ordinary key such as A types nothing into the edit.
void sendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Stands in for one expiry of the repeat timer, so the tests need not wait for real intervals. The
// slot is called by name, and invokeMethod() returns false if there is none. A failing QVERIFY
// leaves only this helper; the calling test runs on.
void tick(const FunctionKeyPushButton& button)
{
    QVERIFY(QMetaObject::invokeMethod(const_cast<core::PushButtonRepeatTimer*>(&button.repeatTimer()),
                                      "hitTimeout", Qt::DirectConnection));
}

void sendMove(QWidget* target, const QPoint& pos)
{
    // A move has no button of its own, but the left one must be reported as held: QAbstractButton
    // ignores moves without it and would not notice the pointer leaving or coming back.
    QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

} // namespace

class TestFunctionKeyPushButton : public QObject
{
    Q_OBJECT

private:
    QWidget* m_pWindow = nullptr;
    KeySink* m_pSink = nullptr;
    FunctionKeyPushButton* m_pButton = nullptr;

private slots:
    // Qt Test runs init() and cleanup() around each test function and around each data row, so
    // every row starts with a fresh window and button.
    void init();
    void cleanup();

    void boundKeyPressesOnlyWithoutModifiersOrRepeat_data();
    void boundKeyPressesOnlyWithoutModifiersOrRepeat();
    void hiddenButtonSwallowsItsKeyButStillReleases();
    void unboundKeysReachTheFocusWidget_data();
    void unboundKeysReachTheFocusWidget();
    void lastBoundButtonTakesTheKey();
    void forwardedKeys_data();
    void forwardedKeys();
    void plainButtonReportsOneClick();
    void repeatingButtonReportsEveryHit();
    void repetitionOfAnEarlierBindingReportsNothing();
    void slidingOffAndBackOn_data();
    void slidingOffAndBackOn();
    void pressConsumerGetsPressAndRelease();
    void clickConsumerGetsTheClick();
    void dispatcherBookkeeping();
    void clearButtonKeepsDispatcher();
    void buttonTypes_data();
    void buttonTypes();
    void accelerationReportsTypeSingle();
    void disablingStopsTheRepetition();
};

void TestFunctionKeyPushButton::init()
{
    m_pWindow = new QWidget;
    // The layout is installed on the window first, so addWidget() makes the window the parent of
    // both widgets, and deleting the window is enough to free them.
    auto* layout = new QVBoxLayout(m_pWindow);
    m_pSink = new KeySink;
    m_pButton = new FunctionKeyPushButton;
    m_pButton->setText("F3");
    layout->addWidget(m_pSink);
    layout->addWidget(m_pButton);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pSink->setFocus();
}

void TestFunctionKeyPushButton::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
    // The event filter is one instance shared by all tests. Destroying a button has to remove its
    // binding, or a stale entry would be left for the next test.
    QCOMPARE(controls::FunctionKeyEventFilter::instance()->boundButtonCount(), 0);
}

// Rows that expect 0 presses still expect the key to be taken: it neither works the button nor
// reaches the edit.
void TestFunctionKeyPushButton::boundKeyPressesOnlyWithoutModifiersOrRepeat_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("expectedPresses");
    QTest::newRow("plain key presses") << int(Qt::NoModifier) << false << 1;
    QTest::newRow("with shift swallowed") << int(Qt::ShiftModifier) << false << 0;
    QTest::newRow("with control swallowed") << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("auto-repeat swallowed") << int(Qt::NoModifier) << true << 0;
}

void TestFunctionKeyPushButton::boundKeyPressesOnlyWithoutModifiersOrRepeat()
{
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, expectedPresses);

    m_pButton->setFunctionKey(3);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    sendKey(m_pSink, QEvent::KeyPress, Qt::Key_F3, Qt::KeyboardModifiers(modifiers), autoRepeat);
    QCOMPARE(presses.size(), expectedPresses);
    QCOMPARE(m_pButton->isDown(), expectedPresses == 1);
    // Holds for all rows: a bound key is kept from the edit even when its modifier or auto-repeat
    // stops it from pressing the button.
    QCOMPARE(m_pSink->keyPresses, 0);
    sendKey(m_pSink, QEvent::KeyRelease, Qt::Key_F3, Qt::KeyboardModifiers(modifiers), false);
    QVERIFY(!m_pButton->isDown());
}

void TestFunctionKeyPushButton::hiddenButtonSwallowsItsKeyButStillReleases()
{
    m_pButton->setFunctionKey(3);
    m_pButton->hide();
    // The hidden button emits no press signal, so the only trace of the key's release is the mouse
    // release event that this filter counts.
    ReleaseCounter counter;
    m_pButton->installEventFilter(&counter);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    sendKey(m_pSink, QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, false);
    QCOMPARE(presses.size(), 0);
    QCOMPARE(m_pSink->keyPresses, 0);
    sendKey(m_pSink, QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier, false);
    // The release is passed on although the press was withheld, so a button hidden while its key
    // is down can still come up.
    QCOMPARE(counter.releases, 1);
}

void TestFunctionKeyPushButton::unboundKeysReachTheFocusWidget_data()
{
    QTest::addColumn<int>("binding");
    QTest::addColumn<int>("key");
    QTest::newRow("other function key") << 3 << int(Qt::Key_F4);
    QTest::newRow("ordinary key") << 3 << int(Qt::Key_A);
    // The key codes follow each other from F1, so F1 + 24 is F25, one beyond the highest key that
    // can be bound.
    QTest::newRow("F25 binds nothing") << 25 << int(Qt::Key_F1) + 24;
    QTest::newRow("0 binds nothing") << 0 << int(Qt::Key_F1);
}

void TestFunctionKeyPushButton::unboundKeysReachTheFocusWidget()
{
    QFETCH(int, binding);
    QFETCH(int, key);
    m_pButton->setFunctionKey(binding);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    sendKey(m_pSink, QEvent::KeyPress, key, Qt::NoModifier, false);
    QCOMPARE(m_pSink->keyPresses, 1);
    QCOMPARE(presses.size(), 0);
    // Numbers outside 1 to 24 are not stored: the button reports -1 and the filter counts no
    // binding. In the rows with binding 3 this block is skipped.
    if (binding < 1 || binding > 24) {
        QCOMPARE(m_pButton->functionKey(), -1);
        QCOMPARE(controls::FunctionKeyEventFilter::instance()->boundButtonCount(), 0);
    }
}

void TestFunctionKeyPushButton::lastBoundButtonTakesTheKey()
{
    auto* other = new FunctionKeyPushButton(m_pWindow);
    // A child created after its window was shown stays hidden until it is shown itself, and a
    // hidden button would swallow F1 without pressing.
    other->show();
    m_pButton->setFunctionKey(1);
    other->setFunctionKey(1);
    QSignalSpy first(m_pButton, &FunctionKeyPushButton::pressPressed);
    QSignalSpy second(other, &FunctionKeyPushButton::pressPressed);
    sendKey(m_pSink, QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, false);
    sendKey(m_pSink, QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, false);
    QCOMPARE(first.size(), 0);
    QCOMPARE(second.size(), 1);

    // Deleting the later button must give the key back to the earlier one, whose binding was
    // covered but not dropped. The next F1 therefore raises the first count from 0 to 1.
    delete other;
    sendKey(m_pSink, QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, false);
    QCOMPARE(first.size(), 1);
}

void TestFunctionKeyPushButton::forwardedKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("expectedPresses");
    QTest::newRow("own key") << int(Qt::Key_F5) << false << 1;
    QTest::newRow("own key repeated") << int(Qt::Key_F5) << true << 0;
    QTest::newRow("other key") << int(Qt::Key_F6) << false << 0;
}

// Calls the button directly, without the event filter, so the button's own test of key and
// auto-repeat is what decides. With F5 bound, F6 gives neither press nor click, and so does a
// repeated F5.
void TestFunctionKeyPushButton::forwardedKeys()
{
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, expectedPresses);
    m_pButton->setFunctionKey(5);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QSignalSpy clicks(m_pButton, &FunctionKeyPushButton::clickReleased);
    m_pButton->pressFunctionKey(key, autoRepeat);
    m_pButton->releaseFunctionKey(key, autoRepeat);
    QCOMPARE(presses.size(), expectedPresses);
    QCOMPARE(clicks.size(), expectedPresses);
}

void TestFunctionKeyPushButton::plainButtonReportsOneClick()
{
    QSignalSpy clicks(m_pButton, &FunctionKeyPushButton::clickReleased);
    QSignalSpy pressReleases(m_pButton, &FunctionKeyPushButton::pressReleased);
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    // Lets the event loop run once. A release report can be deferred, so a count of 0 taken before
    // this would prove nothing.
    QTest::qWait(0);
    QCOMPARE(pressReleases.size(), 0);
    QTest::mouseClick(m_pButton, Qt::RightButton);
    QCOMPARE(clicks.size(), 1);
}

void TestFunctionKeyPushButton::repeatingButtonReportsEveryHit()
{
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_REPEAT);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QSignalSpy clicks(m_pButton, &FunctionKeyPushButton::clickReleased);
    QSignalSpy pressReleases(m_pButton, &FunctionKeyPushButton::pressReleased);

    QTest::mousePress(m_pButton, Qt::LeftButton);
    QCOMPARE(presses.size(), 1);
    QVERIFY(m_pButton->isRepeatTimerActive());
    // Reads the interval of the QTimer itself. The first wait is 300 ms, and the first hit
    // shortens it to 100 ms for the hits that follow.
    QCOMPARE(m_pButton->repeatTimer().QTimer::interval(), 300);
    tick(*m_pButton);
    QCOMPARE(m_pButton->repeatTimer().QTimer::interval(), 100);
    tick(*m_pButton);
    // One report for the press itself and one for each of the two hits: 1 + 2 = 3.
    QCOMPARE(presses.size(), 3);

    QTest::mouseRelease(m_pButton, Qt::LeftButton);
    QVERIFY(!m_pButton->isRepeatTimerActive());
    QCOMPARE(pressReleases.size(), 0); // only once control is back in the event loop
    QTRY_COMPARE(pressReleases.size(), 1);
    // A repeating button ends with pressReleased instead of clickReleased, so a listener does not
    // take the end of a repetition for a further click.
    QCOMPARE(clicks.size(), 0);
}

void TestFunctionKeyPushButton::repetitionOfAnEarlierBindingReportsNothing()
{
    m_pButton->setFunctionKey(3);
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_REPEAT);
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    // Rebinding while the button is held makes the running repetition belong to the old binding,
    // so the next hit must not be reported under the new one.
    m_pButton->setFunctionKey(4);

    // Begins after the rebinding, so it records only what the hit itself logs. The message names
    // F4 because the binding has already changed by then.
    tovren::test::LogCapture capture(QStringLiteral("tovren.Quorvel.controls.FunctionKeyPushButton"));
    tick(*m_pButton);
    QCOMPARE(presses.size(), 1);
    QCOMPARE(capture.texts(QStringLiteral("INFO")),
             QStringList{"pressedByTimer buttonHint F4 failed due to stop of timer repetition (clearButton)"});
    QTest::mouseRelease(m_pButton, Qt::LeftButton);
}

void TestFunctionKeyPushButton::slidingOffAndBackOn_data()
{
    QTest::addColumn<IButtonBar::MenuButtonType>("type");
    QTest::addColumn<bool>("restartsWhenBack");
    QTest::newRow("spin key restarts") << IButtonBar::MENU_BUTTON_SPIN << true;
    QTest::newRow("repeating key does not") << IButtonBar::MENU_BUTTON_REPEAT << false;
}

void TestFunctionKeyPushButton::slidingOffAndBackOn()
{
    QFETCH(IButtonBar::MenuButtonType, type);
    QFETCH(bool, restartsWhenBack);
    m_pButton->setButtonType(type);
    QSignalSpy releases(m_pButton, &QAbstractButton::released);

    QTest::mousePress(m_pButton, Qt::LeftButton);
    tick(*m_pButton);
    // The point lies outside the button. QAbstractButton answers by raising itself and emitting
    // released() although the mouse button is still held, and the repetition has to stop with it.
    sendMove(m_pButton, QPoint(-20, -20));
    QCOMPARE(releases.size(), 1);
    QVERIFY(!m_pButton->isRepeatTimerActive());
    QVERIFY(!m_pButton->isDown());

    sendMove(m_pButton, m_pButton->rect().center());
    QVERIFY(m_pButton->isDown());
    // Coming back presses either type down again, but only the spin key resumes its repetition.
    QCOMPARE(m_pButton->isRepeatTimerActive(), restartsWhenBack);
    // The restarted timer is back in its first delay, although a hit had already occurred before
    // the pointer left.
    if (restartsWhenBack)
        QCOMPARE(m_pButton->repeatTimer().state(), core::PushButtonRepeatTimer::INITIAL_DELAY);
    QTest::mouseRelease(m_pButton, Qt::LeftButton);
}

void TestFunctionKeyPushButton::pressConsumerGetsPressAndRelease()
{
    Consumer consumer;
    // The value 17 is handed over at connection time and comes back with every call, for the press
    // as well as for the release.
    QVERIFY(m_pButton->connectPressConsumer(&consumer, CMenuActions::eMenuInc, SLOT(onPressData(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, const QVariant*)), QVariant(17)));
    QVERIFY(m_pButton->property("connected").toBool());
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QSignalSpy clicks(m_pButton, &FunctionKeyPushButton::clickReleased);

    QTest::mouseClick(m_pButton, Qt::LeftButton);
    // Two calls make up one click: the press arrives at once, the release only from the event
    // loop, hence the waiting comparison.
    QTRY_COMPARE(consumer.payloadCalls, 2);
    QCOMPARE(consumer.pressedFlags, (QList<bool>{true, false}));
    QCOMPARE(consumer.lastAction, CMenuActions::eMenuInc);
    QCOMPARE(consumer.lastPayload, QVariant(17));
    // A connected press consumer takes the place of the button's own signals; they must stay
    // silent.
    QCOMPARE(presses.size(), 0);
    QCOMPARE(clicks.size(), 0);

    QVERIFY(m_pButton->disconnectPressConsumer(false));
    // The first call removed the consumer, so a second finds nothing to disconnect and returns
    // false.
    QVERIFY(!m_pButton->disconnectPressConsumer(false));
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    // With the consumer gone, the same click is reported through the button's own signal again.
    QCOMPARE(presses.size(), 1);
    QCOMPARE(consumer.payloadCalls, 2);
}

void TestFunctionKeyPushButton::clickConsumerGetsTheClick()
{
    Consumer consumer;
    m_pButton->setFunctionKey(7);
    {
        // The inner block ends the capture before the successful connection, so the list holds the
        // failure message alone. F7 in it comes from the binding set above.
        tovren::test::LogCapture capture(QStringLiteral("tovren.Quorvel.controls.FunctionKeyPushButton"));
        QVERIFY(!m_pButton->connectClickConsumer(&consumer, CMenuActions::eMenuOK, SLOT(noSuchSlot())));
        QCOMPARE(capture.texts(QStringLiteral("WARN")), QStringList{"click consumer F7 connect failed"});
    }
    // A failed connection must leave no consumer behind, or the button would hold back its own
    // click signal with nobody to receive it.
    QVERIFY(!m_pButton->hasClickConsumer());
    QVERIFY(m_pButton->connectClickConsumer(&consumer, CMenuActions::eMenuOK,
                                            SLOT(onClick(tovren::Quorvel::menu::CMenuActions::MenuAction))));
    QSignalSpy clicks(m_pButton, &FunctionKeyPushButton::clickReleased);
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    // No waiting is needed here: the click consumer is called during the mouse release itself.
    QCOMPARE(consumer.shortCalls, 1);
    QCOMPARE(consumer.lastAction, CMenuActions::eMenuOK);
    QCOMPARE(clicks.size(), 0);
}

void TestFunctionKeyPushButton::dispatcherBookkeeping()
{
    m_pButton->setFunctionKey(2);
    Consumer dispatcher(true);
    const char* shortSlot = SLOT(onPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
    const char* payloadSlot =
        SLOT(onPressData(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, const QVariant*));

    QVERIFY(m_pButton->connectPressConsumer(&dispatcher, CMenuActions::eMenuUp, shortSlot));
    // Connecting the same dispatcher again must replace the first connection. If both stayed, the
    // single press below would be counted twice.
    QVERIFY(m_pButton->connectPressConsumer(&dispatcher, CMenuActions::eMenuUp, shortSlot));
    // The dispatcher carries a bit mask of the keys connected to it; F2 appears as 0x2, the second
    // bit.
    QCOMPARE(dispatcher.property("menuButtonsConnected").toInt(), 0x2);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    QCOMPARE(dispatcher.shortCalls, 1); // one connection
    QTest::mouseRelease(m_pButton, Qt::LeftButton);
    QTRY_COMPARE(dispatcher.shortCalls, 2);

    QVERIFY(m_pButton->connectPressConsumer(&dispatcher, CMenuActions::eMenuDown, payloadSlot, QVariant("x")));
    // Changing to the slot with a payload moves the F2 bit from one mask to the other. If the old
    // connection had stayed, shortCalls would rise above 2 on the next press.
    QCOMPARE(dispatcher.property("menuButtonsConnected").toInt(), 0);
    QCOMPARE(dispatcher.property("menuButtonsDataConnected").toInt(), 0x2);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    QCOMPARE(dispatcher.shortCalls, 2);
    QCOMPARE(dispatcher.payloadCalls, 1);
    QCOMPARE(dispatcher.lastPayload, QVariant("x"));
    QTest::mouseRelease(m_pButton, Qt::LeftButton);

    // The call returns true yet leaves a dispatcher connected, unlike an ordinary consumer. Only
    // passing true removes it, and then its bit is cleared as well.
    QVERIFY(m_pButton->disconnectPressConsumer(false)); // a dispatcher stays
    QVERIFY(m_pButton->hasPressConsumer());
    QVERIFY(m_pButton->disconnectPressConsumer(true));
    QVERIFY(!m_pButton->hasPressConsumer());
    QCOMPARE(dispatcher.property("menuButtonsDataConnected").toInt(), 0);
}

void TestFunctionKeyPushButton::clearButtonKeepsDispatcher()
{
    m_pButton->setFunctionKey(4);
    // Created on the heap so that the test can destroy it while the button is still connected to
    // it.
    auto* dispatcher = new Consumer(true);
    QVERIFY(m_pButton->connectPressConsumer(dispatcher, CMenuActions::eMenuUp,
                                            SLOT(onPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction))));
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_REPEAT);
    // Clearing returns the type from repeating to single but leaves the dispatcher in place, as
    // the next press shows.
    m_pButton->clearButton(true);
    QCOMPARE(m_pButton->buttonType(), IButtonBar::MENU_BUTTON_SINGLE);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    QCOMPARE(dispatcher->shortCalls, 1);
    QTest::mouseRelease(m_pButton, Qt::LeftButton);

    delete dispatcher;
    // The button has to notice that its consumer was destroyed. Otherwise the click below would be
    // withheld from its own signals and lost.
    QVERIFY(!m_pButton->hasPressConsumer());
    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    QCOMPARE(presses.size(), 1);
}

void TestFunctionKeyPushButton::buttonTypes_data()
{
    QTest::addColumn<IButtonBar::MenuButtonType>("type");
    QTest::addColumn<IButtonBar::MenuButtonType>("expected");
    QTest::addColumn<bool>("expectedRepeat");
    QTest::addColumn<int>("expectedDelay");
    QTest::newRow("single") << IButtonBar::MENU_BUTTON_SINGLE << IButtonBar::MENU_BUTTON_SINGLE << false << 300;
    QTest::newRow("repeat") << IButtonBar::MENU_BUTTON_REPEAT << IButtonBar::MENU_BUTTON_REPEAT << true << 300;
    QTest::newRow("spin") << IButtonBar::MENU_BUTTON_SPIN << IButtonBar::MENU_BUTTON_SPIN << true << 300;
    QTest::newRow("spin fast") << IButtonBar::MENU_BUTTON_SPIN_FAST << IButtonBar::MENU_BUTTON_SPIN_FAST << true << 500;
    // CLEAR is a request rather than a lasting type: the button reports SINGLE afterwards.
    QTest::newRow("clear") << IButtonBar::MENU_BUTTON_CLEAR << IButtonBar::MENU_BUTTON_SINGLE << false << 300;
}

void TestFunctionKeyPushButton::buttonTypes()
{
    QFETCH(IButtonBar::MenuButtonType, type);
    QFETCH(IButtonBar::MenuButtonType, expected);
    QFETCH(bool, expectedRepeat);
    QFETCH(int, expectedDelay);

    // The fast spin type sets auto-repeat and a delay of 500, so the rows that expect false or 300
    // show that the new type really resets both. Only the fast spin row sets a type the button
    // already has.
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_SPIN_FAST); // start from a different type
    m_pButton->setButtonType(type);
    QCOMPARE(m_pButton->buttonType(), expected);
    QCOMPARE(m_pButton->autoRepeat(), expectedRepeat);
    QCOMPARE(m_pButton->autoRepeatDelay(), expectedDelay);
}

void TestFunctionKeyPushButton::accelerationReportsTypeSingle()
{
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_REPEAT);
    m_pButton->setSpinTypeAcceleration(
        new core::ValueSpinTypeAcceleration(core::ValueSpinTypeAcceleration::stepsForRange(10)));
    QVERIFY(m_pButton->isInSpinTypeAcceleration());
    // Turning auto-repeat off makes the reported type SINGLE, but the acceleration remains and
    // still starts the repeat timer on a press, in its own initial state.
    m_pButton->setAutoRepeat(false);
    QCOMPARE(m_pButton->buttonType(), IButtonBar::MENU_BUTTON_SINGLE);

    QSignalSpy presses(m_pButton, &FunctionKeyPushButton::pressPressed);
    QSignalSpy pressReleases(m_pButton, &FunctionKeyPushButton::pressReleased);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    QCOMPARE(m_pButton->repeatTimer().state(), core::PushButtonRepeatTimer::INITIAL_SPIN_DELAY);
    QTest::mouseRelease(m_pButton, Qt::LeftButton);
    // Although the type reads SINGLE, the release is reported in the deferred way of a repeating
    // button.
    QTRY_COMPARE(pressReleases.size(), 1);
    QCOMPARE(presses.size(), 1);

    // Clearing also ends the acceleration, which the change of auto-repeat above did not.
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_CLEAR);
    QVERIFY(!m_pButton->isInSpinTypeAcceleration());
}

void TestFunctionKeyPushButton::disablingStopsTheRepetition()
{
    m_pButton->setButtonType(IButtonBar::MENU_BUTTON_REPEAT);
    QTest::mousePress(m_pButton, Qt::LeftButton);
    QVERIFY(m_pButton->isRepeatTimerActive());
    // Disabled while the mouse button is still down: no release has been sent, so the repetition
    // must be stopped by the disabling itself.
    m_pButton->setDisabled(true);
    QVERIFY(!m_pButton->isRepeatTimerActive());
    // QWidget has only an "enabled" property, so this one is kept by the button and has to follow
    // the call.
    QVERIFY(m_pButton->property("disabled").toBool());
    m_pButton->setDisabled(false);
    QVERIFY(m_pButton->isEnabled());
}

QUORVEL_TEST_MAIN(TestFunctionKeyPushButton)
#include "tst_functionkeypushbutton.moc"
