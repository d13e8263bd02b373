/*
 * Runs decision tables against the six configurations of the state instructor: which step follows
 * when the engine enters a state, and which step follows a menu action. Table rows name steps
 * without their block prefix; blockStep adds the prefix of the configuration under test, so one
 * workflow table serves the six blocks, while the menu rows are kept per prefix. TableRig prepares
 * the instructor, the test then enters a state or clicks, and the outcome is read from the
 * proposed step, the step shown and the captured warnings. The last test leaves out the
 * configuration and expects failed checks instead of steps.
 */
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingInstructorRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtMessageRecorder.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tovren::test;
using namespace tovren::test::prebalancing_rig;
using State = manual_balancing::ManualBalancingState;

namespace {

const QString kInstructorLogger = QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingStateInstructor");
// Failed checks are captured from this logger, so they can be counted while the test goes on.
const QString kAssertLogger = QStringLiteral("tovren.QtAssert");

// One configuration as the tables see it: its block prefix, an edit step that is not the first, the
// first edit step for the engine's active plane 0 and 1, its source file and where it traces.
struct Configuration
{
    // The instructor's enumerator for the configuration. TableRig uses it both to choose the
    // settings and to set the supplier's configuration.
    int value;
    // Part of the expected banner and source file name. The text Masses in it also marks the
    // configurations that notify the masses receiver.
    const char* name;
    // Joined to a step name with an underscore, and also the key under which kMenuRows keeps this
    // configuration's rows.
    const char* prefix;
    // Differs from firstEdit on purpose: if a workflow wrongly jumped back to the first edit step,
    // starting from that same step would hide it.
    const char* editStep;
    const char* firstEdit;
    // Equal to firstEdit in the two single-plane configurations, where the active plane makes no
    // difference.
    const char* firstEditOtherPlane;
    // True when the workflow trace goes to the instructor's logger, false when it goes out as Qt
    // messages. The two forms also differ in wording, see workflowTracesItsBanner.
    bool tracesToLogger;
};

// Test rows refer to an entry by its index here. A new entry also needs rows in kMenuRows under
// its prefix; without them the lookup gives an empty list and its menu actions go untested without
// a failure.
const Configuration kConfigurations[] = {
    {Instructor::eSingleAngle, "SingleAngle", "SA", "MOVE_SECOND_WEIGHT_TEN_DEGREES", "MOVE_FIRST_WEIGHT_ONE_DEGREE",
     "MOVE_FIRST_WEIGHT_ONE_DEGREE", true},
    {Instructor::eSingleMasses, "SingleMasses", "SM", "CHANGE_WEIGHT", "SELECT_POSITION", "SELECT_POSITION", true},
    {Instructor::eDoubleAngle, "DoubleAngle", "DA", "RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
     "LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", "RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE", false},
    {Instructor::eDoubleMasses, "DoubleMasses", "DM", "RIGHT_CHANGE_WEIGHT", "LEFT_SELECT_POSITION",
     "RIGHT_SELECT_POSITION", true},
    {Instructor::eLeftMassesRightAngle, "LeftMassesRightAngle", "MA", "RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
     "LEFT_SELECT_POSITION", "RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE", false},
    {Instructor::eLeftAngleRightMasses, "LeftAngleRightMasses", "AM", "RIGHT_SELECT_POSITION",
     "LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", "RIGHT_SELECT_POSITION", false},
};

// The common decision table, typed from the rules. Steps are named within the block; EDIT is an edit
// step, OTHER a step of another block; the answer FIRST is the first edit step, "-" no step and no
// warning, "!" the missing-state warning.
struct WorkflowRow
{
    // The engine's state as a number, cast to State when the row is run.
    int state;
    const char* current;
    bool rotationSpeedValid;
    // Plane 1 selects firstEditOtherPlane when the answer is FIRST; the other answers do not
    // depend on it.
    int activePlane;
    const char* answer;
};

// The same step can have different answers by state or by speed. In state 10, REBALANCING_IDLE
// leads to REBALANCING_MEASUREMENT with a valid rotation speed and to REBALANCING_RPM_START
// without one. In state 8, SET_WEIGHTS with plane 1 gives MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE
// for the MA block but SA_MOVE_FIRST_WEIGHT_ONE_DEGREE for the SA block.
const WorkflowRow kWorkflowRows[] = {
    {0, "STOP_RPM", true, 0, "STOP_RPM"},
    {0, "REBALANCING_MEASUREMENT", true, 0, "STOP_RPM"},
    {0, "NEUTRAL", true, 0, "!"},
    {1, "NEUTRAL", true, 0, "WAIT_RPM"},
    {1, "WAIT_RPM", false, 0, "WAIT_RPM"},
    {1, "WAIT_MEASUREMENT_VALID", true, 0, "WAIT_RPM"},
    {1, "EDIT", true, 0, "WAIT_RPM"},
    {1, "NEUTRAL_RPM_STOP_OR_CONFIRM", true, 0, "!"},
    {1, "OTHER", true, 0, "!"},
    {2, "NEUTRAL_RPM_STOP_OR_CONFIRM", true, 0, "WAIT_MEASUREMENT_VALID"},
    {2, "WAIT_RPM", true, 0, "WAIT_MEASUREMENT_VALID"},
    {2, "WAIT_MEASUREMENT_VALID", true, 0, "WAIT_MEASUREMENT_VALID"},
    {2, "NEUTRAL", true, 0, "!"},
    {3, "NO_SELECTION", false, 0, "SET_WEIGHTS"},
    {3, "SETTINGS", false, 0, "SET_WEIGHTS"},
    {3, "OTHER", false, 0, "SET_WEIGHTS"},
    {4, "SET_WEIGHTS", false, 0, "WAIT_RPM"},
    {4, "WAIT_MEASUREMENT_VALID", false, 0, "WAIT_RPM"},
    {4, "EDIT", false, 0, "WAIT_RPM"},
    {4, "NEUTRAL", false, 0, "!"},
    {6, "STOP_RPM", true, 0, "STOP_RPM"},
    {6, "WAIT_MEASUREMENT_VALID", true, 0, "STOP_RPM"},
    {6, "EDIT", true, 0, "STOP_RPM"},
    {6, "SET_WEIGHTS", true, 0, "!"},
    {8, "SET_WEIGHTS", false, 0, "FIRST"},
    {8, "SET_WEIGHTS", false, 1, "FIRST"},
    {8, "EDIT", false, 0, "-"},
    {8, "NEUTRAL", false, 0, "!"},
    {9, "NO_SELECTION", false, 0, "SET_WEIGHTS"},
    {9, "COMPENSATION_WAIT_MEASUREMENT_VALID", false, 0, "SET_WEIGHTS"},
    {10, "REBALANCING_IDLE", true, 0, "REBALANCING_MEASUREMENT"},
    {10, "REBALANCING_IDLE", false, 0, "REBALANCING_RPM_START"},
    {10, "REBALANCING_RPM_START", true, 0, "REBALANCING_MEASUREMENT"},
    {10, "EDIT", false, 0, "REBALANCING_RPM_START"},
    {10, "NEUTRAL", true, 0, "!"},
    {11, "SET_WEIGHTS", true, 0, "COMPENSATION_WAIT_MEASUREMENT_VALID"},
    {11, "WAIT_RPM", true, 0, "COMPENSATION_WAIT_MEASUREMENT_VALID"},
    {11, "COMPENSATION_WAIT_MEASUREMENT_VALID", true, 0, "COMPENSATION_WAIT_MEASUREMENT_VALID"},
    {11, "WAIT_MEASUREMENT_VALID", true, 0, "!"},
    {13, "SET_WEIGHTS", true, 0, "WAIT_MEASUREMENT_VALID"},
    {13, "WAIT_RPM", true, 0, "WAIT_MEASUREMENT_VALID"},
    {13, "WAIT_MEASUREMENT_VALID", true, 0, "WAIT_MEASUREMENT_VALID"},
    {13, "NEUTRAL", true, 0, "!"},
    {18, "SET_WEIGHTS", false, 0, "WAIT_RPM"},
    {18, "COMPENSATION_WAIT_MEASUREMENT_VALID", false, 0, "WAIT_RPM"},
    {18, "WAIT_MEASUREMENT_VALID", false, 0, "!"},
    {20, "STOP_RPM", false, 0, "STOP_RPM"},
    {20, "WAIT_MEASUREMENT_VALID", false, 0, "STOP_RPM"},
    {20, "REBALANCING_RPM_START", false, 0, "STOP_RPM"},
    {20, "REBALANCING_MEASUREMENT", false, 0, "STOP_RPM"},
    {20, "SET_WEIGHTS", false, 0, "!"},
};

// The menu-action tables, typed from the rules: "action current answer", steps within the block;
// answer "!" is the missing-menu-action warning.
const QMap<QString, QStringList> kMenuRows = {
    {"SA",
     {"31 NEUTRAL MOVE_FIRST_WEIGHT_ONE_DEGREE", "31 REBALANCING_IDLE MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 MOVE_SECOND_WEIGHT_ONE_DEGREE MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 MOVE_FIRST_WEIGHT_ONE_DEGREE MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "31 MOVE_FIRST_WEIGHT_TEN_DEGREES MOVE_SECOND_WEIGHT_TEN_DEGREES",
      "31 MOVE_SECOND_WEIGHT_TEN_DEGREES MOVE_FIRST_WEIGHT_TEN_DEGREES",
      "32 MOVE_FIRST_WEIGHT_ONE_DEGREE MOVE_FIRST_WEIGHT_TEN_DEGREES",
      "32 MOVE_FIRST_WEIGHT_TEN_DEGREES MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "32 MOVE_SECOND_WEIGHT_ONE_DEGREE MOVE_SECOND_WEIGHT_TEN_DEGREES",
      "32 MOVE_SECOND_WEIGHT_TEN_DEGREES MOVE_SECOND_WEIGHT_ONE_DEGREE", "33 MOVE_FIRST_WEIGHT_ONE_DEGREE !",
      "3 MOVE_FIRST_WEIGHT_ONE_DEGREE !", "32 NEUTRAL !"}},
    {"SM",
     {"3 CHANGE_WEIGHT SELECT_POSITION", "31 NEUTRAL SELECT_POSITION", "31 REBALANCING_IDLE SELECT_POSITION",
      "34 SELECT_POSITION CHANGE_WEIGHT", "31 SELECT_POSITION !", "3 SELECT_POSITION !"}},
    {"DA",
     {"31 NEUTRAL LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", "31 REBALANCING_IDLE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "31 RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "31 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "31 RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "31 RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "31 RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "32 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "32 RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "32 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "32 RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "33 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "33 LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "33 LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "33 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "33 RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "33 RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE", "33 NEUTRAL !",
      "34 NEUTRAL !"}},
    {"DM",
     {"3 LEFT_CHANGE_WEIGHT LEFT_SELECT_POSITION", "3 RIGHT_CHANGE_WEIGHT RIGHT_SELECT_POSITION",
      "31 NEUTRAL LEFT_SELECT_POSITION", "31 REBALANCING_IDLE LEFT_SELECT_POSITION",
      "33 LEFT_SELECT_POSITION RIGHT_SELECT_POSITION", "33 RIGHT_SELECT_POSITION LEFT_SELECT_POSITION",
      "34 LEFT_SELECT_POSITION LEFT_CHANGE_WEIGHT", "34 RIGHT_SELECT_POSITION RIGHT_CHANGE_WEIGHT",
      "3 LEFT_SELECT_POSITION !", "31 RIGHT_SELECT_POSITION !"}},
    {"MA",
     {"3 LEFT_CHANGE_WEIGHT LEFT_SELECT_POSITION", "31 NEUTRAL LEFT_SELECT_POSITION",
      "31 REBALANCING_IDLE LEFT_SELECT_POSITION",
      "31 RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "31 RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "31 RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "32 RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "32 RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "32 RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "32 RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "33 LEFT_SELECT_POSITION RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "33 RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_SELECT_POSITION",
      "33 RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE LEFT_SELECT_POSITION",
      "33 RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE LEFT_SELECT_POSITION",
      "33 RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_SELECT_POSITION", "34 LEFT_SELECT_POSITION LEFT_CHANGE_WEIGHT",
      "31 LEFT_SELECT_POSITION !", "32 LEFT_SELECT_POSITION !"}},
    {"AM",
     {"3 RIGHT_CHANGE_WEIGHT RIGHT_SELECT_POSITION", "31 NEUTRAL LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 REBALANCING_IDLE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "31 LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "31 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "32 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE",
      "32 LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE",
      "32 LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE",
      "32 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE",
      "33 LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE RIGHT_SELECT_POSITION",
      "33 LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE RIGHT_SELECT_POSITION",
      "33 LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE RIGHT_SELECT_POSITION",
      "33 LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE RIGHT_SELECT_POSITION",
      "33 RIGHT_SELECT_POSITION LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE", "34 RIGHT_SELECT_POSITION RIGHT_CHANGE_WEIGHT",
      "31 RIGHT_SELECT_POSITION !", "3 RIGHT_SELECT_POSITION !"}},
};

// Turns a table name into the step's number for one configuration. For the DM block, EDIT becomes
// DM_RIGHT_CHANGE_WEIGHT and WAIT_RPM becomes DM_WAIT_RPM.
int blockStep(const Configuration& configuration, const QString& name)
{
    // These two steps belong to no block, so their names are looked up without a prefix.
    if (name == QLatin1String("NO_SELECTION") || name == QLatin1String("SETTINGS"))
        return step(name.toLatin1().constData());
    // The foreign step must come from a block other than the one under test: SA borrows from SM,
    // the rest borrow from SA.
    if (name == QLatin1String("OTHER"))
        return step(QByteArray(configuration.prefix) == "SA" ? "SM_NEUTRAL" : "SA_NEUTRAL");
    const QString within = name == QLatin1String("EDIT") ? QString::fromLatin1(configuration.editStep) : name;
    // The temporary byte array lives until the whole expression ends, so the pointer stays valid
    // during the call of step.
    return step(QStringLiteral("%1_%2").arg(configuration.prefix, within).toLatin1().constData());
}

// Counts the masses-kind notifications and the value they carry.
class MassesKindReceiver : public QObject, public tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatchInterface
{
public:
    QObject* object() override { return this; }
    void update(int hint) override { hints << hint; }
    // A notification without a value is written down as -1, so it cannot pass for the expected
    // value 0.
    void update() override { hints << -1; }
    QList<int> hints;
};

// The instructor bound to a recording backend whose store holds the configuration's settings, the
// configuration taken over by the supplier and the step shown.
struct TableRig
{
    TableRig(const Configuration& configuration, int current)
    {
        // The binding comes first, then the settings and the configuration, and the step is shown
        // last, so that what the earlier calls set off does not replace the step the row starts
        // from.
        rig.bind(&backend);
        InstructorRig::store(backend, settingsFor(configuration.value));
        Supplier::setActualConfiguration(Supplier::Configuration(configuration.value));
        rig.show(current);
        // Forgets the steps entered during the preparation; a test that expects no step can then
        // compare with an empty list.
        rig.entered.clear();
    }

