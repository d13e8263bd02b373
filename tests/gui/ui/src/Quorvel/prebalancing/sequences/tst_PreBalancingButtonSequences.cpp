/*
 * Checks which function keys a pre-balancing step puts on the button bar, and how they react to
 * status, language and cycle-result changes, held keys and release. A test writes the engine state
 * through the static setters of the data supplier, takes a sequence from the provider inside a
 * real moderator, and activates it on a bar. The keys are then read back as short texts and
 * compared with a list that has one entry for each key position. A recording bar exposes the calls
 * made on it, and a real menu bar shows what becomes of the connections. The bar is declared
 * before the rig and the state is set before activation, because the sequence holds the first and
 * reads the second. Emitting the moderator's deactivation signal releases the active sequence.
 */
#include "core/GuiController.h"
#include "core/PushButtonRepeatTimer.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/MenuBarPushButton.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingButtonSequence.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingModerator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStates.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "manual_balancing/CycleResults.h"
#include "manual_balancing/ManualBalancingState.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/RecordingButtonBar.h"
#include "tests/support/TimerProbe.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <initializer_list>
#include <utility>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::prebalancing;
using menu::CMenuActions;
using provider::PreBalancingButtonSequenceProvider;
using tovren::test::RecordingButtonBar;
using Data = supplier::PreBalancingDataSupplier;
using Instructor = PreBalancingStateInstructor;
using Sequence = PreBalancingButtonSequenceProvider::Sequence;

namespace {

// The status flags a row sets.
enum StatusFlag {
    // The values are separate bits, so a row can join them: MEASURED | CAN_REBALANCE is 2 + 8 = 10
    // and sets exactly those two fields in statusOf. A new flag needs the next free power of two.
    NONE = 0,
    RPM = 1,            // rotation speed valid
    MEASURED = 2,       // unbalance measurement valid
    OUT_OF_LOCK = 4,    // an error of the run
    CAN_REBALANCE = 8,
    FORMER = 16         // positions of the last cycle can be applied
};

// Turns the bits of a row into the status object the data supplier takes. Each field is set
// explicitly, to false as well, so nothing depends on the defaults of the status. For RPM |
// MEASURED, which is 3, speed and measurement become valid and the other three fields are false.
manual_balancing::ManualBalancingStatus statusOf(int flags)
{
    manual_balancing::ManualBalancingStatus status;
    status.setRotationSpeedValid(flags & RPM);
    status.setUnbalanceMeasurementValid(flags & MEASURED);
    status.setOutOfLockActive(flags & OUT_OF_LOCK);
    status.setCanReBalance(flags & CAN_REBALANCE);
    status.setCanApplyPositionsFromLastCycle(flags & FORMER);
    return status;
}

// The current step, an error step or not.
void enterStep(int sequence, bool error)
{
    // Only the sequence key and the error flag differ between calls; the other arguments are the
    // same for every test. The record is filled completely before it is handed over, because the
    // setter is what makes it the current step.
    FSMState2 record;
    PreBalancingStates::initState(record, sequence, 1, 4, 0, 0, false, error);
    Data::setContainerState(record);
}

// The screen the container shows: counts the refreshes of its step texts and message.
class CountingScreen : public PreBalancingScreen
{
    Q_OBJECT

public:
    void setMenuButtonClickedSource(QObject*, const char*) override {}
    void setMenuButtonPressedSource(QObject*, const char*) override {}
    void setMenuActionDisabledSource(QObject*, const char*) override {}
    // Both refreshes go into one list in the order they are called, so a test can check the order
    // as well as the number: one status change must give "header", then "message".
    void updateHeader() override { refreshes << QStringLiteral("header"); }
    void updateMessage() override { refreshes << QStringLiteral("message"); }

    QStringList refreshes;
};

// The step's receiver of the dispatcher's presses, of a kind for which the moderator installs no
// keys of its own; writes down every press and release.
class PressLog : public QObject, public general::GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    // Succeeds only if both signals are connected; when the first connection fails, the second is
    // not tried. The string-based SLOT signatures are matched as text at run time, so the fully
    // qualified action type must stay the same here and in the slot declarations below. A mismatch
    // would compile and fail only when connecting.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override
    {
        return connect(sender, pressedSignal, this,
                       SLOT(onPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)))
            && connect(sender, disabledSignal, this,
                       SLOT(onIsDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }
    // The null signal and null slot act as wildcards, so both connections from this sender are
    // dropped at once, while those from other senders stay.
    bool disconnectMenuButtonDispatch(QObject* sender) override { return disconnect(sender, nullptr, this, nullptr); }
    QObject* dispatchReceiver() override { return this; }
    // The number must remain one for which the moderator installs no keys. Otherwise its keys
    // would mix with those of the sequence under test.
    int dispatchReceiverType() override { return 99; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

    QStringList presses;

public slots:
    // Writes one entry for each call, repetitions included, such as "down eMenuDec" or "up
    // eMenuDec". The action goes in by its key name, so the log can be compared with the action
    // names in the data rows.
    void onPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action)
    {
        presses << (down ? QStringLiteral("down ") : QStringLiteral("up ")) + CMenuActions::menuActionKey(action);
    }
    // Leaves both output flags as the caller set them, so this receiver never disables an action.
    void onIsDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&) {}
};

// The page's workflow objects the sequences work with: a container showing a counting screen, and
// the moderator with its suppliers, dispatchers and the button-sequence provider, which builds the
// sequences by their registered classes. A test declares its bar before the rig, so that the bar
// outlives the sequences that hold it.
class SequenceRig
{
public:
    // Builds the objects in the order they depend on each other: the updater needs the container,
    // and the moderator needs both. The provider and the dispatcher are not created here but
    // looked up by type among the children of the moderator, so they are the same ones the
    // moderator works with.
    SequenceRig()
    {
        container = new PreBalancingContainer(&controller);
        updater = new PreBalancingWeightsUpdater(container);
        moderator = new PreBalancingModerator(updater, container);
        // The tests change the language themselves; the moderator would enter the step anew.
        QObject::disconnect(container, &PreBalancingContainer::translationChanged, moderator, nullptr);
        // The screen is swapped in before any sequence is activated, so that refreshes caused by a
        // status change land in the list of this screen.
        screen = new CountingScreen;
        container->swapScreen(screen);
        provider = moderator->findChild<PreBalancingButtonSequenceProvider*>();
        dispatcher = moderator->findChild<dispatcher::PreBalancingMenuButtonDispatcher*>();
    }
    // The container goes first, while the controller and the fake application still exist, since
    // members are destroyed only after the destructor body. A bar declared before the rig is still
    // alive at this point, even if a sequence was never released from it.
    ~SequenceRig() { delete container; }
    SequenceRig(const SequenceRig&) = delete;
    SequenceRig& operator=(const SequenceRig&) = delete;

    // Data rows carry the key as a plain int, hence the conversion. The result can be null when no
    // sequence is available for the key, so the table-driven tests that cover the keys check it
    // before use.
    PreBalancingButtonSequence* sequence(int key) { return provider->sequence(Sequence(key)); }

    // The state of the engine and the configuration the sequence will read.
    static void set(int state, int flags, int configuration = Instructor::eSingleAngle, bool errorStep = false,
                    int sequence = 0)
    {
        // These values go through static setters, so they are not part of the rig and a new rig
        // does not reset them. Each test therefore sets them itself before activating a sequence.
        // Cycle results are not touched here; the tests that depend on them call setCycleResults
        // as well.
        Data::setActualConfiguration(Instructor::CompensationConfiguration(configuration));
        Data::setAppState(state);
        Data::setManualBalancingStatus(statusOf(flags));
        enterStep(sequence, errorStep);
    }

    // Must stay declared before the controller, whose initialiser uses it. Members are built in
    // declaration order and destroyed in reverse, so the controller never outlives the application
    // it was given.
    tovren::test::FakeApplication fake;
    GuiController controller{fake.application()};
    // A guarded pointer: it becomes null if the container is deleted elsewhere, and the delete in
    // the destructor then does nothing.
    QPointer<PreBalancingContainer> container;
    PreBalancingWeightsUpdater* updater = nullptr;
    PreBalancingModerator* moderator = nullptr;
    CountingScreen* screen = nullptr;
    PreBalancingButtonSequenceProvider* provider = nullptr;
    dispatcher::PreBalancingMenuButtonDispatcher* dispatcher = nullptr;
};

