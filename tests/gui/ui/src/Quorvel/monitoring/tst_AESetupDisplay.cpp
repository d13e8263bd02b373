/*
 * Checks two static calculations of AESetupDisplay with tables of values, without building a page.
 * Qt Test runs each _data slot first and then calls the slot of the same name once per row. That
 * slot builds a fresh settings or set object, calls the calculation and compares the result with
 * the row.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupDisplay.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"

#include <QtTest>

using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::ae::CAEChannelSettings;
using tovren::Quorvel::monitoring::AESetupDisplay;

// The page's arithmetic that needs no page: band limits and the time-span fallback. What the page
// does with them is tested with the page.
class TestAESetupDisplay : public QObject
{
    Q_OBJECT

private slots:
    void bandLimits_data();
    void bandLimits();
    void viewTimeSpanFallback_data();
    void viewTimeSpanFallback();
};

void TestAESetupDisplay::bandLimits_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<int>("rangeCode");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // With full scale F the offset o in samples lies at o * 1999 / F percent, and the band reaches
    // 100 * 1999 / F percent above it; both are kept within 0 to 100.
    QTest::newRow("no settings") << false << 0 << 0 << 0.0 << 100.0;
    QTest::newRow("code 0, offset 0") << true << 0 << 0 << 0.0 << 100.0;
    QTest::newRow("code 0, offset 50") << true << 0 << 50 << 50.0 << 100.0;
    QTest::newRow("code 6, offset 0") << true << 6 << 0 << 0.0 << 100.0 * 1999 / 9999;
    QTest::newRow("code 3, offset 100") << true << 3 << 100 << 100.0 * 1999 / 3999 << 200.0 * 1999 / 3999;
    // The lower limit is 66.66 percent. The upper one would be twice that, 133.3, and is cut to
    // 100.
    QTest::newRow("code 2, offset 100") << true << 2 << 100 << 100.0 * 1999 / 2999 << 100.0;
    QTest::newRow("code 1, offset above the range") << true << 1 << 500 << 100.0 << 100.0;
    QTest::newRow("code 5, negative offset") << true << 5 << -1000 << 0.0 << 0.0;
    // The unclamped band runs from -30 to 70. The upper limit is worked out from the raw offset,
    // so it stays 70 although the lower one is raised to 0.
    QTest::newRow("code 0, negative offset") << true << 0 << -30 << 0.0 << 70.0;
    QTest::newRow("code 4, offset 50") << true << 4 << 50 << 50.0 * 1999 / 4999 << 150.0 * 1999 / 4999;
    QTest::newRow("code 7 counts as 1999") << true << 7 << 20 << 20.0 << 100.0;
    QTest::newRow("code -1 counts as 1999") << true << -1 << 20 << 20.0 << 100.0;
}

void TestAESetupDisplay::bandLimits()
{
    QFETCH(bool, withSettings);
    QFETCH(int, rangeCode);
    QFETCH(int, offset);
    QFETCH(double, lower);
    QFETCH(double, upper);

    CAEChannelSettings settings;
    settings.setAeOffsetRange(CAEChannelSettings::EAeOffsetRange(rangeCode));
    settings.setAEOffset(offset);
    // A valid limit lies within 0 to 100, so -1 shows an output that the call left unwritten.
    double foundLower = -1.0;
    double foundUpper = -1.0;
    // The "no settings" row passes a null pointer, which has to give the full band from 0 to 100.
    AESetupDisplay::channelVisibleRange(withSettings ? &settings : nullptr, foundLower, foundUpper);
    QVERIFY2(qAbs(foundLower - lower) < 1e-9, qPrintable(QString::number(foundLower, 'g', 12)));
    QVERIFY2(qAbs(foundUpper - upper) < 1e-9, qPrintable(QString::number(foundUpper, 'g', 12)));
}

void TestAESetupDisplay::viewTimeSpanFallback_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("shown");
    // The set's own limits are 1 and 120 seconds.
    QTest::newRow("inside") << 30.0 << 30.0;
    QTest::newRow("at the minimum") << 1.0 << 1.0;
    QTest::newRow("at the maximum") << 120.0 << 120.0;
    // A value outside the limits gives 10 seconds, not the nearer limit: 0.5 becomes 10 and not 1.
    // The limits themselves, 1 and 120, still count as inside.
    QTest::newRow("below") << 0.5 << 10.0;
    QTest::newRow("above") << 121.0 << 10.0;
    QTest::newRow("negative") << -4.0 << 10.0;
}

void TestAESetupDisplay::viewTimeSpanFallback()
{
    QFETCH(double, stored);
    QFETCH(double, shown);
    CMonitoringSet set;
    set.setViewTimeSpanInSeconds(stored);
    QCOMPARE(AESetupDisplay::viewTimeSpanOf(set), shown);
}

QTEST_MAIN(TestAESetupDisplay)
#include "tst_AESetupDisplay.moc"