    // Declared before the backend, so it is built first and destroyed last.
    InstructorRig rig;
    RecordingBackend backend;
};

} // namespace

class TestPreBalancingStateInstructorTables : public QObject
{
    Q_OBJECT

private slots:
    void workflowTable_data();
    void workflowTable();
    void workflowTracesItsBanner_data();
    void workflowTracesItsBanner();
    void menuActionTable_data();
    void menuActionTable();
    void configurationNotSetAnswersNothing();
};

void TestPreBalancingStateInstructorTables::workflowTable_data()
{
    // The column carries an index into kConfigurations, which needs no metatype for the struct.
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("rotationSpeedValid");
    QTest::addColumn<int>("activePlane");
    QTest::addColumn<QString>("answer");
    for (int index = 0; index < int(std::size(kConfigurations)); ++index) {
        // Crosses the common table with the configurations, so a rule that one block handles
        // differently fails under that block's prefix.
        for (const WorkflowRow& row : kWorkflowRows) {
            // The tag names the whole case, for example "SA 8 SET_WEIGHTS rpm=0 plane=1", and can
            // be used to run that single row.
            QTest::addRow("%s %d %s rpm=%d plane=%d", kConfigurations[index].prefix, row.state, row.current,
                          int(row.rotationSpeedValid), row.activePlane)
                << index << row.state << QString::fromLatin1(row.current) << row.rotationSpeedValid << row.activePlane
                << QString::fromLatin1(row.answer);
        }
    }
}

