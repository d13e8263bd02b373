#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingMonitor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreenHandler.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingButtonBar.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::menu::IButtonBar;
using tovren::Quorvel::prebalancing::PreBalancingButtonSequence;
using tovren::Quorvel::prebalancing::PreBalancingMonitor;
using tovren::Quorvel::prebalancing::PreBalancingProvidedFrame;
using tovren::Quorvel::prebalancing::PreBalancingProvidedObject;
using tovren::Quorvel::prebalancing::PreBalancingScreen;
using tovren::Quorvel::prebalancing::PreBalancingScreenHandler;
using tovren::Quorvel::prebalancing::PreBalancingWorkFrame;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::test::LogCapture;
using tovren::test::RecordingButtonBar;

using MenuAction = CMenuActions::MenuAction;

namespace {

// The tests count the warnings on this logger to see how often a call broke the activation
// protocol.
const QString assertLogger = QStringLiteral("tovren.QtAssert");
const QString frameLogger = QStringLiteral("tovren.Quorvel.prebalancing.component.PreBalancingWorkFrame");

// The moderator as the provided objects see it: the signals of a step's end and of a click, and the
// slot the monitor asks to refresh the soft keys.
class ModeratorStandIn : public QObject
{
    Q_OBJECT

public:
    // Counts refreshes. The monitor reaches the slot through a queued call, so the number moves
    // when events are processed, not during the press.
    int enablesUpdates = 0;

    // The moderator's tear-down of a step: the state, then the sequence, then every connection of the
    // click and of both ends is cut.
    void endStep()
    {
        emit stateDeactivated();
        emit sequenceDeactivated();
        // The cuts come after both emissions, or the receivers would not hear the end of the step.
        // A null receiver and method drop every connection of the signal, so the next activation
        // starts from none instead of adding a second one.
        disconnect(this, &ModeratorStandIn::menuButtonClicked, nullptr, nullptr);
        disconnect(this, &ModeratorStandIn::stateDeactivated, nullptr, nullptr);
        disconnect(this, &ModeratorStandIn::sequenceDeactivated, nullptr, nullptr);
    }

signals:
    void stateDeactivated();
    void sequenceDeactivated();
    // The type is spelled fully qualified because connections made from signal texts compare the
    // spelling of the parameters, not the types behind them.
    void menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);

public slots:
    void updateMenuButtonEnables() { ++enablesUpdates; }
};

class TestSequence : public PreBalancingButtonSequence
{
    Q_OBJECT

public:
    // Lets a test compare the bar that the base currently holds; null means it has let go.
    IButtonBar* heldBar() const { return bar(); }
};

// The smallest concrete provided object. Its released state is a constant because the attribute
// test never activates it.
class PlainObject : public PreBalancingProvidedObject
{
    Q_OBJECT

public:
    bool isReleased() const override { return true; }
};

// The frame counterpart of PlainObject: both get the same attribute rows and have to give the same
// answers.
class PlainFrame : public PreBalancingProvidedFrame
{
    Q_OBJECT

public:
    bool isReleased() const override { return true; }
};

// A work frame that counts what reaches it and answers the enable query of OK itself.
class CountingFrame : public PreBalancingWorkFrame
{
    Q_OBJECT

public:
    // The counters run on and are not reset between steps, so a test over several steps compares
    // them with multiples of the step number.
    int clicks = 0;
    int presses = 0;
    int queries = 0;

    void onMenuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action) override
    {
        PreBalancingWorkFrame::onMenuButtonClicked(action);
        ++clicks;
    }
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action,
                             bool& checkPressEnables) override
    {
        PreBalancingWorkFrame::onMenuButtonPressed(down, action, checkPressEnables);
        ++presses;
        // Written after the base call, which sets the flag to false. A press down therefore asks
        // for a refresh of the enables, and a release does not.
        checkPressEnables = down;
    }
    void onIsMenuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                bool& handled) override
    {
        PreBalancingWorkFrame::onIsMenuActionDisabled(action, disabled, handled);
        ++queries;
        // The base clears both flags for OK, so the answer must follow the base call. Other
        // actions keep what the base left, which for Cancel means unhandled.
        if (action == CMenuActions::eMenuOK) {
            disabled = true;
            handled = true;
        }
    }
};

// A screen that wires its work frame to the sources it is given, as the workflow screen does, and
// keeps what it was given.
class TestScreen : public PreBalancingScreen
{
    Q_OBJECT

public:
    // Null until a test sets it, and null again once the frame is destroyed. In both cases the
    // sources are still recorded but nothing is connected.
    QPointer<PreBalancingWorkFrame> frame;
    // One entry per call in the order of the calls, so a test can check the order of the wiring as
    // well as its texts.
    QStringList sources;

    void setMenuButtonClickedSource(QObject* sender, const char* signal) override
    {
        record(QStringLiteral("clicked"), sender, signal);
        if (frame)
            frame->connectToMenuButtonClicked(sender, signal);
    }
    void setMenuButtonPressedSource(QObject* sender, const char* signal) override
    {
        record(QStringLiteral("pressed"), sender, signal);
        if (frame)
            frame->connectToMenuButtonPressed(sender, signal);
    }
    void setMenuActionDisabledSource(QObject* sender, const char* signal) override
    {
        record(QStringLiteral("disabled"), sender, signal);
        if (frame)
            frame->connectToMenuActionDisabled(sender, signal);
    }

private:
    void record(const QString& kind, QObject* sender, const char* signal)
    {
        // Builds entries such as "clicked monitor 2menuButtonClicked(...)": kind, object name of
        // the sender, signal text. The sender must not be null, because its name is read.
        sources << kind + QLatin1Char(' ') + sender->objectName() + QLatin1Char(' ') + QLatin1String(signal);
    }
};

