/*
 * Works the controls of the sender control view on a page with a simulated device and compares the
 * commands that arrive, the labels, the visible panels and the soft keys. Every test makes its own
 * SenderPage, which starts in idle at the Developer level and finds controls by their object
 * names. Table rows carry a PageAction, a function that brings a fresh page into the wanted
 * condition; the test body then reads the result. Clicks pass through the real buttons, while
 * invoke() calls a slot directly for keys that are already disabled. Log captures are created
 * after the set-up, so that they count only what the tested step causes.
 */
#include "gui/ui/src/Quorvel/balancing/SenderControlWidget.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SimDeviceSteps.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QDial>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using common_messages::balancing::SenderParameters;
using tovren::Application::RightsManager;
using tovren::Application::sim::SimAnswerScript;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::SenderControlWidget;
using tovren::Quorvel::menu::CMenuActions;
using tovren::test::BalancingPage;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

namespace {

struct SenderPage : BalancingPage
{
    SenderPage() : BalancingPage(ViewHelpers::VIEW_SENDER_CONTROL, RightsManager::DEVELOPER)
    {
        // Idle is the common starting point: the form is enabled there, and a command from the
        // form goes out as a switch into head diagnosis.
        holdState(CModuleState::STATE_IDLE);
        f.page->show();
    }
    // Null if the page made a view of another class; formAsBuilt() checks this first.
    SenderControlWidget* sender() const { return qobject_cast<SenderControlWidget*>(view); }
    template <typename T>
    T* child(const char* name) const
    {
        // The type has to fit as well as the name, so asking for a QDial under a spin box's name
        // finds nothing. The warning names the control, since most helpers use the pointer at
        // once.
        T* found = view->findChild<T*>(QLatin1String(name));
        if (!found)
            qWarning("no control %s", name);
        return found;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    // Looks for a label first and for a line edit second, so tests can read both kinds by name
    // alone. Both lookups are by type, so the name of a button finds neither.
    QString text(const char* name) const
    {
        if (auto* label = view->findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        return child<QLineEdit>(name)->text();
    }
    // A real mouse event, which a disabled button ignores. Rows that expect a command therefore
    // also show that the button was enabled.
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    void choose(const char* radioName) const { child<QRadioButton>(radioName)->click(); }
    // Changes the value as turning the dial would, with its change signal, so linked controls
    // follow.
    void setDial(const char* name, int value) const { child<QDial>(name)->setValue(value); }
    // A stale or synthesised click: reaches the slot whatever the button's state.
    void invoke(const char* slot) const { QVERIFY(QMetaObject::invokeMethod(sender(), slot)); }
    // The sender commands the view passed to the device, as (state, command, five parameters).
    QList<QList<quint32>> sentCommands() const
    {
        QList<QList<quint32>> commands;
        for (const CModuleState& sent : balancing()->sentModuleStates()) {
            // A state without sender parameters, or with sender command 0, is a plain switch such
            // as the one from a soft key. It is left out here; sentStates() is what the soft key
            // tests read instead.
            const SenderParameters* p = sent.senderParameters();
            if (!p || p->getSenderCommand() == 0)
                continue;
            // The positions matter to readers of the list: 0 is the state, 1 the command, 2 to 6
            // the parameters. Init pressed in idle gives 6, 1, 0, 0, 0, 0, 0.
            commands << QList<quint32>{quint32(sent.getModuleState()), p->getSenderCommand(), p->getSenderParameter1(),
                                       p->getSenderParameter2(), p->getSenderParameter3(), p->getSenderParameter4(),
                                       p->getSenderParameter5()};
        }
        return commands;
    }
    QList<int> sentCommandNumbers() const
    {
        QList<int> numbers;
        for (const QList<quint32>& command : sentCommands())
            numbers << int(command.at(1));
        return numbers;
    }
    QStringList rawFields() const
    {
        // The command comes first and its five parameters follow, the same layout as the "record"
        // column, so both can be compared directly.
        QStringList texts{text("rawSenderCommand")};
        for (const char* name : {"rawSenderParam1", "rawSenderParam2", "rawSenderParam3", "rawSenderParam4",
                                 "rawSenderParam5"})
            texts << text(name);
        return texts;
    }
    // The lock as a stale key sees it: the device is locked, the view has not heard of it yet.
    void lockUnnoticed() const
    {
        // With the device's signals blocked, the lock is set but not announced, and the view keeps
        // its keys enabled. The blocker ends with this function, so later changes are announced
        // again.
        const QSignalBlocker blocker(device.data());
        device->lockHMI(true);
    }
    QList<int> dials() const
    {
        // Each dial stands next to its spin box, so one list shows both whether a pair agrees and
        // whether the two motors are linked.
        return {child<QDial>("m_pDial1")->value(), child<QSpinBox>("m_pSpinBox1")->value(),
                child<QDial>("m_pDial2")->value(), child<QSpinBox>("m_pSpinBox2")->value()};
    }
};

using PageAction = std::function<void(SenderPage&)>;

PageAction clickAll(QList<const char*> names)
{
    // The names are copied into the function as pointers. They have to be string literals, because
    // the function runs long after the row was set up.
    return [names](SenderPage& page) {
        for (const char* name : names)
            page.click(name);
    };
}

PageAction inState(int state, PageAction then)
{
    return [state, then](SenderPage& page) {
        // Enters the state before the action runs, so the action finds the form as that state
        // leaves it.
        page.holdState(state);
        then(page);
    };
}

QStringList numbers(QList<quint32> values)
{
    // Writes the values as decimal text, the form in which the raw fields show them.
    QStringList texts;
    for (quint32 value : values)
        texts << QString::number(value);
    return texts;
}

// The view's own lines, and the failed checks of refused commands.
struct Warnings
{
    // Capturing starts with construction, so a test declares this after its preparation and before
    // the step under test.
    LogCapture view{QStringLiteral("tovren.Quorvel.balancing.SenderControlWidget")};
    LogCapture checks{QString::fromStdString(log4cxx::getQtAssertLogger()->getName())};
    // A refused command may be reported by the view itself or by a failed check, on two different
    // loggers. Tests count both together and do not depend on which of them spoke.
    int count() const { return view.texts(QStringLiteral("WARN")).size() + checks.texts(QStringLiteral("WARN")).size(); }
};

} // namespace

// Makes PageAction usable as a QTest column, which stores its values in QVariant. It stands
// outside the unnamed namespace because the macro needs global scope.
Q_DECLARE_METATYPE(PageAction)

// The balancing-head control on a page with a simulated KTR410, at the Developer level it needs.
class TestSenderControlWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        SenderPage page;
        QVERIFY(page.sender());
        QCOMPARE(page.view->objectName(), QStringLiteral("SenderControlWidget"));
        QCOMPARE(page.view->windowTitle(), QStringLiteral("SenderControlWidget"));
        QCOMPARE(page.view->sizeHint(), QSize(400, 320));
        QCOMPARE(page.view->getTovrenViewType(), 4);
        // These three are the starting choices: radioButton_6 is plane 1 (radioButton_5 is plane
        // 2), radioButton_2 moves both motors (radioButton moves them separately), and
        // radioButton_3 moves by time (radioButton_4 by position). The other tests rely on them
        // and only select what differs.
        for (const char* checked : {"radioButton_6", "radioButton_2", "radioButton_3"})
            QVERIFY2(page.child<QRadioButton>(checked)->isChecked(), checked);
        // The form starts in time mode, so the range is that of times. Choosing position lowers
        // it, see linkedControls_data().
        QCOMPARE(page.child<QSpinBox>("m_pSpinBox1")->maximum(), SenderControlWidget::MaximumTime);
        QCOMPARE(page.child<QDial>("m_pDial2")->maximum(), SenderControlWidget::MaximumTime);
        QCOMPARE(page.text("label"), QStringLiteral("("));
        // The status labels show these texts until something is sent or reported. Tests for
        // refused commands compare against "SentCommand" to show that the label was not touched.
        QCOMPARE(page.text("m_pLastCommandSent"), QStringLiteral("SentCommand"));
        QCOMPARE(page.text("m_pSenderState"), QStringLiteral("SenderState"));