void TestPreBalancingStateInstructorTables::workflowTable()
{
    QFETCH(int, configuration);
    QFETCH(int, state);
    QFETCH(QString, current);
    QFETCH(bool, rotationSpeedValid);
    QFETCH(int, activePlane);
    QFETCH(QString, answer);
    const Configuration& config = kConfigurations[configuration];
    TableRig table(config, blockStep(config, current));
    // The measurement flag is traced, never decides.
    table.backend.hold(State(state), statusOf(rotationSpeedValid, !rotationSpeedValid, activePlane));
    // The spy and the capture start after the preparation, so the counts below belong to the
    // single enter that follows.
    QSignalSpy proposals(table.rig.instructor.data(), &Instructor::anotherStateSelected);
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    table.backend.enter(State(state));

    // A combination without a rule proposes no step and writes exactly one warning, which names
    // the state and the step shown.
    if (answer == QLatin1String("!")) {
        QCOMPARE(proposals.count(), 0);
        const QList<LogCapture::Entry> entries = log.entries();
        QCOMPARE(entries.count(), 1);
        QCOMPARE(LogCapture::withoutLocation(entries.at(0).message),
                 QStringLiteral("Missing state: %1 - %2")
                     .arg(QString::fromLatin1(manual_balancing::stateName(state)),
                          Selection::selectionName(blockStep(config, current))));
        // The six blocks word the warning alike, so the source file is what shows that the right
        // configuration's workflow answered.
        QCOMPARE(entries.at(0).file, QStringLiteral("PreBalancingStateInstructor%1.cpp").arg(config.name));
        return;
    }
    QVERIFY(log.entries().isEmpty());
    // Here the combination is known but the step is to be left alone: neither a warning nor a
    // proposal. This keeps an operator's chosen edit step.
    if (answer == QLatin1String("-")) {
        QCOMPARE(proposals.count(), 0);
        return;
    }
    // FIRST is resolved by the engine's active plane. For the DA block, plane 0 gives
    // LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE and plane 1 gives RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE.
    const QString expected = answer != QLatin1String("FIRST")
                                 ? answer
                                 : QString::fromLatin1(activePlane == 0 ? config.firstEdit : config.firstEditOtherPlane);
    // One proposal is expected even when the answer equals the current step, as in state 0 with
    // STOP_RPM. This is what separates such rows from those answered with "-".
    QCOMPARE(proposals.count(), 1);
    // Compared by name so that a failure prints readable steps; the next check confirms that the
    // proposal was also carried out.
    QCOMPARE(Selection::selectionName(proposals.at(0).at(0).toInt()),
             Selection::selectionName(blockStep(config, expected)));
    QCOMPARE(InstructorRig::shown(), blockStep(config, expected));
}