// Finds the name of an icon by comparing rendered pixels, because an icon does not tell which file
// it came from. Both sides are rendered at 40 x 40, so equal pictures give equal images. An icon
// that matches no entry yields "?", which no expected text contains, so a wrong picture fails the
// comparison instead of passing unnoticed.
QString iconName(const QIcon& icon)
{
    // The first match wins, so two entries with the same pixels would both be reported under the
    // earlier name. initTestCase checks that this does not happen. A picture used in a new
    // expected text needs an entry here and in that check.
    static const std::pair<const char*, const char*> known[] = {
        {":/MenuBar/move_clockwise.png", "cw"},
        {":/MenuBar/move_counter_clockwise.png", "ccw"},
        {":/settings/plus.png", "plus"},
        {":/settings/minus.png", "minus"},
        {":/settings/down2.png", "down"},
        {":/settings/up2.png", "up"},
        {":/settings/minusplus.png", "minusplus"},
        {":/settings/poplist.png", "poplist"},
    };
    const QImage image = icon.pixmap(40, 40).toImage();
    for (const auto& entry : known) {
        if (QIcon(QString::fromLatin1(entry.first)).pixmap(40, 40).toImage() == image)
            return QString::fromLatin1(entry.second);
    }
    return QStringLiteral("?");
}

// One key as "caption|action|how|picture|repeat|disabled" (the parts it has), "" when cleared: how is
// "click" for the moderator's click slot and "press" for the dispatcher's press slot.
QString keyText(const RecordingButtonBar& bar, int index, const SequenceRig& rig)
{
    // A key counts as cleared only if the bar says so and it also has no action and the single
    // type. A key that kept its repeat type or its action after clearing therefore gives a
    // non-empty text and fails a comparison with "".
    const RecordingButtonBar::Button& key = bar.button(index);
    if (bar.isButtonCleared(index) && key.action == CMenuActions::eNoAction
        && key.type == menu::IButtonBar::MENU_BUTTON_SINGLE)
        return QString();
    // Caption and action are always present, even when the caption is empty. A turning key
    // therefore begins with the separator: "|eMenuDec|press|ccw|repeat". The parts that follow
    // appear only when they apply, always in this order.
    QStringList parts{key.text, CMenuActions::menuActionKey(key.action)};
    // Receiver and slot must both be the expected ones. A key connected to something else shows
    // "click?" or "press?", so the failed comparison also tells that the connection is at fault
    // and not the caption.
    if (key.clickReceiver)
        parts << (key.clickReceiver == rig.moderator && key.clickSlot == PreBalancingModerator::menuButtonClickSlot()
                      ? QStringLiteral("click")
                      : QStringLiteral("click?"));
    const char* const pressSlot = dispatcher::PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot();
    if (key.pressReceiver)
        parts << (key.pressReceiver == rig.dispatcher && key.pressSlot == pressSlot ? QStringLiteral("press")
                                                                                    : QStringLiteral("press?"));
    if (!key.icon.isNull())
        parts << iconName(key.icon);
    if (key.type == menu::IButtonBar::MENU_BUTTON_REPEAT)
        parts << QStringLiteral("repeat");
    if (key.disabled)
        parts << QStringLiteral("disabled");
    return parts.join(QLatin1Char('|'));
}

// The index in the list is the key position, with 0 for F1. Cleared keys keep their place as empty
// strings, so a key that moved by one position is noticed.
QStringList keysOf(const RecordingButtonBar& bar, const SequenceRig& rig)
{
    QStringList keys;
    for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i)
        keys << keyText(bar, i, rig);
    return keys;
}

// The keys as the real bar shows them, in the form of keyText without the connection, which the bar
// made or else cleared the key.
QStringList keysOf(const menu::MenuBar& bar)
{
    QStringList keys;
    for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i) {
        // The empty entry keeps the later keys at their own index. Skipping it would shift them to
        // the left: with only F6 and F7 in use, they would appear at 0 and 1 instead of 5 and 6.
        if (bar.isButtonCleared(i)) {
            keys << QString();
            continue;
        }
        QStringList parts{bar.button(i)->longText(), CMenuActions::menuActionKey(bar.buttonMenuAction(i))};
        if (!bar.button(i)->contentIcon().isNull())
            parts << iconName(bar.button(i)->contentIcon());
        if (bar.getButtonType(i) == menu::IButtonBar::MENU_BUTTON_REPEAT)
            parts << QStringLiteral("repeat");
        if (bar.isButtonDisabled(i))
            parts << QStringLiteral("disabled");
        keys << parts.join(QLatin1Char('|'));
    }
    return keys;
}

// The sequence activated on the recording bar, and again on the real bar, which clears a key whose
// connection fails: the keys expected on both.
void compareOnBothBars(SequenceRig& rig, PreBalancingButtonSequence* sequence, RecordingButtonBar& bar,
                       menu::MenuBar& menuBar, const QStringList& expected)
{
    // The recording bar comes first because it shows receiver and slot. A failed check returns
    // only from this helper and not from the test that called it, so callers make it their last
    // step.
    sequence->activate(rig.moderator, &bar);
    QVERIFY(!sequence->isReleased());
    QCOMPARE(keysOf(bar, rig), expected);
    // Releases the sequence from the recording bar before it is given another one. The same
    // sequence object is used for both bars, so this also shows that a released sequence can be
    // activated again.
    emit rig.moderator->sequenceDeactivated();
    sequence->activate(rig.moderator, &menuBar);
    // The real bar does not expose how a key is connected, so that part is cut from a copy of the
    // expected texts: "next|eMenuNext|click" becomes "next|eMenuNext", and
    // "|eMenuDec|press|ccw|repeat" becomes "|eMenuDec|ccw|repeat". replaceInStrings changes the
    // list in place and returns it, which allows the chaining.
    QStringList shown = expected;
    shown.replaceInStrings(QStringLiteral("|click"), QString()).replaceInStrings(QStringLiteral("|press"), QString());
    QCOMPARE(keysOf(menuBar), shown);
}

// F1 to F7 with the keys named, the others cleared.
QStringList keys(std::initializer_list<std::pair<int, const char*>> named)
{
    // Starts with an empty text for each position and then fills in the named ones: keys({{5,
    // next}, {6, cancel}}) gives five empty strings followed by the two keys. An empty argument
    // describes a fully cleared bar. Indices must be below SequenceButtonCount, as they are used
    // on the list directly.
    QStringList list;
    for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i)
        list << QString();
    // UTF-8 matters here because some captions contain the degree sign; a Latin-1 conversion would
    // turn it into two characters.
    for (const auto& key : named)
        list[key.first] = QString::fromUtf8(key.second);
    return list;
}

// The constants are texts in the form of keyText and must follow its order of parts. They describe
// a key but not its position, which is given in each row, since the same key can stand in
// different places.
const char* const cancel = "cancel|eMenuCancel|click";
const char* const nextWithWeight = "next\n(with weight)|eMenuPreBalancing_Next_With_Weight|click";
const char* const next = "next|eMenuNext|click";
// Turning keys have no caption, only a picture, so a language change must leave these texts as
// they are. They go through the press slot of the dispatcher and not through the click slot,
// because holding them has to repeat the action.
const char* const turnBack = "|eMenuDec|press|ccw|repeat";
const char* const turnOn = "|eMenuInc|press|cw|repeat";
const char* const planeSwitch = "plane 1 / plane 2|eMenuPreBalancing_Enter_Next_Plane|click";

// The configuration keys.
const char* const down = "|eMenuDown|press|down|repeat";
const char* const up = "|eMenuUp|press|up|repeat";
// The same action and connection as turnBack; only the picture tells the two apart. This is why
// the picture is part of the compared text.
const char* const minus = "|eMenuDec|press|minus|repeat";
const char* const plus = "|eMenuInc|press|plus|repeat";
const char* const nextTab = "next tab|eMenuPreBalancing_NextTab|click";
const char* const setup = "setup|eMenuPreBalancing_Enter_PreBalancing|click";
// Its action differs from that of the key with the same caption in the save-and-exit step, which
// is eMenuPreBalancing_Rebalancing. The two texts cannot be exchanged.
const char* const rebalancing = "rebalancing|eMenuPreBalancing_Enter_Rebalancing|click";