        // The keyboard walks the controls in the form's order.
        const QStringList order = {"m_pInitButton", "m_pEndstufeOff", "showRawCommandCheckBox", "rawSenderCommand",
                                   "rawSenderParam1", "rawSenderParam2", "rawSenderParam3", "rawSenderParam4",
                                   "rawSenderParam5", "rawSenderCommandSendButton", "showSenderTestsCheckBox",
                                   "senderTestsParam", "senderTestsSendButton", "radioButton_6", "radioButton_5",
                                   "radioButton_2", "radioButton", "radioButton_3", "radioButton_4",
                                   "useOldSenderOperatingModes", "buttonSenderOperatingMode1",
                                   "buttonSenderOperatingMode2", "buttonSenderOperatingMode3",
                                   "buttonSenderOperatingMode4", "m_pSpinBox1", "m_pDial1", "m_pSpinBox2", "m_pDial2",
                                   "m_pRequestPosition1", "m_pRequestPosition1_2", "m_pDirection1", "m_pDirection2",
                                   "m_pMove1", "m_pMove2", "m_pMoveAll"};
        QStringList walked;
        QWidget* first = page.child<QWidget>("m_pInitButton");
        for (QWidget* w = first; walked.size() < order.size(); w = w->nextInFocusChain()) {
            // The focus chain also holds widgets that are not listed, such as panels and the line
            // edits inside spin boxes. Only listed names are collected, each once, so the extra
            // ones do not disturb the order.
            if (order.contains(w->objectName()) && !walked.contains(w->objectName()))
                walked << w->objectName();
            // The chain is a ring. Stopping after one round means that a missing control makes the
            // comparison fail instead of keeping the loop running.
            if (w->nextInFocusChain() == first)
                break;
        }
        QCOMPARE(walked, order);
    }