void TestPreBalancingStateInstructorTables::workflowTracesItsBanner_data()
{
    QTest::addColumn<int>("configuration");
    for (int index = 0; index < int(std::size(kConfigurations)); ++index)
        QTest::newRow(kConfigurations[index].name) << index;
}

void TestPreBalancingStateInstructorTables::workflowTracesItsBanner()
{
    QFETCH(int, configuration);
    const Configuration& config = kConfigurations[configuration];
    TableRig table(config, blockStep(config, QStringLiteral("SET_WEIGHTS")));
    // The two flags are given different values, so a trace that printed one of them twice would be
    // noticed.
    table.backend.hold(manual_balancing::TestUnbalance_RPMStart, statusOf(true, false));
    // Both outputs are recorded for every configuration, and the flag in the table then decides
    // which one is examined.
    LogCapture log(kInstructorLogger, log4cxx::Level::getDebug());
    QtMessageRecorder qt;
    table.backend.enter(manual_balancing::TestUnbalance_RPMStart);
    const QString banner = QStringLiteral("+----------- PreBalancingStateInstructor workflow%1 -------------------+")
                               .arg(config.name);
    const QString stepName = Selection::selectionName(blockStep(config, QStringLiteral("SET_WEIGHTS")));
    QStringList lines;
    if (config.tracesToLogger) {
        for (const QString& text : log.texts(QStringLiteral("DEBUG"))) {
            // Skips debug lines written before the banner, so the five lines compared start with
            // it. If the banner is missing, the list stays empty and the comparison fails.
            if (lines.isEmpty() && text.trimmed() != banner)
                continue;
            lines << text.trimmed();
        }
        // The logger form writes flags as 1 and 0 and puts a colon after currentSelection. Text is
        // trimmed first, so line ends and indentation do not count.
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{banner, "rotationSpeedValid: 1", "unbalancedMeasurementValid: 0",
                              "appState: TestUnbalance_RPMStart", "currentSelection: " + stepName}));
    } else {
        lines = qt.texts(QStringLiteral("DEBUG"));
        // The Qt form writes true and false and has no colon after currentSelection. These lines
        // are compared untrimmed, starting from the banner's position.
        QCOMPARE(lines.mid(lines.indexOf(banner), 5),
                 (QStringList{banner, "rotationSpeedValid: true", "unbalancedMeasurementValid: false",
                              "appState: TestUnbalance_RPMStart", "currentSelection " + stepName}));
    }
}

