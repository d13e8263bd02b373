/*
 * Drives a menu-button dispatcher with logging receivers on its base, editor and popup levels, and
 * checks what it reports and who it reaches. Table rows are replayed as steps or levels on a fresh
 * dispatcher; its change signal fills one list, while presses and disabled queries fill the log
 * that the receivers share. Comparing whole lists also catches extra, missing or misordered calls.
 * The remaining tests cover the button properties, a real function-key button connected through
 * the slot text, and the single-instance pointer, which needs the dispatchers of earlier tests to
 * be gone.
 */
#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "tests/support/LogCapture.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using tovren::Quorvel::controls::FunctionKeyPushButton;
using tovren::Quorvel::general::GeneralMenuButtonDispatchReceiverInterface;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher;
using tovren::Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;
using tovren::test::LogCapture;

using MenuAction = CMenuActions::MenuAction;

namespace {

// Logger on which oneInstance() counts the entry written when a second dispatcher is created
// beside a living one.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// How a receiver answers the disabled query.
enum class Answer { Unhandled, Enabled, Disabled };

// A receiver that writes what reaches it into a shared log: "<name> press <down> <action>" and
// "<name> asked <action>".
class Receiver : public QObject, public GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    // The log is borrowed, not owned, so it has to outlive the receiver. The name becomes the
    // object name, which both the log lines and nameOf() read.
    Receiver(const QString& name, QStringList* log, bool refuses = false)
        : m_log(log)
        , m_refuses(refuses)
    {
        setObjectName(name);
    }

    // Set by a test before it sends a query; the default leaves the query to the next level.
    Answer answer = Answer::Unhandled;

    // A refusing receiver returns before the first connect, so no connection is left behind.
    // Otherwise both signals of the sender are connected, the press one first.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override
    {
        if (m_refuses)
            return false;
        // Text-based connects compare argument types by their spelling, so MenuAction carries its
        // full namespace here and in the slot declarations. The query passes bool references,
        // which works because sender and receiver live in one thread and the slot runs inside the
        // emit.
        return connect(sender, pressedSignal, this, SLOT(onPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)))
            && connect(sender, disabledSignal, this,
                       SLOT(onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&)));
    }
    bool disconnectMenuButtonDispatch(QObject* sender) override
    {
        // The null signal and null slot drop all connections from this sender to this receiver,
        // press and query alike. The result is false if there were none.
        const bool pressed = disconnect(sender, nullptr, this, nullptr);
        return pressed;
    }
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_LINE_EDIT; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

public slots:
    // The bool and the enum are both formatted as numbers, so a press by "base" reads "base press
    // 1 <number>" and its release "base press 0 <number>".
    void onPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action)
    {
        *m_log << QStringLiteral("%1 press %2 %3").arg(objectName()).arg(down).arg(action);
    }
    void onAsked(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled)
    {
        *m_log << QStringLiteral("%1 asked %2").arg(objectName()).arg(action);
        // An unhandled query is logged but leaves both references untouched, so the caller can
        // tell it from an answer. Enabled gives handled = true, disabled = false; Disabled sets
        // both to true.
        if (answer == Answer::Unhandled)
            return;
        handled = true;
        disabled = answer == Answer::Disabled;
    }

private:
    QStringList* m_log;
    bool m_refuses;
};

// What happens to the dispatcher in one step of a row.
enum class Op { SetBase, SetEditor, SetPopup, Destroy };
// The receivers of a row by index: 0 null, 1 "base", 2 "editor", 3 "popup", 4 "refusing".
struct Step
{
    Op op;
    // Index into Receivers::all. With a setter 0 passes null, which clears that level; with
    // Destroy it picks the receiver to delete.
    int receiver;
};
using Steps = QList<Step>;

// The receivers of one row with their log.
struct Receivers
{
    // The receivers keep the address of this member, so a Receivers object must stay where it was
    // built. Declared first, the log is also destroyed after them.
    QStringList log;
    std::unique_ptr<Receiver> all[5] = {nullptr,
                                        std::make_unique<Receiver>(QStringLiteral("base"), &log),
                                        std::make_unique<Receiver>(QStringLiteral("editor"), &log),
                                        std::make_unique<Receiver>(QStringLiteral("popup"), &log),
                                        std::make_unique<Receiver>(QStringLiteral("refusing"), &log, true)};

