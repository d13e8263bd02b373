/*
 * Exercises the ring mode of a block buffer, in which a window of fixed length slides over storage
 * allocated once, and the plain growing appends outside that mode. Buffers are filled with tagged
 * rows before startRing(), since resizing has no effect afterwards; appendBlock() then moves the
 * window on, and the tests compare it with a simple queue or a written-out list of tags. Further
 * cases cover one-column buffers and the registration of the block pointer types with Qt's meta
 * type system.
 */
#include "gui/ui/src/Middleware/data/DataBlockMetaTypes.h"
#include "gui/ui/src/Middleware/data/Fixed1DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/Fixed1DBuffer.h"
#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "tests/gui/ui/src/Middleware/data/Fixed2DTestRows.h"

#include <QtTest>

#include <deque>

using namespace tovren::Quorvel;
using namespace Fixed2DTestRows;

namespace {

using SampleBuffer = Fixed2DTypeBlockBuffer<short, -32768>;
constexpr int kColumns = 2;

// A buffer of `length` rows tagged 0 ... length - 1, then switched to ring mode.
void startTaggedRing(SampleBuffer& buffer, quint32 length)
{
    buffer.resize(length);
    for (quint32 r = 0; r < length; ++r) {
        const QVector<short> row = taggedRow(int(r), kColumns);
        std::copy(row.begin(), row.end(), buffer.atUnchecked(r, 0));
    }
    buffer.startRing();
}

// Block k holds the rows tagged 500 + k × blockRows + j.
QVector<short> block(int k, quint32 blockRows)
{
    QVector<short> rows;
    // The offset of 500 keeps block rows apart from the starting rows, whose tags stay below 100
    // in these tests.
    for (quint32 j = 0; j < blockRows; ++j)
        rows << taggedRow(500 + k * int(blockRows) + int(j), kColumns);
    return rows;
}

} // namespace

class TestFixed2DRingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void appendsAcrossTheWrap_data();
    void appendsAcrossTheWrap();
    void ringKeepsItsSize();
    void releaseLeavesTheRing();
    void ringWithoutRows();
    void growingAppendOutsideTheRing();
    void oneColumnBlockRows();
    void blockReferencesRegistered();
};

void TestFixed2DRingBuffer::appendsAcrossTheWrap_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<quint32>("blockRows");
    QTest::addColumn<QVector<quint32>>("ringStarts"); // after each append

    // The start moves on by one block and returns to 0 once that would reach the window length: 96
    // + 32 = 128 is not below 100, so it becomes 0 and not 28.
    QTest::newRow("100 rows, blocks of 32") << 100u << 32u << QVector<quint32>{32, 64, 96, 0, 32, 64, 96, 0, 32};
    QTest::newRow("5 rows, blocks of 2") << 5u << 2u << QVector<quint32>{2, 4, 0, 2, 4, 0};
    QTest::newRow("blocks of the window length") << 4u << 4u << QVector<quint32>{0, 0, 0};
    // Of each 5-row block, just the last 3 rows remain visible.
    QTest::newRow("blocks longer than the window") << 3u << 5u << QVector<quint32>{0, 0, 0};
    QTest::newRow("blocks of one row") << 3u << 1u << QVector<quint32>{1, 2, 0, 1};
}