void TestPreBalancingStateInstructorTables::menuActionTable_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("answer");
    for (int index = 0; index < int(std::size(kConfigurations)); ++index) {
        // Looks the rows up by prefix, since the menu rules differ too much between the blocks for
        // one common table.
        for (const QString& row : kMenuRows.value(QString::fromLatin1(kConfigurations[index].prefix))) {
            // A row must be three words with single spaces between them. "33 NEUTRAL !" gives
            // action 33, the current step NEUTRAL and the answer "!"; a doubled space would add an
            // empty word and shift the rest.
            const QStringList words = row.split(' ');
            QTest::addRow("%s %s", kConfigurations[index].prefix, qPrintable(row))
                << index << words.at(0).toInt() << words.at(1) << words.at(2);
        }
    }
}

void TestPreBalancingStateInstructorTables::menuActionTable()
{
    QFETCH(int, configuration);
    QFETCH(int, action);
    QFETCH(QString, current);
    QFETCH(QString, answer);
    const Configuration& config = kConfigurations[configuration];
    TableRig table(config, blockStep(config, current));
    MassesKindReceiver masses;
    // The receiver is registered before the click, and a refused registration ends the row here
    // instead of failing later as a missing notification.
    QVERIFY(tovren::Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher::registerMassesKindDispatchee(
        &masses));
    // Outside the two states in which the next-weight key checks the positions.
    table.backend.hold(manual_balancing::TestUnbalance_CustomizeWeightPositions, statusOf(false));
    LogCapture log(kInstructorLogger, log4cxx::Level::getWarn());
    // The result tells whether the instructor took the action. It must agree with the table: true
    // when a step follows, false when the warning is written.
    const bool seized = table.rig.click(Actions::MenuAction(action));

    // True for SM, DM, MA and AM, so one plane with masses is enough; false for SA and DA.
    const bool screwConfiguration = QByteArray(config.name).contains("Masses");
    // Checked before the answer is looked at, so the single notification with value 0 is due for
    // the next-weight action even in rows that end in a warning.
    QCOMPARE(masses.hints, (screwConfiguration && action == Actions::eMenuPreBalancing_Enter_Next_Weight)
                               ? QList<int>{0}
                               : QList<int>{});
    // The list is not cleared after the preparation, so it covers the time from the binding to the
    // click. A command sent by the menu action would stand beside this one entry.
    QCOMPARE(table.backend.commands, QStringList{"cancel"});
    if (answer == QLatin1String("!")) {
        QVERIFY(!seized);
        // An action without a rule must leave the step untouched, not merely report itself as not
        // taken.
        QCOMPARE(table.rig.entered, QList<int>{});
        const QList<LogCapture::Entry> entries = log.entries();
        QCOMPARE(entries.count(), 1);
        // Gets the enumerator's name from its number through the meta-object, because the warning
        // prints both forms, the number in brackets.
        const char* key = QMetaEnum::fromType<Actions::MenuAction>().valueToKey(action);
        QCOMPARE(LogCapture::withoutLocation(entries.at(0).message),
                 QStringLiteral("Missing menu action: %1 (%2) - %3")
                     .arg(QString::fromLatin1(key))
                     .arg(action)
                     .arg(Selection::selectionName(blockStep(config, current))));
        QCOMPARE(entries.at(0).file, QStringLiteral("PreBalancingStateInstructor%1.cpp").arg(config.name));
        return;
    }
    QVERIFY(seized);
    QVERIFY(log.entries().isEmpty());
    QCOMPARE(Selection::selectionName(InstructorRig::shown()), Selection::selectionName(blockStep(config, answer)));
}