// A handler that wires the screen to the monitor, as the concrete handlers do.
class TestHandler : public PreBalancingScreenHandler
{
    Q_OBJECT

public:
    void activate(QObject* monitor, PreBalancingScreen* screen) override
    {
        // The base has to run first: it takes the screen that connectScreenToMonitor then wires.
        // Without a held screen that call only warns.
        PreBalancingScreenHandler::activate(monitor, screen);
        connectScreenToMonitor(monitor);
    }
};

class TestMonitor : public PreBalancingMonitor
{
    Q_OBJECT

public:
    explicit TestMonitor(PreBalancingScreen* screen = nullptr)
    {
        // The name shows up in the entries that TestScreen records, where the expected texts
        // contain the word "monitor".
        setObjectName(QStringLiteral("monitor"));
        // Without a screen setScreen is not called at all, which gives the tests a monitor that
        // never had one.
        if (screen)
            setScreen(screen);
    }
    using PreBalancingMonitor::setScreen;
};

// A sender of the dispatcher's signals, to connect the monitor as a receiver.
class DispatchSender : public QObject
{
    Q_OBJECT

signals:
    void pressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    // The receiver answers through the references before emit returns. That needs a direct
    // connection, which Qt picks by default for objects of the same thread.
    void asked(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);
};

// A receiver with a named slot, since a connection made from signal and slot texts cannot end in a
// lambda.
class UpDownListener : public QObject
{
    Q_OBJECT

public:
    QList<bool> received;

public slots:
    void onUpDown(bool down) { received << down; }
};

// Each value stands for one call in sequenceProtocol, so a row reads as a script, for example
// Activate, EndStep, ActivateOnOtherBar.
enum class SequenceStep { Activate, ActivateWithoutModerator, ActivateWithoutBar, ActivateOnOtherBar, Deactivate, EndStep };
using SequenceSteps = QList<SequenceStep>;

// The script steps of monitorProtocol. EndStep goes through the moderator's signals, while
// Deactivate calls the monitor directly.
enum class MonitorStep { Activate, ActivateWithoutHandler, ActivateWithoutModerator, Deactivate, EndStep };
using MonitorSteps = QList<MonitorStep>;

// Checks that the clearButton calls on a bar are whole runs over keys 0 to 6, full clears each; returns
// how many runs there were, -1 when a call is out of place.
int clearRuns(const RecordingButtonBar& bar)
{
    // Other kinds of calls on the bar are left out here and do not disturb the count.
    const QList<RecordingButtonBar::Call> calls = bar.callsOf(QStringLiteral("clearButton"));
    if (calls.size() % PreBalancingButtonSequence::SequenceButtonCount != 0)
        return -1;
    // The position gives the expected key: with seven keys, call 7 must be key 0 again and call 13
    // key 6, so 14 calls in order make 2 runs. No calls at all make 0 runs, not an error.
    for (int i = 0; i < calls.size(); ++i) {
        if (calls.at(i).button != i % PreBalancingButtonSequence::SequenceButtonCount
            || calls.at(i).arguments != QLatin1String("true"))
            return -1;
    }
    return calls.size() / PreBalancingButtonSequence::SequenceButtonCount;
}

} // namespace

// Needed to carry these types in a QVariant, as test columns and the flanges property do. The
// macro specializes a Qt template and therefore has to stand outside the namespaces.
Q_DECLARE_METATYPE(SequenceSteps)
Q_DECLARE_METATYPE(MonitorSteps)
Q_DECLARE_METATYPE(PreBalancingWorkFrame::Flanges)

// The bases of what the pre-balancing providers hand out: identification attributes, the released
// and active protocol of sequences, monitors, handlers and work frames, and the wiring of one step
// from the moderator and the menu-button dispatcher down to the work frame.
class TestPreBalancingProvidedObjects : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name: a slot ending in _data fills the table, and the
    // slot without the ending then runs once per row with fresh local objects.
    void identificationAttributes_data();
    void identificationAttributes();
    void sequenceProtocol_data();
    void sequenceProtocol();
    void monitorProtocol_data();
    void monitorProtocol();
    void monitorPressAsksForEnablesQueued();
    void monitorAsReceiverOfTheDispatcher();
    void monitorForgetsItsDestroyedScreen();
    void handlerProtocol();
    void handlerHandsTheMonitorToTheScreen();
    void frameFlanges_data();
    void frameFlanges();
    void frameAnswersNothingItself();
    void frameRebalancingFollowsTheLastCycle_data();
    void frameRebalancingFollowsTheLastCycle();
    void frameConnectsOnceAndReportsFailures();
    void stepWiresTheFrameOncePerShow();
};

