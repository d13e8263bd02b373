#include "platform/sim/SimMonitoringSignals.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

using common_messages::monitoring::CSetupData;
using tovren::Application::sim::SimMonitoringSignals;
using tovren::Application::sim::SimMonitoringSnapshot;

namespace {

constexpr int Bands = 5;
constexpr int PeriodMs = 5;
// Three seconds of setup packets: every band's wave runs through at least one period.
constexpr int Packets = 60;

// The band values of one input as the setup page reads them: unsigned words, one series per band.
using Series = std::array<QVector<double>, Bands>;

Series bandsOf(const SimMonitoringSnapshot& snapshot, int input, quint32 seed = 520)
{
    SimMonitoringSignals frontEnd(seed);
    Series series;
    for (int packet = 0; packet < Packets; ++packet) {
        CSetupData data;
        const qint64 start = qint64(packet) * CSetupData::MaxSamples * PeriodMs;
        frontEnd.fillSetup(data, start, CSetupData::MaxSamples, PeriodMs, snapshot);
        for (int band = 0; band < Bands; ++band) {
            for (int row = 0; row < CSetupData::MaxSamples; ++row)
                series[std::size_t(band)] << double(quint16(data.getSample(5 * input + band, row)));
        }
    }
    return series;
}

double mean(const QVector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double deviation(const QVector<double>& values)
{
    const double m = mean(values);
    double sum = 0.0;
    for (double v : values)
        sum += (v - m) * (v - m);
    return std::sqrt(sum / values.size());
}

// How alike two curves are in shape, whatever their heights: 1 for the same wave.
double correlation(const QVector<double>& a, const QVector<double>& b)
{
    const double ma = mean(a);
    const double mb = mean(b);
    double ab = 0.0;
    for (int i = 0; i < a.size(); ++i)
        ab += (a[i] - ma) * (b[i] - mb);
    return ab / a.size() / (deviation(a) * deviation(b));
}

using Change = std::function<void(SimMonitoringSnapshot&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// The simulated band signals of the AE setup state as the setup page draws them against its
// full scale of 65535: in the upper half, each band a curve of its own, following the set.
class TestSimMonitoringSignals : public QObject
{
    Q_OBJECT

private slots:
    void bandsLieInTheUpperHalfAndDiffer_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("bandPass");
        QTest::newRow("first input, middle band supervised") << 0 << 2;
        QTest::newRow("second input, middle band supervised") << 1 << 2;
        QTest::newRow("first input, high band supervised") << 0 << 4;
        QTest::newRow("second input, low band supervised") << 1 << 0;
    }

    void bandsLieInTheUpperHalfAndDiffer()
    {
        QFETCH(int, input);
        QFETCH(int, bandPass);
        SimMonitoringSnapshot snapshot;
        snapshot.aeInputs[std::size_t(input)].bandPass = bandPass;
        const Series bands = bandsOf(snapshot, input);
        for (int band = 0; band < Bands; ++band) {
            const QVector<double>& values = bands[std::size_t(band)];
            const double lowest = *std::min_element(values.begin(), values.end());
            const double highest = *std::max_element(values.begin(), values.end());
            QVERIFY2(lowest >= 32768.0 && highest <= 65535.0,
                     qPrintable(QStringLiteral("band %1: %2 .. %3").arg(band).arg(lowest).arg(highest)));
            // A curve, not a line: it moves over a good part of its half.
            QVERIFY2(highest - lowest > 3000.0, qPrintable(QStringLiteral("band %1 flat").arg(band)));
            QVERIFY(!values.contains(double(0xCCCC)));
            for (int other = 0; other < band; ++other) {
                const QVector<double>& others = bands[std::size_t(other)];
                QVERIFY2(std::abs(correlation(values, others)) < 0.8,
                         qPrintable(QStringLiteral("bands %1 and %2 of one shape: %3")
                                        .arg(other)
                                        .arg(band)
                                        .arg(correlation(values, others))));
            }
        }
    }

    // The same seed gives the same signals, so a change of the set shows alone.
    void bandsFollowTheSet_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QVector<double>>("meanShift");
        QTest::addColumn<int>("livelierBand");
        QTest::newRow("unchanged: the same signals") << Change([](SimMonitoringSnapshot&) {})
                                                    << QVector<double>(Bands, 0.0) << -1;
        QTest::newRow("the offset lifts every band")
            << Change([](SimMonitoringSnapshot& s) { s.aeInputs[0].offset = 1000; }) << QVector<double>(Bands, 1000.0)
            << -1;
        // The supervised band passes the input's bursts.
        QTest::newRow("another band supervised")
            << Change([](SimMonitoringSnapshot& s) { s.aeInputs[0].bandPass = 0; }) << QVector<double>() << 0;
    }

    void bandsFollowTheSet()
    {
        QFETCH(Change, change);
        QFETCH(QVector<double>, meanShift);
        QFETCH(int, livelierBand);
        const SimMonitoringSnapshot before;
        SimMonitoringSnapshot after;
        change(after);
        const Series was = bandsOf(before, 0);
        const Series is = bandsOf(after, 0);
        // Within a word: a sample that would hit the missing-sample marker is moved off it.
        for (int band = 0; band < Bands && !meanShift.isEmpty(); ++band)
            QVERIFY(std::abs(mean(is[std::size_t(band)]) - mean(was[std::size_t(band)]) - meanShift[band]) < 1.0);
        if (livelierBand >= 0) {
            // The bursts now lift the newly supervised band most, and clearly.
            std::array<double, Bands> lift{};
            for (int band = 0; band < Bands; ++band) {
                for (int i = 0; i < is[std::size_t(band)].size(); ++i)
                    lift[std::size_t(band)] = std::max(lift[std::size_t(band)],
                                                       is[std::size_t(band)][i] - was[std::size_t(band)][i]);
            }
            QCOMPARE(int(std::max_element(lift.begin(), lift.end()) - lift.begin()), livelierBand);
            QVERIFY(lift[std::size_t(livelierBand)] > 1000.0);
        }
        QVERIFY(bandsOf(after, 0) == is);
    }
};

QTEST_GUILESS_MAIN(TestSimMonitoringSignals)
#include "tst_SimMonitoringSignals.moc"
