/*
 * Checks how a sizer moves the edges of registered child widgets when their parent changes size.
 * The sizer records the parent's size when it is built and a child's geometry when it is added;
 * each later resize() call computes the edges from those two records and the parent's present
 * size. So the tests build the parent at 200 x 100, place the child, build the sizer, add the
 * child and only then resize the parent. The return value tells whether a geometry changed.
 * Refused input and a child deleted after registration are covered too.
 */
#include "gui/ui/src/Middleware/utils/ChildWidgetSizer.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QWidget>
#include <QtTest>

using tovren::Quorvel::utils::ChildWidgetSizer;
using tovren::test::LogCapture;

namespace {

// Share of the parent's growth that each edge takes: 0 leaves the edge where it was, 1 moves it by
// the full growth. Left and right use the growth in width, top and bottom the growth in height.
struct Factors
{
    double left;
    double top;
    double right;
    double bottom;
};

const QSize referenceSize(200, 100);
// Left 10, top 20, right 59, bottom 49.
const QRect childGeometry(10, 20, 50, 30);

} // namespace

// Needed for the Factors column in addColumn and QFETCH; the macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Factors)

class TestChildWidgetSizer : public QObject
{
    Q_OBJECT

private slots:
    void resize_data();
    void resize();
    void edgesFollowTheRegisteredGeometryNotTheLast();
    void refusals();
    void destroyedChildIsSkipped();
};

void TestChildWidgetSizer::resize_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<Factors>("factors");
    QTest::addColumn<QRect>("expectedGeometry");
    QTest::addColumn<bool>("expectedChanged");

    // Edges written as (left, top) to (right, bottom); the parent starts at 200 x 100.
    QTest::newRow("reference size: nothing moves")
        << QSize(200, 100) << Factors{0, 0, 1, 1} << QRect(QPoint(10, 20), QPoint(59, 49)) << false;
    // Growth is 30 x 40, so right becomes 59 + 30 = 89 and bottom 49 + 40 = 89.
    QTest::newRow("grows with the parent")
        << QSize(230, 140) << Factors{0, 0, 1, 1} << QRect(QPoint(10, 20), QPoint(89, 89)) << true;
    QTest::newRow("keeps its size, follows the right edge")
        << QSize(230, 140) << Factors{1, 0, 1, 0} << QRect(QPoint(40, 20), QPoint(89, 49)) << true;
    QTest::newRow("keeps its size, follows the bottom edge")
        << QSize(230, 140) << Factors{0, 1, 0, 1} << QRect(QPoint(10, 60), QPoint(59, 89)) << true;
    QTest::newRow("moves down and widens")
        << QSize(230, 140) << Factors{0, 1, 1, 1} << QRect(QPoint(10, 60), QPoint(89, 89)) << true;
    QTest::newRow("all factors 0: stays")
        << QSize(230, 140) << Factors{0, 0, 0, 0} << QRect(QPoint(10, 20), QPoint(59, 49)) << false;
    // Half of 30 moves both edges by 15: left 10 + 15 = 25, right 59 + 15 = 74.
    QTest::newRow("half on both sides keeps it centred")
        << QSize(230, 100) << Factors{0.5, 0, 0.5, 0} << QRect(QPoint(25, 20), QPoint(74, 49)) << true;
    QTest::newRow("odd growth: half of 3 is 1")
        << QSize(203, 100) << Factors{0.5, 0, 1, 0} << QRect(QPoint(11, 20), QPoint(62, 49)) << true;
    QTest::newRow("shrinking by 3: half is -1, whole is -3")
        << QSize(197, 100) << Factors{0.5, 0, 1, 0} << QRect(QPoint(9, 20), QPoint(56, 49)) << true;
    // The height shrinks by 5 and 5 * 0.2 = 1, so top goes from 20 to 19 while bottom takes all 5,
    // from 49 to 44.
    QTest::newRow("shrinking height by 5: a fifth is -1")
        << QSize(200, 95) << Factors{0, 0.2, 0, 1} << QRect(QPoint(10, 19), QPoint(59, 44)) << true;
    // Half of -1 is cut towards zero, not rounded down to -1, so no edge moves and the call
    // reports no change.
    QTest::newRow("shrinking by 1: half truncates to nothing")
        << QSize(199, 99) << Factors{0.5, 0.5, 0.5, 0.5} << QRect(QPoint(10, 20), QPoint(59, 49)) << false;
}