    // Gives null for index 0 and for a receiver that a Destroy step has already deleted.
    Receiver* at(int index) const { return all[index].get(); }
};

// Dereferences the receiver while the change signal is being delivered, so a reported receiver has
// to be alive at that moment.
QString nameOf(GeneralMenuButtonDispatchReceiverInterface* receiver)
{
    return receiver ? receiver->dispatchReceiver()->objectName() : QStringLiteral("none");
}

// A sender of the published press slot's signature.
class KeySender : public QObject
{
    Q_OBJECT

signals:
    void keyPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
};

} // namespace

// The metatypes let these types be used as test data columns. The macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Answer)

// The pre-balancing menu-button dispatcher: which receiver is in front, what it reports on every
// change, where presses and disabled queries go, receivers that die or refuse, and the properties and
// the slot text the function-key buttons use.
class TestPreBalancingMenuButtonDispatcher : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a _data slot with the test of the same name and runs the test once per row, so
    // the two names must change together.
    void receiverInFront_data();
    void receiverInFront();
    void queriesFallThrough_data();
    void queriesFallThrough();
    void propertiesOfTheButtons();
    void functionKeyReachesTheDispatcher();
    void oneInstance();
};

// A row replays its steps in order on a new dispatcher. Example: {B, 1}, {E, 2}, {E, 0} sets the
// base, puts an editor in front and clears it, so the reports are base, editor, base and the press
// goes to the base.
void TestPreBalancingMenuButtonDispatcher::receiverInFront_data()
{
    QTest::addColumn<Steps>("steps");
    // Every dispatcheeChanged by the name of the receiver it reports ("none" for null), and who a
    // press reaches afterwards ("" nobody).
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("pressed");

    const Op B = Op::SetBase;
    const Op E = Op::SetEditor;
    const Op P = Op::SetPopup;
    const Op D = Op::Destroy;
    // A null base is reported each time, even when nothing changes; a null editor or popup on an
    // empty level is silent.
    QTest::newRow("base null twice reports null twice") << Steps{{B, 0}, {B, 0}} << QStringList{"none", "none"} << "";
    QTest::newRow("editor null without one reports nothing") << Steps{{E, 0}} << QStringList() << "";
    QTest::newRow("popup null without one reports nothing") << Steps{{P, 0}} << QStringList() << "";
    QTest::newRow("base") << Steps{{B, 1}} << QStringList{"base"} << "base";
    QTest::newRow("the same base again") << Steps{{B, 1}, {B, 1}} << QStringList{"base"} << "base";
    QTest::newRow("editor before base") << Steps{{B, 1}, {E, 2}} << QStringList{"base", "editor"} << "editor";
    // An editor is kept without a base but is not in front, so there is no report and no press. In
    // the next row the later base brings it forward, and the single report names the editor, not
    // the base.
    QTest::newRow("editor without base: none in front") << Steps{{E, 2}} << QStringList() << "";
    QTest::newRow("base under a waiting editor") << Steps{{E, 2}, {B, 1}} << QStringList{"editor"} << "editor";
    QTest::newRow("popup before editor") << Steps{{B, 1}, {E, 2}, {P, 3}} << QStringList{"base", "editor", "popup"}
                                         << "popup";
    QTest::newRow("popup without base gets no press") << Steps{{P, 3}} << QStringList() << "";
    QTest::newRow("editor cleared") << Steps{{B, 1}, {E, 2}, {E, 0}} << QStringList{"base", "editor", "base"}
                                    << "base";
    // Clearing the editor behind a popup adds no report, unlike destroying it there, which reports
    // the popup a second time.
    QTest::newRow("editor cleared behind the popup")
        << Steps{{B, 1}, {E, 2}, {P, 3}, {E, 0}} << QStringList{"base", "editor", "popup"} << "popup";
    QTest::newRow("popup cleared: the editor again")
        << Steps{{B, 1}, {E, 2}, {P, 3}, {P, 0}} << QStringList{"base", "editor", "popup", "editor"} << "editor";
    // Without a base nobody is in front, even though the editor was never cleared. Destroying the
    // base gives the same result.
    QTest::newRow("base cleared under an editor") << Steps{{B, 1}, {E, 2}, {B, 0}}
                                                  << QStringList{"base", "editor", "none"} << "";
    QTest::newRow("editor destroyed: the base") << Steps{{B, 1}, {E, 2}, {D, 2}}
                                                << QStringList{"base", "editor", "base"} << "base";
    QTest::newRow("popup destroyed: the editor")
        << Steps{{B, 1}, {E, 2}, {P, 3}, {D, 3}} << QStringList{"base", "editor", "popup", "editor"} << "editor";
    QTest::newRow("popup destroyed without editor: the base")
        << Steps{{B, 1}, {P, 3}, {D, 3}} << QStringList{"base", "popup", "base"} << "base";
    QTest::newRow("editor destroyed behind the popup")
        << Steps{{B, 1}, {E, 2}, {P, 3}, {D, 2}} << QStringList{"base", "editor", "popup", "popup"} << "popup";
    QTest::newRow("base destroyed: none") << Steps{{B, 1}, {E, 2}, {D, 1}} << QStringList{"base", "editor", "none"}
                                          << "";
    // Setting this editor reported nothing, yet its destruction reports null once.
    QTest::newRow("editor destroyed without base: none") << Steps{{E, 2}, {D, 2}} << QStringList{"none"} << "";
    // A refused base does not bring the previous one back: the level ends up empty and null is
    // reported.
    QTest::newRow("base refusing: none, not kept") << Steps{{B, 1}, {B, 4}} << QStringList{"base", "none"} << "";
    QTest::newRow("editor refusing: not kept") << Steps{{B, 1}, {E, 4}} << QStringList{"base"} << "base";
    // The old editor is gone although the new one refused, so the base comes to the front. With no
    // editor before, as in the row above, a refusal reports nothing.
    QTest::newRow("editor refusing in place of an editor")
        << Steps{{B, 1}, {E, 2}, {E, 4}} << QStringList{"base", "editor", "base"} << "base";
    QTest::newRow("popup refusing: not kept") << Steps{{B, 1}, {E, 2}, {P, 4}} << QStringList{"base", "editor"}
                                              << "editor";
    // Setting the same editor again must not connect it twice, or the press would show up twice in
    // the log.
    QTest::newRow("the same receiver as editor again")
        << Steps{{B, 1}, {E, 2}, {E, 2}} << QStringList{"base", "editor"} << "editor";
}

