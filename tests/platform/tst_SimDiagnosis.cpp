/*
 * Checks the diagnosis record on its own, the stream of such records from a simulated module, and
 * the requests that make the device send a held record again. The stream tests set up the rotor,
 * send a diagnosis choice and let the device answer it, and only then advance time; the received
 * records are joined into one run of samples per channel and compared with the rotor's values.
 * Sent parameters and requests take effect when the answer timer fires, which the tests do by
 * hand.
 */
#include "platform/common_messages/balancing/CDiagnosisValues.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CModuleState;
using common_messages::balancing::CSet;
using tovren::Application::BalancingApplication;
using tovren::Application::Plane;
using tovren::Application::sim::SimBalancingApplication;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::Application::sim::SimDiagnosisStream;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

namespace {

// Connected from the start, because a request on a dropped connection returns false, as the last
// test shows.
SimDevicePtr connectedDevice()
{
    const SimDevicePtr device = SimDeviceManager::createDevice(7, QStringLiteral("KTR410"),
                                                               SimDeviceManager::protocolsOfFamily("KTR410"));
    device->connectDevice();
    return device;
}

// Fires the answer timer until fire() returns false. A test that skips this sees the device as it
// was before its command.
void answerAll(const SimDevicePtr& device)
{
    while (TimerProbe::fire(device->answerScript()->answerTimer())) {
    }
}

// The module parameters the device holds, with a diagnosis choice, sent and answered.
void configureDiagnosis(const SimDevicePtr& device, uint configuration, int dataRate)
{
    // Starts from the parameters the device already holds, so the two diagnosis fields are the
    // only ones that change.
    CModuleParameters parameters = device->simBalancing()->getCachedModuleParameters();
    parameters.setConfigurationDiagnosis(configuration);
    parameters.setDatarateDiagnosis(static_cast<common_messages::WORD>(dataRate));
    device->simBalancing()->sendModuleParameters(parameters);
    answerAll(device);
}

// Every pair of the records, channel 1 and channel 2 apart.
struct Samples
{
    QVector<double> channel1;
    QVector<double> channel2;
};

// Joins the records in the order given, so index i of a channel is the i-th sample since the spy
// began. The loop runs to the usable count and not to the stated one, which may be larger than the
// record's array.
Samples collect(const QList<QVariant>& records)
{
    Samples samples;
    for (const QVariant& record : records) {
        const CDiagnosisValues values = record.value<CDiagnosisValues>();
        for (int i = 0; i < values.usableNumberOfData(); ++i) {
            samples.channel1 << values.getChannelData()[i].channel1;
            samples.channel2 << values.getChannelData()[i].channel2;
        }
    }
    return samples;
}

// Sign changes of a sampled sine: two per period.
int signChanges(const QVector<double>& values)
{
    // Zero counts as positive, so a sample exactly on the axis is not counted twice: 3, 0, -2
    // gives one change, between 0 and -2.
    int changes = 0;
    for (int i = 1; i < values.size(); ++i)
        changes += (values[i - 1] < 0.0) != (values[i] < 0.0);
    return changes;
}

using Request = std::function<bool(BalancingApplication*)>;

} // namespace

Q_DECLARE_METATYPE(Request)