// Cycle results for the current settings, or none.
void setCycleResults(bool present)
{
    // Presence is expressed by the time alone: zero stands for no results, and nothing else is
    // filled in. Tests call this both before activation and while a sequence is active.
    manual_balancing::CycleResults results;
    results.setTime(present ? 1700000000 : 0);
    Data::setCycleResults(results);
}

// Plain ints, because the state columns are declared as int and Qt Test checks the type of each
// value streamed into a row. An enumerator streamed directly would not match the column, which is
// also why the rows wrap sequence keys and flags in int().
const int kStateSetWeights = manual_balancing::TestUnbalance_SetWeights;
const int kStateIdle = manual_balancing::Idle;
const int kStateRebalancingMeasurement = manual_balancing::ReBalancing_Measurement;
const int kStateCustomize = manual_balancing::TestUnbalance_CustomizeWeightPositions;
const int kStateInitialIdle = manual_balancing::InitialPosition_Idle;
const int kStateRebalancingIdle = manual_balancing::ReBalancing_Idle;
const int kStateMeasurement = manual_balancing::InitialPosition_Measurement;

} // namespace

// Qt Test runs initTestCase first, and calls a slot ending in _data before the test of the same
// name to get its rows. Bars and rigs are local to the test functions, so every row works with new
// objects. What the static setters of the data supplier hold is not renewed that way.
class TestPreBalancingButtonSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keysPerStateStatusAndConfiguration_data();
    void keysPerStateStatusAndConfiguration();
    void statusChangesOnlyWhileActive_data();
    void statusChangesOnlyWhileActive();
    void updateAfterLanguageChange_data();
    void updateAfterLanguageChange();
    void deactivateClearsTheSevenKeys_data();
    void deactivateClearsTheSevenKeys();
    void withoutModeratorBarOrSuppliers();
    void moveWeightWithoutAttributes();
    void turningIconsFollowTheCountingFlag_data();
    void turningIconsFollowTheCountingFlag();
    void keyPicturesAreReadOnce_data();
    void keyPicturesAreReadOnce();
    void heldTurningKeyOnTheMenuBar_data();
    void heldTurningKeyOnTheMenuBar();
    void clickedKeyOnTheMenuBar();
    void configurationKeys_data();
    void configurationKeys();
    void rebalancingKeyFollowsCycleResults();
    void configurationUpdateRenamesKeysInUse();
    void popupDisablesTheExitKey();
};

void TestPreBalancingButtonSequences::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, which needs the action type to be known to
    // the meta-type system. Without it the recorded clicks could not be read back as actions.
    qRegisterMetaType<CMenuActions::MenuAction>();
    // The pictures compared by keyText must be there and tell apart.
    QStringList names;
    // A missing resource gives a null pixmap and fails here with its path. Without this check,
    // several missing pictures would all render to the same null image, and keyText would report
    // the first name in its table for each of them.
    for (const char* path : {":/MenuBar/move_clockwise.png", ":/MenuBar/move_counter_clockwise.png",
                             ":/settings/plus.png", ":/settings/minus.png", ":/settings/down2.png",
                             ":/settings/up2.png", ":/settings/minusplus.png", ":/settings/poplist.png"}) {
        const QIcon icon(QString::fromLatin1(path));
        QVERIFY2(!icon.pixmap(40, 40).isNull(), path);
        names << iconName(icon);
    }
    // If two pictures had the same pixels, the earlier name would appear twice in this list. Only
    // when each path leads back to its own name can the picture part of a key text be relied on.
    QCOMPARE(names, (QStringList{"cw", "ccw", "plus", "minus", "down", "up", "minusplus", "poplist"}));
}