void TestPreBalancingProvidedObjects::identificationAttributes_data()
{
    // Properties written directly, then (when given) attributes set through the operation; the answers
    // for attributes 0 to 3.
    QTest::addColumn<QVariantList>("properties");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QList<int>>("expected");

    // The answer -1 means that there is no usable attribute at that position.
    QTest::newRow("none") << QVariantList() << false << QList<int>() << QList<int>{-1, -1, -1, -1};
    QTest::newRow("two set") << QVariantList() << true << QList<int>{2, 1} << QList<int>{2, 1, -1, -1};
    QTest::newRow("zero is a value") << QVariantList() << true << QList<int>{0} << QList<int>{0, -1, -1, -1};
    // Text that is no number answers -1 but does not hide the attribute after it: position 1 still
    // gives 3.
    QTest::newRow("not a number") << QVariantList{QStringLiteral("angle"), 3} << false << QList<int>()
                                  << QList<int>{-1, 3, -1, -1};
    QTest::newRow("a number as text") << QVariantList{QStringLiteral("7")} << false << QList<int>()
                                      << QList<int>{7, -1, -1, -1};
    // A negative value is answered like a missing one, so -2 becomes -1 and cannot be told apart
    // from an unset attribute.
    QTest::newRow("negative") << QVariantList{-2, 4} << false << QList<int>() << QList<int>{-1, 4, -1, -1};
    // Setting replaces the whole list. If the old second entry survived, the answer would be 5, 1
    // instead of 5, -1.
    QTest::newRow("two replaced by one") << QVariantList{2, 1} << true << QList<int>{5} << QList<int>{5, -1, -1, -1};
    // Twelve entries also cover the two-digit names of positions 10 and 11. The four answers do
    // not reach that far; the check for leftover properties at the end of the test does.
    QTest::newRow("many cleared by none")
        << QVariantList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << true << QList<int>() << QList<int>{-1, -1, -1, -1};
}

void TestPreBalancingProvidedObjects::identificationAttributes()
{
    QFETCH(QVariantList, properties);
    QFETCH(bool, replace);
    QFETCH(QList<int>, attributes);
    QFETCH(QList<int>, expected);

    PlainObject object;
    PlainFrame frame;
    for (int i = 0; i < properties.size(); ++i) {
        // The attributes are plain dynamic properties named by prefix and position, such as
        // identificationAttribute0, so they can be written without going through
        // setIdentificationAttributes.
        const QByteArray name = "identificationAttribute" + QByteArray::number(i);
        object.setProperty(name.constData(), properties.at(i));
        frame.setProperty(name.constData(), properties.at(i));
    }
    if (replace) {
        object.setIdentificationAttributes(attributes);
        frame.setIdentificationAttributes(attributes);
    }
    QList<int> objectAnswers;
    QList<int> frameAnswers;
    // Asks for all four positions even when fewer were set, so reading past the last attribute is
    // covered too.
    for (int n = 0; n < expected.size(); ++n) {
        objectAnswers << object.identificationAttribute(n);
        frameAnswers << frame.identificationAttribute(n);
    }
    QCOMPARE(objectAnswers, expected);
    QCOMPARE(frameAnswers, expected);
    // A cleared set leaves no attribute property behind, however many there were.
    if (replace && attributes.isEmpty()) {
        QVERIFY(object.dynamicPropertyNames().isEmpty());
        QVERIFY(frame.dynamicPropertyNames().isEmpty());
    }
}

void TestPreBalancingProvidedObjects::sequenceProtocol_data()
{
    QTest::addColumn<SequenceSteps>("steps");
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("warnings");
    // Runs of clears over keys 0 to 6 on the first and on the other bar; the bar held at the end
    // (0 none, 1 the first, 2 the other).
    QTest::addColumn<int>("firstClears");
    QTest::addColumn<int>("otherClears");
    QTest::addColumn<int>("heldBar");

    using S = SequenceStep;
    // Activation takes the bar and clears its keys once.
    QTest::newRow("activated") << SequenceSteps{S::Activate} << false << 0 << 1 << 0 << 1;
    QTest::newRow("without bar: released, no key touched")
        << SequenceSteps{S::ActivateWithoutBar} << true << 1 << 0 << 0 << 0;
    // A missing moderator is reported, but the sequence still takes the bar and clears it, so it
    // counts as active.
    QTest::newRow("without moderator") << SequenceSteps{S::ActivateWithoutModerator} << false << 1 << 1 << 0 << 1;
    // The new bar wins with one warning. The first bar is dropped without a second clear, hence 1
    // run on each.
    QTest::newRow("another bar while holding one")
        << SequenceSteps{S::Activate, S::ActivateOnOtherBar} << false << 1 << 1 << 1 << 2;
    // Two runs on the same bar: one on taking it and one on letting it go.
    QTest::newRow("deactivated") << SequenceSteps{S::Activate, S::Deactivate} << true << 0 << 2 << 0 << 0;
    QTest::newRow("ended by the moderator") << SequenceSteps{S::Activate, S::EndStep} << true << 0 << 2 << 0 << 0;
    // The first bar was released by the end of the step, so taking another one brings no warning,
    // unlike the row that changes bars while holding one.
    QTest::newRow("next step on another bar")
        << SequenceSteps{S::Activate, S::EndStep, S::ActivateOnOtherBar} << false << 0 << 2 << 1 << 2;
}

