/*
 * Checks, for each mouse position on a view, which cursor ProportionalResizePolicy shows and
 * whether it permits an operation there. Corners give a diagonal cursor and are permitted, edges
 * give the move cursor but are refused, and the inside gives the move cursor and is permitted. A
 * cursor alone therefore does not tell whether a drag will work.
 */
#include "gui/ui/src/Quorvel/ProportionalResizePolicy.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ProportionalResizePolicy;

// The edit-mode rules of views that keep their aspect ratio: moved, or resized at the corners only.
class TestProportionalResizePolicy : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
};

void TestProportionalResizePolicy::positions_data()
{
    // Positions and cursors travel as int, which needs no metatype declaration and lets a row
    // carry a value outside the enumeration.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("top-left") << int(BaseWidget::MOUSE_TOP_LEFT) << int(Qt::SizeFDiagCursor) << true;
    QTest::newRow("top") << int(BaseWidget::MOUSE_TOP) << int(Qt::SizeAllCursor) << false;
    QTest::newRow("top-right") << int(BaseWidget::MOUSE_TOP_RIGHT) << int(Qt::SizeBDiagCursor) << true;
    QTest::newRow("right") << int(BaseWidget::MOUSE_RIGHT) << int(Qt::SizeAllCursor) << false;
    QTest::newRow("bottom-right") << int(BaseWidget::MOUSE_BOTTOM_RIGHT) << int(Qt::SizeFDiagCursor) << true;
    QTest::newRow("bottom") << int(BaseWidget::MOUSE_BOTTOM) << int(Qt::SizeAllCursor) << false;
    QTest::newRow("bottom-left") << int(BaseWidget::MOUSE_BOTTOM_LEFT) << int(Qt::SizeBDiagCursor) << true;
    QTest::newRow("left") << int(BaseWidget::MOUSE_LEFT) << int(Qt::SizeAllCursor) << false;
    QTest::newRow("inside") << int(BaseWidget::MOUSE_INSIDE) << int(Qt::SizeAllCursor) << true;
    // An unknown position falls back to the same answer as an edge: move cursor, refused.
    QTest::newRow("out of range") << 9 << int(Qt::SizeAllCursor) << false;
}

void TestProportionalResizePolicy::positions()
{
    QFETCH(int, position);
    QFETCH(int, cursor);
    QFETCH(bool, allowed);
    const ProportionalResizePolicy policy;
    const auto place = BaseWidget::MousePositions(position);
    QCOMPARE(int(policy.getCursor(place).shape()), cursor);
    QCOMPARE(policy.moveOperationPossible(place), allowed);
    // Does not depend on the position; it is simply checked again in every row.
    QVERIFY(policy.isProportionalWidget());
}

QUORVEL_TEST_MAIN(TestProportionalResizePolicy)
#include "tst_ProportionalResizePolicy.moc"
