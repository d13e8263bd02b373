/*
 * Tests the functions that decide how the soft-key bar moves among views. byLocation() groups
 * rectangles into rows from top to bottom and returns their indices in reading order,
 * currentOwner() picks the first candidate that is both owner and visible, and next() steps an
 * index and wraps at the end. Indices refer to positions in the list passed in, and -1 means none
 * for the latter two. Besides the data rows, one test runs through the permutations of a list to
 * show that the outcome does not depend on input order.
 */
#include "gui/ui/src/Quorvel/MenuOwnerOrder.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

namespace menuOwnerOrder = tovren::Quorvel::menuOwnerOrder;
using menuOwnerOrder::Candidate;

// Lets the candidates column hold this vector type; the macro has to stand at global scope.
Q_DECLARE_METATYPE(QVector<Candidate>)

// The order in which the soft-key bar goes from view to view, on geometries and flags alone.
class TestMenuOwnerOrder : public QObject
{
    Q_OBJECT

private slots:
    void byLocation_data();
    void byLocation();
    void byLocationIgnoresInputOrder();
    void currentOwner_data();
    void currentOwner();
    void next_data();
    void next();
};

// order lists input indices in output sequence, and rows gives the row of each output position,
// not of each input. A row is measured from its topmost view and not from neighbour to neighbour:
// with tops 100, 104, 108 and 112, the 108 is 8 below 100 and starts a second row, although it is
// just 4 below 104.
void TestMenuOwnerOrder::byLocation_data()
{
    QTest::addColumn<QVector<QRect>>("geometries");
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<QVector<int>>("rows");
    QTest::newRow("none") << QVector<QRect>{} << QVector<int>{} << QVector<int>{};
    QTest::newRow("one") << QVector<QRect>{{40, 40, 60, 30}} << QVector<int>{0} << QVector<int>{0};
    QTest::newRow("two in a row, one below")
        << QVector<QRect>{{10, 100, 60, 30}, {200, 103, 60, 30}, {5, 300, 60, 30}} << QVector<int>{0, 1, 2}
        << QVector<int>{0, 0, 1};
    QTest::newRow("placed bottom first")
        << QVector<QRect>{{5, 300, 60, 30}, {200, 103, 60, 30}, {10, 100, 60, 30}} << QVector<int>{2, 1, 0}
        << QVector<int>{0, 0, 1};
    // 105 - 100 is 5 and still the same row, so the left edge decides and x = 10 comes before x =
    // 200. With 106 in the next case the top decides instead.
    QTest::newRow("five pixels stay in the row")
        << QVector<QRect>{{200, 100, 60, 30}, {10, 105, 60, 30}} << QVector<int>{1, 0} << QVector<int>{0, 0};
    QTest::newRow("six pixels start a new row")
        << QVector<QRect>{{200, 100, 60, 30}, {10, 106, 60, 30}} << QVector<int>{0, 1} << QVector<int>{0, 1};
    QTest::newRow("same corner, narrower first")
        << QVector<QRect>{{10, 10, 80, 30}, {10, 10, 60, 30}} << QVector<int>{1, 0} << QVector<int>{0, 0};
    QTest::newRow("same corner and width, shorter first")
        << QVector<QRect>{{10, 10, 60, 40}, {10, 10, 60, 30}} << QVector<int>{1, 0} << QVector<int>{0, 0};
    QTest::newRow("the upper row first, however far right")
        << QVector<QRect>{{5, 50, 20, 20}, {300, 10, 90, 90}} << QVector<int>{1, 0} << QVector<int>{0, 1};
    // Tops in steps of 4: each row starts at the topmost view not yet placed.
    QTest::newRow("chain of small steps")
        << QVector<QRect>{{400, 100, 60, 30}, {300, 104, 60, 30}, {200, 108, 60, 30}, {100, 112, 60, 30}}
        << QVector<int>{1, 0, 3, 2} << QVector<int>{0, 0, 1, 1};
    // Tops -40 and -38 share a row, where x = -60 comes before -20; top 0 lies 40 lower and starts
    // the next one.
    QTest::newRow("negative positions")
        << QVector<QRect>{{-20, -40, 60, 30}, {-60, -38, 60, 30}, {0, 0, 60, 30}} << QVector<int>{1, 0, 2}
        << QVector<int>{0, 0, 1};
}

