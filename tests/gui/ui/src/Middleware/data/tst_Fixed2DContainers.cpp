/*
 * Tables of cases drive two-column containers of shorts through sizing and editing calls and
 * compare the outcome by row tags. tagRows() fills a container with rows that can be told apart,
 * applySizing() or applyEdit() performs what the table asks, and tagsOf() reads the storage back
 * as a list in which a fill row shows as kFilled. The sizing cases run on both the array and the
 * block buffer, the editing cases on the array. Further tests cover access outside the stored
 * range and requests too large to allocate, which must leave the container as it was.
 */
#include "gui/ui/src/Middleware/data/Fixed1DBlockBuffer.h"
#include "gui/ui/src/Middleware/data/Fixed1DBuffer.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeArray.h"
#include "gui/ui/src/Middleware/data/Fixed2DTypeBlockBuffer.h"
#include "tests/gui/ui/src/Middleware/data/Fixed2DTestRows.h"

#include <QtTest>

#include <limits>

using namespace tovren::Quorvel;
using namespace Fixed2DTestRows;

namespace {

using MissingArray = Fixed2DTypeArray<short, -13108>;
using SampleBuffer = Fixed2DTypeBlockBuffer<short, -32768>;

constexpr quint32 kHuge = std::numeric_limits<quint32>::max();

enum class Kind { Array, BlockBuffer };
enum class Sizing { Resize, Reserve, Clear, Squeeze };

struct SizingStep
{
    Sizing action;
    // Not read for Clear and Squeeze; the tables pass 0 there.
    quint32 rows;
};
using SizingSteps = QVector<SizingStep>;

// Rows [0, rows) tagged 0, 1, 2, ...
template <class Container>
void tagRows(Container& container, quint32 rows)
{
    container.resize(rows);
    for (quint32 r = 0; r < rows; ++r) {
        const QVector<short> row = taggedRow(int(r), int(container.columnCount()));
        std::copy(row.begin(), row.end(), container.atUnchecked(r, 0));
    }
}

// Only the arrays squeeze.
void squeeze(MissingArray& array) { array.squeeze(); }
// This overload exists so that applySizing() compiles for both containers. QFAIL records the
// failure and returns from this function alone, so steps after it would still run; sizing_data()
// adds no squeeze rows for the buffer.
void squeeze(SampleBuffer&) { QFAIL("a block buffer has no squeeze"); }

template <class Container>
void applySizing(Container& container, const SizingStep& step)
{
    switch (step.action) {
    case Sizing::Resize: container.resize(step.rows); break;
    case Sizing::Reserve: container.reserve(step.rows); break;
    case Sizing::Clear: container.clear(); break;
    case Sizing::Squeeze: squeeze(container); break;
    }
}

// The row count, the capacity and the tags of every allocated row after the steps.
struct SizingResult
{
    quint32 rows = 0;
    quint32 capacity = 0;
    QVector<int> allocated;
    bool storage = false;
};

// Tags the first rows, runs the steps and reads back all rows up to the capacity, not merely up to
// the row count. That is how the tests see whether spare rows hold the fill value. Without storage
// there is nothing to read, so the list stays empty.
template <class Container>
SizingResult sized(Container& container, quint32 tagged, const SizingSteps& steps, short fill)
{
    tagRows(container, tagged);
    for (const SizingStep& step : steps)
        applySizing(container, step);
    return {container.rowCount(), container.capacity(),
            container.data() ? tagsOf(container.data(), container.capacity(), 2, fill) : QVector<int>(),
            container.data() != nullptr};
}

// A braced list cannot be an operand of <<, so the tables wrap it in this call.
QVector<int> tags(std::initializer_list<int> list) { return QVector<int>(list); }
QVector<int> count(int n) // the tags of the first n rows
{
    QVector<int> list;
    // Tags repeat after 1000 rows: count(1002) ends in 999, 0, 1.
    for (int i = 0; i < n; ++i)
        list << i % 1000;
    return list;
}
QVector<int> filled(int n) { return QVector<int>(n, kFilled); }

// applyEdit() takes "at" as the target row and "n" as the number of rows, except that CopyRow uses
// "n" as the source row and the block edits ignore it.
enum class Edit { RemoveRows, InsertBlock, InsertNullBlock, InsertRows, InsertNullRows, SetRows, SetNullRows, CopyRow };

// Tag 9 is the row given to the row operations, tags 7 and 8 the two rows of the inserted block.
void applyEdit(MissingArray& array, Edit edit, quint32 at, quint32 n)
{
    const QVector<short> row = taggedRow(9, 2);
    const QVector<short> block = taggedRow(7, 2) + taggedRow(8, 2);
    // insertBlock() gets a pointer without a length, so the two rows here must match the block
    // length of the array, which the editing tests set to 2 in the constructor. The null block
    // cases open two rows for the same reason.
    const Fixed2DConstantColumnsPointer<short> source{block.constData()};
    switch (edit) {
    case Edit::RemoveRows: array.removeRows(at, n); break;
    case Edit::InsertBlock: array.insertBlock(at, &source); break;
    case Edit::InsertNullBlock: array.insertBlock(at, nullptr); break;
    // The source is a single row of two values, and insertRows() and setRows() write that one row
    // n times: n = 2 at row 1 gives 0, 9, 9, 1, 2.
    case Edit::InsertRows: array.insertRows(at, row.constData(), n); break;
    case Edit::InsertNullRows: array.insertRows(at, nullptr, n); break;
    case Edit::SetRows: array.setRows(at, row.constData(), n); break;
    case Edit::SetNullRows: array.setRows(at, nullptr, n); break;
    case Edit::CopyRow: array.copyRow(at, n); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(SizingSteps)
Q_DECLARE_METATYPE(Edit)

class TestFixed2DContainers : public QObject
{
    Q_OBJECT

private slots:
    void sizing_data();
    void sizing();
    void editing_data();
    void editing();
    void outOfRangeAccess();
    void failedGrowthWritesNothing_data();
    void failedGrowthWritesNothing();
};

void TestFixed2DContainers::sizing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<quint32>("growthStep");
    QTest::addColumn<quint32>("tagged");
    QTest::addColumn<SizingSteps>("steps");
    QTest::addColumn<quint32>("rows");
    QTest::addColumn<quint32>("capacity");
    QTest::addColumn<QVector<int>>("allocated");

    for (Kind kind : {Kind::Array, Kind::BlockBuffer}) {
        const char* k = kind == Kind::Array ? "array: " : "buffer: ";
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString(k) + name)) << kind; };
        row("first resize allocates exactly") << 0u << 0u << SizingSteps{{Sizing::Resize, 5}} << 5u << 5u << filled(5);
        row("resize 0 frees") << 0u << 5u << SizingSteps{{Sizing::Resize, 0}} << 0u << 0u << QVector<int>();
        row("after freeing exactly again") << 0u << 5u << SizingSteps{{Sizing::Resize, 0}, {Sizing::Resize, 5}} << 5u
                                           << 5u << filled(5);
        // With growth step 0 the spare room comes from the old capacity: an eighth of it, at least
        // 4 and at most 1024 rows. So 3 becomes 3 + 4 = 7, 100 becomes 100 + 12 = 112, and 20000,
        // whose eighth is 2500, becomes 21024.
        row("auto step at least 4") << 0u << 3u << SizingSteps{{Sizing::Resize, 4}} << 4u << 7u << count(3) + filled(4);
        row("auto step an eighth") << 0u << 100u << SizingSteps{{Sizing::Resize, 101}} << 101u << 112u
                                   << count(100) + filled(12);
        row("auto step at most 1024") << 0u << 20000u << SizingSteps{{Sizing::Resize, 20001}} << 20001u << 21024u
                                      << count(20000) + filled(1024);
        // A set step is added to the old capacity, 3 + 10 = 13. A request beyond that, such as 50,
        // is allocated exactly.
        row("growth step") << 10u << 3u << SizingSteps{{Sizing::Resize, 4}} << 4u << 13u << count(3) + filled(10);
        row("beyond the step exactly") << 10u << 3u << SizingSteps{{Sizing::Resize, 50}} << 50u << 50u
                                       << count(3) + filled(47);
        // The storage stays at 5 rows, but rows 2 to 4 go back to fill, which is why the later
        // regrowth to 4 rows shows fill and not the tags 2 and 3.
        row("shrinking fills the dropped rows") << 0u << 5u << SizingSteps{{Sizing::Resize, 2}} << 2u << 5u
                                                << count(2) + filled(3);
        row("clear fills the rows in use") << 0u << 5u << SizingSteps{{Sizing::Clear, 0}} << 0u << 5u << filled(5);
        // Exactly 10 rows, as 10 exceeds the 3 + 4 an automatic step would give; the row count
        // stays 3.
        row("reserve allocates, keeps the count") << 0u << 3u << SizingSteps{{Sizing::Reserve, 10}} << 3u << 10u
                                                  << count(3) + filled(7);
        row("reserve below the count") << 0u << 5u << SizingSteps{{Sizing::Reserve, 2}} << 5u << 5u << count(5);
        row("regrowth after shrinking") << 0u << 5u << SizingSteps{{Sizing::Resize, 2}, {Sizing::Resize, 4}} << 4u
                                        << 5u << count(2) + filled(3);
        if (kind != Kind::Array)
            continue;
        // Squeezing cuts the capacity to the row count, and with no rows in use the storage is
        // freed.
        row("squeeze to the count") << 0u << 5u << SizingSteps{{Sizing::Resize, 2}, {Sizing::Squeeze, 0}} << 2u << 2u
                                    << count(2);
        row("squeeze of nothing frees") << 0u << 5u << SizingSteps{{Sizing::Clear, 0}, {Sizing::Squeeze, 0}} << 0u
                                        << 0u << QVector<int>();
    }
}