void TestFixed2DRingBuffer::appendsAcrossTheWrap()
{
    QFETCH(quint32, length);
    QFETCH(quint32, blockRows);
    QFETCH(QVector<quint32>, ringStarts);

    SampleBuffer buffer(kColumns, 4096 * kColumns, blockRows);
    startTaggedRing(buffer, length);
    QVERIFY(buffer.isRing());
    // Room for two windows, one block and one row more, 233 rows in the first case, so the window
    // can be read in one piece from wherever it starts.
    QVERIFY(buffer.capacity() >= 2 * length + blockRows + 1);
    // Taken while the ring start is 0, this is the base from which the later data() addresses are
    // measured.
    const short* storage = buffer.data();
    // The oracle: every row ever entered, of which the window shows the newest `length`.
    std::deque<int> entered;
    for (quint32 r = 0; r < length; ++r)
        entered.push_back(int(r));

    for (int k = 0; k < ringStarts.size(); ++k) {
        const QVector<short> rows = block(k, blockRows);
        const Fixed2DConstantColumnsPointer<short> source{rows.constData()};
        buffer.appendBlock(&source);
        for (quint32 j = 0; j < blockRows; ++j)
            entered.push_back((500 + k * int(blockRows) + int(j)) % 1000);
        while (entered.size() > length)
            entered.pop_front();

        QCOMPARE(buffer.rowCount(), length);
        QCOMPARE(buffer.ringStart(), ringStarts[k]);
        // data() points at the window's first row, not at the start of the allocation: a ring
        // start of 32 lies 64 shorts in.
        QCOMPARE(buffer.data(), storage + std::size_t(ringStarts[k]) * kColumns);
        QCOMPARE(tagsOf(buffer.data(), length, kColumns, -32768), QVector<int>(entered.begin(), entered.end()));
        for (quint32 r = 0; r < length; ++r) {
            QCOMPARE(buffer.row(r), buffer.data() + std::size_t(r) * kColumns);
            QCOMPARE(buffer.at(r, 1), buffer.data() + std::size_t(r) * kColumns + 1);
            // In a ring, row indexes past the window wrap round into it, so row r + length is row
            // r again; a column out of range still gives the fill value.
            QCOMPARE(buffer.at(r + length, 1), buffer.at(r, 1));
            QCOMPARE(buffer.atUnchecked(r + 2 * length, 0), buffer.at(r, 0));
        }
        QCOMPARE(buffer.at(0, kColumns), buffer.fillValuePointer());
    }
    // Never an allocation after the ring started.
    QCOMPARE(buffer.data() - std::size_t(buffer.ringStart()) * kColumns, storage);
}

void TestFixed2DRingBuffer::ringKeepsItsSize()
{
    SampleBuffer buffer(kColumns, 0, 2);
    startTaggedRing(buffer, 5);
    const quint32 capacity = buffer.capacity();
    // These calls are ignored while the ring runs, even resize(0), which outside the ring frees
    // the storage.
    buffer.resize(50);
    buffer.reserve(500);
    buffer.resize(0);
    QCOMPARE(buffer.rowCount(), 5u);
    QCOMPARE(buffer.capacity(), capacity);
    QCOMPARE(tagsOf(buffer.data(), 5, kColumns, -32768), (QVector<int>{0, 1, 2, 3, 4}));
    // A block without source enters as fill values.
    buffer.appendBlock(nullptr);
    QCOMPARE(tagsOf(buffer.data(), 5, kColumns, -32768), (QVector<int>{2, 3, 4, kFilled, kFilled}));
}

void TestFixed2DRingBuffer::releaseLeavesTheRing()
{
    SampleBuffer buffer(kColumns, 0, 2);
    startTaggedRing(buffer, 5);
    // One append moves the start to 2, so the 0 expected after release() is a real reset.
    buffer.appendBlock(nullptr);
    buffer.release();
    QVERIFY(!buffer.isRing());
    QCOMPARE(buffer.ringStart(), 0u);
    QCOMPARE(buffer.rowCount(), 0u);
    QCOMPARE(buffer.capacity(), 0u);
    QVERIFY(!buffer.data());
    const QVector<short> rows = block(0, 2);
    const Fixed2DConstantColumnsPointer<short> source{rows.constData()};
    // release() keeps the block length of 2, so two appends to the emptied buffer give 4 rows.
    buffer.appendBlock(&source);
    buffer.appendBlock(&source);
    QCOMPARE(buffer.rowCount(), 4u);
    QCOMPARE(tagsOf(buffer.data(), 4, kColumns, -32768), (QVector<int>{500, 501, 500, 501}));
}

