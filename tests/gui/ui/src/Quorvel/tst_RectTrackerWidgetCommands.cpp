#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrackerFixture.h"

#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::RectTrackerWidget;
using tovren::test::EditTestView;
using tovren::test::TrackerFixture;

Q_DECLARE_METATYPE(RightsManager::AccessLevel)

// The commands on the edit-mode selection.
class TestRectTrackerWidgetCommands : public QObject
{
    Q_OBJECT

private slots:
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeysMoveEveryMovableView();
};

void TestRectTrackerWidgetCommands::arrowKeys_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("pressHeld");
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<QPoint>("expected");
    const auto op = RightsManager::OPERATOR;
    const int shift = Qt::SHIFT;
    const int control = Qt::CTRL;
    QTest::newRow("shift+left from 23 to 20") << QPoint(23, 40) << (shift | Qt::Key_Left) << false << op << QPoint(20, 40);
    QTest::newRow("shift+right from 23 to 25") << QPoint(23, 40) << (shift | Qt::Key_Right) << false << op << QPoint(25, 40);
    QTest::newRow("shift+left on the line 20 to 15") << QPoint(20, 40) << (shift | Qt::Key_Left) << false << op << QPoint(15, 40);
    QTest::newRow("shift+down from 41 to 45") << QPoint(20, 41) << (shift | Qt::Key_Down) << false << op << QPoint(20, 45);
    QTest::newRow("shift+up on the line 40 to 35") << QPoint(20, 40) << (shift | Qt::Key_Up) << false << op << QPoint(20, 35);
    QTest::newRow("control+left from 20 to 10") << QPoint(20, 40) << (control | Qt::Key_Left) << false << op << QPoint(10, 40);
    QTest::newRow("control+right from 20 to 30") << QPoint(20, 40) << (control | Qt::Key_Right) << false << op << QPoint(30, 40);
    QTest::newRow("control+up from 47 to 40") << QPoint(20, 47) << (control | Qt::Key_Up) << false << op << QPoint(20, 40);
    QTest::newRow("plain left: one pixel") << QPoint(20, 40) << int(Qt::Key_Left) << false << op << QPoint(19, 40);
    QTest::newRow("plain right: one pixel") << QPoint(23, 40) << int(Qt::Key_Right) << false << op << QPoint(24, 40);
    QTest::newRow("plain up: one pixel") << QPoint(23, 40) << int(Qt::Key_Up) << false << op << QPoint(23, 39);
    QTest::newRow("plain down: one pixel") << QPoint(23, 40) << int(Qt::Key_Down) << false << op << QPoint(23, 41);
    QTest::newRow("nothing while the mouse is pressed") << QPoint(23, 40) << (shift | Qt::Key_Left) << true << op
                                                        << QPoint(23, 40);
    QTest::newRow("nothing with alt") << QPoint(23, 40) << int(Qt::ALT | Qt::Key_Left) << false << op << QPoint(23, 40);
    QTest::newRow("nothing with shift and control") << QPoint(23, 40) << (shift | control | Qt::Key_Left) << false
                                                    << op << QPoint(23, 40);
    QTest::newRow("nothing for another key") << QPoint(23, 40) << int(Qt::Key_Home) << false << op << QPoint(23, 40);
    QTest::newRow("nothing without the right to move views") << QPoint(23, 40) << int(Qt::Key_Left) << false
                                                             << RightsManager::OBSERVER << QPoint(23, 40);
}

void TestRectTrackerWidgetCommands::arrowKeys()
{
    QFETCH(QPoint, start);
    QFETCH(int, code);
    QFETCH(bool, pressHeld);
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(QPoint, expected);
    TrackerFixture f(level);
    EditTestView* view = f.addView(QRect(start, QSize(100, 50)));
    f.tracker->selectWidget(view);
    QVERIFY(f.tracker->hasSelection());
    if (pressHeld)
        f.press(start + QPoint(50, 25));

    f.tracker->handleKey(code);
    QCOMPARE(view->pos(), expected);
    QCOMPARE(f.tracker->pos(), expected);
    // Keyboard moves re-fit the page at once.
    QCOMPARE(f.page->adjustEvents, expected == start ? 0 : 1);
    if (pressHeld)
        f.release(start + QPoint(50, 25));
}

void TestRectTrackerWidgetCommands::arrowKeysMoveEveryMovableView()
{
    TrackerFixture f;
    EditTestView* first = f.addView({23, 40, 100, 50});
    EditTestView* docking = f.addView({200, 31, 100, 50});
    docking->setProperty("dockingWidget", true);
    EditTestView* pinned = f.addView({400, 40, 100, 50});
    pinned->refused = {BaseWidget::MOUSE_INSIDE};
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), f.stackingOrder());

    // The grid is that of the selection's top-left corner (23, 31): every movable view moves alike.
    f.tracker->handleKey(Qt::SHIFT | Qt::Key_Up);
    f.tracker->handleKey(Qt::CTRL | Qt::Key_Right);
    QCOMPARE(first->pos(), QPoint(30, 39));
    QCOMPARE(docking->pos(), QPoint(207, 30));
    QCOMPARE(pinned->pos(), QPoint(400, 40));
    QCOMPARE(docking->dockings, (QList<QPair<QPoint, bool>>{{QPoint(0, -1), false}, {QPoint(7, 0), false}}));
    QCOMPARE(f.tracker->geometry(), QRect(QPoint(30, 30), QPoint(499, 89)));
}

QUORVEL_TEST_MAIN(TestRectTrackerWidgetCommands)
#include "tst_RectTrackerWidgetCommands.moc"
