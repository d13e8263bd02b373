/*
 * Exercises the monitoring records through their setters, getters, copies and assignments,
 * comparing what comes back with fixed expectations. The table-driven checks come in pairs: a slot
 * ending in _data fills rows, and QtTest then runs the slot of the same name once per row. Rows
 * can hold std::function cells, so one test body applies a different change to a freshly built
 * record each time. The checks on bad module and channel numbers also count warnings, which they
 * read from a capture on the Qt assert logger. That capture has to be created before the calls
 * whose warnings are counted.
 */
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>

using namespace common_messages::monitoring;
using tovren::Application::Enums;
using StatusAction = std::function<void(CMonitoringStatus&)>;
using SetAction = std::function<void(CMonitoringSet&)>;
using SetReader = std::function<double(const CMonitoringSet&)>;
// QtTest stores table cells through the meta type system, so these function types must be declared
// as meta types before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(StatusAction)
Q_DECLARE_METATYPE(SetAction)
Q_DECLARE_METATYPE(SetReader)

class TestMonitoringRecords : public QObject
{
    Q_OBJECT

private slots:
    void statusPredicates_data();
    void statusPredicates();
    void setChannelAvailability_data();
    void setChannelAvailability();
    void setLimitsAsTheViewsWalkThem();
    void copyKeepsWhatTheViewsRead_data();
    void copyKeepsWhatTheViewsRead();
    void moduleAssignments();
    void outOfRangeChannelsWarn();
};

void TestMonitoringRecords::statusPredicates_data()
{
    // The first column changes a fresh status and the other five give the predicates expected
    // afterwards, in the order in which the test compares them.
    QTest::addColumn<StatusAction>("action");
    QTest::addColumn<bool>("started1");
    QTest::addColumn<bool>("started2");
    QTest::addColumn<bool>("anyStarted");
    QTest::addColumn<bool>("supervising");
    QTest::addColumn<bool>("settingUp");

    QTest::newRow("fresh") << StatusAction([](CMonitoringStatus&) {}) << false << false << false << false << false;
    // Starting supervision implies starting the module: nothing here calls setStarted, yet module
    // 2 must count as started and as supervising, while module 1 stays untouched.
    QTest::newRow("module 2 supervises") << StatusAction([](CMonitoringStatus& s) {
        s.setSupervisionStarted(Enums::MonitoringModule2);
    }) << false << true << true << true << false;
    // State 1 alone is not a running setup. The predicate also needs a started module, as the next
    // row shows by adding one.
    QTest::newRow("setup state, nothing started") << StatusAction([](CMonitoringStatus& s) { s.setState(1); })
                                                  << false << false << false << false << false;
    QTest::newRow("setup state, module 1 started") << StatusAction([](CMonitoringStatus& s) {
        s.setState(1);
        s.setStarted(Enums::MonitoringModule1, true);
    }) << true << false << true << false << true;
    // Supervision on module 1 ends the setup even though module 2 was started in state 1 and stays
    // started. The order matters, because setting state 1 afterwards would be a different case.
    QTest::newRow("supervision leaves the setup state") << StatusAction([](CMonitoringStatus& s) {
        s.setState(1);
        s.setStarted(Enums::MonitoringModule2, true);
        s.setSupervisionStarted(Enums::MonitoringModule1);
    }) << true << true << true << true << false;
    // Clearing the started flag must also take the module out of supervision, so the supervising
    // column is false again without a separate call.
    QTest::newRow("stopped again") << StatusAction([](CMonitoringStatus& s) {
        s.setSupervisionStarted(Enums::MonitoringModule1);
        s.setStarted(Enums::MonitoringModule1, false);
    }) << false << false << false << false << false;
}

void TestMonitoringRecords::statusPredicates()
{
    QFETCH(StatusAction, action);
    QFETCH(bool, started1);
    QFETCH(bool, started2);
    QFETCH(bool, anyStarted);
    QFETCH(bool, supervising);
    QFETCH(bool, settingUp);

    CMonitoringStatus status;
    action(status);
    QCOMPARE(status.isStarted(Enums::MonitoringModule1), started1);
    QCOMPARE(status.isStarted(Enums::MonitoringModule2), started2);
    QCOMPARE(status.isAnyStarted(), anyStarted);
    QCOMPARE(status.isSupervisionForAnyModuleStarted(), supervising);
    QCOMPARE(status.isSetupStarted(), settingUp);
    // Equality is checked on a copy of the changed status, so each row also covers copying. The
    // auto offset flag, which no row sets, then has to be enough to make the two differ.
    CMonitoringStatus copy = status;
    QCOMPARE(copy, status);
    copy.setAutoOffsetStarted(Enums::MonitoringModule2, true);
    QVERIFY(copy != status);
}