void TestFixed2DContainers::sizing()
{
    QFETCH(Kind, kind);
    QFETCH(quint32, growthStep);
    QFETCH(quint32, tagged);
    QFETCH(SizingSteps, steps);
    QFETCH(quint32, rows);
    QFETCH(quint32, capacity);
    QFETCH(QVector<int>, allocated);

    SizingResult result;
    if (kind == Kind::Array) {
        MissingArray array(2, growthStep);
        result = sized(array, tagged, steps, -13108);
    } else {
        SampleBuffer buffer(2, growthStep);
        result = sized(buffer, tagged, steps, -32768);
    }
    QCOMPARE(result.rows, rows);
    QCOMPARE(result.capacity, capacity);
    QCOMPARE(result.allocated, allocated);
    QCOMPARE(result.storage, capacity > 0);
}

void TestFixed2DContainers::editing_data()
{
    QTest::addColumn<quint32>("tagged");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<quint32>("at");
    QTest::addColumn<quint32>("n");
    QTest::addColumn<QVector<int>>("expected");

    // A count reaching past the end is cut to the rows that exist: from row 2 on, 10 becomes 3.
    QTest::newRow("remove past the end") << 5u << Edit::RemoveRows << 2u << 10u << tags({0, 1});
    QTest::newRow("remove inside") << 5u << Edit::RemoveRows << 1u << 2u << tags({0, 3, 4});
    QTest::newRow("remove at the end") << 5u << Edit::RemoveRows << 5u << 1u << count(5);
    QTest::newRow("remove none") << 5u << Edit::RemoveRows << 1u << 0u << count(5);
    // 1 + 4294967295 wraps to 0 in 32 bits, and such a request removes nothing, unlike the merely
    // too long one above.
    QTest::newRow("remove overflowing") << 5u << Edit::RemoveRows << 1u << kHuge << count(5);
    QTest::newRow("block inside") << 3u << Edit::InsertBlock << 1u << 0u << tags({0, 7, 8, 1, 2});
    // Inserting behind the end first fills the gap: rows 3 and 4 become fill, and the block takes
    // rows 5 and 6.
    QTest::newRow("block behind the end") << 3u << Edit::InsertBlock << 5u << 0u << tags({0, 1, 2, -1, -1, 7, 8});
    QTest::newRow("no block opens filled rows") << 3u << Edit::InsertNullBlock << 1u << 0u << tags({0, -1, -1, 1, 2});
    QTest::newRow("rows inside") << 3u << Edit::InsertRows << 1u << 2u << tags({0, 9, 9, 1, 2});
    QTest::newRow("rows behind the end") << 3u << Edit::InsertRows << 4u << 1u << tags({0, 1, 2, -1, 9});
    QTest::newRow("no row inserts fill") << 3u << Edit::InsertNullRows << 0u << 1u << tags({-1, 0, 1, 2});
    QTest::newRow("insert none") << 3u << Edit::InsertRows << 1u << 0u << count(3);
    QTest::newRow("set growing") << 2u << Edit::SetRows << 1u << 3u << tags({0, 9, 9, 9});
    QTest::newRow("set inside") << 3u << Edit::SetRows << 1u << 1u << tags({0, 9, 2});
    QTest::newRow("set to fill") << 3u << Edit::SetNullRows << 0u << 2u << tags({-1, -1, 2});
    QTest::newRow("set behind the end inserts") << 3u << Edit::SetRows << 4u << 1u << tags({0, 1, 2, -1, 9});
    QTest::newRow("set none") << 3u << Edit::SetRows << 1u << 0u << count(3);
    // Row 2 is copied over row 0. A source row beyond the end, such as row 5 of 3 below, writes
    // fill instead.
    QTest::newRow("copy a row") << 3u << Edit::CopyRow << 0u << 2u << tags({2, 1, 2});
    QTest::newRow("copy a row into growth") << 3u << Edit::CopyRow << 4u << 0u << tags({0, 1, 2, -1, 0});
    QTest::newRow("copy a missing row") << 3u << Edit::CopyRow << 0u << 5u << tags({-1, 1, 2});
}