void TestPreBalancingProvidedObjects::sequenceProtocol()
{
    QFETCH(SequenceSteps, steps);
    QFETCH(bool, released);
    QFETCH(int, warnings);
    QFETCH(int, firstClears);
    QFETCH(int, otherClears);
    QFETCH(int, heldBar);

    // The sequence is declared after the moderator and the bars and so is destroyed before them;
    // it never outlives a bar it holds.
    ModeratorStandIn moderator;
    RecordingButtonBar first;
    RecordingButtonBar other;
    TestSequence sequence;
    QVERIFY(sequence.isReleased());
    // The capture starts after the objects are built, so the warnings counted are those of the
    // steps.
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    for (SequenceStep step : steps) {
        switch (step) {
        case SequenceStep::Activate: sequence.activate(&moderator, &first); break;
        case SequenceStep::ActivateWithoutModerator: sequence.activate(nullptr, &first); break;
        case SequenceStep::ActivateWithoutBar: sequence.activate(&moderator, nullptr); break;
        case SequenceStep::ActivateOnOtherBar: sequence.activate(&moderator, &other); break;
        case SequenceStep::Deactivate: sequence.deactivate(); break;
        case SequenceStep::EndStep: moderator.endStep(); break;
        }
    }
    QCOMPARE(sequence.isReleased(), released);
    QCOMPARE(assertions.entries().size(), warnings);
    QCOMPARE(clearRuns(first), firstClears);
    QCOMPARE(clearRuns(other), otherClears);
    // Turns the number in the table into a pointer: 0 is no bar, 1 the first, 2 the other.
    IButtonBar* const bars[] = {nullptr, &first, &other};
    QCOMPARE(sequence.heldBar(), bars[heldBar]);
}

void TestPreBalancingProvidedObjects::monitorProtocol_data()
{
    QTest::addColumn<bool>("withScreen");
    QTest::addColumn<MonitorSteps>("steps");
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("handlerActive");
    // How many times a click of the moderator comes out of the monitor (-1: not looked at, as for a
    // monitor activated twice, which connects twice and reports it), and whether the screen, shown at
    // the start, is still shown.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("screenShown");

    using M = MonitorStep;
    QTest::newRow("activated") << true << MonitorSteps{M::Activate} << false << 0 << true << 1 << true;
    // The handler must stay released too. The screen remains visible because this monitor was
    // never given it.
    QTest::newRow("without screen") << false << MonitorSteps{M::Activate} << true << 1 << false << 0 << true;
    QTest::newRow("without handler") << true << MonitorSteps{M::ActivateWithoutHandler} << true << 1 << false << 0
                                     << true;
    // Stricter than the sequence: without a moderator the monitor stays released and does not
    // activate the handler.
    QTest::newRow("without moderator") << true << MonitorSteps{M::ActivateWithoutModerator} << true << 1 << false << 0
                                       << true;
    // The end of the step releases monitor and handler, stops the forwarding of clicks and hides
    // the screen.
    QTest::newRow("ended by the moderator")
        << true << MonitorSteps{M::Activate, M::EndStep} << true << 0 << false << 0 << false;
    // Activating again restores the forwarding with a single connection but leaves the screen
    // hidden, since showing it is the container's part.
    QTest::newRow("next step after the end: the container shows the screen")
        << true << MonitorSteps{M::Activate, M::EndStep, M::Activate} << false << 0 << true << 1 << false;
    // One warning for the moderator and one for the handler already held; both stay in use.
    QTest::newRow("activated while active: moderator and handler held")
        << true << MonitorSteps{M::Activate, M::Activate} << false << 2 << true << -1 << true;
    QTest::newRow("deactivated without screen") << false << MonitorSteps{M::Deactivate} << true << 1 << false << 0
                                                << true;
}

void TestPreBalancingProvidedObjects::monitorProtocol()
{
    QFETCH(bool, withScreen);
    QFETCH(MonitorSteps, steps);
    QFETCH(bool, released);
    QFETCH(int, warnings);
    QFETCH(bool, handlerActive);
    QFETCH(int, clicks);
    QFETCH(bool, screenShown);

    ModeratorStandIn moderator;
    TestScreen screen;
    // Shown before anything is activated, so that a hidden screen at the end can be put down to
    // the steps.
    screen.show();
    TestMonitor monitor(withScreen ? &screen : nullptr);
    TestHandler handler;
    QVERIFY(monitor.isReleased());
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    for (MonitorStep step : steps) {
        switch (step) {
        case MonitorStep::Activate: monitor.activate(&moderator, &handler); break;
        case MonitorStep::ActivateWithoutHandler: monitor.activate(&moderator, nullptr); break;
        case MonitorStep::ActivateWithoutModerator: monitor.activate(nullptr, &handler); break;
        case MonitorStep::Deactivate: monitor.deactivate(); break;
        case MonitorStep::EndStep: moderator.endStep(); break;
        }
    }
    QCOMPARE(monitor.isReleased(), released);
    QCOMPARE(assertions.entries().size(), warnings);
    QCOMPARE(!handler.isReleased(), handlerActive);
    QCOMPARE(handler.screen() == &screen, handlerActive);
    int forwarded = 0;
    // Connected after the steps on purpose: TestHandler wires the screen on activation, and that
    // drops earlier listeners of the monitor's click, press and query signals. A counter connected
    // sooner would stay at 0.
    connect(&monitor, &PreBalancingMonitor::menuButtonClicked, this, [&forwarded]() { ++forwarded; });
    // Emitted by the moderator, not the monitor, so the count shows whether the monitor still
    // passes clicks on.
    emit moderator.menuButtonClicked(CMenuActions::eMenuOK);
    if (clicks >= 0)
        QCOMPARE(forwarded, clicks);
    QCOMPARE(screen.isVisible(), screenShown);
}