// The diagnosis record's wire image, the simulated module's diagnosis stream, and the requests that
// ask the device for a record again.
class TestSimDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    // The count field can state more pairs than the record has room for. Up to MaxData it is used
    // as it stands; beyond that the usable count is MaxData and one warning is logged. 65535 is
    // the largest value a quint16 count can hold.
    void countBeyondTheRecordIsCut_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("usable");
        QTest::addColumn<int>("warnings");
        QTest::newRow("empty") << 0 << 0 << 0;
        QTest::newRow("some") << 17 << 17 << 0;
        QTest::newRow("full") << CDiagnosisValues::MaxData << CDiagnosisValues::MaxData << 0;
        QTest::newRow("one too many") << CDiagnosisValues::MaxData + 1 << CDiagnosisValues::MaxData << 1;
        QTest::newRow("largest count") << 65535 << CDiagnosisValues::MaxData << 1;
    }

    void countBeyondTheRecordIsCut()
    {
        QFETCH(int, count);
        QFETCH(int, usable);
        QFETCH(int, warnings);
        // Created before the count is set, so a warning is caught whether it comes from setting
        // the count or from reading it.
        LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        CDiagnosisValues values;
        values.setNumberOfData(static_cast<quint16>(count));
        QCOMPARE(values.usableNumberOfData(), usable);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), warnings);
    }

    void pairsKeepTheirPlaceInTheImage()
    {
        CDiagnosisValues values;
        // The numbers show sign and byte order: -2 is stored as fe ff, 3 as 03 00, and the two
        // ends of the 16-bit range, 32767 and -32768, as ff 7f and 00 80.
        QVERIFY(values.append(-2, 3));
        QVERIFY(values.append(32767, -32768));
        QCOMPARE(values.getNumberOfData(), quint16(2));
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.bytes());
        // Count, two reserved bytes, then channel 1 and channel 2 of each pair, little-endian.
        const QByteArray expected = QByteArray::fromHex("02000000" "feff0300" "ff7f0080");
        // Compares the first 12 bytes: 4 of header and 4 for each of the two pairs. The unused
        // rest of the image is not looked at.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), expected.size()), expected);

        // Starts at 2 because two pairs are already in. After MaxData pairs a further append()
        // returns false and leaves the count alone.
        for (int i = 2; i < CDiagnosisValues::MaxData; ++i)
            QVERIFY(values.append(1, 1));
        QVERIFY(!values.append(1, 1));
        QCOMPARE(int(values.getNumberOfData()), CDiagnosisValues::MaxData);
    }

    // The module streams while its parameters say so; the signals as a fixed sensor sees them.
    void streamFollowsTheModuleParameters_data()
    {
        QTest::addColumn<uint>("configuration");
        QTest::addColumn<int>("dataRate");
        QTest::addColumn<bool>("streams");
        QTest::addColumn<bool>("xy");
        // In the first four rows 2 selects XY instead of unbalance and 4 selects raw instead of
        // filtered, so 6 is raw XY and 0 is filtered unbalance.
        QTest::newRow("raw XY") << 6u << 176 << true << true;
        QTest::newRow("filtered XY") << 2u << 176 << true << true;
        QTest::newRow("raw unbalance") << 4u << 176 << true << false;
        QTest::newRow("filtered unbalance") << 0u << 176 << true << false;
        // Configuration 0 is also the filtered unbalance of the row above, so the data rate of 0
        // is what stops the stream here.
        QTest::newRow("stopped: 0 and 0") << 0u << 0 << false << false;
        QTest::newRow("unknown signal") << 3u << 176 << false << false;
        QTest::newRow("other data rate") << 6u << 100 << false << false;
    }

    void streamFollowsTheModuleParameters()
    {
        QFETCH(uint, configuration);
        QFETCH(int, dataRate);
        QFETCH(bool, streams);
        QFETCH(bool, xy);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        balancing->rotor()->setUnbalance(Plane::Plane1, 800.0, 30.0);
        balancing->rotor()->setUnbalance(Plane::Plane2, 300.0, 200.0);
        // Without a ramp the rotor turns at full speed from the first sample. A ramp would leave
        // fewer than the 50 periods that the sign changes are checked against.
        balancing->rotor()->setRampRate(0.0);
        balancing->rotor()->setTargetRotationSpeed(3000);   // 50 turns a second
        configureDiagnosis(device, configuration, dataRate);
        // The spies start after the configuration has been answered, so their counts cover the ten
        // steps below and nothing earlier.
        QSignalSpy changed(balancing, &BalancingApplication::diagnosisValueChanged);
        QSignalSpy received(balancing, &BalancingApplication::diagnosisValueReceived);

        for (int step = 0; step < 10; ++step)
            balancing->advance(100);

        // One record per report of 100 ms, 100 pairs each: 1000 samples a second per channel.
        QCOMPARE(changed.count(), streams ? 10 : 0);
        // Both signals are raised once per record, and neither is raised when the module does not
        // stream.
        QCOMPARE(received.count(), changed.count());
        if (!streams)
            return;
        QList<QVariant> records;
        for (const QList<QVariant>& arguments : received)
            records << arguments.first();
        QCOMPARE(received.last().first().value<CDiagnosisValues>().getNumberOfData(), quint16(100));
        const Samples samples = collect(records);
        QCOMPARE(samples.channel1.size(), 1000);
        // The results are iterators into samples, which therefore must stay alive and unchanged
        // down to the last comparison.
        const auto [min1, max1] = std::minmax_element(samples.channel1.cbegin(), samples.channel1.cend());
        const auto [min2, max2] = std::minmax_element(samples.channel2.cbegin(), samples.channel2.cend());
        if (xy) {
            // A sine of the plane's magnitude at the rotation frequency: 50 periods in the second. At
            // 20 samples a period the largest sample lies within 9° of the crest.
            const double crest = std::cos(M_PI / 20.0);
            // 1000 samples over 50 periods are 20 per period, 18° apart, so some sample lies
            // within 9° of the crest. With cos(9°) at about 0.9877, the peak of channel 1 must lie
            // between about 790.2 and 800, and that of channel 2 between about 296.3 and 300.
            QVERIFY(*max1 <= 800.0 && *max1 >= 800.0 * crest && *min1 >= -800.0 && *min1 <= -800.0 * crest);
            QVERIFY(*max2 <= 300.0 && *max2 >= 300.0 * crest && *min2 >= -300.0 && *min2 <= -300.0 * crest);
            // 50 periods cross zero 100 times. One more or less is allowed, since a crossing may
            // fall just outside the sampled second.
            QVERIFY(std::abs(signChanges(samples.channel1) - 100) <= 1);
            QVERIFY(std::abs(signChanges(samples.channel2) - 100) <= 1);
            // Plane 1 leads at 30°: cos(30°) of its magnitude at the first sample.
            QVERIFY(std::abs(samples.channel1.first() - 800.0 * std::cos(M_PI / 6.0)) <= 1.0);
        } else {
            // The unbalance signal is the plain magnitude: it is constant, and the angles of 30
            // and 200 leave no trace in it. The comparison can be exact because this test sets no
            // noise.
            QCOMPARE(*min1, 800.0);
            QCOMPARE(*max1, 800.0);
            QCOMPARE(*min2, 300.0);
            QCOMPARE(*max2, 300.0);
        }
        // The cache holds the newest record.
        QCOMPARE(QByteArray(balancing->getCachedDiagnosisValues().bytes(), sizeof(CDiagnosisValues)),
                 QByteArray(received.last().first().value<CDiagnosisValues>().bytes(), sizeof(CDiagnosisValues)));

        // 0 and 0 stop the stream.
        configureDiagnosis(device, 0, 0);
        // The step after the stop adds no record, so the count stays at the ten from before.
        balancing->advance(100);
        QCOMPARE(changed.count(), 10);
    }

    // The two rows differ in the configuration alone, and each expects its own one of the two
    // amplitudes given to setNoise(): 40 for raw, 5 for filtered.
    void noiseStaysWithinTheRotorsAmplitude_data()
    {
        QTest::addColumn<uint>("configuration");
        QTest::addColumn<double>("amplitude");
        QTest::newRow("raw unbalance: raw noise") << 4u << 40.0;
        QTest::newRow("filtered unbalance: filtered noise") << 0u << 5.0;
    }

    void noiseStaysWithinTheRotorsAmplitude()
    {
        QFETCH(uint, configuration);
        QFETCH(double, amplitude);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        // A constant 500 is the carrier, so each deviation from it is noise. No target speed is
        // set, since the unbalance signal streams without one.
        balancing->rotor()->setUnbalance(Plane::Plane1, 500.0, 0.0);
        balancing->rotor()->setNoise(5.0, 40.0);
        configureDiagnosis(device, configuration, SimDiagnosisStream::StreamingDataRate);
        QSignalSpy received(balancing, &BalancingApplication::diagnosisValueReceived);
        // One long step instead of ten short ones yields the same 1000 samples. collect() joins
        // them however many records they are spread over.
        balancing->advance(1000);
        QList<QVariant> records;
        for (const QList<QVariant>& arguments : received)
            records << arguments.first();
        const Samples samples = collect(records);
        QCOMPARE(samples.channel1.size(), 1000);
        const auto [low, high] = std::minmax_element(samples.channel1.cbegin(), samples.channel1.cend());
        // For the raw row the band is 460 to 540, for the filtered row 495 to 505. The spread
        // checked next must exceed the amplitude, which is half the width of the band: more than
        // 40 out of 80.
        QVERIFY(*low >= 500.0 - amplitude && *high <= 500.0 + amplitude);
        // Noise indeed: the samples spread over most of the band.
        QVERIFY(*high - *low > amplitude);
    }

    // Asked again, the device sends what it holds, later, through the record's change signal.
    void requestsAreAnsweredWithTheHeldRecord_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("signal");
        // The signals have different argument lists, so they are kept as SIGNAL() strings, which
        // fit one column type and which QSignalSpy accepts. Such a string is matched at run time:
        // a misspelt one still compiles, and the spy then records nothing.
        QTest::newRow("module state") << Request(&BalancingApplication::requestModuleState)
                                      << QByteArray(SIGNAL(moduleStateChanged()));
        QTest::newRow("module parameters") << Request(&BalancingApplication::requestModuleParameters)
                                           << QByteArray(SIGNAL(moduleParametersValueChanged()));
        QTest::newRow("active set") << Request(&BalancingApplication::requestActiveSet)
                                    << QByteArray(SIGNAL(setValueReceived(common_messages::balancing::CSet)));
    }

    void requestsAreAnsweredWithTheHeldRecord()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, signal);
        const SimDevicePtr device = connectedDevice();
        SimBalancingApplication* balancing = device->simBalancing();
        // Set 3 and manual control are held so that the caches can be compared after the answer: a
        // request must bring back what is held and not alter it.
        CSet set;
        set.setSetNumber(3);
        balancing->holdSet(set, true);
        balancing->holdModuleState(CModuleState(CModuleState::STATE_MANUAL_CONTROL));
        // Comes after holdSet() and holdModuleState(), so a signal raised by holding a record is
        // not taken for the answer.
        QSignalSpy spy(balancing, signal.constData());

        QVERIFY(request(balancing));
        // A request that is accepted is only queued; the signal must not come from within the
        // call.
        QCOMPARE(spy.count(), 0);
        answerAll(device);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(balancing->getCachedActiveSet().setNumber(), 3);
        QCOMPARE(balancing->getCachedModuleState().getModuleState(), CModuleState::STATE_MANUAL_CONTROL);

        device->dropConnection();
        // Without a connection the request is turned down and queues nothing, so draining the
        // answers leaves the count at 1.
        QVERIFY(!request(balancing));
        answerAll(device);
        QCOMPARE(spy.count(), 1);

        // A plain block that belongs to no simulated device turns the request down too.
        BalancingApplication bare;
        QVERIFY(!request(&bare));
    }
};

QUORVEL_TEST_MAIN(TestSimDiagnosis)
#include "tst_SimDiagnosis.moc"