void TestPreBalancingButtonSequences::keysPerStateStatusAndConfiguration_data()
{
    // The flags column holds a sum of StatusFlag bits, and the expected column lists the keys on
    // the recording bar. The names and order of the columns must agree with the values streamed in
    // the rows and with the QFETCH calls of the test.
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("errorStep");
    QTest::addColumn<QStringList>("expected");

    const auto P = PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS;
    const char* changePositions = "change positions|eMenuPreBalancing_Enter_Next_Weight|click";
    const char* applyPositions =
        "apply former positions|eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle|click";
    QTest::newRow("set weights, set-weights state")
        << int(P) << kStateSetWeights << int(NONE) << int(Instructor::eSingleAngle) << false
        << keys({{0, changePositions}, {5, nextWithWeight}, {6, cancel}});
    // Screws change only the caption, from "change positions" to "change weights"; action and
    // place stay the same.
    QTest::newRow("set weights, idle, screws")
        << int(P) << kStateIdle << int(NONE) << int(Instructor::eSingleMasses) << false
        << keys({{0, "change weights|eMenuPreBalancing_Enter_Next_Weight|click"}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("set weights, rebalancing idle")
        << int(P) << kStateRebalancingIdle << int(NONE) << int(Instructor::eSingleAngle) << false
        << keys({{0, changePositions}, {5, nextWithWeight}, {6, cancel}});
    // In the idle state of the initial position the change key moves from F1 to F2, and F3 offers
    // the former positions if the status allows it. The next row drops FORMER and loses F3 only,
    // which shows that the move to F2 depends on the state and not on the flag.
    QTest::newRow("set weights, initial position with former positions")
        << int(P) << kStateInitialIdle << int(FORMER) << int(Instructor::eSingleAngle) << false
        << keys({{1, changePositions}, {2, applyPositions}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("set weights, initial position without former positions")
        << int(P) << kStateInitialIdle << int(NONE) << int(Instructor::eSingleAngle) << false
        << keys({{1, changePositions}, {5, nextWithWeight}, {6, cancel}});
    // The flag alone brings no key: former positions are available here, but the state is not one
    // that offers them, so only the two fixed keys are left.
    QTest::newRow("set weights, another state")
        << int(P) << kStateMeasurement << int(FORMER) << int(Instructor::eSingleAngle) << false
        << keys({{5, nextWithWeight}, {6, cancel}});

    // Former positions need both the flag and the idle state of the initial position. The first
    // row has both and shows F3; the second has the flag in another state and does not.
    const auto R = PreBalancingButtonSequenceProvider::SEQUENCE_RPM_STOP_OR_CONFIRM;
    QTest::newRow("rpm stop, initial position with former positions")
        << int(R) << kStateInitialIdle << int(FORMER) << int(Instructor::eSingleAngle) << false
        << keys({{2, applyPositions}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("rpm stop, former positions in another state")
        << int(R) << kStateIdle << int(FORMER) << int(Instructor::eSingleAngle) << false
        << keys({{5, nextWithWeight}, {6, cancel}});

    const auto W = PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM;
    QTest::newRow("wait rpm, speed valid") << int(W) << kStateMeasurement << int(RPM) << int(Instructor::eSingleAngle)
                                           << false << keys({{5, next}, {6, cancel}});
    // The measured flag must not stand in for the speed. With MEASURED but without RPM, "next" is
    // absent and only cancel can be used.
    QTest::newRow("wait rpm, measured without speed")
        << int(W) << kStateMeasurement << int(MEASURED) << int(Instructor::eSingleAngle) << false
        << keys({{6, cancel}});

    // "Next" depends on a valid measurement, and the weight check on F1 also needs the rebalancing
    // state. An error step removes both although measurement and speed are valid. A valid speed
    // without a measurement is not enough either.
    const auto M = PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT;
    const char* checkWeights = "check weights|eMenuPreBalancing_Enter_Next_Weight|click";
    QTest::newRow("measurement, rebalancing") << int(M) << kStateRebalancingMeasurement << int(MEASURED)
                                              << int(Instructor::eSingleAngle) << false
                                              << keys({{0, checkWeights}, {5, next}, {6, cancel}});
    QTest::newRow("measurement, initial position") << int(M) << kStateMeasurement << int(MEASURED)
                                                   << int(Instructor::eSingleAngle) << false
                                                   << keys({{5, next}, {6, cancel}});
    QTest::newRow("measurement, error step") << int(M) << kStateRebalancingMeasurement << int(MEASURED | RPM)
                                             << int(Instructor::eSingleAngle) << true << keys({{6, cancel}});
    QTest::newRow("measurement, not measured") << int(M) << kStateRebalancingMeasurement << int(RPM)
                                               << int(Instructor::eSingleAngle) << false << keys({{6, cancel}});

    // Being unable to rebalance disables F2 but leaves it in place, so the other keys do not move.
    // An error of the run goes further and removes everything except cancel, even with
    // CAN_REBALANCE set.
    const auto S = PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT;
    const char* saveAndBack = "save and back|eMenuPreBalancing_Safe_And_Back|click";
    const char* saveAndExit = "save and exit|eMenuPreBalancing_Safe_And_Exit|click";
    QTest::newRow("save and exit, can rebalance")
        << int(S) << kStateIdle << int(MEASURED | CAN_REBALANCE) << int(Instructor::eSingleAngle) << false
        << keys({{1, "rebalancing|eMenuPreBalancing_Rebalancing|click"}, {3, saveAndBack}, {4, saveAndExit},
                 {6, cancel}});
    QTest::newRow("save and exit, cannot rebalance")
        << int(S) << kStateIdle << int(MEASURED) << int(Instructor::eSingleAngle) << false
        << keys({{1, "rebalancing|eMenuPreBalancing_Rebalancing|click|disabled"}, {3, saveAndBack}, {4, saveAndExit},
                 {6, cancel}});
    QTest::newRow("save and exit, error") << int(S) << kStateIdle << int(MEASURED | CAN_REBALANCE | OUT_OF_LOCK)
                                          << int(Instructor::eSingleAngle) << false << keys({{6, cancel}});

    // Flags that bring "next" in other steps are set on purpose: the empty sequence must ignore
    // them and show cancel alone.
    QTest::newRow("empty") << int(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY) << kStateIdle
                           << int(MEASURED | RPM) << int(Instructor::eSingleAngle) << false << keys({{6, cancel}});

    const auto SP = PreBalancingButtonSequenceProvider::SEQUENCE_SELECT_POSITION;
    const char* selectScrew = "select screw|eMenuPreBalancing_Enter_Extras|click";
    // The four rows pin down when F5 offers the plane switch in this step. It appears if at least
    // one of two planes takes screws, and not for two angle planes. While positions are being laid
    // out it is absent even with two screw planes.
    QTest::newRow("select position, two screw planes")
        << int(SP) << kStateIdle << int(NONE) << int(Instructor::eDoubleMasses) << false
        << keys({{0, turnBack}, {1, turnOn}, {3, selectScrew}, {4, planeSwitch}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("select position, mixed planes")
        << int(SP) << kStateIdle << int(NONE) << int(Instructor::eLeftAngleRightMasses) << false
        << keys({{0, turnBack}, {1, turnOn}, {3, selectScrew}, {4, planeSwitch}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("select position, two angle planes")
        << int(SP) << kStateIdle << int(NONE) << int(Instructor::eDoubleAngle) << false
        << keys({{0, turnBack}, {1, turnOn}, {3, selectScrew}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("select position, laying out positions")
        << int(SP) << kStateCustomize << int(NONE) << int(Instructor::eDoubleMasses) << false
        << keys({{0, turnBack}, {1, turnOn}, {3, selectScrew}, {5, nextWithWeight}, {6, cancel}});

    // Here the increasing key stands on F1 and the decreasing one on F2, the reverse of the
    // turning keys. The action has to move together with its picture, so the rows name both.
    QTest::newRow("change weight") << int(PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT) << kStateIdle
                                   << int(NONE) << int(Instructor::eDoubleMasses) << false
                                   << keys({{0, "|eMenuInc|press|plus|repeat"}, {1, "|eMenuDec|press|minus|repeat"},
                                            {3, "back|eMenuBack|click"}, {5, nextWithWeight}, {6, cancel}});

    // The captions name what a press leads to, not what is in effect. In the sequence for weight 1
    // and 1 degree the keys read "weight 2" and "10°"; in the one for weight 2 and 10 degrees they
    // read "weight 1" and "1°".
    const char* weight1 = "weight 1|eMenuPreBalancing_Enter_Next_Weight|click";
    const char* weight2 = "weight 2|eMenuPreBalancing_Enter_Next_Weight|click";
    const char* degrees1 = "1°|eMenuPreBalancing_Enter_Next_Degrees|click";
    const char* degrees10 = "10°|eMenuPreBalancing_Enter_Next_Degrees|click";
    QTest::newRow("move weight 1 by 1 degree, one plane")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << kStateIdle << int(NONE)
        << int(Instructor::eSingleAngle) << false
        << keys({{0, turnBack}, {1, turnOn}, {2, weight2}, {3, degrees10}, {5, nextWithWeight}, {6, cancel}});
    // The plane switch follows the opposite rule to the one for selecting a position: it appears
    // if at least one of two planes is set by angle. Mixed planes therefore have it in both steps,
    // two screw planes only when selecting, and two angle planes only when moving.
    QTest::newRow("move weight 2 by 10 degrees, two angle planes")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2) << kStateIdle << int(NONE)
        << int(Instructor::eDoubleAngle) << false
        << keys({{0, turnBack}, {1, turnOn}, {2, weight1}, {3, degrees1}, {4, planeSwitch}, {5, nextWithWeight},
                 {6, cancel}});
    QTest::newRow("move weight 2 by 1 degree, mixed planes")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1) << kStateIdle << int(NONE)
        << int(Instructor::eLeftMassesRightAngle) << false
        << keys({{0, turnBack}, {1, turnOn}, {2, weight1}, {3, degrees10}, {4, planeSwitch}, {5, nextWithWeight},
                 {6, cancel}});
    QTest::newRow("move weight 1 by 10 degrees, two screw planes")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2) << kStateIdle << int(NONE)
        << int(Instructor::eDoubleMasses) << false
        << keys({{0, turnBack}, {1, turnOn}, {2, weight2}, {3, degrees1}, {5, nextWithWeight}, {6, cancel}});
    QTest::newRow("move weight, laying out positions")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << kStateCustomize << int(NONE)
        << int(Instructor::eDoubleAngle) << false
        << keys({{0, turnBack}, {1, turnOn}, {2, weight2}, {3, degrees10}, {5, nextWithWeight}, {6, cancel}});
}

void TestPreBalancingButtonSequences::keysPerStateStatusAndConfiguration()
{
    QFETCH(int, sequence);
    QFETCH(int, state);
    QFETCH(int, flags);
    QFETCH(int, configuration);
    QFETCH(bool, errorStep);
    QFETCH(QStringList, expected);

    // Both bars come before the rig, so they are destroyed after it. The sequence is still active
    // on the menu bar when the test ends, and taking the rig down may still reach that bar.
    RecordingButtonBar bar;
    menu::MenuBar menuBar;
    SequenceRig rig;
    SequenceRig::set(state, flags, configuration, errorStep, sequence);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    // A null sequence ends the row here; the comparison below would dereference it.
    QVERIFY(keysOfStep);
    compareOnBothBars(rig, keysOfStep, bar, menuBar, expected);
}

void TestPreBalancingButtonSequences::statusChangesOnlyWhileActive_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("expected");
    // The number of header and message pairs the screen must receive for the one status change,
    // not the number of single calls.
    QTest::addColumn<int>("refreshes");

    const auto W = PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM;
    QTest::newRow("wait rpm, speed comes") << int(W) << kStateMeasurement << int(NONE) << int(RPM)
                                           << keys({{5, next}, {6, cancel}}) << 1;
    QTest::newRow("wait rpm, speed goes") << int(W) << kStateMeasurement << int(RPM) << int(NONE)
                                          << keys({{6, cancel}}) << 1;
    const auto M = PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT;
    QTest::newRow("measurement comes") << int(M) << kStateRebalancingMeasurement << int(NONE) << int(MEASURED)
                                       << keys({{0, "check weights|eMenuPreBalancing_Enter_Next_Weight|click"},
                                                {5, next},
                                                {6, cancel}})
                                       << 1;
    QTest::newRow("measurement goes") << int(M) << kStateRebalancingMeasurement << int(MEASURED) << int(NONE)
                                      << keys({{6, cancel}}) << 1;
    const auto S = PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT;
    QTest::newRow("save and exit, error comes") << int(S) << kStateIdle << int(MEASURED | CAN_REBALANCE)
                                                << int(MEASURED | CAN_REBALANCE | OUT_OF_LOCK) << keys({{6, cancel}})
                                                << 1;
    // The key is already there but disabled in the first status. The expected text has no
    // "|disabled" at the end, so the change has to enable it again.
    QTest::newRow("save and exit, rebalancing becomes possible")
        << int(S) << kStateIdle << int(MEASURED) << int(MEASURED | CAN_REBALANCE)
        << keys({{1, "rebalancing|eMenuPreBalancing_Rebalancing|click"},
                 {3, "save and back|eMenuPreBalancing_Safe_And_Back|click"},
                 {4, "save and exit|eMenuPreBalancing_Safe_And_Exit|click"},
                 {6, cancel}})
        << 1;
    // The counterpart to the other rows: FORMER arrives in a state where it would have brought F3
    // at activation, yet the keys stay as they were and the screen is not refreshed.
    QTest::newRow("rpm stop follows no status")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_RPM_STOP_OR_CONFIRM) << kStateInitialIdle << int(NONE)
        << int(FORMER) << keys({{5, nextWithWeight}, {6, cancel}}) << 0;
}

void TestPreBalancingButtonSequences::statusChangesOnlyWhileActive()
{
    QFETCH(int, sequence);
    QFETCH(int, state);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, expected);
    QFETCH(int, refreshes);

    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(state, before, Instructor::eSingleAngle, false, sequence);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    keysOfStep->activate(rig.moderator, &bar);
    // The effect is checked directly afterwards with no event processing in between, so the
    // sequence has to react within this call.
    Data::setManualBalancingStatus(statusOf(after));
    QCOMPARE(keysOf(bar, rig), expected);
    // With one refresh the list is "header", "message"; with none it is empty. The whole list is
    // compared, so a refresh made by the activation itself would fail the check as well.
    QStringList screenRefreshes;
    for (int i = 0; i < refreshes; ++i)
        screenRefreshes << QStringLiteral("header") << QStringLiteral("message");
    QCOMPARE(rig.screen->refreshes, screenRefreshes);

    // Released, the sequence leaves the bar and the screen alone.
    emit rig.moderator->sequenceDeactivated();
    // The count is taken after the release, because clearing the keys makes calls of its own.
    // Returning to the first status then gives the sequence a real change to ignore.
    const int calls = bar.calls().size();
    Data::setManualBalancingStatus(statusOf(before));
    QCOMPARE(bar.calls().size(), calls);
    QCOMPARE(rig.screen->refreshes, screenRefreshes);
}

void TestPreBalancingButtonSequences::updateAfterLanguageChange_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("errorStep");
    QTest::addColumn<QStringList>("expected");

    // A translated caption changes to capitals while action and connection stay the same. Keys
    // without a caption keep the plain constants, and "10°" has no letters to change.
    const char* cancelled = "CANCEL|eMenuCancel|click";
    const char* nextWithWeightCaps = "NEXT\n(WITH WEIGHT)|eMenuPreBalancing_Next_With_Weight|click";
    // The rotation speed is valid, the measurement not yet: "next" is shown and must be renamed.
    QTest::newRow("wait rpm, speed valid, not measured")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM) << kStateMeasurement << int(RPM) << false
        << keys({{5, "NEXT|eMenuNext|click"}, {6, cancelled}});
    QTest::newRow("wait rpm, measured, no speed")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_WAIT_RPM) << kStateMeasurement << int(MEASURED) << false
        << keys({{6, cancelled}});
    QTest::newRow("set weights, initial position")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS) << kStateInitialIdle << int(FORMER) << false
        << keys({{1, "CHANGE POSITIONS|eMenuPreBalancing_Enter_Next_Weight|click"},
                 {2, "APPLY FORMER POSITIONS|eMenuPreBalancing_Apply_Weight_Positions_From_Last_Cycle|click"},
                 {5, nextWithWeightCaps},
                 {6, cancelled}});
    QTest::newRow("measurement, error step")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT) << kStateRebalancingMeasurement
        << int(MEASURED) << true << keys({{6, cancelled}});
    // Renaming must not rebuild the key in its default condition: F2 gets the new caption and is
    // still disabled afterwards.
    QTest::newRow("save and exit keeps rebalancing disabled")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT) << kStateIdle << int(MEASURED) << false
        << keys({{1, "REBALANCING|eMenuPreBalancing_Rebalancing|click|disabled"},
                 {3, "SAVE AND BACK|eMenuPreBalancing_Safe_And_Back|click"},
                 {4, "SAVE AND EXIT|eMenuPreBalancing_Safe_And_Exit|click"},
                 {6, cancelled}});
    QTest::newRow("move weight")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1) << kStateIdle << int(NONE) << false
        << keys({{0, turnBack},
                 {1, turnOn},
                 {2, "WEIGHT 2|eMenuPreBalancing_Enter_Next_Weight|click"},
                 {3, "10°|eMenuPreBalancing_Enter_Next_Degrees|click"},
                 {5, nextWithWeightCaps},
                 {6, cancelled}});
    QTest::newRow("select position") << int(PreBalancingButtonSequenceProvider::SEQUENCE_SELECT_POSITION) << kStateIdle
                                     << int(NONE) << false
                                     << keys({{0, turnBack},
                                              {1, turnOn},
                                              {3, "SELECT SCREW|eMenuPreBalancing_Enter_Extras|click"},
                                              {5, nextWithWeightCaps},
                                              {6, cancelled}});
    QTest::newRow("change weight") << int(PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT) << kStateIdle
                                   << int(NONE) << false
                                   << keys({{0, "|eMenuInc|press|plus|repeat"},
                                            {1, "|eMenuDec|press|minus|repeat"},
                                            {3, "BACK|eMenuBack|click"},
                                            {5, nextWithWeightCaps},
                                            {6, cancelled}});
    QTest::newRow("empty") << int(PreBalancingButtonSequenceProvider::SEQUENCE_EMPTY) << kStateIdle << int(NONE)
                           << false
                           << keys({{6, cancelled}});
}