void TestPreBalancingMenuButtonDispatcher::receiverInFront()
{
    QFETCH(Steps, steps);
    QFETCH(QStringList, changes);
    QFETCH(QString, pressed);

    // Declared before the dispatcher, so receivers still alive at the end outlast it.
    Receivers r;
    PreBalancingMenuButtonDispatcher dispatcher;
    QStringList reported;
    connect(&dispatcher, &PreBalancingMenuButtonDispatcher::dispatcheeChanged, this,
            [&reported](GeneralMenuButtonDispatchReceiverInterface* receiver) { reported << nameOf(receiver); });
    for (const Step& step : steps) {
        switch (step.op) {
        case Op::SetBase: dispatcher.setBaseDispatchee(r.at(step.receiver)); break;
        case Op::SetEditor: dispatcher.setEditorDispatchee(r.at(step.receiver)); break;
        case Op::SetPopup: dispatcher.setPopupDispatchee(r.at(step.receiver)); break;
        // Deletes the receiver without calling a setter, so the dispatcher has to notice the
        // destruction by itself.
        case Op::Destroy: r.all[step.receiver].reset(); break;
        }
    }
    QCOMPARE(reported, changes);
    // Changing receivers must not send a press or a query by itself; the log is still empty here.
    QCOMPARE(r.log, QStringList());

    // Only the receiver in front acts on a press, and a release goes the same way.
    dispatcher.menuButtonPress(true, CMenuActions::eMenuUp);
    dispatcher.menuButtonPress(false, CMenuActions::eMenuUp);
    const QStringList expected =
        pressed.isEmpty() ? QStringList()
                          : QStringList{QStringLiteral("%1 press 1 %2").arg(pressed).arg(CMenuActions::eMenuUp),
                                        QStringLiteral("%1 press 0 %2").arg(pressed).arg(CMenuActions::eMenuUp)};
    // The exact comparison also shows that receivers behind the front one got nothing: with base,
    // editor and popup set, the log holds two popup lines.
    QCOMPARE(r.log, expected);
}

