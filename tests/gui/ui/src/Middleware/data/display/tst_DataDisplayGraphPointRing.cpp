/*
 * Fills a point ring, then checks where its points lie. One table-driven test appends numbered
 * points and compares what points() gives with the numbers that must have survived. The others
 * cover the ring without capacity, a reset to the same capacity and the zero fill. They lean on
 * the storage being a single array in which startIndex() marks where points() begins.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPointRing.h"

#include <QtTest>

using tovren::Quorvel::data::DataDisplayGraphPointRing;

// The ring's promise to the painter: the newest `capacity` points, oldest first, contiguous from
// points(), whatever number of appends came before.
class TestDataDisplayGraphPointRing : public QObject
{
    Q_OBJECT

private slots:
    void appends_data();
    void appends();
    void noCapacity();
    void sameCapacityKeepsStorage();
    void zeroFill();
};

void TestDataDisplayGraphPointRing::appends_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("appends");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("count");

    QTest::newRow("one point")                 << 4 << 1 << 0 << 1;
    QTest::newRow("just full")                 << 4 << 4 << 3 << 4;
    QTest::newRow("one past full")             << 4 << 5 << 3 << 4;
    QTest::newRow("up to the storage end")     << 4 << 9 << 3 << 4;
    // Capacity 4 gives 2 * 4 + 1 = 9 slots. The ninth append takes the last one, with the kept
    // points in slots 5 to 8, so the tenth can stay contiguous only by moving to the front.
    QTest::newRow("first move to the front")   << 4 << 10 << 3 << 4;
    QTest::newRow("many wraps")                << 4 << 103 << 3 << 4;
    QTest::newRow("capacity one, many")        << 1 << 17 << 0 << 1;
}

void TestDataDisplayGraphPointRing::appends()
{
    QFETCH(int, capacity);
    QFETCH(int, appends);
    QFETCH(int, lastIndex);
    QFETCH(int, count);

    DataDisplayGraphPointRing ring;
    ring.setCapacity(capacity, false);
    QCOMPARE(ring.storageSize(), 2 * capacity + 1);
    // Neither an index nor the -1 of a ring without capacity, so an unset result shows.
    int index = -2;
    for (int i = 0; i < appends; ++i) {
        index = ring.append(QPointF(i, -i));
        // Contiguity after every append, not only at the end.
        QVERIFY(ring.startIndex() >= 0);
        QVERIFY(ring.startIndex() + ring.count() <= ring.storageSize());
    }
    QCOMPARE(index, lastIndex);
    QCOMPARE(ring.count(), count);
    const QPointF* points = ring.points();
    for (int i = 0; i < count; ++i) {
        const int appended = appends - count + i;
        QCOMPARE(points[i], QPointF(appended, -appended));
    }
}

void TestDataDisplayGraphPointRing::noCapacity()
{
    DataDisplayGraphPointRing ring;
    QCOMPARE(ring.append(QPointF(1, 1)), -1);
    ring.setCapacity(3, true);
    ring.append(QPointF(1, 1));
    ring.setCapacity(0, true);
    QCOMPARE(ring.append(QPointF(2, 2)), -1);
    QCOMPARE(ring.count(), 0);
    QCOMPARE(ring.storageSize(), 0);
    QVERIFY(ring.points() == nullptr);
}

void TestDataDisplayGraphPointRing::sameCapacityKeepsStorage()
{
    DataDisplayGraphPointRing ring;
    ring.setCapacity(5, false);
    for (int i = 0; i < 8; ++i)
        ring.append(QPointF(i, i));
    // After 8 appends at capacity 5 points() lies past the front, so stepping back by startIndex()
    // gives the start of the storage.
    const QPointF* before = ring.points() - ring.startIndex();
    ring.setCapacity(5, false);
    QCOMPARE(ring.count(), 0);
    QCOMPARE(ring.startIndex(), 0);
    QCOMPARE(ring.points(), before);
    QCOMPARE(ring.append(QPointF(9, 9)), 0);
}

void TestDataDisplayGraphPointRing::zeroFill()
{
    DataDisplayGraphPointRing ring;
    ring.setCapacity(2, false);
    // Five appends touch all 2 * 2 + 1 slots, so a slot left unzeroed would show.
    for (int i = 1; i <= 5; ++i)
        ring.append(QPointF(i, i));
    ring.setCapacity(2, true);
    for (int i = 0; i < ring.storageSize(); ++i)
        QCOMPARE(ring.points()[i], QPointF(0, 0));
}

QTEST_APPLESS_MAIN(TestDataDisplayGraphPointRing)
#include "tst_DataDisplayGraphPointRing.moc"