void TestPreBalancingButtonSequences::updateAfterLanguageChange()
{
    QFETCH(int, sequence);
    QFETCH(int, state);
    QFETCH(int, flags);
    QFETCH(bool, errorStep);
    QFETCH(QStringList, expected);

    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(state, flags, Instructor::eSingleAngle, errorStep, sequence);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    keysOfStep->activate(rig.moderator, &bar);
    // The translator works on the context of the text supplier, where the captions come from. It
    // is switched on after activation, so the bar still holds the old captions until update() is
    // called.
    tovren::test::CapitalsTranslator capitals("tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier");
    capitals.switchTo(true);
    // Clicked and pressed connections are counted together before the update. Comparing the sum
    // later shows whether update() only renamed the keys or connected them again.
    const int connections = bar.callsOf(QStringLiteral("setButtonClickedConnection")).size()
        + bar.callsOf(QStringLiteral("setButtonPressedConnection")).size();
    keysOfStep->update();
    // Switched back before the checks, since a failed check leaves the function at once. The bar
    // keeps the captions that update() gave it, so the comparison still sees the capitals.
    capitals.switchTo(false);
    QCOMPARE(keysOf(bar, rig), expected);
    // Captions only: nothing is connected anew.
    QCOMPARE(bar.callsOf(QStringLiteral("setButtonClickedConnection")).size()
                 + bar.callsOf(QStringLiteral("setButtonPressedConnection")).size(),
             connections);
}

void TestPreBalancingButtonSequences::deactivateClearsTheSevenKeys_data()
{
    QTest::addColumn<int>("sequence");
    // Walks the numeric range of keys, both ends included, and relies on the values between them
    // being consecutive. A key outside the range gets no row. The name of the sequence serves as
    // the row name, so a failure tells which step it belongs to.
    for (int key = PreBalancingButtonSequenceProvider::SEQUENCE_SET_WEIGHTS;
         key <= PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT; ++key)
        QTest::newRow(qPrintable(PreBalancingButtonSequenceProvider::sequenceName(key))) << key;
}

