/*
 * Drives PreBalancingConfiguration with menu keys and checks the level and angle it ends at, then
 * which keys it reports as disabled. Both tests are table-driven: Qt Test runs each slot once per
 * row of its _data partner, and each run builds a new page that starts at level 10 and angle 0. Up
 * lowers the level and Down raises it, within 1 to 19, while the angle moves in steps of 10 and
 * wraps at 360.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfiguration.h"

#include <QtTest>

using tovren::Quorvel::prebalancing::element::PreBalancingConfiguration;
using Actions = tovren::Quorvel::menu::CMenuActions;

class TestPreBalancingConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void stepping_data();
    void stepping();
    void disabledActions_data();
    void disabledActions();
};

void TestPreBalancingConfiguration::stepping_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("lastResult");
    const int up = Actions::eMenuUp, down = Actions::eMenuDown, inc = Actions::eMenuInc, dec = Actions::eMenuDec;
    QTest::newRow("one up") << QList<int>{up} << 9 << 0 << false;
    // The result of the last press tells that the level stands at a limit: nine presses from 10
    // reach 19 and already return true, and three more change nothing.
    QTest::newRow("down to the top") << QVector<int>(9, down).toList() << 19 << 0 << true;
    QTest::newRow("beyond the top") << QVector<int>(12, down).toList() << 19 << 0 << true;
    QTest::newRow("up to the bottom") << QVector<int>(9, up).toList() << 1 << 0 << true;
    QTest::newRow("angle wraps below 0") << QList<int>{dec} << 10 << 350 << false;
    QTest::newRow("angle wraps at 360") << QVector<int>(36, inc).toList() << 10 << 0 << false;
    QTest::newRow("other key") << QList<int>{Actions::eMenuSelect} << 10 << 0 << false;
}

void TestPreBalancingConfiguration::stepping()
{
    QFETCH(QList<int>, presses);
    QFETCH(int, level);
    QFETCH(int, angle);
    QFETCH(bool, lastResult);
    PreBalancingConfiguration page;
    bool result = false;
    for (int action : presses) {
        // A release must return false and leave the values alone, or each press and release pair
        // would step twice.
        QVERIFY(!page.menuButtonPressed(false, Actions::MenuAction(action)));
        result = page.menuButtonPressed(true, Actions::MenuAction(action));
    }
    QCOMPARE(page.level(), level);
    QCOMPARE(page.angle(), angle);
    QCOMPARE(result, lastResult);
}

void TestPreBalancingConfiguration::disabledActions_data()
{
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("up at 10") << 0 << int(Actions::eMenuUp) << true << false;
    QTest::newRow("up at 1") << 9 << int(Actions::eMenuUp) << true << true;
    // A negative count stands for Down presses, so -9 takes the level from 10 to 19.
    QTest::newRow("down at 19") << -9 << int(Actions::eMenuDown) << true << true;
    QTest::newRow("increment") << 0 << int(Actions::eMenuInc) << true << false;
    QTest::newRow("next tab") << 0 << int(Actions::eMenuPreBalancing_NextTab) << true << false;
    QTest::newRow("between") << 0 << 12 << false << false;
    QTest::newRow("below the range") << 0 << 5 << false << false;
}

void TestPreBalancingConfiguration::disabledActions()
{
    QFETCH(int, ups);
    QFETCH(int, action);
    QFETCH(bool, handled);
    QFETCH(bool, disabled);
    PreBalancingConfiguration page;
    for (int i = 0; i < qAbs(ups); ++i)
        page.menuButtonPressed(true, ups > 0 ? Actions::eMenuUp : Actions::eMenuDown);
    // Starts as true so that the rows expecting false, the two unhandled ones among them, prove
    // that the call writes the answer.
    bool answer = true;
    QCOMPARE(page.isMenuActionDisabled(Actions::MenuAction(action), answer), handled);
    QCOMPARE(answer, disabled);
}

QTEST_MAIN(TestPreBalancingConfiguration)
#include "tst_PreBalancingConfiguration.moc"