void TestMonitoringRecords::setChannelAvailability_data()
{
    QTest::addColumn<uint>("aeCount");
    QTest::addColumn<uint>("voltageCount");
    QTest::addColumn<bool>("voltagePresent");
    QTest::addColumn<QList<bool>>("ae");       // channels 0, 1, 2
    QTest::addColumn<QList<bool>>("voltage");  // channels 0 to 4

    // The counts act as upper bounds for zero-based channel numbers: with two AE channels, 0 and 1
    // are available and 2 is not; with one voltage channel, just 0 is.
    QTest::newRow("default set") << 2u << 1u << true << QList<bool>{true, true, false}
                                 << QList<bool>{true, false, false, false, false};
    QTest::newRow("one AE, four voltages") << 1u << 4u << true << QList<bool>{true, false, false}
                                           << QList<bool>{true, true, true, true, false};
    // A missing voltage channel outweighs its count: four are assigned, yet none of the channels 0
    // to 4 may be reported as available. The AE count of zero covers the empty case.
    QTest::newRow("voltage channel absent") << 0u << 4u << false << QList<bool>{false, false, false}
                                            << QList<bool>{false, false, false, false, false};
}

void TestMonitoringRecords::setChannelAvailability()
{
    QFETCH(uint, aeCount);
    QFETCH(uint, voltageCount);
    QFETCH(bool, voltagePresent);
    QFETCH(QList<bool>, ae);
    QFETCH(QList<bool>, voltage);

    CMonitoringSet set;
    set.setAssignedAEChannelCount(aeCount);
    set.setAssignedVoltageChannelCount(voltageCount);
    set.setVoltageChannelPresent(voltagePresent);
    // Availability and pointer must agree: the lookup gives null exactly for those channels that
    // are reported as unavailable, so a caller may test either one.
    for (int channel = 0; channel < ae.size(); ++channel) {
        QCOMPARE(set.internalIsAEChannelAvaiable(channel), ae[channel]);
        QCOMPARE(set.internalGetAEChannel(channel) != nullptr, ae[channel]);
    }
    // The lookup counts from zero while the accessors count from one, so channel 0 is aeChannel1
    // and channel 1 is aeChannel2. The same object is expected, not an equal copy.
    QCOMPARE(set.internalGetAEChannel(0), ae[0] ? set.aeChannel1() : nullptr);
    QCOMPARE(set.internalGetAEChannel(1), ae[1] ? set.aeChannel2() : nullptr);
    for (int channel = 0; channel < voltage.size(); ++channel)
        QCOMPARE(set.internalIsVoltageChannelAvaiable(channel), voltage[channel]);
    // The limits depend on whether the voltage channel is present and not on its count.
    QCOMPARE(set.internalGetLimits() != nullptr, voltagePresent);
}

void TestMonitoringRecords::setLimitsAsTheViewsWalkThem()
{
    CMonitoringSet set;
    // A default set has its voltage channel, so limits are expected here. QVERIFY leaves the test
    // on null, before the pointer is used below.
    CLimitConfiguration* limits = set.internalGetLimits();
    QVERIFY(limits);
    QCOMPARE(limits->getSupervisionType(), 0);
    // Two numberings meet here: position 0 is the warning limit whose own index is 1, and position
    // 1 is the alarm limit whose own index is 2.
    QCOMPARE(limits->internalGetLimitConfiguration(0), limits->warningLimit());
    QCOMPARE(limits->internalGetLimitConfiguration(1), limits->alarmLimit());
    QCOMPARE(limits->warningLimit()->getIndex(), 1);
    QCOMPARE(limits->alarmLimit()->getIndex(), 2);
    // Positions past the two limits answer null, which lets a caller walk a longer range and skip
    // the gaps.
    for (int index = 2; index <= 9; ++index)
        QVERIFY(!limits->internalGetLimitConfiguration(index));
    // The threshold is the limit value in hundredths, rounded: 12.345 gives 1234.5 and then 1235,
    // where cutting off would give 1234. The limit still has no signal source, since setting a
    // value does not assign one.
    limits->alarmLimit()->setLimitValue(12.345);
    QCOMPARE(limits->alarmLimit()->getThreshold(), 1235);
    QCOMPARE(limits->alarmLimit()->getSignalSource(), CSingleLimitConfiguration::NoGraphChannel);
}