void TestPreBalancingButtonSequences::deactivateClearsTheSevenKeys()
{
    QFETCH(int, sequence);
    RecordingButtonBar bar;
    SequenceRig rig;
    // Every conditional key of the family is wanted.
    SequenceRig::set(kStateInitialIdle, RPM | MEASURED | CAN_REBALANCE | FORMER, Instructor::eLeftAngleRightMasses,
                     false, sequence);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    QVERIFY2(keysOfStep, "every workflow key has a registered class");
    keysOfStep->activate(rig.moderator, &bar);
    // Proves that the activation did put keys on the bar. Without it, the check for empty keys
    // after the release would also pass for a sequence that never set one.
    QVERIFY(keysOf(bar, rig) != keys({}));

    emit rig.moderator->sequenceDeactivated();
    // After the release the sequence must no longer know its bar, as the bar may be passed to
    // another sequence or destroyed.
    QVERIFY(keysOfStep->isReleased());
    QVERIFY(!keysOfStep->bar());
    QCOMPARE(keysOf(bar, rig), keys({}));
    for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i)
        QVERIFY(bar.isButtonCleared(i));
    // Three ways to reach a released sequence follow: a status change, an update and an adaptation
    // to the state. None of them may call the bar, so the number of calls has to stay the same.
    const int calls = bar.calls().size();
    Data::setManualBalancingStatus(statusOf(NONE));
    keysOfStep->update();
    keysOfStep->adaptToState();
    QCOMPARE(bar.calls().size(), calls);
}

void TestPreBalancingButtonSequences::withoutModeratorBarOrSuppliers()
{
    // Three bars, so that the checks on one activation do not see calls from another. They precede
    // the rig because the last two sequences are still active at the end of the test.
    RecordingButtonBar bar;
    RecordingButtonBar moveBar;
    RecordingButtonBar saveBar;
    SequenceRig rig;
    SequenceRig::set(kStateRebalancingMeasurement, RPM | MEASURED, Instructor::eDoubleAngle, false,
                     PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT);
    PreBalancingButtonSequence* measurement = rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_MEASUREMENT);
    // Collects entries of this logger from warning level up. The entries add up over the whole
    // test, so the expected size is 1 after the first misuse and 2 after the second.
    tovren::test::LogCapture asserts(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());

    // Without a moderator the keys are only cleared, and no status change reaches the bar.
    measurement->activate(nullptr, &bar);
    QCOMPARE(asserts.entries().size(), 1);
    // No key is connected, since the moderator would be the receiver. The exact number of
    // clearButton calls shows that each key position is cleared once.
    QCOMPARE(bar.callsOf(QStringLiteral("setButtonClickedConnection")).size(), 0);
    QCOMPARE(bar.callsOf(QStringLiteral("clearButton")).size(), PreBalancingButtonSequence::SequenceButtonCount);
    const int calls = bar.calls().size();
    Data::setManualBalancingStatus(statusOf(RPM));
    QCOMPARE(bar.calls().size(), calls);
    // The sequence was activated without a moderator, so there is no deactivation signal to
    // release it by. It is released directly before it is used again.
    measurement->deactivate();

    // Without a bar the sequence stays released.
    measurement->activate(rig.moderator, nullptr);
    QVERIFY(measurement->isReleased());
    QCOMPARE(asserts.entries().size(), 2);

    // Without suppliers the captions are empty and only the unconditional keys are there; the
    // status cannot be followed.
    PreBalancingButtonSequence* moveWeight =
        rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1);
    PreBalancingButtonSequence* saveAndExit = rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT);
    // Deleting a child object also removes it from its parent, so later lookups under the
    // moderator no longer find the suppliers. Both must be gone before the two activations that
    // follow.
    delete rig.moderator->findChild<supplier::PreBalancingDataSupplier*>();
    delete rig.moderator->findChild<supplier::PreBalancingTextSupplier*>();
    moveWeight->activate(rig.moderator, &moveBar);
    // Actions, connections and pictures are still there, because they do not come from the
    // suppliers; the captions are empty. The turning keys show their plain pictures, as no
    // counting direction can be read.
    QCOMPARE(keysOf(moveBar, rig),
             keys({{0, turnBack},
                   {1, turnOn},
                   {2, "|eMenuPreBalancing_Enter_Next_Weight|click"},
                   {3, "|eMenuPreBalancing_Enter_Next_Degrees|click"},
                   {5, "|eMenuPreBalancing_Next_With_Weight|click"},
                   {6, "|eMenuCancel|click"}}));
    // All keys of this step except cancel depend on the status, so cancel is the only one left
    // when the status is not available.
    saveAndExit->activate(rig.moderator, &saveBar);
    QCOMPARE(keysOf(saveBar, rig), keys({{6, "|eMenuCancel|click"}}));
}

void TestPreBalancingButtonSequences::moveWeightWithoutAttributes()
{
    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE);
    PreBalancingButtonSequence* moveWeight =
        rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2);
    // The attributes tell the sequence which weight and which step width it stands for. They are
    // removed before activation, which is when the captions are chosen.
    moveWeight->clearIdentificationAttributes();
    // Started only just before the activation, so the two entries counted below come from this one
    // call.
    tovren::test::LogCapture asserts(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    moveWeight->activate(rig.moderator, &bar);
    // One warning for each missing attribute; the keys switch to the first weight and the fine step.
    QCOMPARE(asserts.entries().size(), 2);
    // Index 2 is F3 and index 3 is F4. Missing attributes give the same captions as this sequence
    // shows with its attributes in place, so the step can still be used after the warnings.
    QCOMPARE(keyText(bar, 2, rig), QStringLiteral("weight 1|eMenuPreBalancing_Enter_Next_Weight|click"));
    QCOMPARE(keyText(bar, 3, rig), QStringLiteral("1°|eMenuPreBalancing_Enter_Next_Degrees|click"));
}

void TestPreBalancingButtonSequences::turningIconsFollowTheCountingFlag_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("plane1Flag");
    QTest::addColumn<int>("plane2Flag");
    QTest::addColumn<QStringList>("turningKeys");

    const QStringList plain{turnBack, turnOn};
    // Only the pictures change places. F1 still sends eMenuDec and F2 eMenuInc, so swapping the
    // actions as well would turn the weight the wrong way and fail here.
    const QStringList swapped{"|eMenuDec|press|cw|repeat", "|eMenuInc|press|ccw|repeat"};
    for (int sequence : {int(PreBalancingButtonSequenceProvider::SEQUENCE_SELECT_POSITION),
                         int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1)}) {
        const QByteArray name = PreBalancingButtonSequenceProvider::sequenceName(sequence).toLatin1();
        // Only the flag of the active plane counts. The first two rows set just that flag and
        // expect swapped pictures; the third sets just the flag of the other plane and expects the
        // plain ones. With both planes active the pictures stay plain although both flags are set.
        QTest::newRow((name + ", plane 1 counts back").constData())
            << sequence << int(Data::PLANE_1) << 1 << 0 << swapped;
        QTest::newRow((name + ", plane 2 counts back").constData())
            << sequence << int(Data::PLANE_2) << 0 << 1 << swapped;
        QTest::newRow((name + ", plane 1 counts on").constData()) << sequence << int(Data::PLANE_1) << 0 << 1 << plain;
        QTest::newRow((name + ", both planes").constData()) << sequence << int(Data::PLANE_BOTH) << 1 << 1 << plain;
    }
}

void TestPreBalancingButtonSequences::turningIconsFollowTheCountingFlag()
{
    QFETCH(int, sequence);
    QFETCH(int, plane);
    QFETCH(int, plane1Flag);
    QFETCH(int, plane2Flag);
    QFETCH(QStringList, turningKeys);

    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eDoubleAngle, false, sequence);
    // The first argument picks the plane: false goes with the flag of plane 1, true with that of
    // plane 2. Both are set in each row, so no value is left over from an earlier one.
    tovren::test::PreBalancingFixture::setAngleWeightPlane(false, plane1Flag);
    tovren::test::PreBalancingFixture::setAngleWeightPlane(true, plane2Flag);
    Data::setActivePlane(plane);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    keysOfStep->activate(rig.moderator, &bar);
    // The adaptation runs on top of the activation, so the pictures must still be right after a
    // second pass over the state and must not be swapped back.
    keysOfStep->adaptToState();
    QCOMPARE(keysOf(bar, rig).mid(0, 2), turningKeys);
}

void TestPreBalancingButtonSequences::keyPicturesAreReadOnce_data()
{
    using P = PreBalancingButtonSequenceProvider;
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("plane1Flag");
    // The number of keys that carry a picture. It is the same when counting back, because the two
    // pictures change places and none is added.
    QTest::addColumn<int>("pictures");
    QTest::newRow("select position") << int(P::SEQUENCE_SELECT_POSITION) << 0 << 2;
    QTest::newRow("select position, counting back") << int(P::SEQUENCE_SELECT_POSITION) << 1 << 2;
    QTest::newRow("change weight") << int(P::SEQUENCE_CHANGE_WEIGHT) << 0 << 2;
    QTest::newRow("configuration tree") << int(P::SEQUENCE_CONFIGURATION_TREE) << 0 << 4;
    QTest::newRow("numeral editor") << int(P::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL) << 0 << 4;
}

