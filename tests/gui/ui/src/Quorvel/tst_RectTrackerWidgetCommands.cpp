/*
 * Drives the edit-mode selection of RectTrackerWidget through arrow keys, the context menu and the
 * position dialog, then checks view geometry, stacking order, selection and page re-fits. A test
 * builds a TrackerFixture, adds views, selects some of them and sends a key or a menu request. The
 * fixture hands an opened menu to the onMenu callback, which stands in for the operator: it
 * records the entries, triggers one, or returns null to cancel. So onMenu has to be set before the
 * menu is requested, and a dialog that an entry may open needs its whenReady handler armed before
 * that entry is triggered.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "gui/ui/src/Quorvel/WidgetPositionDialog.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrackerFixture.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::RectTrackerWidget;
using tovren::Quorvel::WidgetPositionDialog;
using tovren::Quorvel::utils::ValidatorSpinBox;
using tovren::test::EditTestView;
using tovren::test::TrackerFixture;

// A pointer to a static member function, so the tests can call pick(views, indexes) without naming
// the fixture. The indexes count from 0 in the order in which the views were added, and the result
// serves both as a selection and as an expected stacking order.
constexpr auto pick = &TrackerFixture::pick;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// One line per entry, sub-menu entries behind their menu's title: "Stack Order/Bring to Front", "-" for a
// separator, " (off)" after a disabled entry.
QStringList describe(const QMenu* menu, const QString& prefix = QString())
{
    // Entries are listed depth first, in menu order. A sub-menu adds only the lines of its own
    // entries, so an empty one would leave no trace and a disabled title is not marked. The prefix
    // grows with each level: the separator inside "Stack Order" becomes "Stack Order/-", while one
    // at the top stays "-".
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines << prefix + QLatin1Char('-');
        else if (action->menu())
            lines << describe(action->menu(), prefix + action->text() + QLatin1Char('/'));
        else
            lines << prefix + action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return lines;
}

// The entry at the path of describe(); null when there is none.
QAction* entry(const QMenu* menu, const QString& path)
{
    // Splits off the first step of the path and leaves the remainder for the sub-menu: "Stack
    // Order/Bring to Front" gives "Stack Order" and "Bring to Front", while "Delete" gives
    // "Delete" and an empty rest. The path is compared with the plain action texts, so it must not
    // carry the " (off)" that describe() appends.
    const QString first = path.section(QLatin1Char('/'), 0, 0);
    const QString rest = path.section(QLatin1Char('/'), 1);
    for (QAction* action : menu->actions()) {
        if (action->text() != first)
            continue;
        // An empty rest means the path ends here. The entry is returned whether or not it is
        // enabled; triggering a disabled QAction has no effect.
        if (rest.isEmpty())
            return action;
        // The search commits to the first sub-menu with a matching title: if the rest is not found
        // inside it, the result is null and later entries are not tried.
        if (action->menu())
            return entry(action->menu(), rest);
    }
    return nullptr;
}

using Dockings = QList<QPair<QPoint, bool>>;

// Where the position command's views start: view 0 docks, view 1 cannot be moved, view 2 keeps its
// aspect ratio (minimum size hint 100 x 50).
const QVector<QRect>& positionStart()
{
    // The data function and the test share these rectangles, so an expected list equal to them
    // stands for "nothing moved". position() derives the expected number of page re-fits from
    // exactly that comparison.
    static const QVector<QRect> start{{100, 100, 200, 100}, {400, 100, 100, 50}, {100, 300, 200, 100}};
    return start;
}

// Views 100 x 50 side by side on one row, in stacking order.
QVector<BaseWidget*> addRow(TrackerFixture& f, int count)
{
    QVector<BaseWidget*> views;
    // The lefts are 10, 120, 230 and so on, which leaves 10 pixels between neighbours, so the
    // centre of a view lies over that view alone. Views are added bottom first, which makes the
    // index in the returned vector the starting stacking position.
    for (int i = 0; i < count; ++i)
        views.append(f.addView({10 + 110 * i, 10, 100, 50}));
    return views;
}

// Opens the context menu over the first of the selected views, whose entry the runner chooses.
void chooseFromMenu(TrackerFixture& f, const QVector<BaseWidget*>& selected, const QString& path)
{
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), selected);
    // The callback stays in the fixture after this function has returned, so it holds its own copy
    // of the path. An unknown path returns null, which counts as a cancelled menu; the caller's
    // checks then find that nothing changed.
    f.onMenu = [path](QMenu* menu) -> QAction* {
        QAction* chosen = entry(menu, path);
        if (chosen)
            chosen->trigger();
        return chosen;
    };
    // The request has to land on a selected view. Over a gap or an unselected view the tracker
    // drops the selection and shows no menu of its own, as contextMenuInAGap() checks. The list of
    // selected views must therefore not be empty.
    f.requestContextMenu(selected.first()->geometry().center());
}

} // namespace

// Needed for the access level column in arrowKeys_data(), because QTest stores table values by
// metatype. The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

// The commands on the edit-mode selection.
class TestRectTrackerWidgetCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the slot of the same name plus "_data" and runs it once per row of
    // that table. The names must therefore stay in step; a table whose test has another name would
    // not feed it.
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeysMoveEveryMovableView();
    void menuEntries_data();
    void menuEntries();
    void noMenuWithoutAnEditPrivilege();
    void stackOrder_data();
    void stackOrder();
    void privilegeDroppedWhileTheMenuIsOpen_data();
    void privilegeDroppedWhileTheMenuIsOpen();
    void contextMenuInAGap_data();
    void contextMenuInAGap();
    void deviceEntriesComeFirst();
    void connectionMenu();
    void position_data();
    void position();
    void textsFollowTheLanguage();
};

// Shift moves to the next multiple of 5 in the key's direction and control to the next multiple of
// 10; without a modifier the step is one pixel. A view already on a line moves a full step: with
// shift, left takes 23 to 20 but 20 to 15. The rows whose expected point equals the start are
// those where the key must be ignored.
void TestRectTrackerWidgetCommands::arrowKeys_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("pressHeld");
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<QPoint>("expected");
    const auto op = RightsManager::OPERATOR;
    // Held as int so that combining them with a key gives an int. QTest requires the type of a
    // streamed value to match its column, which is also why the bare keys below are wrapped in
    // int().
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
    // Same key and start as the first row, which moves to 20; only the held mouse button differs,
    // so a move here could come from nothing else.
    QTest::newRow("nothing while the mouse is pressed") << QPoint(23, 40) << (shift | Qt::Key_Left) << true << op
                                                        << QPoint(23, 40);
    QTest::newRow("nothing with alt") << QPoint(23, 40) << int(Qt::ALT | Qt::Key_Left) << false << op << QPoint(23, 40);
    QTest::newRow("nothing with shift and control") << QPoint(23, 40) << (shift | control | Qt::Key_Left) << false
                                                    << op << QPoint(23, 40);
    QTest::newRow("nothing for another key") << QPoint(23, 40) << int(Qt::Key_Home) << false << op << QPoint(23, 40);
    QTest::newRow("nothing without the right to move views") << QPoint(23, 40) << int(Qt::Key_Left) << false
                                                             << RightsManager::OBSERVER << QPoint(23, 40);
}

// One view is selected, so tracker and view must end at the same position. The held press goes to
// the middle of the 100 x 50 view, and its release comes after the checks so that it cannot
// influence the position or the count of page re-fits. A key that moves nothing must cause no
// re-fit either.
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

// Covers a selection with an ordinary, a docking and an immovable view. The step is worked out
// once for the whole selection and then applied to the views that can move, instead of snapping
// each view to the grid by itself.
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
    // Shift+up takes the corner from y 31 to 30, an offset of (0, -1); control+right then takes it
    // from x 23 to 30, an offset of (7, 0). The first view goes from (23, 40) to (30, 39), off the
    // grid in y, since only the corner is aligned.
    f.tracker->handleKey(Qt::CTRL | Qt::Key_Right);
    QCOMPARE(first->pos(), QPoint(30, 39));
    QCOMPARE(docking->pos(), QPoint(207, 30));
    QCOMPARE(pinned->pos(), QPoint(400, 40));
    // The docking view receives offsets here, flagged false, not target positions. The extra
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    QCOMPARE(docking->dockings, (QList<QPair<QPoint, bool>>{{QPoint(0, -1), false}, {QPoint(7, 0), false}}));
    // The second point is the inclusive bottom-right corner. It comes from the view that stayed at
    // (400, 40): 400 + 100 - 1 = 499 and 40 + 50 - 1 = 89. A view that cannot move thus still
    // counts for the tracker's rectangle.
    QCOMPARE(f.tracker->geometry(), QRect(QPoint(30, 30), QPoint(499, 89)));
}

// The views form a row of the given number, with index 0 at the bottom of the stack, and the
// refused mouse positions are set on the selected views only. The leading "-" stands in front of
// the stack order even though no device entries precede it.
void TestRectTrackerWidgetCommands::menuEntries_data()
{
    QTest::addColumn<int>("views");
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<QVector<BaseWidget::MousePositions>>("refused");
    QTest::addColumn<QStringList>("expected");
    const QVector<BaseWidget::MousePositions> none;
    QTest::newRow("the only view: no stack order")
        << 1 << QVector<int>{0} << none
        << QStringList{"-", "Stack Order/Bring to Front (off)", "Stack Order/Bring Forward (off)", "Stack Order/-",
                       "Stack Order/Send Backward (off)", "Stack Order/Send to Back (off)", "Position and Size", "-",
                       "Delete"};
    QTest::newRow("the topmost view: only downwards")
        << 3 << QVector<int>{2} << none
        << QStringList{"-", "Stack Order/Bring to Front (off)", "Stack Order/Bring Forward (off)", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Position and Size", "-", "Delete"};
    QTest::newRow("the bottom-most view: only upwards")
        << 3 << QVector<int>{0} << none
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward (off)", "Stack Order/Send to Back (off)", "Position and Size", "-",
                       "Delete"};
    QTest::newRow("a view in the middle: both ways")
        << 3 << QVector<int>{1} << none
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Position and Size", "-", "Delete"};
    // Refusing the bottom-left corner takes "and Size" out of the title but leaves the entry
    // enabled, as the view can still be moved.
    QTest::newRow("not resizable at the bottom-left corner: position only")
        << 3 << QVector<int>{1} << QVector<BaseWidget::MousePositions>{BaseWidget::MOUSE_BOTTOM_LEFT}
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Position", "-", "Delete"};
    // Refusing MOUSE_INSIDE disables the entry but keeps the longer title, because the title
    // depends on resizing and the enabled state on moving.
    QTest::newRow("not movable: no position")
        << 3 << QVector<int>{1} << QVector<BaseWidget::MousePositions>{BaseWidget::MOUSE_INSIDE}
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Position and Size (off)", "-",
                       "Delete"};
    // With more than one view selected the four move entries stay enabled even when the selection
    // holds the top and the bottom view, and the title is "Position" without a size. The swap
    // entry needs exactly two views, so the next row, with three, lacks it and its separator.
    QTest::newRow("two views: the layers can be swapped")
        << 3 << QVector<int>{0, 2} << none
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Stack Order/-",
                       "Stack Order/Swap Layers", "Position", "-", "Delete"};
    QTest::newRow("three views: no swap")
        << 3 << QVector<int>{0, 1, 2} << none
        << QStringList{"-", "Stack Order/Bring to Front", "Stack Order/Bring Forward", "Stack Order/-",
                       "Stack Order/Send Backward", "Stack Order/Send to Back", "Position", "-", "Delete"};
}

void TestRectTrackerWidgetCommands::menuEntries()
{
    QFETCH(int, views);
    QFETCH(QVector<int>, selected);
    QFETCH(QVector<BaseWidget::MousePositions>, refused);
    QFETCH(QStringList, expected);
    TrackerFixture f;
    const QVector<BaseWidget*> row = addRow(f, views);
    for (const int index : selected)
        static_cast<EditTestView*>(row.at(index))->refused = refused;
    QStringList shown;
    QVariant positionData;
    // Reads the menu while it is open and returns null, as if the operator had cancelled. The
    // prefix "Position" matches both titles of that entry. If it were missing, positionData would
    // stay an invalid QVariant and the comparison below would fail.
    f.onMenu = [&](QMenu* menu) -> QAction* {
        shown = describe(menu);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("Position")))
                positionData = action->data();
        }
        return nullptr;
    };
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), pick(row, selected));
    f.requestContextMenu(row.at(selected.first())->geometry().center());

    QCOMPARE(shown, expected);
    QCOMPARE(positionData, QVariant(4711));
    // A cancelled menu leaves the selection.
    QCOMPARE(f.tracker->selection(), pick(row, selected));
    QVERIFY(f.tracker->isVisible());
}

// The request lands on the selected view, so only the OBSERVER level can be the reason why no menu
// runs. The selection has to survive the refused request.
void TestRectTrackerWidgetCommands::noMenuWithoutAnEditPrivilege()
{
    TrackerFixture f(RightsManager::OBSERVER);
    EditTestView* view = f.addView({10, 10, 100, 50});
    f.tracker->selectWidget(view);
    f.requestContextMenu({50, 30});
    QCOMPARE(f.menusRun, 0);
    QCOMPARE(f.tracker->selection(), QVector<BaseWidget*>{view});
}

// The order column lists view indexes from bottom to top, starting from 0, 1, 2, 3, 4. Where the
// selection is given as 3, 1, the result still has 1 below 3: the order in the stack counts, not
// the order of selecting.
void TestRectTrackerWidgetCommands::stackOrder_data()
{
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVector<int>>("order");
    // Five views, 0 at the bottom.
    QTest::newRow("one: bring to front") << QVector<int>{1} << "Stack Order/Bring to Front" << QVector<int>{0, 2, 3, 4, 1};
    QTest::newRow("one: bring forward") << QVector<int>{1} << "Stack Order/Bring Forward" << QVector<int>{0, 2, 1, 3, 4};
    QTest::newRow("one: send backward") << QVector<int>{3} << "Stack Order/Send Backward" << QVector<int>{0, 1, 3, 2, 4};
    QTest::newRow("one: send to back") << QVector<int>{3} << "Stack Order/Send to Back" << QVector<int>{3, 0, 1, 2, 4};
    QTest::newRow("two: bring to front keeps their order") << QVector<int>{3, 1} << "Stack Order/Bring to Front"
                                                           << QVector<int>{0, 2, 4, 1, 3};
    QTest::newRow("two: send to back keeps their order") << QVector<int>{3, 1} << "Stack Order/Send to Back"
                                                         << QVector<int>{1, 3, 0, 2, 4};
    // Each view passes the neighbour above it: 1 passes 2 and 3 passes 4, which gives 0, 2, 1, 4,
    // 3.
    QTest::newRow("two: bring forward") << QVector<int>{1, 3} << "Stack Order/Bring Forward"
                                        << QVector<int>{0, 2, 1, 4, 3};
    QTest::newRow("two: send backward") << QVector<int>{1, 3} << "Stack Order/Send Backward"
                                        << QVector<int>{1, 0, 3, 2, 4};
    // Neighbours move as a block past view 4. Raising 2 first and then 3 would only make them pass
    // each other twice and end at the starting order, so this row guards the sequence in which the
    // views are handled.
    QTest::newRow("two neighbours: bring forward") << QVector<int>{2, 3} << "Stack Order/Bring Forward"
                                                   << QVector<int>{0, 1, 4, 2, 3};
    QTest::newRow("swap the second and the fourth") << QVector<int>{1, 3} << "Stack Order/Swap Layers"
                                                    << QVector<int>{0, 3, 2, 1, 4};
    QTest::newRow("swap the top and the bottom") << QVector<int>{4, 0} << "Stack Order/Swap Layers"
                                                 << QVector<int>{4, 1, 2, 3, 0};
    QTest::newRow("swap neighbours") << QVector<int>{2, 1} << "Stack Order/Swap Layers" << QVector<int>{0, 2, 1, 3, 4};
}

void TestRectTrackerWidgetCommands::stackOrder()
{
    QFETCH(QVector<int>, selected);
    QFETCH(QString, command);
    QFETCH(QVector<int>, order);
    TrackerFixture f;
    const QVector<BaseWidget*> views = addRow(f, 5);
    chooseFromMenu(f, pick(views, selected), command);
    QCOMPARE(f.stackingOrder(), pick(views, order));
    // Any entry but the position empties the selection.
    QVERIFY(!f.tracker->hasSelection());
    QVERIFY(!f.tracker->isVisible());
}

// Each stack command here would change the order of three views if it were carried out, so an
// unchanged order proves that it was refused. For the position row the proof is the dialog that
// does not appear.
void TestRectTrackerWidgetCommands::privilegeDroppedWhileTheMenuIsOpen_data()
{
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<QString>("command");
    QTest::newRow("one view to the front") << QVector<int>{0} << "Stack Order/Bring to Front";
    QTest::newRow("one view backward") << QVector<int>{2} << "Stack Order/Send Backward";
    QTest::newRow("two views to the back") << QVector<int>{1, 2} << "Stack Order/Send to Back";
    QTest::newRow("swap") << QVector<int>{0, 2} << "Stack Order/Swap Layers";
    QTest::newRow("position") << QVector<int>{0} << "Position and Size";
}

void TestRectTrackerWidgetCommands::privilegeDroppedWhileTheMenuIsOpen()
{
    QFETCH(QVector<int>, selected);
    QFETCH(QString, command);
    TrackerFixture f;
    const QVector<BaseWidget*> views = addRow(f, 3);
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), pick(views, selected));
    bool dialogShown = false;
    // The menu is opened with the right to edit and the entry is looked up first; then the level
    // drops, and only then is the entry triggered. This reproduces a loss of rights between
    // opening the menu and choosing from it.
    f.onMenu = [&](QMenu* menu) -> QAction* {
        QAction* chosen = entry(menu, command);
        f.fake.setAccessLevel(RightsManager::OBSERVER);
        // A dialog that should not be there is closed at once instead of waiting for the operator.
        whenReady(
            f.page, [&] { return usableWidget<WidgetPositionDialog>(f.page) != nullptr; },
            [&] {
                dialogShown = true;
                usableWidget<WidgetPositionDialog>(f.page)->reject();
            },
            [] {}, 50);
        // Triggered only after whenReady is armed, because an open dialog would hold up this call
        // until something closes it.
        chosen->trigger();
        return chosen;
    };
    f.requestContextMenu(views.at(selected.first())->geometry().center());
    QCOMPARE(f.stackingOrder(), views);
    QVERIFY(!dialogShown);
}

void TestRectTrackerWidgetCommands::contextMenuInAGap_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("toTheView");
    // Views 0 and 1 are selected; view 2 lies between them, under the tracker.
    QTest::newRow("over the page: the page's own menu") << QPoint(130, 30) << false;
    QTest::newRow("over an unselected view: the view's own menu") << QPoint(200, 30) << true;
}

// The tracker spans x 10 to 399, the union of the two selected views, so both points lie on it
// without touching a selected view. View 0 ends at x 109 and view 2 covers 150 to 249: 130 hits
// bare page, 200 hits view 2.
void TestRectTrackerWidgetCommands::contextMenuInAGap()
{
    QFETCH(QPoint, at);
    QFETCH(bool, toTheView);
    TrackerFixture f;
    const QVector<BaseWidget*> views{f.addView({10, 10, 100, 50}), f.addView({300, 10, 100, 50}),
                                     f.addView({150, 10, 100, 50})};
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), views.mid(0, 2));
    f.requestContextMenu(at);
    QVERIFY(!f.tracker->hasSelection());
    QVERIFY(!f.tracker->isVisible());
    // The selection must be gone before this call, while the request for the page or the view
    // underneath may still be waiting as a posted event. Without delivering it here, the counts
    // below could be read too early.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(f.menusRun, 0);
    const auto* view = static_cast<EditTestView*>(views.at(2));
    QCOMPARE(view->contextMenuRequests.size(), toTheView ? 1 : 0);
    QCOMPARE(f.page->contextMenuRequests, toTheView ? QList<QPoint>() : QList<QPoint>{at});
}

// The 7 given to addDevice is the value that the view reports once the device's entry has been
// triggered. The view's protocol is set to the same 0x1 that the device was added with. Being the
// only view, it has its four move entries disabled.
void TestRectTrackerWidgetCommands::deviceEntriesComeFirst()
{
    TrackerFixture f;
    const QString device = f.fake.addDevice(7, QStringLiteral("KTR410"), 0x1)->deviceInfo()->getIdentifierString();
    EditTestView* view = f.addView({10, 10, 100, 50});
    view->protocol = 0x1;
    QStringList shown;
    f.onMenu = [&](QMenu* menu) -> QAction* {
        shown = describe(menu);
        QAction* chosen = entry(menu, QStringLiteral("Connection/") + device);
        chosen->trigger();
        return chosen;
    };
    f.tracker->selectWidget(view);
    f.requestContextMenu({50, 30});

    QCOMPARE(shown, (QStringList{"Connection/" + device, "Connection/-", "Connection/Info: no device assigned (off)",
                                 "-", "Stack Order/Bring to Front (off)", "Stack Order/Bring Forward (off)",
                                 "Stack Order/-", "Stack Order/Send Backward (off)", "Stack Order/Send to Back (off)",
                                 "Position and Size", "-", "Delete"}));
    QCOMPARE(view->getTovrenCommunication(), quint64(7));
    // A device entry empties the selection like every entry but the position.
    QVERIFY(!f.tracker->hasSelection());
}

// Three menus follow one another on the same tracker: a connection menu that is cancelled, one in
// which the device is chosen, and a normal context menu. The last shows that the shortened form is
// not kept as a state.
void TestRectTrackerWidgetCommands::connectionMenu()
{
    TrackerFixture f;
    const QString device = f.fake.addDevice(7, QStringLiteral("KTR410"), 0x1)->deviceInfo()->getIdentifierString();
    EditTestView* view = f.addView({10, 10, 100, 50});
    view->protocol = 0x1;
    QStringList shown;
    f.onMenu = [&](QMenu* menu) -> QAction* {
        shown = describe(menu);
        return nullptr;
    };
    // Called without selecting the view beforehand: the call itself makes the view the selection,
    // yet the tracker stays hidden.
    f.tracker->showConnectionMenu(view, QPoint(5, 5));
    QCOMPARE(shown, (QStringList{"Connection/" + device, "Connection/-", "Connection/Info: no device assigned (off)"}));
    // Cancelled: the view stays selected, the tracker as it was.
    QCOMPARE(f.tracker->selection(), QVector<BaseWidget*>{view});
    QVERIFY(!f.tracker->isVisible());

    f.onMenu = [&](QMenu* menu) -> QAction* {
        QAction* chosen = entry(menu, QStringLiteral("Connection/") + device);
        chosen->trigger();
        return chosen;
    };
    f.tracker->showConnectionMenu(view, QPoint(5, 5));
    QCOMPARE(view->getTovrenCommunication(), quint64(7));
    QVERIFY(!f.tracker->hasSelection());
    // The next menu is a whole one again.
    f.onMenu = [&](QMenu* menu) -> QAction* {
        shown = describe(menu);
        return nullptr;
    };
    f.tracker->selectWidget(view);
    f.requestContextMenu({50, 30});
    QVERIFY(shown.contains(QStringLiteral("Delete")));
}

// The typed map goes from the object name of a dialog field to the value entered, and fields left
// out keep what the dialog shows. The dockings column is about view 0 only, so it stays empty for
// the proportional view although that one changes.
void TestRectTrackerWidgetCommands::position_data()
{
    QTest::addColumn<QVector<int>>("selected");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantMap>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("levelDrops");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QVector<QRect>>("expected");
    QTest::addColumn<Dockings>("dockings");
    const QVector<QRect>& start = positionStart();
    const QVariantMap placed{{"inputLeft", 40}, {"inputTop", 50}, {"inputWidth", 300}, {"inputHeight", 120}};
    const Dockings noDockings;
    // A single view is placed directly, so its docking call carries the target (40, 50) and true,
    // not the offset (-60, -50) from its start at (100, 100).
    QTest::newRow("one view: position and size")
        << QVector<int>{0} << "Position and Size" << placed << true << false << "Position and Size"
        << QVector<QRect>{{40, 50, 300, 120}, start.at(1), start.at(2)}
        << Dockings{{QPoint(40, 50), true}};
    QTest::newRow("one view: cancelled") << QVector<int>{0} << "Position and Size" << placed << false << false
                                         << "Position and Size" << start << noDockings;
    QTest::newRow("one view: accepted unchanged") << QVector<int>{0} << "Position and Size" << QVariantMap() << true
                                                  << false << "Position and Size" << start << noDockings;
    QTest::newRow("one view: the level drops while the dialog is open")
        << QVector<int>{0} << "Position and Size" << placed << true << true << "Position and Size" << start
        << noDockings;
    // The dialog works on the corner of the whole selection, (100, 100). Typing 130 and 90 gives
    // the offset (30, -10), passed on with false; view 1 is selected too but refuses to move.
    QTest::newRow("several views: the offset moves the movable ones")
        << QVector<int>{0, 1} << "Position" << QVariantMap{{"inputLeft", 130}, {"inputTop", 90}} << true
        << false << "Position" << QVector<QRect>{{130, 90, 200, 100}, start.at(1), start.at(2)}
        << Dockings{{QPoint(30, -10), false}};
    // Only the width is typed: 200 x 100 is a ratio of 2 to 1, so a width of 300 brings a height
    // of 150.
    QTest::newRow("proportional view: the height follows the width")
        << QVector<int>{2} << "Position and Size" << QVariantMap{{"inputWidth", 300}} << true << false
        << "Position and Size"
        << QVector<QRect>{start.at(0), start.at(1), {100, 300, 300, 150}} << noDockings;
}

void TestRectTrackerWidgetCommands::position()
{
    QFETCH(QVector<int>, selected);
    QFETCH(QString, command);
    QFETCH(QVariantMap, typed);
    QFETCH(bool, accept);
    QFETCH(bool, levelDrops);
    QFETCH(QString, title);
    QFETCH(QVector<QRect>, expected);
    QFETCH(Dockings, dockings);
    TrackerFixture f;
    EditTestView* docking = f.addView(positionStart().at(0));
    docking->setProperty("dockingWidget", true);
    EditTestView* pinned = f.addView(positionStart().at(1));
    pinned->refused = {BaseWidget::MOUSE_INSIDE};
    BaseWidget* proportional = f.addProportionalView(positionStart().at(2));
    const QVector<BaseWidget*> views{docking, pinned, proportional};

    // Turns overlay dialogs off for this test and keeps the returned earlier setting. It is put
    // back before the first check, since a failing QVERIFY or QCOMPARE leaves the function at once
    // and would carry the changed setting into later tests.
    const bool overlays = tovren::Quorvel::useKTRXOverlayDialogs(false);
    QString shownTitle;
    bool gaveUp = false;
    // Starts at -1 so that the comparison with 0 fails if the dialog callback never ran. The value
    // 0 means that the page was not re-fitted before the dialog was confirmed.
    int adjustedWhileOpen = -1;
    whenReady(
        f.page, [&] { return usableWidget<WidgetPositionDialog>(f.page) != nullptr; },
        [&] {
            auto* dialog = usableWidget<WidgetPositionDialog>(f.page);
            shownTitle = dialog->windowTitle();
            adjustedWhileOpen = f.page->adjustEvents;
            for (auto field = typed.cbegin(); field != typed.cend(); ++field)
                dialog->findChild<ValidatorSpinBox*>(field.key())->setValue(field.value().toInt());
            // The level drops after the values are typed but before the button is clicked, so the
            // right to edit must be checked again when the dialog is accepted.
            if (levelDrops)
                f.fake.setAccessLevel(RightsManager::OBSERVER);
            // Clicking the real button runs the dialog's own accept or cancel path. It also ends
            // the wait in chooseFromMenu(), so the captured values are ready for the checks after
            // it.
            QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        },
        [&] {
            gaveUp = true;
            if (auto* dialog = f.page->findChild<WidgetPositionDialog*>())
                dialog->reject();
        });
    chooseFromMenu(f, pick(views, selected), command);
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);

    QVERIFY(!gaveUp);
    QCOMPARE(shownTitle, title);
    QCOMPARE(adjustedWhileOpen, 0);
    QVector<QRect> geometries;
    for (const BaseWidget* view : views)
        geometries.append(view->geometry());
    QCOMPARE(geometries, expected);
    QCOMPARE(docking->dockings, dockings);
    // The position keeps the selection, and a change re-fits the page at once.
    QCOMPARE(f.tracker->selection(), pick(views, selected));
    // A default QRect is null, and uniting it with a rectangle yields that rectangle, so the loop
    // needs no special first step.
    QRect united;
    for (const BaseWidget* view : f.tracker->selection())
        united |= view->geometry();
    QCOMPARE(f.tracker->geometry(), united);
    QCOMPARE(f.page->adjustEvents, expected == positionStart() ? 0 : 1);
}

// The switch has to reach the existing delete action at once, before any menu is opened, as well
// as the texts of a menu opened later. The menu's texts are copied into shown while the capitals
// are on, so switching back before the comparison does not alter them.
void TestRectTrackerWidgetCommands::textsFollowTheLanguage()
{
    TrackerFixture f;
    const QVector<BaseWidget*> views = addRow(f, 2);
    tovren::test::CapitalsTranslator capitals("tovren::Quorvel::RectTrackerWidget");
    capitals.switchTo(true);
    QCOMPARE(f.deleteAction->text(), QStringLiteral("DELETE"));
    QStringList shown;
    f.onMenu = [&](QMenu* menu) -> QAction* {
        shown = describe(menu);
        return nullptr;
    };
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), views);
    f.requestContextMenu(views.first()->geometry().center());
    capitals.switchTo(false);
    QCOMPARE(shown, (QStringList{"-", "STACK ORDER/BRING TO FRONT", "STACK ORDER/BRING FORWARD", "STACK ORDER/-",
                                 "STACK ORDER/SEND BACKWARD", "STACK ORDER/SEND TO BACK", "STACK ORDER/-",
                                 "STACK ORDER/SWAP LAYERS", "POSITION", "-", "DELETE"}));
    QCOMPARE(f.deleteAction->text(), QStringLiteral("delete"));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class definition.
QUORVEL_TEST_MAIN(TestRectTrackerWidgetCommands)
#include "tst_RectTrackerWidgetCommands.moc"