// Queries go popup, editor, base and stop at the first receiver that handles them. The asked
// column lists the receivers in that order.
void TestPreBalancingMenuButtonDispatcher::queriesFallThrough_data()
{
    // Which levels hold a receiver and how each answers; then who was asked and the answer.
    QTest::addColumn<bool>("withBase");
    QTest::addColumn<Answer>("base");
    QTest::addColumn<bool>("withEditor");
    QTest::addColumn<Answer>("editor");
    QTest::addColumn<bool>("withPopup");
    QTest::addColumn<Answer>("popup");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("disabled");

    const Answer U = Answer::Unhandled;
    const Answer En = Answer::Enabled;
    const Answer Di = Answer::Disabled;
    QTest::newRow("nobody") << false << U << false << U << false << U << QStringList() << false << false;
    QTest::newRow("the base answers") << true << Di << false << U << false << U << QStringList{"base"} << true << true;
    // All three would answer, but the popup does so first and the other two are not asked.
    QTest::newRow("the popup answers first") << true << En << true << En << true << Di << QStringList{"popup"} << true
                                             << true;
    QTest::newRow("the editor after an open popup")
        << true << En << true << Di << true << U << QStringList{"popup", "editor"} << true << true;
    // Handled but not disabled: the base's Enabled answer counts as an answer, unlike the "nobody
    // answers" row, where both values are false.
    QTest::newRow("the base after the editor") << true << En << true << U << false << U
                                               << QStringList{"editor", "base"} << true << false;
    QTest::newRow("down to the base") << true << Di << true << U << true << U
                                      << QStringList{"popup", "editor", "base"} << true << true;
    QTest::newRow("nobody answers") << true << U << true << U << true << U << QStringList{"popup", "editor", "base"}
                                    << false << false;
    // Unlike a press, which needs a base, a query reaches an editor that stands alone.
    QTest::newRow("an editor without base is asked") << false << U << true << Di << false << U
                                                     << QStringList{"editor"} << true << true;
}

void TestPreBalancingMenuButtonDispatcher::queriesFallThrough()
{
    QFETCH(bool, withBase);
    QFETCH(Answer, base);
    QFETCH(bool, withEditor);
    QFETCH(Answer, editor);
    QFETCH(bool, withPopup);
    QFETCH(Answer, popup);
    QFETCH(QStringList, asked);
    QFETCH(bool, handled);
    QFETCH(bool, disabled);

    Receivers r;
    // Answers are set on all three receivers, but one that is not handed to the dispatcher below
    // has no influence.
    r.at(1)->answer = base;
    r.at(2)->answer = editor;
    r.at(3)->answer = popup;
    PreBalancingMenuButtonDispatcher dispatcher;
    if (withBase)
        dispatcher.setBaseDispatchee(r.at(1));
    if (withEditor)
        dispatcher.setEditorDispatchee(r.at(2));
    if (withPopup)
        dispatcher.setPopupDispatchee(r.at(3));

    // Starts as false, the value the rows without an answer expect to find afterwards.
    bool isDisabled = false;
    QCOMPARE(dispatcher.isMenuActionDisabled(CMenuActions::eMenuOK, isDisabled), handled);
    QCOMPARE(isDisabled, disabled);
    QStringList expected;
    for (const QString& name : asked)
        expected << QStringLiteral("%1 asked %2").arg(name).arg(CMenuActions::eMenuOK);
    QCOMPARE(r.log, expected);
}

// Reads and writes by property name, so renaming a property breaks this test at run time, not when
// compiling.
void TestPreBalancingMenuButtonDispatcher::propertiesOfTheButtons()
{
    PreBalancingMenuButtonDispatcher dispatcher;
    QCOMPARE(dispatcher.objectName(), QStringLiteral("menuButtonDispatcher"));
    QCOMPARE(dispatcher.dispatcherObject(), &dispatcher);
    QCOMPARE(dispatcher.property("isDispatcher"), QVariant(true));
    // The property is read-only, so setProperty() returns false.
    QVERIFY(!dispatcher.setProperty("isDispatcher", false));
    QSignalSpy connected(&dispatcher, &PreBalancingMenuButtonDispatcher::menuButtonsConnectedChanged);
    QSignalSpy dataConnected(&dispatcher, &PreBalancingMenuButtonDispatcher::menuButtonsDataConnectedChanged);
    QVERIFY(dispatcher.setProperty("menuButtonsConnected", 0x5));
    // Writing the same value again succeeds but must not signal a change, which is why the spy
    // below counts one signal for two writes.
    QVERIFY(dispatcher.setProperty("menuButtonsConnected", 0x5));
    QVERIFY(dispatcher.setProperty("menuButtonsDataConnected", 0x2));
    QCOMPARE(dispatcher.property("menuButtonsConnected").toInt(), 0x5);
    QCOMPARE(dispatcher.property("menuButtonsDataConnected").toInt(), 0x2);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(dataConnected.count(), 1);
}

