/*
 * Drives the two pre-balancing injectors through their static entry points and compares what they
 * leave in the data supplier with tables of expected values. A test puts the container state,
 * plane records or status in place, keeps an injector alive, calls its inject function and reads
 * the supplier back. The four fields of a plane record are rendered as one short string, so a
 * table row can state the whole expected record at once. The last two tests are about instance
 * lifetime: with no injector alive the calls change nothing, and a second one logs a warning yet
 * keeps working after the first has gone.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateDataInjector.h"
#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateRpmStringInjector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

#include <memory>

using tovren::Quorvel::FSMState2;
using tovren::Quorvel::prebalancing::PreBalancingStateSelection;
using tovren::Quorvel::prebalancing::injector::PreBalancingStateDataInjector;
using tovren::Quorvel::prebalancing::injector::PreBalancingStateRpmStringInjector;
using tovren::Quorvel::prebalancing::supplier::PlaneMasses;
using tovren::Quorvel::prebalancing::supplier::PreBalancingDataSupplier;
using tovren::Quorvel::prebalancing::supplier::PreBalancingTextSupplier;
using tovren::test::LogCapture;
using S = PreBalancingStateSelection;
using Data = PreBalancingDataSupplier;

namespace {

// Both log captures in this file are opened on this logger name, so the expected warning counts
// refer to what is written under it.
const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Passes through a default state first, so repeated calls within one test start from the same
// point whatever step was entered before. NO_SELECTION has no step to look up and simply stays at
// the default state.
void enterSelection(int selection)
{
    Data::setContainerState(FSMState2{});
    Data::setContainerState(selection == S::NO_SELECTION ? FSMState2{} : S::selectionToAll(selection));
}

// Overwrites the record in place through the supplier's mutable list; plane is a zero-based index,
// and the record must already exist. One value sets the three flags together. The default count of
// 12 makes 0 to 11 valid, so the positions 4 and 5 used with it are existing ones.
void setPlane(int plane, bool flags, int selectedPosition, int positionCount = 12)
{
    PlaneMasses& masses = Data::planeMassesRecords()[plane];
    masses.selectPosition = flags;
    masses.changeWeight = flags;
    masses.changeWeightEnabled = flags;
    masses.selectedPosition = selectedPosition;
    masses.positionCount = positionCount;
}

// "selectPosition changeWeight changeWeightEnabled selectedPosition" as 1/0 and the number.
QString planeText(int plane)
{
    const PlaneMasses& m = Data::planeMasses(plane);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(int(m.selectPosition))
        .arg(int(m.changeWeight))
        .arg(int(m.changeWeightEnabled))
        .arg(m.selectedPosition);
}

// An expectation written with "-" for a field left alone, resolved against the record's values
// before the injection.
QString resolve(const QString& pattern, bool flags, int selectedPosition)
{
    // The pattern needs four fields separated by single blanks, since the indexes below are not
    // checked. With flags true and position 5, "0 - - -" becomes "0 1 1 5". An "S" passes through
    // unchanged for the caller to replace.
    QStringList fields = pattern.split(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) {
        if (fields[i] == QLatin1String("-"))
            fields[i] = QString::number(int(flags));
    }
    if (fields[3] == QLatin1String("-"))
        fields[3] = QString::number(selectedPosition);
    return fields.join(QLatin1Char(' '));
}

} // namespace

// QtTest pairs each slot with the slot of the same name ending in _data, and runs the test once
// per row that slot adds.
class TestPreBalancingInjectors : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateDataByStep_data();
    void stateDataByStep();
    void selectionStartsOnAnExistingPosition_data();
    void selectionStartsOnAnExistingPosition();
    void rpmText_data();
    void rpmText();
    void withoutInstanceNothingChanges();
    void secondInstanceWarnsAndTakesOver();

private:
    // Held only for their lifetime: the tests talk to the data supplier through its static
    // functions and never through these pointers.
    std::unique_ptr<PreBalancingTextSupplier> m_pTexts;
    std::unique_ptr<PreBalancingDataSupplier> m_pData;
};

// QtTest calls this before every test function and again before every data row, so no row sees
// records, texts or states left by another.
void TestPreBalancingInjectors::init()
{
    m_pData = std::make_unique<PreBalancingDataSupplier>();
    m_pTexts = std::make_unique<PreBalancingTextSupplier>();
}

void TestPreBalancingInjectors::cleanup()
{
    // Releases in the reverse order of init(). Member destruction alone would drop m_pData first,
    // as it is declared last. Without the resets, the next init() would also construct each new
    // supplier while the old one still existed.
    m_pTexts.reset();
    m_pData.reset();
}

void TestPreBalancingInjectors::stateDataByStep_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("plane1");
    QTest::addColumn<QString>("plane2");

    // "S" in the position: the chosen position when it exists, else the first.
    const QString selecting = QStringLiteral("1 0 0 S");
    // Both weight flags go on and choosing a position ends, while the position already chosen is
    // kept, because the weight change applies to it.
    const QString changing = QStringLiteral("0 1 1 -");
    // Only the choosing flag is cleared; the weight flags and the position keep whatever they
    // held.
    const QString notSelecting = QStringLiteral("0 - - -");
    const QString untouched = QStringLiteral("- - - -");
    // A position of -1 stands for none chosen, so this record is fully reset.
    const QString cleared = QStringLiteral("0 0 0 -1");
    // Adds one row per selection and uses the selection's name as the row tag, so a failure names
    // the step instead of a number.
    const auto rows = [](const QList<int>& selections, const QString& plane1, const QString& plane2) {
        for (int selection : selections)
            QTest::newRow(qPrintable(S::selectionName(selection))) << selection << plane1 << plane2;
    };
    // Choosing a position on one plane ends the choosing on the other, but the other plane's
    // remaining fields stay as they were.
    rows({S::SELECTION_SM_SELECT_POSITION, S::SELECTION_DM_LEFT_SELECT_POSITION, S::SELECTION_MA_LEFT_SELECT_POSITION},
         selecting, notSelecting);
    rows({S::SELECTION_SM_CHANGE_WEIGHT, S::SELECTION_DM_LEFT_CHANGE_WEIGHT, S::SELECTION_MA_LEFT_CHANGE_WEIGHT},
         changing, untouched);
    rows({S::SELECTION_DM_RIGHT_SELECT_POSITION, S::SELECTION_AM_RIGHT_SELECT_POSITION}, notSelecting, selecting);
    rows({S::SELECTION_DM_RIGHT_CHANGE_WEIGHT, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT}, untouched, changing);
    // Moving a weight on the second plane still ends the choosing on the first. The second plane's
    // own record is left alone; the next call is the mirror image.
    rows({S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE,
          S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
         notSelecting, untouched);
    rows({S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE,
          S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
         untouched, notSelecting);
    // Outside the weight edits: the neighbours of the rows' steps, the settings page and no step.
    rows({S::NO_SELECTION, S::SELECTION_SETTINGS, S::SELECTION_SM_SELECT_POSITION - 1, S::SELECTION_SM_CHANGE_WEIGHT + 1,
          S::SELECTION_DM_LEFT_SELECT_POSITION - 1, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE + 1,
          S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE - 1, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT + 1},
         cleared, cleared);
}

// Each row runs on records with every flag set and a chosen position, and on records with every flag
// cleared and no position, so a field the step leaves alone shows in both.
void TestPreBalancingInjectors::stateDataByStep()
{
    QFETCH(int, selection);
    QFETCH(QString, plane1);
    QFETCH(QString, plane2);
    PreBalancingStateDataInjector injector;

    enterSelection(selection);
    // Guards the setup: if the container state did not map back to the requested selection, the
    // rows for neighbouring steps would test some other step unnoticed.
    QCOMPARE(Data::currentSelection(), selection);
    for (const bool flags : {true, false}) {
        // With 12 positions, 5 exists and is kept as the start, whereas -1 is replaced by the
        // first position, 0.
        const int before = flags ? 5 : -1;
        const int start = flags ? 5 : 0;
        setPlane(0, flags, before);
        setPlane(1, flags, before);
        PreBalancingStateDataInjector::injectStateData();
        // Resolved from the values set above, not read back from the supplier. "1 0 0 S" ends as
        // "1 0 0 5" in the first pass and "1 0 0 0" in the second; patterns without an "S" are not
        // altered by the replacement.
        QString expected1 = resolve(plane1, flags, before);
        QString expected2 = resolve(plane2, flags, before);
        expected1.replace(QLatin1Char('S'), QString::number(start));
        expected2.replace(QLatin1Char('S'), QString::number(start));
        QCOMPARE(planeText(0), expected1);
        QCOMPARE(planeText(1), expected2);
    }
}

void TestPreBalancingInjectors::selectionStartsOnAnExistingPosition_data()
{
    QTest::addColumn<int>("positionCount");
    QTest::addColumn<int>("selectedPosition");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("warnings");
    // Having no choice yet is a normal start: it gives position 0 without a warning.
    QTest::newRow("none chosen") << 12 << -1 << 0 << 0;
    QTest::newRow("first") << 12 << 0 << 0 << 0;
    QTest::newRow("chosen") << 12 << 3 << 3 << 0;
    // Valid positions run from 0 to count - 1, so 7 is the last of 8 and is kept.
    QTest::newRow("last") << 8 << 7 << 7 << 0;
    // The flange lost positions since the choice (12 to 8): the hole no longer exists.
    QTest::newRow("at the count") << 8 << 8 << 0 << 0;
    QTest::newRow("beyond the count") << 8 << 11 << 0 << 0;
    // With a count of 0 there is no first position to fall back to, so the result is -1 and one
    // warning, whether or not a position was chosen before.
    QTest::newRow("no positions") << 0 << 3 << -1 << 1;
    QTest::newRow("no positions, none chosen") << 0 << -1 << -1 << 1;
}

void TestPreBalancingInjectors::selectionStartsOnAnExistingPosition()
{
    QFETCH(int, positionCount);
    QFETCH(int, selectedPosition);
    QFETCH(int, expected);
    QFETCH(int, warnings);
    PreBalancingStateDataInjector injector;
    for (const int selection : {int(S::SELECTION_SM_SELECT_POSITION), int(S::SELECTION_DM_RIGHT_SELECT_POSITION)}) {
        const int plane = selection == S::SELECTION_SM_SELECT_POSITION ? 0 : 1;
        enterSelection(selection);
        // The flags start cleared, so a selectPosition that is true afterwards can only have been
        // set by the injection.
        setPlane(plane, false, selectedPosition, positionCount);
        // Opened anew in each pass and after the setup, so the count covers one injection and does
        // not add up over the two planes.
        LogCapture log(assertLogger);
        PreBalancingStateDataInjector::injectStateData();
        QCOMPARE(Data::planeMasses(plane).selectedPosition, expected);
        QVERIFY(Data::planeMasses(plane).selectPosition);
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    }
}

void TestPreBalancingInjectors::rpmText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("targetRpm");
    QTest::addColumn<QString>("expected");
    const int measuring = manual_balancing::TestUnbalance_Measurement;
    // The first four rows hold the state fixed and vary the speed around 0; the later ones hold
    // 450 and vary the state.
    QTest::newRow("above 0") << measuring << 1200 << "1200 r/min";
    QTest::newRow("1") << measuring << 1 << "1 r/min";
    QTest::newRow("0") << measuring << 0 << "- - -";
    QTest::newRow("below 0") << measuring << -5 << "- - -";
    // A pre-balancing cycle has no target speed before its initial measurement: one in the status
    // is still the last cycle's.
    QTest::newRow("cycle started") << int(manual_balancing::InitialPosition_Idle) << 450 << "- - -";
    QTest::newRow("running up") << int(manual_balancing::InitialPosition_RPMStart) << 450 << "- - -";
    QTest::newRow("initial measurement") << int(manual_balancing::InitialPosition_Measurement) << 450
                                         << "450 r/min";
    QTest::newRow("rebalancing") << int(manual_balancing::ReBalancing_Idle) << 450 << "450 r/min";
}

void TestPreBalancingInjectors::rpmText()
{
    QFETCH(int, state);
    QFETCH(int, targetRpm);
    QFETCH(QString, expected);
    PreBalancingStateRpmStringInjector injector;
    Data::setAppState(state);
    manual_balancing::ManualBalancingStatus status;
    status.setTargetRotationSpeed(targetRpm);
    Data::setManualBalancingStatus(status);
    // No row expects this text, so an injection that wrote nothing would fail the comparison.
    Data::setBalancingRpmText(QStringLiteral("old"));
    PreBalancingStateRpmStringInjector::injectRpmString();
    QCOMPARE(Data::balancingRpmText(), expected);
}

void TestPreBalancingInjectors::withoutInstanceNothingChanges()
{
    // On the settings page a live injector would reset both records to "0 0 0 -1", so unchanged
    // records prove that the call had no effect.
    enterSelection(S::SELECTION_SETTINGS);
    setPlane(0, true, 4);
    setPlane(1, true, 4);
    Data::setBalancingRpmText(QStringLiteral("old"));
    {
        // An injector that is gone no longer reaches the supplier.
        PreBalancingStateDataInjector data;
        PreBalancingStateRpmStringInjector rpm;
    }
    PreBalancingStateDataInjector::injectStateData();
    PreBalancingStateRpmStringInjector::injectRpmString();
    QCOMPARE(planeText(0), QStringLiteral("1 1 1 4"));
    QCOMPARE(planeText(1), QStringLiteral("1 1 1 4"));
    QCOMPARE(Data::balancingRpmText(), QStringLiteral("old"));
}

// The warning names the injector's own source; the newer instance stays reachable after the older
// one has gone.
void TestPreBalancingInjectors::secondInstanceWarnsAndTakesOver()
{
    LogCapture log(assertLogger);
    auto firstData = std::make_unique<PreBalancingStateDataInjector>();
    auto firstRpm = std::make_unique<PreBalancingStateRpmStringInjector>();
    // The first instance of each kind must be silent; only the second ones may add entries.
    QCOMPARE(log.entries().size(), 0);
    PreBalancingStateDataInjector secondData;
    PreBalancingStateRpmStringInjector secondRpm;
    const QList<LogCapture::Entry> entries = log.entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).level, QStringLiteral("WARN"));
    QCOMPARE(entries.at(0).file, QStringLiteral("PreBalancingStateDataInjector.cpp"));
    QCOMPARE(entries.at(1).file, QStringLiteral("PreBalancingStateRpmStringInjector.cpp"));
    QCOMPARE(LogCapture::withoutLocation(entries.at(0).message), QString());

    // Destroying the older instances must not unregister the newer ones, which the injections
    // below then have to reach.
    firstData.reset();
    firstRpm.reset();
    enterSelection(S::SELECTION_SETTINGS);
    setPlane(0, true, 4);
    Data::setBalancingRpmText(QStringLiteral("old"));
    PreBalancingStateDataInjector::injectStateData();
    PreBalancingStateRpmStringInjector::injectRpmString();
    QCOMPARE(planeText(0), QStringLiteral("0 0 0 -1"));
    QCOMPARE(Data::balancingRpmText(), QStringLiteral("- - -"));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source and
// not in a header.
QTEST_MAIN(TestPreBalancingInjectors)
#include "tst_PreBalancingInjectors.moc"