    void panelsFollowTheCheckBoxes_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<QStringList>("shown");
        // Expected in every row. The tests panel is among them: its check box hides only the field
        // and the button inside it.
        const QStringList always = {"groupBoxPlane", "useOldSenderOperatingModes", "m_pInitButton", "senderTestsPanel"};
        // Replaced as a whole when the old operating modes are chosen. The order matters, because
        // the row for separate motors takes the first three entries and drops m_pMoveAll.
        const QStringList newMode = {"newSenderOperatingModePanel", "groupBoxSingleMotorOrTwoMotors",
                                     "groupBoxPositionOrTime", "m_pMoveAll"};
        QTest::newRow("after construction") << PageAction([](SenderPage&) {}) << always + newMode;
        // The raw panel appears with its fields but without rawSenderCommandSendButton. That name
        // is in the list the test looks through, so the row fails if the button ever shows.
        QTest::newRow("raw commands") << clickAll({"showRawCommandCheckBox"})
                                      << always + newMode + QStringList{"rawSenderCommandsPanel", "rawSenderParam5"};
        // Two clicks on the same box have to lead back to the starting picture, which shows that
        // nothing stays behind.
        QTest::newRow("raw commands off again") << clickAll({"showRawCommandCheckBox", "showRawCommandCheckBox"})
                                                << always + newMode;
        QTest::newRow("tests") << clickAll({"showSenderTestsCheckBox"})
                               << always + newMode + QStringList{"senderTestsParam", "senderTestsSendButton"};
        QTest::newRow("tests off again") << clickAll({"showSenderTestsCheckBox", "showSenderTestsCheckBox"})
                                         << always + newMode;
        QTest::newRow("old operating modes") << clickAll({"useOldSenderOperatingModes"})
                                             << always + QStringList{"oldSenderOperatingModeButtonsPanel"};
        QTest::newRow("old operating modes off again")
            << clickAll({"useOldSenderOperatingModes", "useOldSenderOperatingModes"}) << always + newMode;
        // The one key for both motors gives way to a key for each motor.
        QTest::newRow("separate motors") << clickAll({"radioButton"})
                                         << always + newMode.mid(0, 3) + QStringList{"m_pMove1", "m_pMove2"};
    }

    void panelsFollowTheCheckBoxes()
    {
        QFETCH(PageAction, action);
        QFETCH(QStringList, shown);
        SenderPage page;
        action(page);
        // Everything that any row may show. A control missing from this list would never be
        // reported, neither as shown nor as wrongly shown.
        const QStringList all = {"groupBoxPlane", "useOldSenderOperatingModes", "m_pInitButton", "senderTestsPanel",
                                 "newSenderOperatingModePanel", "groupBoxSingleMotorOrTwoMotors",
                                 "groupBoxPositionOrTime", "m_pMoveAll", "m_pMove1", "m_pMove2",
                                 "rawSenderCommandsPanel", "rawSenderParam5", "rawSenderCommandSendButton",
                                 "senderTestsParam", "senderTestsSendButton", "oldSenderOperatingModeButtonsPanel"};
        QStringList visible;
        for (const QString& name : all) {
            // Asks whether the control would be visible if the view were, so the result does not
            // depend on whether the page itself is on screen.
            if (page.view->findChild<QWidget*>(name)->isVisibleTo(page.view))
                visible << name;
        }
        // The order carries no meaning here, so both lists are sorted before they are compared.
        std::sort(shown.begin(), shown.end());
        std::sort(visible.begin(), visible.end());
        QCOMPARE(visible, shown);
        // The raw panel only shows; its fields never take input.
        QVERIFY(!page.child<QLineEdit>("rawSenderParam1")->isEnabled());
    }

    // Every key of the form, in idle (sent as a switch into head diagnosis), in the states that
    // take commands, and refused elsewhere.
    void keySendsItsCommandRecord_data()
    {
        // Each row lists the state sent along, the command with its five parameters and the label
        // afterwards. In idle the state is 6, because the command itself switches the device into
        // head diagnosis; in states 2 and 6 the current state is kept.
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<int>("sentState");        // -1: nothing reaches the device
        QTest::addColumn<QList<quint32>>("record"); // command and its five parameters
        QTest::addColumn<QString>("label");         // the sent-command label afterwards

        QTest::newRow("Init, idle") << clickAll({"m_pInitButton"}) << 6 << QList<quint32>{1, 0, 0, 0, 0, 0}
                                    << "INIT";
        QTest::newRow("EndstufeOff, diagnosis") << inState(6, clickAll({"m_pEndstufeOff"})) << 6
                                                << QList<quint32>{3, 0, 0, 0, 0, 0} << "POWER_AMPLIFIER_OFF";
        // A timed movement has the time first, then the direction of motor 1 and of motor 2, and
        // the plane, counted from 0, in the last place: 700 ms, 1, 1, 0, 0.
        QTest::newRow("both, time, manual control") << inState(2, [](SenderPage& page) {
            page.setDial("m_pDial1", 700);
            page.click("m_pMoveAll");
        }) << 2 << QList<quint32>{10, 700, 1, 1, 0, 0} << "MOVE_TIME";
        // A movement by position gives each motor its own value and direction: 300 with 1 for
        // motor 1, 200 with 2 for motor 2, then the plane. Position mode keeps the two dials
        // independent, so 200 does not overwrite 300.
        QTest::newRow("both, position, motor 2 backward") << PageAction([](SenderPage& page) {
            page.choose("radioButton_4");
            page.setDial("m_pDial1", 300);
            page.setDial("m_pDial2", 200);
            page.click("m_pDirection2");
            page.click("m_pMoveAll");
        }) << 6 << QList<quint32>{11, 300, 1, 200, 2, 0} << "MOVE_POSITION";
        // Only motor 1 moves, so the time comes from its own dial and motor 2 gets direction 0.
        // The 900 on the second dial must not show up anywhere.
        QTest::newRow("motor 1, time") << PageAction([](SenderPage& page) {
            page.choose("radioButton");
            page.setDial("m_pDial1", 100);
            page.setDial("m_pDial2", 900);
            page.click("m_pDirection1");
            page.click("m_pMove1");
        }) << 6 << QList<quint32>{10, 100, 2, 0, 0, 0} << "MOVE_TIME";
        // Here the time is taken from the second dial, 250, and not the 100 of the first. Motor 1
        // gets direction 0, and plane 2 appears as 1 in the last parameter.
        QTest::newRow("motor 2, time, plane 2") << PageAction([](SenderPage& page) {
            page.choose("radioButton");
            page.choose("radioButton_5");
            page.setDial("m_pDial1", 100);
            page.setDial("m_pDial2", 250);
            page.click("m_pMove2");
        }) << 6 << QList<quint32>{10, 250, 0, 1, 0, 1} << "MOVE_TIME";
        QTest::newRow("motor 1, position") << PageAction([](SenderPage& page) {
            page.choose("radioButton");
            page.choose("radioButton_4");
            page.setDial("m_pDial1", 40);
            page.setDial("m_pDial2", 80);
            page.click("m_pMove1");
        }) << 6 << QList<quint32>{11, 40, 1, 0, 0, 0} << "MOVE_POSITION";
        // The resting motor is sent as position 0 and direction 0, even though its dial stands at
        // 40.
        QTest::newRow("motor 2, position, manual control") << inState(2, [](SenderPage& page) {
            page.choose("radioButton");
            page.choose("radioButton_4");
            page.setDial("m_pDial1", 40);
            page.setDial("m_pDial2", 80);
            page.click("m_pDirection2");
            page.click("m_pMove2");
        }) << 2 << QList<quint32>{11, 0, 0, 80, 2, 0} << "MOVE_POSITION";
        QTest::newRow("Position 1") << clickAll({"m_pRequestPosition1"}) << 6 << QList<quint32>{12, 0, 0, 0, 0, 0}
                                    << "REQUEST_POSITION_MOTOR1";
        // A position request has no movement values, so the plane moves to the first parameter: 1
        // for plane 2.
        QTest::newRow("Position 2, plane 2") << PageAction([](SenderPage& page) {
            page.choose("radioButton_5");
            page.click("m_pRequestPosition1_2");
        }) << 6 << QList<quint32>{13, 1, 0, 0, 0, 0} << "REQUEST_POSITION_MOTOR2";
        QTest::newRow("test value") << PageAction([](SenderPage& page) {
            page.click("showSenderTestsCheckBox");
            QTest::keyClicks(page.child<QLineEdit>("senderTestsParam"), "65535");
            page.click("senderTestsSendButton");
        }) << 6 << QList<quint32>{104, 65535, 0, 0, 0, 0} << "TEST";
        // An empty field is sent as 0 and does not stop the command.
        QTest::newRow("test value left empty") << PageAction([](SenderPage& page) {
            page.click("showSenderTestsCheckBox");
            page.click("senderTestsSendButton");
        }) << 6 << QList<quint32>{104, 0, 0, 0, 0, 0} << "TEST";
        // The button is only pressed. Letting it go would send the amplifier-off command as well,
        // and the label and raw fields would then show that one.
        QTest::newRow("old mode, plane 2") << PageAction([](SenderPage& page) {
            page.choose("radioButton_5");
            page.click("useOldSenderOperatingModes");
            QTest::mousePress(page.button("buttonSenderOperatingMode2"), Qt::LeftButton);
        }) << 6 << QList<quint32>{101, 1500, 0, 0, 1, 0} << "OPERATING_FORWARDBACKWARD";
        // Refused before the device: the raw fields show the attempt, the label keeps the last sent.
        QTest::newRow("automatic balancing") << inState(1, [](SenderPage& page) { page.invoke("initClicked"); }) << -1
                                             << QList<quint32>{1, 0, 0, 0, 0, 0} << "SentCommand";
        // Sends one command that is accepted, then enters the head test. The label still shows the
        // accepted command, while the raw fields already show the refused one.
        QTest::newRow("head test, after a sent one") << PageAction([](SenderPage& page) {
            page.click("m_pEndstufeOff");
            page.balancing()->holdModuleState(CModuleState(CModuleState::STATE_BALANCING_HEAD_TEST));
            page.invoke("requestPosition2Clicked");
        }) << -1 << QList<quint32>{13, 0, 0, 0, 0, 0} << "POWER_AMPLIFIER_OFF";
    }

    void keySendsItsCommandRecord()
    {
        QFETCH(PageAction, action);
        QFETCH(int, sentState);
        QFETCH(QList<quint32>, record);
        QFETCH(QString, label);
        SenderPage page;
        action(page);
        const QList<QList<quint32>> sent = page.sentCommands();
        // For refused rows an earlier command from the row's own preparation is allowed, but not
        // the refused one. "Automatic balancing" leaves the list empty, "head test" leaves the one
        // amplifier-off command in it.
        if (sentState < 0) {
            QVERIFY(sent.size() <= 1);
            QVERIFY(sent.isEmpty() || sent.first().at(1) != record.first());
        } else {
            QVERIFY(!sent.isEmpty());
            // Puts the state in front of the record to match the layout of sentCommands().
            QCOMPARE(sent.first(), QList<quint32>{quint32(sentState)} + record);
        }
        // Checked for both kinds of row: the raw fields show the last attempt, whether or not it
        // reached the device.
        QCOMPARE(page.rawFields(), numbers(record));
        QCOMPARE(page.text("m_pLastCommandSent"), label);
    }

    void sendingIsLogged()
    {
        SenderPage page;
        LogCapture log(QStringLiteral("tovren.Quorvel.balancing.SenderControlWidget"));
        page.click("m_pInitButton");
        QCOMPARE(log.texts(QStringLiteral("DEBUG")),
                 QStringList{"***** sending INIT(param1: 0, param2: 0, param3: 0, param4: 0, param5: 0)"});
        // Drops the line of the first command, so that the second half sees only what the refusal
        // writes.
        log.clear();
        page.holdState(CModuleState::STATE_NEUTRAL_POSITION);
        // The form is disabled in this state and a mouse click would not arrive, so the slot is
        // called directly.
        page.invoke("initClicked");
        QCOMPARE(log.texts(QStringLiteral("ERROR")),
                 QStringList{"invalid balancing parameters (expected to have diagnosis parameters)!"});
    }

    void refusedCommandIsMarkedFailed()
    {
        SenderPage page;
        page.device->answerScript()->setAnswer(SimAnswerScript::Refuse);
        Warnings log;
        page.click("m_pRequestPosition1");
        // The command did reach the device, which refused it. Therefore the label names it and
        // adds "failed", unlike a command that is stopped before it is sent, which leaves the
        // label alone.
        QCOMPARE(page.text("m_pLastCommandSent"), QStringLiteral("REQUEST_POSITION_MOTOR1 failed"));
        QCOMPARE(page.rawFields(), numbers({12, 0, 0, 0, 0, 0}));
        QCOMPARE(log.count(), 1);
        page.device->answerScript()->setAnswer(SimAnswerScript::Accept);
        page.click("m_pInitButton");
        // The next accepted command replaces the whole text, so no "failed" stays behind.
        QCOMPARE(page.text("m_pLastCommandSent"), QStringLiteral("INIT"));
    }

    // What the device reports back: its command (as its name, or its number) and the motor position
    // a request asked for; a delayed answer shows only when it comes.
    void reportedCommandsAndPositions()
    {
        SenderPage page;
        // Both motors of plane 1 forward for 300 ms: 30 positions at the simulated head's speed.
        page.setDial("m_pDial1", 300);
        page.click("m_pMoveAll");
        // Delivers the answers that are still waiting. Until then the state label does not show
        // the new command.
        tovren::test::answerAll(page.device);
        QCOMPARE(page.text("m_pSenderState"), QStringLiteral("MOVE_TIME"));
        page.balancing()->advance(300);

        page.click("m_pRequestPosition1_2");
        // The question marks stand in the field as soon as the request is sent and until its
        // answer arrives. The reported command is still the earlier movement at this point.
        QCOMPARE(page.text("m_pLabelPosition2"), QStringLiteral("???"));
        QCOMPARE(page.text("m_pSenderState"), QStringLiteral("MOVE_TIME"));
        tovren::test::answerAll(page.device);
        QCOMPARE(page.text("m_pSenderState"), QStringLiteral("REQUEST_POSITION_MOTOR2"));
        QCOMPARE(page.text("m_pLabelPosition2"), QStringLiteral("30"));
        // Only the motor that was asked for gets a value; the other field stays empty.
        QCOMPARE(page.text("m_pLabelPosition1"), QString());

        page.click("showSenderTestsCheckBox");
        page.click("senderTestsSendButton");
        tovren::test::answerAll(page.device);
        // The report has no name for this command and shows its number, although the label for
        // sent commands calls it TEST.
        QCOMPARE(page.text("m_pSenderState"), QStringLiteral("104"));
        QCOMPARE(page.text("m_pLabelPosition2"), QStringLiteral("30"));

        // Another plane empties what was read for the first.
        page.choose("radioButton_5");
        QCOMPARE(page.text("m_pLabelPosition2"), QString());
    }

    void linkedControls_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<QList<int>>("values"); // dial 1, spin box 1, dial 2, spin box 2
        // With both motors moving by time there is one common time, so a change at any of the four
        // controls goes to the other three.
        QTest::newRow("linked time, first dial") << PageAction([](SenderPage& page) {
            page.setDial("m_pDial1", 700);
        }) << QList<int>{700, 700, 700, 700};
        QTest::newRow("linked time, second spin box") << PageAction([](SenderPage& page) {
            page.child<QSpinBox>("m_pSpinBox2")->setValue(1234);
        }) << QList<int>{1234, 1234, 1234, 1234};
        // Moving by position frees the two motors from each other even when both are moved
        // together, since each may have its own target.
        QTest::newRow("linked position: independent dials") << PageAction([](SenderPage& page) {
            page.choose("radioButton_4");
            page.setDial("m_pDial1", 300);
            page.setDial("m_pDial2", 100);
        }) << QList<int>{300, 300, 100, 100};
        QTest::newRow("separate time: independent dials") << PageAction([](SenderPage& page) {
            page.choose("radioButton");
            page.setDial("m_pDial2", 500);
        }) << QList<int>{0, 0, 500, 500};
        // The 1200 first reaches all four controls through the time link. Choosing position then
        // lowers the maximum to 447, and each control is cut to it.
        QTest::newRow("position clamps to 447") << PageAction([](SenderPage& page) {
            page.setDial("m_pDial1", 1200);
            page.choose("radioButton_4");
        }) << QList<int>{447, 447, 447, 447};
        // Going back to time has to raise the maximum again; with the position range left in
        // place, 1500 would end as 447.
        QTest::newRow("time takes 1500 again") << PageAction([](SenderPage& page) {
            page.choose("radioButton_4");
            page.choose("radioButton_3");
            page.setDial("m_pDial1", 1500);
        }) << QList<int>{1500, 1500, 1500, 1500};
        // The two values differ while the motors are separate. On linking them again the first
        // wins, so the 400 is lost and all controls show 100.
        QTest::newRow("both again: second follows the first") << PageAction([](SenderPage& page) {
            page.choose("radioButton");
            page.setDial("m_pDial1", 100);
            page.setDial("m_pDial2", 400);
            page.choose("radioButton_2");
        }) << QList<int>{100, 100, 100, 100};
    }

    void linkedControls()
    {
        QFETCH(PageAction, action);
        QFETCH(QList<int>, values);
        SenderPage page;
        action(page);
        QCOMPARE(page.dials(), values);
    }

    void directionKeys_data()
    {
        QTest::addColumn<int>("clicks1");
        QTest::addColumn<int>("clicks2");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("directions");
        // Direction 1 is forward and shown as ">>", direction 2 is backward and shown as "<<".
        // Each click turns it round, so three clicks end on backward.
        QTest::newRow("none") << 0 << 0 << QStringList{">>", ">>"} << QList<int>{1, 1};
        QTest::newRow("motor 1 once") << 1 << 0 << QStringList{"<<", ">>"} << QList<int>{2, 1};
        QTest::newRow("motor 1 twice") << 2 << 0 << QStringList{">>", ">>"} << QList<int>{1, 1};
        QTest::newRow("motor 2 three times") << 0 << 3 << QStringList{">>", "<<"} << QList<int>{1, 2};
    }

    void directionKeys()
    {
        QFETCH(int, clicks1);
        QFETCH(int, clicks2);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, directions);
        SenderPage page;
        // Separate motors are needed for the two single move keys that are clicked at the end.
        page.choose("radioButton");
        for (int i = 0; i < clicks1; ++i)
            page.click("m_pDirection1");
        for (int i = 0; i < clicks2; ++i)
            page.click("m_pDirection2");
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE((QStringList{page.button("m_pDirection1")->text(), page.button("m_pDirection2")->text()}), texts);
        QCOMPARE((QList<int>{page.sender()->directionMotor1(), page.sender()->directionMotor2()}), directions);
        page.click("m_pMove1");
        page.click("m_pMove2");
        // In a timed movement the direction of motor 1 is the second parameter, at index 3, and
        // that of motor 2 the third, at index 4. This ties the text on the key to what is really
        // sent.
        QCOMPARE(int(page.sentCommands().at(0).at(3)), directions.at(0));
        QCOMPARE(int(page.sentCommands().at(1).at(4)), directions.at(1));
    }

    // Holding "QWL3" for 1.2 s: the command at the press and at each of two repetitions, the
    // amplifier off at the release; a second button meanwhile sends nothing, and its release ends it.
    void oldModeTimeline()
    {
        // The timer is fired by hand, so holding the button takes no real time.
        SenderPage page;
        page.click("useOldSenderOperatingModes");
        QTimer* timer = page.sender()->retriggerTimer();
        QTest::mousePress(page.button("buttonSenderOperatingMode3"), Qt::LeftButton);
        QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("repeating 500 ms"));
        QVERIFY(TimerProbe::fire(timer));
        QVERIFY(TimerProbe::fire(timer));
        QTest::mouseRelease(page.button("buttonSenderOperatingMode3"), Qt::LeftButton);
        // The press sends 102 at once without waiting for the timer, the two expiries repeat it,
        // and the release sends 3.
        QCOMPARE(page.sentCommandNumbers(), (QList<int>{102, 102, 102, 3}));
        QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));

        QTest::mousePress(page.button("buttonSenderOperatingMode3"), Qt::LeftButton);
        // The first button is still held here. The second press neither sends its own command nor
        // takes over the repetition, as the expiry afterwards still sends 102.
        QTest::mousePress(page.button("buttonSenderOperatingMode1"), Qt::LeftButton);
        QVERIFY(TimerProbe::fire(timer));
        QCOMPARE(page.sender()->runningOldOperatingMode(), 102);
        QTest::mouseRelease(page.button("buttonSenderOperatingMode1"), Qt::LeftButton);
        // Skips the four commands of the first part. The release of the second button was enough
        // to send 3 and end the repetition, although the third button never came up.
        QCOMPARE(page.sentCommandNumbers().mid(4), (QList<int>{102, 102, 3}));
        QCOMPARE(TimerProbe::schedule(timer), QStringLiteral("stopped"));
        // 0 means that no old operating mode is running.
        QCOMPARE(page.sender()->runningOldOperatingMode(), 0);
    }

    // However the held button is let go, the repetition ends and does not come back.
    void oldModeRepetitionEnds_data()
    {
        // A row says how the button is let go and what is sent after the first 103. Where the view
        // can still send, that is the amplifier-off command 3; where the device or the lock has
        // taken the keys away, nothing more may follow.
        QTest::addColumn<PageAction>("letGo");
        QTest::addColumn<QList<int>>("sent"); // after the press's own command
        QTest::newRow("mouse release") << PageAction([](SenderPage& page) {
            QTest::mouseRelease(page.button("buttonSenderOperatingMode4"), Qt::LeftButton);
        }) << QList<int>{3};
        // The test presses with the mouse, and here a key release lets the button go, so the end
        // does not depend on how the press began.
        QTest::newRow("key release") << PageAction([](SenderPage& page) {
            QTest::keyRelease(page.button("buttonSenderOperatingMode4"), Qt::Key_Space);
        }) << QList<int>{3};
        // As a temporary page hides the views under it.
        QTest::newRow("view hidden") << PageAction([](SenderPage& page) { page.view->hide(); }) << QList<int>{3};
        // Leaves for a state that takes no commands and then returns to one that does. The
        // repetition must not start again when the button becomes usable once more.
        QTest::newRow("disabled by a module state") << PageAction([](SenderPage& page) {
            page.holdState(CModuleState::STATE_AUTOMATIC_BALANCING);
            page.holdState(CModuleState::STATE_SENDER_DIAGNOSIS);
        }) << QList<int>{};
        // The lock is lifted again at once, to show that unlocking does not bring the repetition
        // back.
        QTest::newRow("device locked") << PageAction([](SenderPage& page) {
            page.device->lockHMI(true);
            page.device->lockHMI(false);
        }) << QList<int>{};
        // Without a connection balancing() gives null, so the test skips the comparison of
        // commands and the empty list is not used.
        QTest::newRow("device gone") << PageAction([](SenderPage& page) { page.device->dropConnection(); })
                                     << QList<int>{};
    }

    void oldModeRepetitionEnds()
    {
        QFETCH(PageAction, letGo);
        QFETCH(QList<int>, sent);
        SenderPage page;
        page.click("useOldSenderOperatingModes");
        QTest::mousePress(page.button("buttonSenderOperatingMode4"), Qt::LeftButton);
        letGo(page);
        QCOMPARE(TimerProbe::schedule(page.sender()->retriggerTimer()), QStringLiteral("stopped"));
        QCOMPARE(page.sender()->runningOldOperatingMode(), 0);
        if (page.balancing())
            QCOMPARE(page.sentCommandNumbers(), QList<int>{103} + sent);
        // A later start of the timer by anyone else finds nothing to repeat.
        page.sender()->retriggerTimer()->start();
        // The result is not checked, because the point is what follows: the timer has to be
        // stopped by its own handler, and no command may have been added.
        TimerProbe::fire(page.sender()->retriggerTimer());
        QCOMPARE(TimerProbe::schedule(page.sender()->retriggerTimer()), QStringLiteral("stopped"));
        if (page.balancing())
            QCOMPARE(page.sentCommandNumbers(), QList<int>{103} + sent);
    }

    void softKeysPerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("formEnabled");
        // Each entry is the key's text, a number and on or off, joined by bars. An empty text is a
        // key without a command.
        const QStringList idle = {"Diagnosis|22|on", "Manual Control|13|on", "", "", "", ""};
        const QStringList cancel = {"Cancel|10|on", "", "", "", "", ""};
        QTest::newRow("idle") << 0 << false << idle << true;
        // The lock turns the soft keys off but leaves the form as a whole enabled, because
        // controls that send nothing can still be used.
        QTest::newRow("idle, locked") << 0 << true << QStringList{"Diagnosis|22|off", "Manual Control|13|off", "", "", "", ""}
                                      << true;
        QTest::newRow("automatic balancing") << 1 << false << cancel << false;
        QTest::newRow("neutral position") << 3 << false << cancel << false;
        QTest::newRow("pre-balancing") << 4 << false << cancel << false;
        QTest::newRow("head test") << 5 << false << cancel << false;
        QTest::newRow("head test, locked") << 5 << true << QStringList{"Cancel|10|off", "", "", "", "", ""} << false;
        QTest::newRow("initialisation") << 7 << false << cancel << false;
    }

    void softKeysPerState()
    {
        QFETCH(int, state);
        QFETCH(bool, locked);
        QFETCH(QStringList, keys);
        QFETCH(bool, formEnabled);
        SenderPage page;
        // Locked before the state is entered, so the bar is filled with the lock already in force.
        page.device->lockHMI(locked);
        page.holdState(state);
        QCOMPARE(page.f.bar.commandKeys(), keys);
        // The last key has an action in every state, idle and busy alike; commandKeys() does not
        // list it.
        QVERIFY(page.f.bar.button(7).clickedAction);
        QCOMPARE(page.view->isEnabled(), formEnabled);
        // Locked, the form's command keys go too; the direction keys only change the form.
        QCOMPARE(page.button("m_pInitButton")->isEnabledTo(page.view), !locked);
        // isEnabledTo() leaves the view's own disabling out of account. In the unlocked head test,
        // for example, the view is off, yet the button by itself still counts as on, so the lock
        // can be checked in every row.
        QCOMPARE(page.button("buttonSenderOperatingMode1")->isEnabledTo(page.view), !locked);
        QCOMPARE(page.button("m_pDirection1")->isEnabledTo(page.view), true);
    }

    // In manual control and head diagnosis the manual controller fills the bar and takes the keys.
    void manualControllerTakesTheBar_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("manual control") << 2;
        QTest::newRow("head diagnosis") << 6;
    }

    void manualControllerTakesTheBar()
    {
        QFETCH(int, state);
        SenderPage page;
        page.holdState(state);
        QVERIFY(page.view->isEnabled());
        // Keys with a press action come from the manual controller; the view's own soft keys are
        // the ones commandKeys() lists.
        QVERIFY(page.f.bar.button(0).pressedAction);
        QCOMPARE(page.f.bar.button(7).text, QStringLiteral("Back"));
        QCOMPARE(page.f.bar.button(7).action, CMenuActions::eMenuBalancing_SwitchTo_Idle);
        // A motor key held: the manual controller moves the motors and stops them at the release.
        page.f.bar.press(0);
        QCOMPARE(page.sentStates(), QList<int>{state});
        // Takes the held key past the short movement to a permanent one. Without this expiry the
        // release would send no stop and the list below would hold one entry instead of three.
        QVERIFY(TimerProbe::fire(page.sender()->manualController().retriggerTimer()));
        page.f.bar.release(0);
        // The press, the repetition and the stop each carry the current state, so the device never
        // leaves it.
        QCOMPARE(page.sentStates(), (QList<int>{state, state, state}));
        QVERIFY(!page.sender()->manualController().retriggerTimer()->isActive());
        // Leaving the state hands the bar back to the view's own keys.
        page.holdState(CModuleState::STATE_IDLE);
        // The manual controller has to let go of the bar completely: the same keys as in a fresh
        // idle state are expected.
        QCOMPARE(page.f.bar.commandKeys(), (QStringList{"Diagnosis|22|on", "Manual Control|13|on", "", "", "", ""}));
    }

    void softKeySendsItsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<PageAction>("before");
        QTest::addColumn<int>("action");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<int>("warnings");
        // For rows that need no change between filling the bar and pressing the key.
        const PageAction nothing = [](SenderPage&) {};
        const int diagnosis = CMenuActions::eMenuBalancing_SwitchTo_Diagnosis;
        const int manual = CMenuActions::eMenuBalancing_SwitchTo_Manual;
        const int cancel = CMenuActions::eMenuBalancing_SwitchTo_Idle;
        QTest::newRow("diagnosis") << 0 << nothing << diagnosis << QList<int>{6} << 0;
        QTest::newRow("manual control") << 0 << nothing << manual << QList<int>{2} << 0;
        // Cancel is not on the bar in idle. Such a press is dropped without a warning, in contrast
        // to the rows below, where the key was offered but is no longer allowed.
        QTest::newRow("idle ignores cancel") << 0 << nothing << cancel << QList<int>{} << 0;
        QTest::newRow("cancel") << 5 << nothing << cancel << QList<int>{0} << 0;
        QTest::newRow("busy ignores diagnosis") << 1 << nothing << diagnosis << QList<int>{} << 0;
        // The view still shows the key as enabled, so the lock has to be checked again at the
        // press. The refusal costs one warning.
        QTest::newRow("idle, locked since the bar was filled")
            << 0 << PageAction([](SenderPage& page) { page.lockUnnoticed(); }) << diagnosis << QList<int>{} << 1;
        // Service is below the level this view needs, so the right is lost while the view is open.
        // Cancel is refused too, although it only leads back to idle.
        QTest::newRow("cancel, view no longer granted") << 1 << PageAction([](SenderPage& page) {
            page.f.fake.setAccessLevel(RightsManager::SERVICE);
        }) << cancel << QList<int>{} << 1;
        // The switch was sent and the device turned it down, so it appears in the list of sent
        // states and a warning is logged as well.
        QTest::newRow("device refuses") << 0 << PageAction([](SenderPage& page) {
            page.device->answerScript()->setAnswer(SimAnswerScript::Refuse);
        }) << manual << QList<int>{2} << 1;
    }

    void softKeySendsItsState()
    {
        QFETCH(int, state);
        QFETCH(PageAction, before);
        QFETCH(int, action);
        QFETCH(QList<int>, sent);
        QFETCH(int, warnings);
        SenderPage page;
        page.holdState(state);
        // Runs after the state is entered, so the bar has already been filled when the condition
        // changes.
        before(page);
        Warnings log;
        // As the bar delivers a press, whatever it shows by now.
        page.sender()->onButtonMenuPressed(0, CMenuActions::MenuAction(action));
        QCOMPARE(page.sentStates(), sent);
        QCOMPARE(log.count(), warnings);
    }

    // A language change sets the form's texts again, which also resets the direction keys and the
    // status labels, and rebuilds the soft keys.
    void languageChangeRetranslates()
    {
        SenderPage page;
        // Both clicks move something away from its starting text, the direction key to "<<" and
        // the sent-command label to "INIT", so that the reset can be seen.
        page.click("m_pDirection1");
        page.click("m_pInitButton");
        // Two translation contexts are involved, one for the form's texts and one for the soft key
        // texts. Both have to be switched, or half of the checks would see unchanged texts.
        CapitalsTranslator form("SenderControlWidget");
        CapitalsTranslator view("tovren::Quorvel::balancing::SenderControlWidget");
        form.switchTo(true);
        view.switchTo(true);
        QCOMPARE(page.button("m_pInitButton")->text(), QStringLiteral("INIT"));
        QCOMPARE(page.child<QRadioButton>("radioButton_6")->text(), QStringLiteral("EBENE 1"));
        QCOMPARE(page.text("label"), QStringLiteral("("));
        // Shows the translated starting text and not the last command, so the label was reset and
        // not just translated.
        QCOMPARE(page.text("m_pLastCommandSent"), QStringLiteral("SENTCOMMAND"));
        QCOMPARE(page.button("m_pDirection1")->text(), QStringLiteral(">>"));
        QCOMPARE(page.f.bar.commandKeys().mid(0, 2), (QStringList{"DIAGNOSIS|22|on", "MANUAL CONTROL|13|on"}));
        form.switchTo(false);
        view.switchTo(false);
    }

    // A stale form key (locked since it was drawn, or the level dropped) sends nothing.
    void staleFormKeySendsNothing_data()
    {
        QTest::addColumn<PageAction>("before");
        // The view missed the lock, so its button still looks usable; the slot has to ask the
        // device itself.
        QTest::newRow("locked") << PageAction([](SenderPage& page) { page.lockUnnoticed(); });
        QTest::newRow("view no longer granted") << PageAction([](SenderPage& page) {
            page.f.fake.setAccessLevel(RightsManager::SERVICE);
        });
    }

    void staleFormKeySendsNothing()
    {
        QFETCH(PageAction, before);
        SenderPage page;
        before(page);
        Warnings log;
        // Calls the slot directly, so the result depends on the slot's own check and not on
        // whether the button is enabled.
        page.invoke("initClicked");
        QVERIFY(page.sentCommands().isEmpty());
        QCOMPARE(log.count(), 1);
        // Stopped before anything is sent, so the label keeps its starting text. A refusal by the
        // device would have written the command's name with "failed".
        QCOMPARE(page.text("m_pLastCommandSent"), QStringLiteral("SentCommand"));
    }
};

// The moc output is included after this line, because the test class and its Q_OBJECT are defined
// in this source file.
QUORVEL_TEST_MAIN(TestSenderControlWidget)
#include "tst_SenderControlWidget.moc"