// A step set up again hands the bar the very icons it had before, not new ones read from the files:
// the bar takes the same icon for an unchanged key, and each new one would leave another copy of
// its pixmaps in Qt's pixmap cache, with every step of every cycle.
void TestPreBalancingButtonSequences::keyPicturesAreReadOnce()
{
    QFETCH(int, sequence);
    QFETCH(int, plane1Flag);
    QFETCH(int, pictures);

    // Two bars, because the second activation has to be judged by the icons it hands over itself,
    // not by any that stayed on the first bar.
    RecordingButtonBar first;
    RecordingButtonBar again;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eDoubleAngle, false, sequence);
    tovren::test::PreBalancingFixture::setAngleWeightPlane(false, plane1Flag);
    Data::setActivePlane(Data::PLANE_1);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    // The cache key identifies the icon object and not its pixels: copies of one icon share it,
    // while an icon loaded again from the same file gets a new one. The pixel comparison in
    // iconName could not tell these two cases apart. Keys without a picture are skipped, so the
    // size of the list is the number of pictures.
    const auto iconsOf = [](const RecordingButtonBar& bar) {
        QList<qint64> keys;
        for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i) {
            if (!bar.button(i).icon.isNull())
                keys << bar.button(i).icon.cacheKey();
        }
        return keys;
    };
    keysOfStep->activate(rig.moderator, &first);
    keysOfStep->adaptToState();
    const QList<qint64> before = iconsOf(first);
    emit rig.moderator->sequenceDeactivated();
    keysOfStep->activate(rig.moderator, &again);
    keysOfStep->adaptToState();
    // Checked before the lists are compared, since two empty lists would be equal and prove
    // nothing.
    QCOMPARE(before.size(), pictures);
    QCOMPARE(iconsOf(again), before);
}

void TestPreBalancingButtonSequences::heldTurningKeyOnTheMenuBar_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    // Key 0 is F1 and key 1 is F2. The rows for changing a weight expect the actions the other way
    // round, in line with the order of plus and minus in that step.
    QTest::newRow("select position F1") << int(PreBalancingButtonSequenceProvider::SEQUENCE_SELECT_POSITION) << 0
                                        << "eMenuDec";
    QTest::newRow("select position F2") << int(PreBalancingButtonSequenceProvider::SEQUENCE_SELECT_POSITION) << 1
                                        << "eMenuInc";
    QTest::newRow("change weight F1") << int(PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT) << 0
                                      << "eMenuInc";
    QTest::newRow("change weight F2") << int(PreBalancingButtonSequenceProvider::SEQUENCE_CHANGE_WEIGHT) << 1
                                      << "eMenuDec";
    QTest::newRow("move weight F1") << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1) << 0
                                    << "eMenuDec";
    QTest::newRow("move weight F2") << int(PreBalancingButtonSequenceProvider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1) << 1
                                    << "eMenuInc";
    QTest::newRow("configuration tree F1") << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE)
                                           << 0 << "eMenuDown";
    QTest::newRow("enumeration editor F2")
        << int(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL) << 1 << "eMenuUp";
}

void TestPreBalancingButtonSequences::heldTurningKeyOnTheMenuBar()
{
    QFETCH(int, sequence);
    QFETCH(int, key);
    QFETCH(QString, action);

    menu::MenuBar bar(nullptr, true);
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eDoubleAngle, false, sequence);
    PressLog log;
    // Puts the log at the end of the way a press takes: from the bar to the dispatcher and from
    // there to the receiver of the step.
    rig.dispatcher->setBaseDispatchee(&log);
    bar.show();
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    keysOfStep->activate(rig.moderator, &bar);
    QSignalSpy clicks(rig.moderator, &PreBalancingModerator::menuButtonClicked);
    // The bar gives only const access to the timer, while the probe has to fire it. Schedules can
    // then be read and timeouts set off by hand, without waiting for real time to pass.
    auto* repeat = const_cast<core::PushButtonRepeatTimer*>(&bar.button(key)->repeatTimer());

    // The Qt codes of the function keys are consecutive, so key 1 gives F2. The first "down" is
    // expected at once, before any repetition.
    bar.pressFunctionKey(Qt::Key_F1 + key, false);
    QCOMPARE(log.presses, QStringList{"down " + action});
    // Held: the first repetition after the delay, then one per interval.
    QCOMPARE(tovren::test::TimerProbe::schedule(repeat), QStringLiteral("repeating 300 ms"));
    // Firing ends the delay of 300 ms and changes the schedule to the shorter interval of 100 ms.
    // One press and two timeouts make three "down" entries.
    QVERIFY(tovren::test::TimerProbe::fire(repeat));
    QCOMPARE(tovren::test::TimerProbe::schedule(repeat), QStringLiteral("repeating 100 ms"));
    QVERIFY(tovren::test::TimerProbe::fire(repeat));
    QCOMPARE(log.presses, (QStringList{"down " + action, "down " + action, "down " + action}));

    bar.releaseFunctionKey(Qt::Key_F1 + key, false);
    // Delivers what the release has posted before the results are read. The log then holds three
    // "down" entries and one "up", four in all, and the timer has stopped.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(tovren::test::TimerProbe::schedule(repeat), QStringLiteral("stopped"));
    QCOMPARE(log.presses.size(), 4);
    QCOMPARE(log.presses.last(), "up " + action);
    // A key on the press slot must not count as a click too, or one push would set off the action
    // in two ways.
    QCOMPARE(clicks.size(), 0);
}

void TestPreBalancingButtonSequences::clickedKeyOnTheMenuBar()
{
    menu::MenuBar bar(nullptr, true);
    SequenceRig rig;
    SequenceRig::set(kStateIdle, MEASURED | CAN_REBALANCE, Instructor::eDoubleAngle, false,
                     PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT);
    PressLog log;
    rig.dispatcher->setBaseDispatchee(&log);
    bar.show();
    rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_SAVE_AND_EXIT)->activate(rig.moderator, &bar);
    QSignalSpy clicks(rig.moderator, &PreBalancingModerator::menuButtonClicked);

    // The positions of F2, F4, F5 and F7, which are the keys this step has in use when rebalancing
    // is possible. The order of the loop is also the order of the expected clicks.
    for (int key : {1, 3, 4, 6}) {
        bar.pressFunctionKey(Qt::Key_F1 + key, false);
        bar.releaseFunctionKey(Qt::Key_F1 + key, false);
    }
    // The clicks are read only after posted events have been delivered, as they need not have
    // arrived when the key is released.
    QCoreApplication::sendPostedEvents();
    QStringList clicked;
    for (const QList<QVariant>& click : qAsConst(clicks))
        clicked << CMenuActions::menuActionKey(click.at(0).value<CMenuActions::MenuAction>());
    QCOMPARE(clicked, (QStringList{"eMenuPreBalancing_Rebalancing", "eMenuPreBalancing_Safe_And_Back",
                                   "eMenuPreBalancing_Safe_And_Exit", "eMenuCancel"}));
    // The counterpart to the held key: clicked keys go to the moderator alone and leave no trace
    // in the log of the dispatcher's receiver.
    QCOMPARE(log.presses, QStringList());
    QCOMPARE(bar.button(6)->longText(), QStringLiteral("cancel"));

    // A status change rebuilds the keys on the bar itself; released, they are all gone.
    Data::setManualBalancingStatus(statusOf(MEASURED | CAN_REBALANCE | OUT_OF_LOCK));
    QVERIFY(bar.isButtonCleared(1));
    QVERIFY(!bar.isButtonCleared(6));
    emit rig.moderator->sequenceDeactivated();
    for (int i = 0; i < PreBalancingButtonSequence::SequenceButtonCount; ++i)
        QVERIFY(bar.isButtonCleared(i));
}