void TestChildWidgetSizer::resize()
{
    QFETCH(QSize, parentSize);
    QFETCH(Factors, factors);
    QFETCH(QRect, expectedGeometry);
    QFETCH(bool, expectedChanged);

    QWidget parent;
    parent.resize(referenceSize);
    auto* child = new QWidget(&parent);
    child->setGeometry(childGeometry);
    // Must come before the parent is resized below, because the reference rectangle is taken from
    // the size at this moment.
    ChildWidgetSizer sizer(&parent);
    QCOMPARE(sizer.referenceRect(), QRect(QPoint(0, 0), referenceSize));
    QVERIFY(sizer.addWidget(child, factors.left, factors.top, factors.right, factors.bottom));

    parent.resize(parentSize);
    QCOMPARE(sizer.resize(), expectedChanged);
    QCOMPARE(child->geometry(), expectedGeometry);
    // A second call for the same size has nothing left to do.
    QCOMPARE(sizer.resize(), false);
    QCOMPARE(child->geometry(), expectedGeometry);
}

void TestChildWidgetSizer::edgesFollowTheRegisteredGeometryNotTheLast()
{
    // One width in a sequence run on the same sizer, so the order of the entries matters:
    // expectedChanged compares with the step before.
    struct Step
    {
        int parentWidth;
        int expectedLeft;
        bool expectedChanged;
    };
    // Half of the width growth moves the left edge. Stepping one pixel at a time would lose every
    // half pixel if each step started from the last geometry.
    const Step steps[] = {
        {201, 10, false}, {202, 11, true}, {202, 11, false}, {203, 11, false}, {204, 12, true}, {200, 10, true},
    };

    QWidget parent;
    parent.resize(referenceSize);
    auto* child = new QWidget(&parent);
    child->setGeometry(childGeometry);
    ChildWidgetSizer sizer(&parent);
    QVERIFY(sizer.addWidget(child, 0.5, 0, 0, 0));

    // With factor 0.5, width 201 gives 0.5, cut to 0; 203 gives 1.5, cut to 1; 204 gives 2, so
    // left is 12. Going back to 200 restores 10 exactly.
    for (const Step& step : steps) {
        parent.resize(step.parentWidth, referenceSize.height());
        QCOMPARE(sizer.resize(), step.expectedChanged);
        QCOMPARE(child->geometry().left(), step.expectedLeft);
        QCOMPARE(child->geometry().right(), childGeometry.right());
    }
}

void TestChildWidgetSizer::refusals()
{
    LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));

    QWidget parent;
    parent.resize(referenceSize);
    ChildWidgetSizer sizer(&parent);
    QCOMPARE(sizer.parent(), &parent);
    QVERIFY(!sizer.addWidget(nullptr, 0, 0, 1, 1));
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 1);

    QWidget orphanChild;
    orphanChild.setGeometry(childGeometry);
    ChildWidgetSizer orphan(nullptr);
    QCOMPARE(orphan.referenceRect(), QRect());
    // Without a parent the reference rectangle is null, the child is refused and its geometry
    // stays untouched. The whole orphan sequence adds one warning to the one from the null child.
    QVERIFY(!orphan.addWidget(&orphanChild, 0, 0, 1, 1));
    QVERIFY(!orphan.resize());
    QCOMPARE(orphanChild.geometry(), childGeometry);
    QCOMPARE(assertions.messages(QStringLiteral("WARN")).size(), 2);
}

void TestChildWidgetSizer::destroyedChildIsSkipped()
{
    QWidget parent;
    parent.resize(referenceSize);
    auto* gone = new QWidget(&parent);
    gone->setGeometry(childGeometry);
    auto* kept = new QWidget(&parent);
    kept->setGeometry(childGeometry);
    ChildWidgetSizer sizer(&parent);
    QVERIFY(sizer.addWidget(gone, 0, 0, 1, 1));
    QVERIFY(sizer.addWidget(kept, 1, 0, 1, 0));
    // The sizer still has its entry for this child, registered ahead of the other one. resize()
    // must pass over it and go on to the next entry.
    delete gone;

    // Growth of 10 with factor 1 on left and right shifts the kept child from 10..59 to 20..69.
    parent.resize(210, 100);
    QVERIFY(sizer.resize());
    QCOMPARE(kept->geometry(), QRect(QPoint(20, 20), QPoint(69, 49)));
}

QUORVEL_TEST_MAIN(TestChildWidgetSizer)
#include "tst_childwidgetsizer.moc"