void TestPreBalancingProvidedObjects::monitorPressAsksForEnablesQueued()
{
    ModeratorStandIn moderator;
    TestScreen screen;
    TestMonitor monitor(&screen);
    TestHandler handler;
    monitor.activate(&moderator, &handler);

    // Nobody asks: no refresh.
    monitor.onMenuButtonPressed(true, CMenuActions::eMenuUp);
    // Processing the events makes a refresh that was queued by mistake visible before the count is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(moderator.enablesUpdates, 0);

    // Starts as true so that the later check for false proves two things: the listener ran, and
    // the monitor handed it a cleared flag.
    bool seenFlag = true;
    connect(&monitor, &PreBalancingMonitor::menuButtonPressed, this,
            [&seenFlag](bool down, MenuAction, bool& checkPressEnables) {
                seenFlag = checkPressEnables;
                checkPressEnables = down;
            });
    monitor.onMenuButtonPressed(true, CMenuActions::eMenuUp);
    QVERIFY(!seenFlag);
    // Queued: the press is answered before the moderator looks at the keys.
    QCOMPARE(moderator.enablesUpdates, 0);
    QCoreApplication::processEvents();
    QCOMPARE(moderator.enablesUpdates, 1);
    // On release the listener sets the flag to false, so no second refresh is queued and the count
    // stays at 1.
    monitor.onMenuButtonPressed(false, CMenuActions::eMenuUp);
    QCoreApplication::processEvents();
    QCOMPARE(moderator.enablesUpdates, 1);

    // The query starts unhandled, whatever the caller passed in.
    bool disabled = false;
    bool handled = true;
    // The screen has no frame, so nobody answers this query and the false in handled can come only
    // from the monitor.
    monitor.onIsMenuActionDisabled(CMenuActions::eMenuOK, disabled, handled);
    QVERIFY(!handled);
}

