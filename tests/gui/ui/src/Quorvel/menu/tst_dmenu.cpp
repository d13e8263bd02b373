/*
 * Checks that a DMenu takes a positive point size, that zero and negative sizes give it what a
 * plain QMenu with the same parent gets, and that submenus made through addMenu carry the size
 * down two levels.
 */
#include "gui/ui/src/Quorvel/menu/DMenu.h"
#include "tests/support/TestEnvironment.h"

#include <QIcon>
#include <QMenu>
#include <QtTest>

using tovren::Quorvel::menu::DMenu;

class TestDMenu : public QObject
{
    Q_OBJECT

private slots:
    void pointSize_data();
    void pointSize();
};

void TestDMenu::pointSize_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected"); // -1: the size a plain menu with that parent inherits
    QTest::newRow("zero keeps the parent's size") << 0 << -1;
    QTest::newRow("negative keeps the parent's size") << -5 << -1;
    QTest::newRow("ten points") << 10 << 10;
}

void TestDMenu::pointSize()
{
    QFETCH(int, requested);
    QFETCH(int, expected);

    QWidget parent;
    QFont parentFont = parent.font();
    parentFont.setPointSize(14);
    parent.setFont(parentFont);
    // The fallback is measured on a plain QMenu instead of being taken as 14, because a style or
    // application font for menus can override the parent's. For the ten-point row it is simply 10.
    const int size = expected < 0 ? QMenu(&parent).font().pointSize() : expected;

    DMenu menu(requested, &parent);
    QCOMPARE(menu.font().pointSize(), size);
    DMenu* child = menu.addMenu(QStringLiteral("child"));
    DMenu* grandChild = child->addMenu(QIcon(), QStringLiteral("grandchild"));
    QCOMPARE(child->parent(), &menu);
    QCOMPARE(child->font().pointSize(), size);
    QCOMPARE(grandChild->font().pointSize(), size);
    QCOMPARE(grandChild->title(), QStringLiteral("grandchild"));
    QVERIFY(menu.actions().contains(child->menuAction()));
    QVERIFY(child->actions().contains(grandChild->menuAction()));
}

QUORVEL_TEST_MAIN(TestDMenu)
#include "tst_dmenu.moc"