void TestFixed2DContainers::editing()
{
    QFETCH(quint32, tagged);
    QFETCH(Edit, edit);
    QFETCH(quint32, at);
    QFETCH(quint32, n);
    QFETCH(QVector<int>, expected);

    MissingArray array(2, 0, 2);
    tagRows(array, tagged);
    applyEdit(array, edit, at, n);
    QCOMPARE(array.rowCount(), quint32(expected.size()));
    QCOMPARE(tagsOf(array.data(), array.rowCount(), 2, -13108), expected);
    // What lies behind the rows in use stays fill, so a later growth within the capacity shows no stale rows.
    QCOMPARE(tagsOf(array.data() + 2 * array.rowCount(), array.capacity() - array.rowCount(), 2, -13108),
             filled(int(array.capacity() - array.rowCount())));
}

void TestFixed2DContainers::outOfRangeAccess()
{
    MissingArray array(2);
    tagRows(array, 3);
    QCOMPARE(*array.at(2, 1), short(21));
    // at() answers a place outside the array with a pointer to the fill value. Column 2 is checked
    // apart because, with two values a row, plain address arithmetic would land on the first value
    // of row 1.
    QCOMPARE(*array.at(5, 0), short(-13108));
    QCOMPARE(*array.at(0, 2), short(-13108));
    // row(), constRow() and columnsPointer() give null for a missing row, so a caller must test
    // the pointer before reading.
    QVERIFY(array.row(2));
    QVERIFY(!array.row(3));
    QVERIFY(!array.constRow(3));
    QVERIFY(!array.columnsPointer(3).pointer);
    QCOMPARE(array.columnsPointer(1).pointer, array.constRow(1));

    SampleBuffer buffer(2);
    tagRows(buffer, 3);
    QCOMPARE(*buffer.at(2, 1), short(21));
    QCOMPARE(*buffer.at(3, 0), short(-32768));
    QCOMPARE(*buffer.at(0, 2), short(-32768));
    QVERIFY(!buffer.row(3));
    QCOMPARE(buffer.fillValuePointer(), buffer.at(3, 0));
}

