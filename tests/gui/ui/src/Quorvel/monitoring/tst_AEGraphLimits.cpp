/*
 * Checks which limit lines the AE graph gets and how channel faults are flagged and worded, on
 * sets filled by hand, with no page or device behind them. Each slot reads a row from its _data
 * partner, fills a CMonitoringSet from it and compares the answer. The limit tests build the set
 * with limitSet(), mark the channels in use with usageOf() and flatten the result with text(), so
 * that one string covers column, number and value. The error test fills its own set and a
 * CErrorStatus, because it varies the voltage channels and the sensor selection.
 */
#include "gui/ui/src/Quorvel/monitoring/AEChannelErrors.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphLimits.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CLimitConfiguration.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"

#include <QtTest>

using common_messages::monitoring::CErrorStatus;
using common_messages::monitoring::CMonitoringSet;
using namespace tovren::Quorvel::monitoring;
using Limits = QVector<AEGraphLimits::Limit>;

namespace {

// Signal source of a limit that lies on no channel. In the rows below, sources 0, 1, 2, 4, 5 and 7
// stand for AE1, AE2, Kelto1, Voltage1, Voltage2 and Voltage4.
constexpr int kNone = 10;

// A set with both AE inputs and the voltage channel, a warning limit (number 1, 0.5) and an alarm
// limit (number 2, 0.75) on the given signal sources, and crash thresholds 3 and 4.5.
CMonitoringSet limitSet(int warningSource, int alarmSource, int aeChannels = 2, int supervisionType = 0)
{
    CMonitoringSet set;
    set.setAssignedAEChannelCount(uint(aeChannels));
    set.setAssignedVoltageChannelCount(4);
    set.setVoltageChannelPresent(true);
    auto* limits = set.internalGetLimits();
    limits->setSupervisionType(supervisionType);
    limits->warningLimit()->setGraphChannel(warningSource);
    limits->warningLimit()->setIndex(1);
    limits->warningLimit()->setLimitValue(0.5);
    limits->alarmLimit()->setGraphChannel(alarmSource);
    limits->alarmLimit()->setIndex(2);
    limits->alarmLimit()->setLimitValue(0.75);
    // The set holds hundredths: 300 comes out of crashLimits() as 3 and 450 as 4.5. Both
    // thresholds are filled even when aeChannels is 0 or 1, so the count alone has to keep a limit
    // out.
    set.aeChannel1()->setCrashLimitThreshold(300);
    set.aeChannel2()->setCrashLimitThreshold(450);
    return set;
}

MeasurementValuesUsage usageOf(const QVector<int>& used)
{
    MeasurementValuesUsage usage;
    for (int channel : used)
        usage.setUsed(channel, true);
    return usage;
}

// Writes column:number=value in the order the limits were returned, so a changed order fails as
// well.
QString text(const Limits& limits)
{
    QStringList parts;
    for (const AEGraphLimits::Limit& limit : limits)
        parts << QStringLiteral("%1:%2=%3").arg(limit.column).arg(limit.number).arg(limit.value);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestAEGraphLimits : public QObject
{
    Q_OBJECT

private slots:
    void singleLimits_data();
    void singleLimits();
    void crashLimits_data();
    void crashLimits();
    void channelErrors_data();
    void channelErrors();
};

void TestAEGraphLimits::singleLimits_data()
{
    QTest::addColumn<QVector<int>>("used");
    QTest::addColumn<bool>("standBy");
    QTest::addColumn<int>("warningSource");
    QTest::addColumn<int>("alarmSource");
    QTest::addColumn<int>("supervisionType");
    QTest::addColumn<QString>("expected");
    const QVector<int> module1{AE1, Crash1, Voltage1, Voltage2};
    QTest::newRow("on AE1") << module1 << false << 0 << kNone << 0 << "0:1=0.5";
    // AE1 takes column 0, Crash1 column 1; AE2 is not used and has none.
    QTest::newRow("on Voltage1 after a crash column") << module1 << false << 4 << kNone << 0 << "2:1=0.5";
    // Columns count the used channels only: AE1 0, Crash1 1, Voltage1 2, Voltage2 3. The alarm
    // limit keeps its number 2 although it is the only one shown.
    QTest::newRow("on Voltage2, alarm") << module1 << false << kNone << 5 << 0 << "3:2=0.75";
    // Source 1 is AE2 and 6 falls between Voltage2 (5) and Voltage4 (7). Neither is in module1, so
    // there is no column to draw in.
    QTest::newRow("on an unused channel") << module1 << false << 1 << 6 << 0 << "";
    QTest::newRow("both sources none") << module1 << false << kNone << kNone << 0 << "";
    // Both sources, AE1 and Voltage1, are in use here, so the supervision type is the only thing
    // that can drop the limits.
    QTest::newRow("another supervision type") << module1 << false << 0 << 4 << 1 << "";
    // Nothing is used before the first packet; every channel that may carry a limit counts.
    QTest::newRow("stand-by, AE2") << QVector<int>{} << true << 1 << kNone << 0 << "1:1=0.5";
    // In stand-by the column equals the source number, 2 and 7 here, because crash channels take
    // no column then.
    QTest::newRow("stand-by, Kelto1 and Voltage4") << QVector<int>{} << true << 2 << 7 << 0 << "2:1=0.5 7:2=0.75";
    QTest::newRow("Kelto is never used") << QVector<int>{AE1, AE2} << false << 2 << 3 << 0 << "";
}

void TestAEGraphLimits::singleLimits()
{
    QFETCH(QVector<int>, used);
    QFETCH(bool, standBy);
    QFETCH(int, warningSource);
    QFETCH(int, alarmSource);
    QFETCH(int, supervisionType);
    QFETCH(QString, expected);
    const CMonitoringSet set = limitSet(warningSource, alarmSource, 2, supervisionType);
    QCOMPARE(text(AEGraphLimits::singleLimits(set, usageOf(used), standBy)), expected);
}

void TestAEGraphLimits::crashLimits_data()
{
    QTest::addColumn<QVector<int>>("used");
    QTest::addColumn<bool>("standBy");
    QTest::addColumn<int>("aeChannels");
    QTest::addColumn<QString>("expected");
    // The limit goes to the column of the crash channel, not of its AE channel: Crash1 is the
    // second channel in use, hence 1.
    QTest::newRow("AE1 and Crash1") << QVector<int>{AE1, Crash1, Voltage1} << false << 2 << "1:1=3";
    QTest::newRow("both inputs") << QVector<int>{AE1, AE2, Crash1, Crash2} << false << 2 << "2:1=3 3:2=4.5";
    // The number names the input, not the position in the result, so a lone Crash2 still has
    // number 2.
    QTest::newRow("only Crash2") << QVector<int>{AE2, Crash2} << false << 2 << "1:2=4.5";
    // Stand-by counts the crash channels alone, from 0. Column 1 is Crash2 here, but AE2 for
    // singleLimits() in the same state.
    QTest::newRow("stand-by") << QVector<int>{} << true << 2 << "0:1=3 1:2=4.5";
    QTest::newRow("stand-by, one input in the set") << QVector<int>{} << true << 1 << "0:1=3";
    QTest::newRow("no input in the set") << QVector<int>{AE1, Crash1} << false << 0 << "";
}

void TestAEGraphLimits::crashLimits()
{
    QFETCH(QVector<int>, used);
    QFETCH(bool, standBy);
    QFETCH(int, aeChannels);
    QFETCH(QString, expected);
    const CMonitoringSet set = limitSet(kNone, kNone, aeChannels);
    QCOMPARE(text(AEGraphLimits::crashLimits(set, usageOf(used), standBy)), expected);
}

void TestAEGraphLimits::channelErrors_data()
{
    QTest::addColumn<int>("aeChannels");
    QTest::addColumn<int>("voltageChannels");
    // The selection of AE input 1, then that of input 2. The test reads both entries, so a row
    // must give two.
    QTest::addColumn<QVector<int>>("sensors");
    // Device channels counted from 0; the texts count inputs from 1.
    QTest::addColumn<QVector<int>>("sensorErrors");
    QTest::addColumn<QVector<int>>("shorted");
    QTest::addColumn<QVector<int>>("voltageErrors");
    // Channels AE1, Crash1, Kelto1, AE2, Voltage1, Voltage4.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    const QVector<int> none;
    const QVector<int> inputs{0, 1};
    QTest::newRow("no fault") << 2 << 4 << inputs << none << none << none << "000000" << "";
    // AE1, Crash1 and Kelto1 hang on the same input, so one fault flags all three and leaves AE2
    // alone.
    QTest::newRow("no sensor on input 1") << 2 << 4 << inputs << QVector<int>{0} << none << none << "111000"
                                          << "no sensor on sensor input 1 detected";
    // The second AE input's sensors are numbered from 3.
    QTest::newRow("second input shorted") << 2 << 4 << inputs << none << QVector<int>{1} << none << "000100"
                                          << "short circuit in active sensor 4";
    // One line of text per faulty input, in input order. Sensor 4 is 3 plus the selection 1 of the
    // second input.
    QTest::newRow("both inputs") << 2 << 4 << inputs << QVector<int>{0} << QVector<int>{1} << none << "111100"
                                 << "no sensor on sensor input 1 detected\nshort circuit in active sensor 4";
    // Selections 2 and 3 only change the wording; the flags are those of the row above.
    QTest::newRow("selection 2 has no number") << 2 << 4 << QVector<int>{2, 3} << QVector<int>{0} << QVector<int>{1}
                                               << none << "111100"
                                               << "no sensor detected\nshort circuit in active sensor";
    // With one AE channel assigned, a fault on device channel 1 does not count, although the test
    // wires up the second input all the same.
    QTest::newRow("input not in the set") << 1 << 4 << inputs << QVector<int>{1} << none << none << "000000" << "";
    // One voltage channel is assigned, so fault 0 flags Voltage1 while fault 3 leaves Voltage4
    // unflagged.
    QTest::newRow("voltage faults") << 2 << 1 << inputs << none << none << QVector<int>{0, 3} << "000010" << "";
}

void TestAEGraphLimits::channelErrors()
{
    QFETCH(int, aeChannels);
    QFETCH(int, voltageChannels);
    QFETCH(QVector<int>, sensors);
    QFETCH(QVector<int>, sensorErrors);
    QFETCH(QVector<int>, shorted);
    QFETCH(QVector<int>, voltageErrors);
    QFETCH(QString, flags);
    // This local hides the helper text() for the rest of the slot.
    QFETCH(QString, text);
    CMonitoringSet set;
    set.setAssignedAEChannelCount(uint(aeChannels));
    set.setAssignedVoltageChannelCount(uint(voltageChannels));
    set.setVoltageChannelPresent(true);
    // Each AE input is wired to the device channel of its own number.
    set.aeChannel1()->setSensorSelection(sensors[0]);
    set.aeChannel1()->setChannelAssignment(0);
    set.aeChannel2()->setSensorSelection(sensors[1]);
    set.aeChannel2()->setChannelAssignment(1);
    CErrorStatus errors;
    for (int channel : sensorErrors)
        errors.setChannelSensorError(channel, true);
    for (int channel : shorted)
        errors.setChannelSensorShorted(channel, true);
    for (int channel : voltageErrors)
        errors.setVoltageError(channel, true);
    QString shown;
    for (int channel : {AE1, Crash1, Kelto1, AE2, Voltage1, Voltage4})
        shown += AEChannelErrors::hasChannelError(set, errors, channel) ? QLatin1Char('1') : QLatin1Char('0');
    // QCOMPARE leaves the slot on a mismatch, so the text is compared only once the flags are
    // right.
    QCOMPARE(shown, flags);
    QCOMPARE(AEChannelErrors::channelErrorString(set, errors), text);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestAEGraphLimits)
#include "tst_AEGraphLimits.moc"