void TestMenuOwnerOrder::byLocation()
{
    QFETCH(QVector<QRect>, geometries);
    QFETCH(QVector<int>, order);
    QFETCH(QVector<int>, rows);
    // The 99 must be gone afterwards: byLocation() has to replace the contents of the vector and
    // not append to them, even for an empty input.
    QVector<int> rowsFound{99};
    QCOMPARE(menuOwnerOrder::byLocation(geometries, &rowsFound), order);
    QCOMPARE(rowsFound, rows);
    QCOMPARE(menuOwnerOrder::byLocation(geometries), order);
}

void TestMenuOwnerOrder::byLocationIgnoresInputOrder()
{
    // Every permutation of a chain of small steps, with two views on the same spot, gives one order.
    const QVector<QRect> chain = {{400, 100, 60, 30}, {300, 104, 60, 30}, {200, 108, 60, 30},
                                  {100, 112, 60, 30}, {100, 116, 50, 30}, {250, 96, 60, 30}};
    QVector<int> permutation(chain.size());
    // next_permutation() covers the full set just when it starts from ascending order; six views
    // give 720 rounds.
    std::iota(permutation.begin(), permutation.end(), 0);
    QVector<QRect> first;
    do {
        QVector<QRect> placed;
        for (const int index : qAsConst(permutation))
            placed << chain.at(index);
        QVector<QRect> ordered;
        // The indices refer to placed, which changes each round, so the rectangles are compared
        // and not the indices.
        for (const int index : menuOwnerOrder::byLocation(placed))
            ordered << placed.at(index);
        if (first.isEmpty())
            first = ordered;
        // Within a row, width counts before top when the left edges are equal: the view 50 wide at
        // top 116 precedes the one 60 wide at top 112.
        QCOMPARE(ordered, first);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    // Rows start at tops 96, 104 and 112; the narrower of the two views at x = 100 comes first.
    QCOMPARE(first, QVector<QRect>({{250, 96, 60, 30}, {400, 100, 60, 30}, {200, 108, 60, 30},
                                    {300, 104, 60, 30}, {100, 116, 50, 30}, {100, 112, 60, 30}}));
}

void TestMenuOwnerOrder::currentOwner_data()
{
    QTest::addColumn<QVector<Candidate>>("candidates");
    QTest::addColumn<int>("owner");
    // The first flag is ownership, the second visibility.
    const Candidate owner{true, true};
    const Candidate hiddenOwner{true, false};
    const Candidate visible{false, true};
    const Candidate hidden{false, false};
    QTest::newRow("none") << QVector<Candidate>{} << -1;
    QTest::newRow("no owner") << QVector<Candidate>{visible, hidden} << -1;
    QTest::newRow("the owner") << QVector<Candidate>{visible, owner, hidden} << 1;
    // The skipped owner still counts as a position, so the answer is 2.
    QTest::newRow("a hidden owner is skipped") << QVector<Candidate>{hiddenOwner, visible, owner} << 2;
    QTest::newRow("only a hidden owner") << QVector<Candidate>{hiddenOwner, visible} << -1;
    QTest::newRow("two owners: the first") << QVector<Candidate>{visible, owner, owner} << 1;
}

void TestMenuOwnerOrder::currentOwner()
{
    QFETCH(QVector<Candidate>, candidates);
    QFETCH(int, owner);
    QCOMPARE(menuOwnerOrder::currentOwner(candidates), owner);
}

// -1 as input means nothing is selected, and stepping from it gives 0. With a count of 0 there is
// nothing to wrap around, and a bare modulo would divide by zero, so -1 is expected.
void TestMenuOwnerOrder::next_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::newRow("none selected: the first") << -1 << 3 << 0;
    QTest::newRow("the following") << 0 << 3 << 1;
    QTest::newRow("the last wraps") << 2 << 3 << 0;
    QTest::newRow("a single one stays") << 0 << 1 << 0;
    QTest::newRow("no candidates") << -1 << 0 << -1;
}

void TestMenuOwnerOrder::next()
{
    QFETCH(int, current);
    QFETCH(int, count);
    // This local hides the test method of the same name; the call below is qualified and so
    // reaches the function under test.
    QFETCH(int, next);
    QCOMPARE(menuOwnerOrder::next(current, count), next);
}

QUORVEL_TEST_MAIN(TestMenuOwnerOrder)
#include "tst_menuownerorder.moc"