// A cleared ring has no window row: accesses answer the fill value or null and appends stay inside.
void TestFixed2DRingBuffer::ringWithoutRows()
{
    SampleBuffer buffer(kColumns, 0, 2);
    startTaggedRing(buffer, 5);
    buffer.appendBlock(nullptr);
    buffer.clear();
    QVERIFY(buffer.isRing());
    QCOMPARE(buffer.rowCount(), 0u);
    // With a window of no rows there is no length to wrap by, so at() gives the fill value where a
    // filled ring would give row 3.
    QCOMPARE(buffer.at(3, 0), buffer.fillValuePointer());
    QVERIFY(!buffer.row(0));
    const QVector<short> rows = block(0, 2);
    const Fixed2DConstantColumnsPointer<short> source{rows.constData()};
    for (int k = 0; k < 4; ++k)
        buffer.appendBlock(&source);
    // Appends leave an empty window empty: they add no rows and do not move the start.
    QCOMPARE(buffer.rowCount(), 0u);
    QCOMPARE(buffer.ringStart(), 0u);

    SampleBuffer fresh(kColumns, 0, 3);
    fresh.startRing();
    QVERIFY(fresh.isRing());
    fresh.appendBlock(&source);
    QCOMPARE(fresh.at(0, 0), fresh.fillValuePointer());
}

void TestFixed2DRingBuffer::growingAppendOutsideTheRing()
{
    SampleBuffer buffer(kColumns, 0, 2);
    const QVector<short> rows = block(0, 2);
    const Fixed2DConstantColumnsPointer<short> source{rows.constData()};
    buffer.appendBlock(&source);
    buffer.appendBlock(nullptr);
    buffer.appendBlock(&source);
    QCOMPARE(tagsOf(buffer.data(), buffer.rowCount(), kColumns, -32768),
             (QVector<int>{500, 501, kFilled, kFilled, 500, 501}));

    // Blocks whose byte count does not fit: nothing is read from the source nor written.
    buffer.setBlockRows(std::numeric_limits<quint32>::max() - 4);
    const short* storage = buffer.data();
    buffer.appendBlock(&source);
    QCOMPARE(buffer.rowCount(), 6u);
    QCOMPARE(buffer.data(), storage);

    // The growth step is capped at 4096 times the column count, here 8192.
    buffer.setGrowthStep(std::numeric_limits<quint32>::max());
    QCOMPARE(buffer.growthStep(), 4096u * kColumns);
}

void TestFixed2DRingBuffer::oneColumnBlockRows()
{
    Fixed1DBlockBuffer<double, -1> blocks;
    QCOMPARE(blocks.columnCount(), 1u);
    QCOMPARE(blocks.setBlockRows(4), 4u);
    blocks.setBlockRows(0);
    QCOMPARE(blocks.blockRows(), 4u);
    blocks.appendBlock(nullptr);
    QCOMPARE(blocks.rowCount(), 4u);
    QCOMPARE(*blocks.at(3, 0), -1.0);

    Fixed1DBuffer<double, 0> times(4096);
    QCOMPARE(times.blockRows(), 1u);
    // Unlike the block buffer above, this one stays at one row per block when 4 is asked for.
    times.setBlockRows(4);
    QCOMPARE(times.blockRows(), 1u);
    QCOMPARE(times.growthStep(), 4096u);
    const double time = 12.5;
    const Fixed2DConstantColumnsPointer<double> source{&time};
    times.appendBlock(&source);
    times.appendBlock(nullptr);
    QCOMPARE(times.rowCount(), 2u);
    QCOMPARE(*times.at(0, 0), 12.5);
    QCOMPARE(*times.at(1, 0), 0.0);
    // Row 7 does not exist and reads as the fill value 0.0, the same as the row appended from
    // null.
    QCOMPARE(*times.at(7, 0), 0.0);
}

void TestFixed2DRingBuffer::blockReferencesRegistered()
{
    registerDataBlockMetaTypes();
    // The second call shows that registering twice is harmless.
    registerDataBlockMetaTypes();
    QCOMPARE(QMetaType::type("Fixed2DConstantShortColumnsPointer"),
             qMetaTypeId<Fixed2DConstantShortColumnsPointer>());
    QCOMPARE(QMetaType::type("Fixed2DConstantShortColumnsPointerVector"),
             qMetaTypeId<Fixed2DConstantShortColumnsPointerVector>());
    const short sample = 7;
    const QVariant carried = QVariant::fromValue(Fixed2DConstantShortColumnsPointer{&sample});
    // The variant carries the pointer and not the sample, so the sample must outlive it.
    QCOMPARE(carried.value<Fixed2DConstantShortColumnsPointer>().pointer, &sample);
}

QTEST_APPLESS_MAIN(TestFixed2DRingBuffer)
#include "tst_Fixed2DRingBuffer.moc"