// Sizes whose byte count does not fit in 32 bits: the container stays as it was and nothing is
// written, neither behind its allocation nor from behind the given source.
void TestFixed2DContainers::failedGrowthWritesNothing_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<quint32>("at");
    QTest::addColumn<quint32>("n");

    // Row 4294967279 plus 1 still fits in 32 bits, but at 2 columns of 2 bytes, 4294967280 rows
    // need 17179869120 bytes.
    QTest::newRow("insert rows far behind") << Edit::InsertRows << kHuge - 16 << 1u;
    // Here the row count itself wraps: 4294967295 + 2 becomes 1, which unchecked would look like a
    // small request.
    QTest::newRow("insert rows, row count overflows") << Edit::InsertRows << kHuge << 2u;
    QTest::newRow("insert many rows inside") << Edit::InsertRows << 1u << kHuge - 16;
    QTest::newRow("set rows far behind") << Edit::SetRows << kHuge - 16 << 1u;
    QTest::newRow("set many rows inside") << Edit::SetRows << 1u << kHuge - 16;
    QTest::newRow("insert block far behind") << Edit::InsertBlock << kHuge - 16 << 0u;
    QTest::newRow("copy a row far behind") << Edit::CopyRow << kHuge - 16 << 0u;
}

void TestFixed2DContainers::failedGrowthWritesNothing()
{
    QFETCH(Edit, edit);
    QFETCH(quint32, at);
    QFETCH(quint32, n);

    MissingArray array(2, 0, 2);
    tagRows(array, 3);
    // The address is kept to show that the failed call did not move the storage.
    const short* storage = array.data();
    applyEdit(array, edit, at, n);
    QCOMPARE(array.rowCount(), 3u);
    QCOMPARE(array.capacity(), 3u);
    QCOMPARE(array.data(), storage);
    QCOMPARE(tagsOf(array.data(), 3, 2, -13108), count(3));
}

QTEST_APPLESS_MAIN(TestFixed2DContainers)
#include "tst_Fixed2DContainers.moc"
