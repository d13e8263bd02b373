/*
 * Pins the byte layout of two monitoring packets and their way through queued signals. The field
 * tests place one value at a fixed offset in a raw image, copy the image over a record and read it
 * back through an accessor, so a moved, widened or wrongly signed field shows. Their _data
 * functions supply the offset, width, value and reader. The other tests compare whole packets byte
 * by byte after clear(), and send packets from a second thread to a PacketSink that notes their
 * sequence numbers.
 */
#include "platform/application/DataMonitoringApplication.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CSetupData.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>

using common_messages::monitoring::CMeasurementData;
using common_messages::monitoring::CSetupData;
using MeasurementReader = std::function<qint64(const CMeasurementData&)>;
using SetupReader = std::function<qint64(const CSetupData&)>;
Q_DECLARE_METATYPE(MeasurementReader)
Q_DECLARE_METATYPE(SetupReader)

namespace {

// A wire image with one little-endian value written at an offset, every other byte the filler.
template <class Record>
Record fromImage(int offset, int width, qint64 value, char filler)
{
    // The image is exactly as long as the record, so the copy below replaces everything the
    // constructor set, the setup packet's marker included.
    QByteArray image(int(sizeof(Record)), filler);
    // The low byte goes first: 0xbeef at offset 24 puts ef at 24 and be at 25. Shifting as quint64
    // avoids a right shift of a negative number; -2 in four bytes becomes fe ff ff ff.
    for (int i = 0; i < width; ++i)
        image[offset + i] = char((quint64(value) >> (8 * i)) & 0xff);
    Record record;
    std::memcpy(static_cast<void*>(&record), image.constData(), sizeof(Record));
    return record;
}

// Collects packets in the receiver's thread.
class PacketSink : public QObject
{
    Q_OBJECT

public:
    QList<quint32> measurementSequences;
    QList<quint32> setupSequences;

public slots:
    // The type is written with its full name because the text-based connect() matches signatures
    // by their spelling.
    void onMeasurement(const common_messages::monitoring::CMeasurementData& data)
    {
        measurementSequences.append(data.getSequenceNumber());
    }
    void onSetup(const common_messages::monitoring::CSetupData& data)
    {
        setupSequences.append(data.getSequenceNumber());
    }
};

} // namespace

class TestMonitoringPackets : public QObject
{
    Q_OBJECT

private slots:
    void measurementFields_data();
    void measurementFields();
    void setupFields_data();
    void setupFields();
    void setupClearKeepsCountAndPeriod();
    void packetsQueueAcrossThreadsBySignatureText();
};

void TestMonitoringPackets::measurementFields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<MeasurementReader>("read");

    // The readers capture their arguments by value, since they live on in the data table after
    // this function has returned.
    const auto assignment = [](int source) {
        return MeasurementReader([source](const CMeasurementData& d) { return d.getChannelAssignment(source); });
    };
    const auto sample = [](int channel, int row) {
        return MeasurementReader([channel, row](const CMeasurementData& d) { return d.getSample(channel, row); });
    };
    QTest::newRow("AE 1 assignment") << 0 << 4 << qint64(1) << assignment(CMeasurementData::AE1Source);
    QTest::newRow("AE 2 assignment, negative") << 4 << 4 << qint64(-2) << assignment(CMeasurementData::AE2Source);
    QTest::newRow("Voltage 4 assignment") << 20 << 4 << qint64(0x01020304) << assignment(CMeasurementData::Voltage4Source);
    // 0xbeef has its top bit set; read as a signed 16-bit number it would be -16657.
    QTest::newRow("scale info") << 24 << 2 << qint64(0xbeef)
                                << MeasurementReader([](const CMeasurementData& d) { return d.getScaleInfo(); });
    QTest::newRow("max value") << 26 << 2 << qint64(4095)
                               << MeasurementReader([](const CMeasurementData& d) { return d.getMaxValue(); });
    // Samples start at 28 and run channel by channel, 32 rows of 2 bytes each, so a sample sits at
    // 28 + 64 * channel + 2 * row: channel 4, row 3 at 284 + 6 and channel 9, row 31 at 604 + 62.
    // Ten channels end at 668, where the sequence number begins.
    QTest::newRow("AE 1 first sample") << 28 << 2 << qint64(-1234) << sample(0, 0);
    QTest::newRow("AE 2 first sample") << 92 << 2 << qint64(77) << sample(1, 0);
    QTest::newRow("Kelto 1 row 3") << 284 + 6 << 2 << qint64(-32768) << sample(4, 3);
    QTest::newRow("Voltage 4 last sample") << 604 + 62 << 2 << qint64(32767) << sample(9, 31);
    QTest::newRow("sample array read as the host does") << 540 + 10 << 2 << qint64(-5)
        << MeasurementReader([](const CMeasurementData& d) { return d.samples(8)[5]; });
    QTest::newRow("sequence number, full width") << 668 << 4 << qint64(0xfffffffe)
        << MeasurementReader([](const CMeasurementData& d) { return d.getSequenceNumber(); });
    QTest::newRow("legacy sample count") << 672 << 2 << qint64(16)
        << MeasurementReader([](const CMeasurementData& d) { return d.getLegacySampleCount(); });
    QTest::newRow("sample count") << 676 << 2 << qint64(32)
        << MeasurementReader([](const CMeasurementData& d) { return d.getSampleCount(); });
}

void TestMonitoringPackets::measurementFields()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(qint64, value);
    QFETCH(MeasurementReader, read);

    // Set neighbours would leak into a reader that reaches past its field.
    QCOMPARE(read(fromImage<CMeasurementData>(offset, width, value, '\0')), value);
    // A 16-bit field read as 32 bits passes over zeros but not here: the sample count 32 would
    // come out as 0xa5a50020.
    QCOMPARE(read(fromImage<CMeasurementData>(offset, width, value, '\xa5')), value);
}