void TestPreBalancingProvidedObjects::monitorAsReceiverOfTheDispatcher()
{
    TestMonitor monitor;
    DispatchSender sender;
    // SIGNAL puts the code 2 in front of the text, which is why the hand-written bad texts below
    // also start with 2.
    const char* pressed = SIGNAL(pressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
    const char* asked = SIGNAL(asked(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&));
    QList<bool> presses;
    connect(&monitor, &PreBalancingMonitor::menuButtonPressed, this,
            [&presses](bool down, MenuAction, bool&) { presses << down; });
    // Answers every query with disabled and handled, so both flags coming back true show that the
    // references pass through the monitor to this listener.
    connect(&monitor, &PreBalancingMonitor::menuActionDisabled, this,
            [](MenuAction, bool& disabled, bool& handled) { disabled = handled = true; });

    QCOMPARE(monitor.dispatchReceiver(), &monitor);
    QCOMPARE(monitor.dispatchReceiverType(), 0);
    // Nothing is connected yet, so there is nothing to cut and the call reports false.
    QVERIFY(!monitor.disconnectMenuButtonDispatch(&sender));
    // A query signal that cannot be connected leaves no press connection behind.
    QVERIFY(!monitor.connectMenuButtonDispatch(&sender, pressed, "2noSuchSignal(bool)"));
    // If the press had stayed connected after the failed call, this emission would add an entry to
    // the list.
    emit sender.pressed(true, CMenuActions::eMenuUp);
    QCOMPARE(presses, QList<bool>());
    // The same the other way round: a bad press signal fails the call although the query signal is
    // good.
    QVERIFY(!monitor.connectMenuButtonDispatch(&sender, "2noSuchSignal(bool)", asked));

    QVERIFY(monitor.connectMenuButtonDispatch(&sender, pressed, asked));
    emit sender.pressed(true, CMenuActions::eMenuUp);
    bool disabled = false;
    bool handled = false;
    emit sender.asked(CMenuActions::eMenuUp, disabled, handled);
    QCOMPARE(presses, QList<bool>{true});
    QVERIFY(disabled && handled);
    QVERIFY(monitor.disconnectMenuButtonDispatch(&sender));
    // The list keeps its single entry, which shows that the press connection was really cut.
    emit sender.pressed(false, CMenuActions::eMenuUp);
    QCOMPARE(presses, QList<bool>{true});

    // The up/down signal text names the monitor's own signal.
    QCOMPARE(QByteArray(monitor.menuButtonUpDownSignal()), QByteArray("2menuButtonUpDown(bool)"));
    UpDownListener listener;
    QVERIFY(connect(&monitor, monitor.menuButtonUpDownSignal(), &listener, SLOT(onUpDown(bool))));
    emit monitor.menuButtonUpDown(false);
    QCOMPARE(listener.received, QList<bool>{false});
}

void TestPreBalancingProvidedObjects::monitorForgetsItsDestroyedScreen()
{
    auto screen = std::make_unique<TestScreen>();
    TestMonitor monitor(screen.get());
    QCOMPARE(monitor.screen(), screen.get());
    {
        // A second screen is refused loudly, yet taken.
        LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
        // Lives only to the end of this block while the monitor still holds it, which sets up the
        // check after the block.
        TestScreen second;
        monitor.setScreen(&second);
        QCOMPARE(assertions.entries().size(), 1);
        QCOMPARE(monitor.screen(), &second);
    }
    // The second screen is gone: the monitor does not keep it.
    QCOMPARE(monitor.screen(), nullptr);
    // The monitor holds nothing at this point, so the first screen can be given back and then
    // destroyed while held.
    monitor.setScreen(screen.get());
    screen.reset();
    QCOMPARE(monitor.screen(), nullptr);
}

void TestPreBalancingProvidedObjects::handlerProtocol()
{
    TestMonitor monitor;
    TestScreen screen;
    PreBalancingScreenHandler handler;
    {
        LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
        // The two missing arguments are treated differently: without a screen the handler stays
        // released, without a monitor it warns but still takes the screen. Each costs one warning.
        handler.activate(&monitor, nullptr);
        QVERIFY(handler.isReleased());
        handler.activate(nullptr, &screen);
        QVERIFY(!handler.isReleased());
        QCOMPARE(assertions.entries().size(), 2);
    }
    // Lets go of the screen taken without a monitor, so the next activation starts from the
    // released state.
    handler.deactivate();

    handler.activate(&monitor, &screen);
    QVERIFY(!handler.isReleased());
    QCOMPARE(handler.screen(), &screen);
    int triggers = 0;
    connect(&handler, &PreBalancingScreenHandler::stateChangeTriggered, this, [&triggers]() { ++triggers; });
    // This connection only marks a tie from the screen to the handler. The object name does not
    // change in this test, so deleteLater is never called on the handler, which lives on the
    // stack.
    connect(&screen, SIGNAL(objectNameChanged(QString)), &handler, SLOT(deleteLater()));
    // The monitor's end of the step releases the handler and cuts the screen's ties and the trigger.
    emit monitor.handlerDeactivated();
    QVERIFY(handler.isReleased());
    QCOMPARE(handler.screen(), nullptr);
    // disconnect returns false when it finds nothing to cut, so a false here means that the
    // handler had already removed the tie.
    QVERIFY(!QObject::disconnect(&screen, SIGNAL(objectNameChanged(QString)), &handler, SLOT(deleteLater())));
    bool handled = false;
    // The listener was connected after activation and would count this emission, so 0 triggers
    // show that the end of the step cut it.
    emit handler.stateChangeTriggered(CMenuActions::eMenuNext, handled);
    QCOMPARE(triggers, 0);

    // A screen that dies while the handler holds it is not followed.
    auto shortLived = std::make_unique<TestScreen>();
    handler.activate(&monitor, shortLived.get());
    shortLived.reset();
    QCOMPARE(handler.screen(), nullptr);
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    // With the screen gone there is nothing to wire: one warning instead of a call through a
    // dangling pointer.
    handler.connectScreenToMonitor(&monitor);
    QCOMPARE(assertions.entries().size(), 1);
}

void TestPreBalancingProvidedObjects::handlerHandsTheMonitorToTheScreen()
{
    TestMonitor monitor;
    TestScreen screen;
    // The base handler is used because it does not wire the screen on activation. The listeners
    // below can thus be connected first and the wiring called by hand.
    PreBalancingScreenHandler handler;
    handler.activate(&monitor, &screen);
    // Whatever an earlier step connected to the monitor's three signals goes.
    int earlier = 0;
    connect(&monitor, &PreBalancingMonitor::menuButtonClicked, this, [&earlier]() { ++earlier; });
    connect(&monitor, &PreBalancingMonitor::menuButtonPressed, this, [&earlier]() { ++earlier; });
    connect(&monitor, &PreBalancingMonitor::menuActionDisabled, this, [&earlier]() { ++earlier; });
    int kept = 0;
    // The up/down signal is not one of the three handed to the screen, so its listener has to
    // survive the wiring.
    connect(&monitor, &PreBalancingMonitor::menuButtonUpDown, this, [&kept]() { ++kept; });

    handler.connectScreenToMonitor(&monitor);
    // Compares order and exact texts: click, press, query. The screen has no frame here, so it
    // records the sources without connecting anything.
    QCOMPARE(screen.sources,
             (QStringList{"clicked monitor 2menuButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction)",
                          "pressed monitor 2menuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, "
                          "bool&)",
                          "disabled monitor 2menuActionDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, "
                          "bool&, bool&)"}));
    bool flag = false;
    // Each of the three would raise the earlier counter if its old listener were still connected.
    emit monitor.menuButtonClicked(CMenuActions::eMenuOK);
    emit monitor.menuButtonPressed(true, CMenuActions::eMenuOK, flag);
    emit monitor.menuActionDisabled(CMenuActions::eMenuOK, flag, flag);
    emit monitor.menuButtonUpDown(true);
    QCOMPARE(earlier, 0);
    QCOMPARE(kept, 1);
}

void TestPreBalancingProvidedObjects::frameFlanges_data()
{
    // Attribute 0 describes the left flange and attribute 1 the right one; 1 means angle and 2
    // masses, so {2, 1} is masses left and angle right.
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<PreBalancingWorkFrame::Flanges>("flanges");
    QTest::addColumn<int>("emissions");

    // A new frame starts with angle weights on both flanges.
    QTest::newRow("masses left, angle right") << QList<int>{2, 1} << PreBalancingWorkFrame::FLANGES_MASSES_ANGLE << 1;
    QTest::newRow("angle left, masses right") << QList<int>{1, 2} << PreBalancingWorkFrame::FLANGES_ANGLE_MASSES << 1;
    QTest::newRow("masses on both") << QList<int>{2, 2} << PreBalancingWorkFrame::FLANGES_MASSES_MASSES << 1;
    // The attributes equal the starting state of the frame, so activation changes nothing and must
    // not emit.
    QTest::newRow("angle on both: as built") << QList<int>{1, 1} << PreBalancingWorkFrame::FLANGES_ANGLE_ANGLE << 0;
    QTest::newRow("one plane, angle") << QList<int>{1} << PreBalancingWorkFrame::FLANGES_ANGLE_NONE << 1;
    QTest::newRow("one plane, masses") << QList<int>{2} << PreBalancingWorkFrame::FLANGES_MASSES_NONE << 1;
    QTest::newRow("right attribute 0 counts as none") << QList<int>{1, 0} << PreBalancingWorkFrame::FLANGES_ANGLE_NONE
                                                      << 1;
    QTest::newRow("the empty frame") << QList<int>() << PreBalancingWorkFrame::NO_FLANGES << 1;
}

void TestPreBalancingProvidedObjects::frameFlanges()
{
    QFETCH(QList<int>, attributes);
    QFETCH(PreBalancingWorkFrame::Flanges, flanges);
    QFETCH(int, emissions);

    PreBalancingWorkFrame frame;
    frame.setIdentificationAttributes(attributes);
    // Built after the attributes are set and before activation, so the count covers what activate
    // and deactivate emit.
    QSignalSpy changed(&frame, &PreBalancingWorkFrame::flangesChanged);
    QVERIFY(frame.isReleased());
    frame.activate();
    QVERIFY(!frame.isReleased());
    // Read through the property system, which also checks that the enum is declared as a property;
    // the getter is used further down.
    QCOMPARE(frame.property("flanges").value<PreBalancingWorkFrame::Flanges>(), flanges);
    QCOMPARE(changed.count(), emissions);
    // A repeated activation with the same attributes is silent.
    frame.activate();
    QCOMPARE(changed.count(), emissions);

    frame.deactivate();
    QVERIFY(frame.isReleased());
    QCOMPARE(frame.flanges(), PreBalancingWorkFrame::NO_FLANGES);
    // Deactivation resets to no flanges and emits only if that is a change: {2, 1} gives 1 + 1 =
    // 2, {1, 1} gives 0 + 1 = 1, and the empty frame stays at 1.
    QCOMPARE(changed.count(), emissions + (flanges == PreBalancingWorkFrame::NO_FLANGES ? 0 : 1));
    frame.deactivate();
    QCOMPARE(changed.count(), emissions + (flanges == PreBalancingWorkFrame::NO_FLANGES ? 0 : 1));
}

void TestPreBalancingProvidedObjects::frameAnswersNothingItself()
{
    PreBalancingWorkFrame frame;
    for (int action = CMenuActions::eNoAction; action < CMenuActions::eMenuActionCount; ++action) {
        // The rebalancing key depends on the last cycle (next test).
        if (action == CMenuActions::eMenuPreBalancing_Rebalancing)
            continue;
        // Both flags start as true, so finding them false proves that the frame wrote them and did
        // not just leave them alone.
        bool disabled = true;
        bool handled = true;
        frame.onIsMenuActionDisabled(MenuAction(action), disabled, handled);
        QVERIFY2(!disabled && !handled, qPrintable(QString::number(action)));
    }
    bool checkPressEnables = true;
    frame.onMenuButtonPressed(true, CMenuActions::eMenuUp, checkPressEnables);
    QVERIFY(!checkPressEnables);
}

void TestPreBalancingProvidedObjects::frameRebalancingFollowsTheLastCycle_data()
{
    QTest::addColumn<bool>("withSupplier");
    QTest::addColumn<bool>("canReBalance");
    QTest::addColumn<bool>("disabled");

    QTest::newRow("last cycle allows it") << true << true << false;
    QTest::newRow("last cycle does not") << true << false << true;
    // The status itself would allow rebalancing, so the disabled answer comes from the missing
    // supplier alone.
    QTest::newRow("no supplier") << false << true << true;
}

void TestPreBalancingProvidedObjects::frameRebalancingFollowsTheLastCycle()
{
    QFETCH(bool, withSupplier);
    QFETCH(bool, canReBalance);
    QFETCH(bool, disabled);

    // Owned by the row: it lives through the query and is destroyed at the end, so a supplier does
    // not carry over into the next row.
    std::unique_ptr<PreBalancingDataSupplier> supplier;
    if (withSupplier)
        supplier = std::make_unique<PreBalancingDataSupplier>();
    manual_balancing::ManualBalancingStatus status;
    status.setCanReBalance(canReBalance);
    // Called on the class and not on the instance, so it also runs in the row that has no
    // supplier.
    PreBalancingDataSupplier::setManualBalancingStatus(status);

    PreBalancingWorkFrame frame;
    // Starts as the opposite of the expected answer, so an untouched flag fails the comparison.
    bool isDisabled = !disabled;
    bool handled = false;
    frame.onIsMenuActionDisabled(CMenuActions::eMenuPreBalancing_Rebalancing, isDisabled, handled);
    QCOMPARE(isDisabled, disabled);
    QVERIFY(handled);
}

void TestPreBalancingProvidedObjects::frameConnectsOnceAndReportsFailures()
{
    TestMonitor monitor;
    CountingFrame frame;
    // Three shows of the screen wire the same sources again. If connections piled up, one click
    // would be counted three times.
    for (int show = 0; show < 3; ++show) {
        frame.connectToMenuButtonClicked(&monitor, PreBalancingMonitor::menuButtonClickedSignal());
        frame.connectToMenuButtonPressed(&monitor, PreBalancingMonitor::menuButtonPressedSignal());
        frame.connectToMenuActionDisabled(&monitor, PreBalancingMonitor::menuActionDisabledSignal());
    }
    bool flag = false;
    emit monitor.menuButtonClicked(CMenuActions::eMenuOK);
    emit monitor.menuButtonPressed(true, CMenuActions::eMenuOK, flag);
    emit monitor.menuActionDisabled(CMenuActions::eMenuOK, flag, flag);
    QCOMPARE(frame.clicks, 1);
    QCOMPARE(frame.presses, 1);
    QCOMPARE(frame.queries, 1);

    LogCapture log(frameLogger, log4cxx::Level::getWarn());
    // One call accepts one message, so the two warnings expected from Qt need two calls; a message
    // that does not arrive fails the test. The pattern matches a warning from connect as well as
    // from disconnect.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QObject::(dis)?connect: No such signal.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QObject::(dis)?connect: No such signal.*"));
    // Three different failures: an unknown signal, a null sender and a null signal text. Each must
    // log under the name of its own method and leave the program running.
    frame.connectToMenuButtonClicked(&monitor, "2noSuchSignal(tovren::Quorvel::menu::CMenuActions::MenuAction)");
    frame.connectToMenuButtonPressed(nullptr, PreBalancingMonitor::menuButtonPressedSignal());
    frame.connectToMenuActionDisabled(&monitor, nullptr);
    QCOMPARE(log.texts(QStringLiteral("WARN")),
             (QStringList{"connectToMenuButtonClicked failed", "connectToMenuButtonPressed failed",
                          "connectToMenuActionDisabled failed"}));
}

void TestPreBalancingProvidedObjects::stepWiresTheFrameOncePerShow()
{
    // One step as the moderator runs it, with the published signal and slot texts connected for real:
    // the dispatcher's base receiver is the monitor, the sequence takes the bar, the monitor activates
    // its handler, which wires the screen, which wires its frame.
    ModeratorStandIn moderator;
    PreBalancingMenuButtonDispatcher dispatcher;
    RecordingButtonBar bar;
    TestSequence sequence;
    TestScreen screen;
    CountingFrame frame;
    // Has to be set before the monitor is activated, because the screen passes the sources on
    // during activation and would otherwise only record them.
    screen.frame = &frame;
    TestMonitor monitor(&screen);
    TestHandler handler;

    // The second round shows that nothing is left over from the first: a click connection that
    // survived would bring the count to 3 instead of 2.
    for (int step = 1; step <= 2; ++step) {
        // Set anew for each step and taken back at its end, as the frame hears presses and queries
        // only through this receiver.
        dispatcher.setBaseDispatchee(&monitor);
        sequence.activate(&moderator, &bar);
        monitor.activate(&moderator, &handler);
        QVERIFY(!sequence.isReleased() && !monitor.isReleased() && !handler.isReleased());

        emit moderator.menuButtonClicked(CMenuActions::eMenuNext);
        dispatcher.menuButtonPress(true, CMenuActions::eMenuUp);
        dispatcher.menuButtonPress(false, CMenuActions::eMenuUp);
        bool disabled = false;
        // OK is answered by the frame, so the dispatcher reports it as handled. Cancel below is
        // not, so the dispatcher returns false there.
        QVERIFY(dispatcher.isMenuActionDisabled(CMenuActions::eMenuOK, disabled));
        QVERIFY(disabled);
        disabled = false;
        QVERIFY(!dispatcher.isMenuActionDisabled(CMenuActions::eMenuCancel, disabled));
        QCOMPARE(frame.clicks, step);
        // One press down and one release per step, and two queries, OK and Cancel; after the
        // second step both counters stand at 4.
        QCOMPARE(frame.presses, 2 * step);
        QCOMPARE(frame.queries, 2 * step);
        // The frame asked for the enables after the press down: one refresh, queued.
        QCoreApplication::processEvents();
        QCOMPARE(moderator.enablesUpdates, step);

        moderator.endStep();
        // One call on the moderator releases all three: the sequence and the monitor follow its
        // signals, and the monitor ends the handler.
        QVERIFY(sequence.isReleased() && monitor.isReleased() && handler.isReleased());
        dispatcher.setBaseDispatchee(nullptr);
    }
}

// Supplies main with the application object that the screens and the event processing need. The
// moc file is included below because the classes with Q_OBJECT are defined in this source and not
// in a header.
QTEST_MAIN(TestPreBalancingProvidedObjects)
#include "tst_PreBalancingProvidedObjects.moc"
