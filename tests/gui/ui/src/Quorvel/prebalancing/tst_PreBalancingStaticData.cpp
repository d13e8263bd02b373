/*
 * Checks the fixed numbers and two small calculations of PreBalancingStaticData with table-driven
 * Qt tests: each _data slot fills a table, and the framework then runs the slot of the same name
 * once per row. The constants share one test, whose rows carry a callable that reads a getter and
 * the list of doubles it must give, so single values, pairs and marks go through the same
 * comparison. The step lookup is checked together with the warnings it logs, and the scaling of a
 * size pair below, at and above scale one.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>

using tovren::Quorvel::prebalancing::PreBalancingStaticData;
using tovren::test::LogCapture;
using Pair = PreBalancingStaticData::SizePair;
using Numbers = QList<double>;

namespace {

// Puts the lower bound before the nominal size, so the expected list of a pair row has to keep
// that order.
Numbers numbers(const Pair& pair)
{
    return {pair.lowerBound, pair.nominal};
}

} // namespace

// addColumn and QFETCH need the callable known to the meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<Numbers()>)

class TestPreBalancingStaticData : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void degreesPerStep_data();
    void degreesPerStep();
    void pairAtScale_data();
    void pairAtScale();
};

void TestPreBalancingStaticData::values_data()
{
    using D = PreBalancingStaticData;
    // The getter is only stored here and runs later in values(), so a wrong number is reported
    // under the name of its row.
    QTest::addColumn<std::function<Numbers()>>("read");
    QTest::addColumn<Numbers>("expected");
    QTest::newRow("maximumIndex") << std::function<Numbers()>([] { return Numbers{double(D::maximumIndex())}; })
                                  << Numbers{2};
    QTest::newRow("spinSize") << std::function<Numbers()>([] { return Numbers{D::spinSize()}; }) << Numbers{80.0};
    QTest::newRow("flangeRadius") << std::function<Numbers()>([] { return Numbers{D::flangeRadius()}; })
                                  << Numbers{86.0};
    QTest::newRow("screwRingRadius") << std::function<Numbers()>([] { return Numbers{D::screwRingRadius()}; })
                                     << Numbers{56.0};
    // Joins two pairs into one list of four, pair 0 first: 20 and 30, then 24 and 45. Swapped
    // pairs would fail the row.
    QTest::newRow("angleScaleGeometry") << std::function<Numbers()>([] {
        const auto pairs = D::angleScaleGeometry();
        return numbers(pairs[0]) + numbers(pairs[1]);
    }) << Numbers{20.0, 30.0, 24.0, 45.0};
    QTest::newRow("centerRadius") << std::function<Numbers()>([] { return Numbers{D::centerRadius()}; })
                                  << Numbers{3.0};
    QTest::newRow("unbalanceGeometry") << std::function<Numbers()>([] { return numbers(D::unbalanceGeometry()); })
                                       << Numbers{70.0, 220.0};
    QTest::newRow("scaleSizes") << std::function<Numbers()>([] { return numbers(D::scaleSizes()); })
                                << Numbers{6.25, 9.75};
    QTest::newRow("unbalanceSizes") << std::function<Numbers()>([] { return numbers(D::unbalanceSizes()); })
                                    << Numbers{6.25, 8.75};
    QTest::newRow("unbalanceBoxSizes") << std::function<Numbers()>([] { return numbers(D::unbalanceBoxSizes()); })
                                       << Numbers{14.0, 40.0};
    QTest::newRow("unbalanceValueSizes")
        << std::function<Numbers()>([] { return numbers(D::unbalanceValueSizes()); }) << Numbers{7.0, 11.5};
    QTest::newRow("flangeTextSizes") << std::function<Numbers()>([] { return numbers(D::flangeTextSizes()); })
                                     << Numbers{8.25, 12.5};
    QTest::newRow("screwSizes") << std::function<Numbers()>([] { return numbers(D::screwSizes()); })
                                << Numbers{8.0, 22.75};
    QTest::newRow("screwLabelSizes") << std::function<Numbers()>([] { return numbers(D::screwLabelSizes()); })
                                     << Numbers{6.25, 11.5};
    // The marks are cast to double to fit the common list type. Only text90 is expected to be set.
    QTest::newRow("scaleMarkDefaults") << std::function<Numbers()>([] {
        const D::ScaleMarks marks = D::scaleMarkDefaults();
        return Numbers{double(marks.mark10), double(marks.mark30), double(marks.mark45), double(marks.text90)};
    }) << Numbers{0, 0, 0, 1};
}

void TestPreBalancingStaticData::values()
{
    QFETCH(std::function<Numbers()>, read);
    QFETCH(Numbers, expected);
    QCOMPARE(read(), expected);
}

void TestPreBalancingStaticData::degreesPerStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("warnings");
    QTest::newRow("fine") << 1 << 1 << 0;
    QTest::newRow("coarse") << 2 << 10 << 0;
    // Kinds on either side of the valid 1 and 2 must give 0 degrees and exactly one warning.
    QTest::newRow("kind 0") << 0 << 0 << 1;
    QTest::newRow("kind 3") << 3 << 0 << 1;
    QTest::newRow("negative") << -1 << 0 << 1;
}

void TestPreBalancingStaticData::degreesPerStep()
{
    QFETCH(int, kind);
    QFETCH(int, degrees);
    QFETCH(int, warnings);
    // The capture has to exist before the call, or the warning logged during it would be missed.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    QCOMPARE(PreBalancingStaticData::degreesPerStep(kind), degrees);
    QCOMPARE(assertions.entries().size(), warnings);
    // Runs zero times for a valid kind. The line number is only required to be positive, so edits
    // in the source file do not break the test.
    for (const LogCapture::Entry& entry : assertions.entries()) {
        QCOMPARE(entry.level, QStringLiteral("WARN"));
        QCOMPARE(entry.file, QStringLiteral("PreBalancingStaticData.cpp"));
        QVERIFY(entry.line > 0);
    }
}

void TestPreBalancingStaticData::pairAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("points");
    // Half of the nominal 9.75 is 4.875, which lies under the lower bound, so 6.25 is the result.
    QTest::newRow("half: the lower bound") << 0.5 << 6.25;
    QTest::newRow("one") << 1.0 << 9.75;
    // Above the bound the nominal size simply scales: 9.75 * 2 = 19.5.
    QTest::newRow("double") << 2.0 << 19.5;
}

void TestPreBalancingStaticData::pairAtScale()
{
    QFETCH(double, scale);
    QFETCH(double, points);
    QCOMPARE(PreBalancingStaticData::scaleSizes().atScale(scale), points);
}

QUORVEL_TEST_MAIN(TestPreBalancingStaticData)
#include "tst_PreBalancingStaticData.moc"