void TestMonitoringPackets::setupFields_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<SetupReader>("read");

    const auto sample = [](int channel, int row) {
        return SetupReader([channel, row](const CSetupData& d) { return d.getSample(channel, row); });
    };
    // Ten rows of 2 bytes per channel put a sample at 20 * channel + 2 * row: channel 3, row 9 at
    // 60 + 18 and channel 19, row 9 at 380 + 18. Twenty channels fill 400 bytes, and the sequence
    // number follows.
    QTest::newRow("band 0 first sample") << 0 << 2 << qint64(-300) << sample(0, 0);
    QTest::newRow("band 3 of input 1, row 9") << 60 + 18 << 2 << qint64(1000) << sample(3, 9);
    QTest::newRow("Voltage 4 last sample") << 380 + 18 << 2 << qint64(-1) << sample(19, 9);
    QTest::newRow("preview read as the host does") << 200 + 4 << 2 << qint64(512)
        << SetupReader([](const CSetupData& d) { return d.samples(10)[2]; });
    QTest::newRow("sequence number") << 400 << 4 << qint64(0x80000001)
        << SetupReader([](const CSetupData& d) { return d.getSequenceNumber(); });
    QTest::newRow("legacy sample count") << 404 << 2 << qint64(8)
        << SetupReader([](const CSetupData& d) { return d.getLegacySampleCount(); });
    QTest::newRow("sample count") << 408 << 2 << qint64(10)
        << SetupReader([](const CSetupData& d) { return d.getSampleCount(); });
    QTest::newRow("sample period") << 410 << 2 << qint64(5)
        << SetupReader([](const CSetupData& d) { return d.getSamplePeriodMs(); });
    QTest::newRow("marker") << 414 << 1 << qint64(1) << SetupReader([](const CSetupData& d) { return d.getMarker(); });
}

void TestMonitoringPackets::setupFields()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(qint64, value);
    QFETCH(SetupReader, read);

    QCOMPARE(read(fromImage<CSetupData>(offset, width, value, '\0')), value);
    QCOMPARE(read(fromImage<CSetupData>(offset, width, value, '\xa5')), value);
}

void TestMonitoringPackets::setupClearKeepsCountAndPeriod()
{
    // A fresh packet: zero but for the marker byte.
    const CSetupData fresh;
    QByteArray expected(int(sizeof(CSetupData)), '\0');
    expected[414] = 1;
    QCOMPARE(QByteArray(fresh.bytes(), int(sizeof(CSetupData))), expected);

    CSetupData data;
    data.setSample(0, 0, 11);
    data.setSample(19, 9, 12);
    data.setSequenceNumber(99);
    data.setLegacySampleCount(7);
    data.setSampleCount(10);
    data.setSamplePeriodMs(5);
    data.clear();
    // clear() does not lead back to the fresh state: the marker at 414 drops to 0, while the
    // sample count at 408 and the period at 410 survive. Both values fit into their low byte, so
    // the bytes after them stay 0.
    QByteArray cleared(int(sizeof(CSetupData)), '\0');
    cleared[408] = 10;
    cleared[410] = 5;
    QCOMPARE(QByteArray(data.bytes(), int(sizeof(CSetupData))), cleared);

    // Unlike the setup packet, the measurement packet keeps nothing through clear(), not even its
    // sample count.
    CMeasurementData measurement;
    measurement.setSampleCount(32);
    measurement.setSequenceNumber(3);
    measurement.setSample(9, 31, -1);
    measurement.clear();
    QCOMPARE(QByteArray(measurement.bytes(), int(sizeof(CMeasurementData))),
             QByteArray(int(sizeof(CMeasurementData)), '\0'));
}

void TestMonitoringPackets::packetsQueueAcrossThreadsBySignatureText()
{
    tovren::Application::DataMonitoringApplication source;
    PacketSink sink;
    QVERIFY(QObject::connect(&source,
                             SIGNAL(measurementDataReceived(const common_messages::monitoring::CMeasurementData&)),
                             &sink, SLOT(onMeasurement(const common_messages::monitoring::CMeasurementData&))));
    QVERIFY(QObject::connect(&source, SIGNAL(setupDataReceived(const common_messages::monitoring::CSetupData&)),
                             &sink, SLOT(onSetup(const common_messages::monitoring::CSetupData&))));

    // Emitted from another thread, the automatic connections queue copies into the sink's thread.
    QThread* emitter = QThread::create([&source] {
        // The same two packets are changed and emitted again, so the queue has to hold copies for
        // the sink to see 1, 2 and 3 apart.
        CMeasurementData measurement;
        CSetupData setup;
        for (quint32 i = 1; i <= 3; ++i) {
            measurement.setSequenceNumber(i);
            emit source.measurementDataReceived(measurement);
            setup.setSequenceNumber(100 + i);
            emit source.setupDataReceived(setup);
        }
    });
    emitter->start();
    // Waiting here runs no event loop in the sink's thread, so the queued calls stay pending and
    // the list is still empty below; a direct call would have filled it already. The thread also
    // has to be finished before it is deleted.
    QVERIFY(emitter->wait(10000));
    delete emitter;
    QVERIFY(sink.measurementSequences.isEmpty());
    // QTRY_COMPARE runs the event loop until the list matches or the time is up. The parentheses
    // keep the commas of the initialiser from splitting the macro's arguments.
    QTRY_COMPARE(sink.measurementSequences, (QList<quint32>{1, 2, 3}));
    QTRY_COMPARE(sink.setupSequences, (QList<quint32>{101, 102, 103}));
}

QUORVEL_TEST_MAIN(TestMonitoringPackets)

#include "tst_MonitoringPackets.moc"