void TestMonitoringRecords::copyKeepsWhatTheViewsRead_data()
{
    // Readers return double whatever the field's own type, so a single expected column serves
    // integers, negative offsets and fractions alike.
    QTest::addColumn<SetAction>("change");
    QTest::addColumn<SetReader>("read");
    QTest::addColumn<double>("expected");

    QTest::newRow("view time span") << SetAction([](CMonitoringSet& s) { s.setViewTimeSpanInSeconds(42.5); })
                                    << SetReader([](const CMonitoringSet& s) { return s.getViewTimeSpanInSeconds(); })
                                    << 42.5;
    QTest::newRow("crash limit") << SetAction([](CMonitoringSet& s) { s.aeChannel2()->setCrashLimitThreshold(777); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetAEChannel(1)->getCrashLimitThreshold(); })
        << 777.0;
    QTest::newRow("band pass") << SetAction([](CMonitoringSet& s) { s.aeChannel1()->setAEBandPass(4); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetAEChannel(0)->getAEBandPass(); }) << 4.0;
    QTest::newRow("offset") << SetAction([](CMonitoringSet& s) { s.aeChannel1()->setAEOffset(-30); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetAEChannel(0)->getAEOffset(); }) << -30.0;
    QTest::newRow("sensor selection") << SetAction([](CMonitoringSet& s) { s.aeChannel2()->setSensorSelection(1); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetAEChannel(1)->getSensorSelection(); }) << 1.0;
    QTest::newRow("supervision type") << SetAction([](CMonitoringSet& s) { s.internalGetLimits()->setSupervisionType(1); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetLimits()->getSupervisionType(); }) << 1.0;
    // The graph channel is written under one name and read under another: setGraphChannel(4) has
    // to come back from getSignalSource as 4.
    QTest::newRow("graph channel of a limit")
        << SetAction([](CMonitoringSet& s) { s.internalGetLimits()->warningLimit()->setGraphChannel(4); })
        << SetReader([](const CMonitoringSet& s) { return s.internalGetLimits()->internalGetLimitConfiguration(0)->getSignalSource(); })
        << 4.0;
}

void TestMonitoringRecords::copyKeepsWhatTheViewsRead()
{
    QFETCH(SetAction, change);
    QFETCH(SetReader, read);
    QFETCH(double, expected);

    CMonitoringSet set;
    // The expected value must differ from the default. Otherwise a copy that lost the field would
    // still read as expected and the row would prove nothing.
    QVERIFY(read(set) != expected);
    change(set);
    const CMonitoringSet copy(set);
    QCOMPARE(read(copy), expected);
    // Assignment is checked apart from the copy constructor, because a field can be carried by one
    // and forgotten by the other.
    CMonitoringSet assigned;
    assigned = set;
    QCOMPARE(read(assigned), expected);
}

void TestMonitoringRecords::moduleAssignments()
{
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(Enums::validMonitoringModuleEnumValues(),
             (QList<Enums::MonitoringModule>{Enums::MonitoringModule1, Enums::MonitoringModule2}));
    QCOMPARE(Enums::mapFromLocalToTypes(Enums::MonitoringModule1), common_types::monitoring::MODULE_ASSIGNMENT_1);
    QCOMPARE(Enums::mapFromLocalToTypes(Enums::MonitoringModule2), common_types::monitoring::MODULE_ASSIGNMENT_2);
    // Capturing starts after the two valid mappings, so the single warning counted below belongs
    // to module number 5, which maps to the not-assigned value.
    tovren::test::LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    QCOMPARE(Enums::mapFromLocalToTypes(Enums::MonitoringModule(5)), common_types::monitoring::MODULE_NOT_ASSIGNED);
    QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 1);
}

void TestMonitoringRecords::outOfRangeChannelsWarn()
{
    CErrorStatus errors;
    // Channel 3 and voltage channel 0 are valid numbers. The shorted flag must not show up as a
    // sensor error, nor the error of voltage channel 0 on channel 1.
    errors.setChannelSensorShorted(3, true);
    errors.setVoltageError(0, true);
    QVERIFY(errors.isChannelSensorShorted(3));
    QVERIFY(!errors.isChannelSensorError(3));
    QVERIFY(errors.isVoltageError(0));
    QVERIFY(!errors.isVoltageError(1));

    // Three bad numbers follow: sensor channel 4, voltage channel -1 and module value 2. Each must
    // answer false, and together they must leave three warnings, so a call that stayed silent
    // would show in the count.
    tovren::test::LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
    QVERIFY(!errors.isChannelSensorShorted(4));
    QVERIFY(!errors.isVoltageError(-1));
    CMonitoringStatus status;
    QVERIFY(!status.isStarted(Enums::MonitoringModule(2)));
    QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 3);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// so its meta-object code has to be compiled along with it.
QUORVEL_TEST_MAIN(TestMonitoringRecords)

#include "tst_MonitoringRecords.moc"