void TestPreBalancingButtonSequences::configurationKeys_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<bool>("cycleResults");
    QTest::addColumn<QStringList>("expected");
    using P = PreBalancingButtonSequenceProvider;
    // The tree, the table and the numeral editor share one set of keys, so the three are compared
    // with the same list. Cycle results add F7 and change nothing else.
    const QStringList tree = keys({{0, down}, {1, up}, {2, minus}, {3, plus}, {4, nextTab}, {5, setup}});
    QStringList treeWithResults = tree;
    treeWithResults[6] = QString::fromLatin1(rebalancing);
    QTest::newRow("tree") << int(P::SEQUENCE_CONFIGURATION_TREE) << false << tree;
    QTest::newRow("tree, cycle results") << int(P::SEQUENCE_CONFIGURATION_TREE) << true << treeWithResults;
    QTest::newRow("table") << int(P::SEQUENCE_CONFIGURATION_TABLE) << false << tree;
    QTest::newRow("table, cycle results") << int(P::SEQUENCE_CONFIGURATION_TABLE) << true << treeWithResults;
    QTest::newRow("numeral editor") << int(P::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL) << false << tree;
    QTest::newRow("numeral editor, cycle results")
        << int(P::SEQUENCE_CONFIGURATION_EDITOR_NUMERAL) << true << treeWithResults;
    // The literal editor leaves F3 and F4 free, as it has no minus and plus keys. Results are
    // present in this row, so F7 is expected.
    QTest::newRow("literal editor") << int(P::SEQUENCE_CONFIGURATION_EDITOR_LITERAL) << true
                                    << keys({{0, down}, {1, up}, {4, nextTab}, {5, setup}, {6, rebalancing}});
    // F3 and F4 keep the decrease and increase actions but have other pictures and no repeat type:
    // holding them must not step on through the values.
    QTest::newRow("enumeral editor") << int(P::SEQUENCE_CONFIGURATION_EDITOR_ENUMERAL) << false
                                     << keys({{0, down},
                                              {1, up},
                                              {2, "|eMenuDec|press|minusplus"},
                                              {3, "|eMenuInc|press|poplist"},
                                              {4, nextTab},
                                              {5, setup}});
    // The list's keys only, whatever the results.
    QTest::newRow("pop-up list") << int(P::SEQUENCE_CONFIGURATION_POPUP_SELECTAL) << true
                                 << keys({{0, down}, {1, up}, {2, "cancel|eMenuCancel|press"}, {3, "ok|eMenuOK|press"}});
}

void TestPreBalancingButtonSequences::configurationKeys()
{
    QFETCH(int, sequence);
    QFETCH(bool, cycleResults);
    QFETCH(QStringList, expected);

    RecordingButtonBar bar;
    menu::MenuBar menuBar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eSingleAngle, false, sequence);
    // Called after the state is set, because SequenceRig::set leaves the results alone and those
    // of an earlier row would otherwise still be there. Both values are written explicitly for the
    // same reason.
    setCycleResults(cycleResults);
    PreBalancingButtonSequence* keysOfStep = rig.sequence(sequence);
    QVERIFY2(keysOfStep, "every configuration key has a registered class");
    compareOnBothBars(rig, keysOfStep, bar, menuBar, expected);
}

void TestPreBalancingButtonSequences::rebalancingKeyFollowsCycleResults()
{
    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eSingleAngle, false,
                     PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    setCycleResults(false);
    PreBalancingButtonSequence* tree = rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    tree->activate(rig.moderator, &bar);
    QCOMPARE(keyText(bar, 6, rig), QString());
    // Counts the press connections, which belong to the keys with pictures. F7 is connected by
    // click, so placing it does not change this number, whereas building the whole set of keys
    // again would.
    const int activations = bar.callsOf(QStringLiteral("setButtonPressedConnection")).size();

    // The results arrive without a new activation, and go again.
    setCycleResults(true);
    QCOMPARE(keyText(bar, 6, rig), QString::fromLatin1(rebalancing));
    QCOMPARE(keyText(bar, 0, rig), QString::fromLatin1(down));
    setCycleResults(false);
    QCOMPARE(keyText(bar, 6, rig), QString());
    // A status change places the key anew from the results it finds.
    setCycleResults(true);
    // Empties F7 behind the back of the sequence. The status change below has nothing to do with
    // the results, so the key can come back only if the sequence looks at them again.
    bar.clearButton(6, true);
    Data::setManualBalancingStatus(statusOf(RPM));
    QCOMPARE(keyText(bar, 6, rig), QString::fromLatin1(rebalancing));
    // The number is unchanged after several appearances of F7 and one status change, so the other
    // keys were never connected again.
    QCOMPARE(bar.callsOf(QStringLiteral("setButtonPressedConnection")).size(), activations);

    emit rig.moderator->sequenceDeactivated();
    const int calls = bar.calls().size();
    // Both sources the sequence follows, results and status, change after the release; neither may
    // lead to a call on the bar.
    setCycleResults(false);
    Data::setManualBalancingStatus(statusOf(NONE));
    QCOMPARE(bar.calls().size(), calls);
}

void TestPreBalancingButtonSequences::configurationUpdateRenamesKeysInUse()
{
    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eSingleAngle, false,
                     PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    setCycleResults(false);
    PreBalancingButtonSequence* tree = rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    tree->activate(rig.moderator, &bar);
    tovren::test::CapitalsTranslator capitals("tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier");
    capitals.switchTo(true);
    tree->update();
    QCOMPARE(keysOf(bar, rig), keys({{0, down},
                                     {1, up},
                                     {2, minus},
                                     {3, plus},
                                     {4, "NEXT TAB|eMenuPreBalancing_NextTab|click"},
                                     {5, "SETUP|eMenuPreBalancing_Enter_PreBalancing|click"}}));
    // Renaming must not bring in a key that is not in use: without results F7 stays empty after
    // the update.
    QVERIFY(bar.isButtonCleared(6));

    // In use, F7 is renamed too.
    setCycleResults(true);
    // F7 is placed while the capitals are still in force. The plain caption expected below can
    // therefore come only from the update that follows the switch back, not from the placing.
    capitals.switchTo(false);
    tree->update();
    QCOMPARE(keyText(bar, 6, rig), QString::fromLatin1(rebalancing));

    // The list's keys are the captioned ones.
    emit rig.moderator->sequenceDeactivated();
    PreBalancingButtonSequence* popup =
        rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL);
    popup->activate(rig.moderator, &bar);
    capitals.switchTo(true);
    popup->update();
    capitals.switchTo(false);
    QCOMPARE(keyText(bar, 2, rig), QStringLiteral("CANCEL|eMenuCancel|press"));
    QCOMPARE(keyText(bar, 3, rig), QStringLiteral("OK|eMenuOK|press"));
    // The next-tab key of the other configuration steps must not appear on F5 when the list is
    // renamed.
    QCOMPARE(keyText(bar, 4, rig), QString());
}

void TestPreBalancingButtonSequences::popupDisablesTheExitKey()
{
    RecordingButtonBar bar;
    SequenceRig rig;
    SequenceRig::set(kStateIdle, NONE, Instructor::eSingleAngle, false,
                     PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_TREE);
    PreBalancingButtonSequence* popup =
        rig.sequence(PreBalancingButtonSequenceProvider::SEQUENCE_CONFIGURATION_POPUP_SELECTAL);
    // Index 7 is F8, which lies outside the seven keys of a sequence and is therefore not covered
    // by keysOf. It has to be enabled at the start, or the check after activation would prove
    // nothing.
    QVERIFY(!bar.isButtonDisabled(7));
    popup->activate(rig.moderator, &bar);
    QVERIFY(bar.isButtonDisabled(7));
    emit rig.moderator->sequenceDeactivated();
    QVERIFY(popup->isReleased());
    // The release has to undo what the activation did to F8, since clearing the seven keys does
    // not reach it.
    QVERIFY(!bar.isButtonDisabled(7));
    // A released list leaves F8 alone.
    bar.setButtonDisabled(7, 1);
    // Deactivating a second time must do nothing. If the list enabled F8 again here, it would
    // override someone else who had disabled the key in the meantime.
    popup->deactivate();
    QVERIFY(bar.isButtonDisabled(7));
}

// Supplies the main function that creates the application object and runs the test slots. The
// generated moc code included below it holds the meta-objects of the classes declared with
// Q_OBJECT in this source, so it has to come after their definitions.
QTEST_MAIN(TestPreBalancingButtonSequences)
#include "tst_PreBalancingButtonSequences.moc"
