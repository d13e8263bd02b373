/*
 * Checks the narrow part that can show a vertical line between its neighbours. The line starts
 * hidden, appears on request and stretches with the part while its margins stay the same.
 */
#include "gui/ui/src/Middleware/utils/SpaceSublabel.h"
#include "tests/support/TestEnvironment.h"

#include <QFrame>
#include <QtTest>

using tovren::Quorvel::utils::SpaceSublabel;

class TestSpaceSublabel : public QObject
{
    Q_OBJECT

private slots:
    void stripLineKeepsItsMargin_data();
    void stripLineKeepsItsMargin();
};

void TestSpaceSublabel::stripLineKeepsItsMargin_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("line");
    // The form's line of 18 in a part of 24 leaves 3 pixels above and below, at any height.
    QTest::newRow("form height") << 24 << QRect(1, 3, 2, 18);
    // Two margins of 3 leave 30 - 6 = 24 for the line.
    QTest::newRow("30 pixels") << 30 << QRect(1, 3, 2, 24);
    QTest::newRow("61 pixels") << 61 << QRect(1, 3, 2, 55);
}

void TestSpaceSublabel::stripLineKeepsItsMargin()
{
    QFETCH(int, height);
    QFETCH(QRect, line);
    SpaceSublabel part;
    auto* stripLine = part.findChild<QFrame*>(QStringLiteral("stripLine"));
    QVERIFY(stripLine);
    part.resize(4, height);
    // isVisible() is false as long as the parent is hidden. Showing the part first makes both
    // visibility checks meaningful and delivers the pending resize.
    part.show();
    QVERIFY(QTest::qWaitForWindowExposed(&part));
    QVERIFY(!stripLine->isVisible());
    part.setStripLineVisible(true);
    QVERIFY(stripLine->isVisible());
    QCOMPARE(stripLine->geometry(), line);
}

QUORVEL_TEST_MAIN(TestSpaceSublabel)
#include "tst_spacesublabel.moc"