// Sends presses first from a plain signal and then from a real button, both through the published
// slot text.
void TestPreBalancingMenuButtonDispatcher::functionKeyReachesTheDispatcher()
{
    QStringList log;
    Receiver base(QStringLiteral("base"), &log);
    PreBalancingMenuButtonDispatcher dispatcher;
    dispatcher.setBaseDispatchee(&base);

    // The published slot text, connected for real.
    QCOMPARE(QByteArray(PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot()),
             QByteArray("1menuButtonPress(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)"));
    KeySender sender;
    // The slot text is passed without SLOT() because it already starts with the "1" that this
    // macro puts in front.
    QVERIFY(connect(&sender, SIGNAL(keyPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)), &dispatcher,
                    PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot()));
    // The slot runs within the emit, so the log can be compared on the next line.
    emit sender.keyPressed(true, CMenuActions::eMenuDec);
    QCOMPARE(log, QStringList{QStringLiteral("base press 1 %1").arg(CMenuActions::eMenuDec)});

    // A function-key button recognises the dispatcher and keeps its bookkeeping there.
    log.clear();
    FunctionKeyPushButton button;
    // Key 3 is recorded in the connected mask as 0x4, the third bit (1 << 2).
    button.setFunctionKey(3);
    button.show();
    QVERIFY(button.connectPressConsumer(&dispatcher, CMenuActions::eMenuInc,
                                        PreBalancingMenuButtonDispatcherInterface::menuButtonPressSlot()));
    QCOMPARE(dispatcher.menuButtonsConnected(), 0x4);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(log, QStringList{QStringLiteral("base press 1 %1").arg(CMenuActions::eMenuInc)});
    QTest::mouseRelease(&button, Qt::LeftButton);
    // Runs the event loop until the release has been logged. Without the wait for a second entry,
    // last() could still return the press.
    QTRY_COMPARE(log.size(), 2);
    QCOMPARE(log.last(), QStringLiteral("base press 0 %1").arg(CMenuActions::eMenuInc));
    QVERIFY(button.disconnectPressConsumer(true));
    // Disconnecting takes the key's bit out again, from 0x4 back to 0.
    QCOMPARE(dispatcher.menuButtonsConnected(), 0);
}

void TestPreBalancingMenuButtonDispatcher::oneInstance()
{
    // Holds only if no dispatcher is left from an earlier test; those tests keep theirs as local
    // variables.
    QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance(), nullptr);
    // Held by pointer so that it can be destroyed while the newer dispatcher is still alive.
    auto first = std::make_unique<PreBalancingMenuButtonDispatcher>();
    QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance(), first.get());
    LogCapture assertions(assertLogger, log4cxx::Level::getWarn());
    {
        PreBalancingMenuButtonDispatcher second;
        // Creating a second dispatcher while the first lives logs one entry, yet the newer one
        // still becomes the instance.
        QCOMPARE(assertions.entries().size(), 1);
        QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance(), &second);
        // The end of the older one leaves the newer one in place.
        first.reset();
        QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance(), &second);
    }
    // With both gone the pointer is null, so a later dispatcher starts afresh.
    QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance(), nullptr);
    PreBalancingMenuButtonDispatcher alone;
    // The count stays at one because no other dispatcher was alive when this one was created.
    QCOMPARE(assertions.entries().size(), 1);
}

// Supplies main() and the application object that the button widget needs. The .moc include is
// required because classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(TestPreBalancingMenuButtonDispatcher)
#include "tst_PreBalancingMenuButtonDispatcher.moc"