void TestPreBalancingStateInstructorTables::configurationNotSetAnswersNothing()
{
    // A bare rig is used instead of TableRig, because TableRig would store settings and set a
    // configuration.
    InstructorRig rig;
    RecordingBackend backend;
    rig.bind(&backend);
    rig.show(Selection::SELECTION_SETTINGS);
    rig.entered.clear();
    // The state has a workflow rule in a configured block, so the missing answer further down
    // comes from the missing configuration.
    backend.hold(manual_balancing::TestUnbalance_RPMStart, statusOf(true));
    LogCapture asserts(kAssertLogger);
    for (const int action : {int(Actions::eMenuBack), int(Actions::eMenuPreBalancing_Enter_Next_Weight),
                             int(Actions::eMenuPreBalancing_Enter_Next_Plane)})
        QVERIFY(!rig.click(Actions::MenuAction(action)));
    // One failed check per click. The clicks also report themselves as not taken, so the
    // instructor does not claim keys it cannot answer.
    QCOMPARE(instructorChecks(asserts), 3);
    backend.enter(manual_balancing::TestUnbalance_RPMStart);
    // Entering a state runs into the same check as the clicks, which raises the count from 3 to 4.
    QCOMPARE(instructorChecks(asserts), 4);
    // Covers the three clicks and the entered state together: none of them may move away from the
    // settings step.
    QCOMPARE(rig.entered, QList<int>{});
}

// Supplies main for this test program. The generated meta-object code is included after it because
// the test class is declared in this source file.
QTEST_MAIN(TestPreBalancingStateInstructorTables)
#include "tst_PreBalancingStateInstructorTables.moc"
