/*
 * Drives the delta and screw list views the way an operator would: moving and stepping with the
 * soft keys, opening editors, hovering and changing the language. Data rows carry a list as a
 * QVariant, and makeView() turns it into the matching view behind the common base class, so one
 * test body serves both kinds. Cells are written as QPoint(column, row), while cellIndex() takes
 * the row first. columnDelegate() gives access to the delegates, from which the tests read units
 * and the modified and hovered cells.
 */
#include "gui/ui/src/Middleware/controls/VerticalItemViewScrollBar.h"
#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"
#include "tests/support/PreBalancingFixture.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using general::Pair_String_Double;
using general::Pair_Uint_Uint;
using prebalancing::element::delegate::PreBalancingTableViewDelegate;
using prebalancing::element::part::PreBalancingDeltaListView;
using prebalancing::element::part::PreBalancingListView;
using prebalancing::element::part::PreBalancingScrewListView;
using Actions = menu::CMenuActions;

// Lets the action travel through test columns and QFETCH, which store it in a QVariant.
Q_DECLARE_METATYPE(Actions::MenuAction)

namespace {

// Special values in the lists below: s_none stands in the speed column, s_noAngle in the angle
// column. They are neighbours, so a plain step up from s_noAngle would give s_none; steps_data()
// expects 1 instead.
const unsigned s_none = 2147483647u;
const unsigned s_noAngle = 2147483646u;

// Either kind of list, as a test row carries it.
QVariant deltas(const QList<Pair_Uint_Uint>& list)
{
    return QVariant::fromValue(list);
}
QVariant screws(const QList<Pair_String_Double>& list)
{
    return QVariant::fromValue(list);
}

const QVariant s_deltaList = deltas({{0u, 30u}, {100u, 40u}, {200u, 50u}});
const QVariant s_screwList = screws({{"A", 1.5}, {"B", 2.5}, {"C", 0.5}});

// The exact type check decides which view is built, since canConvert() alone may also accept a
// list of another type that has a conversion. The view has no parent, so the returned pointer is
// its only owner. An id of 0 or -1 makes the cells read only, as readOnlyCells_data() shows.
std::unique_ptr<PreBalancingListView> makeView(const QVariant& list, int id)
{
    if (list.canConvert<QList<Pair_Uint_Uint>>() && list.userType() == qMetaTypeId<QList<Pair_Uint_Uint>>()) {
        auto view = std::make_unique<PreBalancingDeltaListView>(nullptr, 21);
        view->setListData(list.value<QList<Pair_Uint_Uint>>(), id);
        return view;
    }
    auto view = std::make_unique<PreBalancingScrewListView>(nullptr, 21);
    view->setListData(list.value<QList<Pair_String_Double>>(), id);
    return view;
}

// Visual rectangles and paint events need a window that is really on screen, hence the wait. A
// failing QVERIFY here returns from this helper only: the test is marked as failed, but its caller
// runs on.
void showView(QWidget* view)
{
    view->resize(200, 120);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

// An editor is open on the current cell.
bool isEditing(PreBalancingListView* view)
{
    // Qt also returns an open editor from indexWidget(). For an invalid index it gives null, so a
    // view without a current cell counts as not editing.
    return view->indexWidget(view->currentIndex()) != nullptr;
}

// The cast gives null if the column has a delegate of another type or none; callers use the result
// without a check, so the column must be 0 or 1.
PreBalancingTableViewDelegate* columnDelegate(PreBalancingListView* view, int column)
{
    return qobject_cast<PreBalancingTableViewDelegate*>(view->itemDelegateForColumn(column));
}

// Collects the region the viewport is asked to repaint.
class PaintRegion : public QObject
{
public:
    // The viewport does not own the filter. Painting is counted from this moment on, so create the
    // object after any painting that must not count.
    explicit PaintRegion(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion region;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The areas are united, because Qt may spread one change over several paint events.
            region += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // Returning false lets the viewport go on and paint as usual.
        return false;
    }
};

// Translates the units of the two views, as a language change would.
class UnitTranslator : public QTranslator
{
public:
    // Qt refuses to announce an empty translator: installTranslator() would return false and no
    // LanguageChange event would be sent.
    bool isEmpty() const override { return false; }
    // Only contexts ending in ListView are changed, for example "gram" to "GRAM". The null string
    // for the rest means "no translation here", so Qt falls back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context).endsWith("ListView"))
            return QString::fromUtf8(source).toUpper();
        return QString();
    }
};

} // namespace

class TestPreBalancingListViews : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() and cleanup() around each data row as well. The views are locals of the
    // test functions, so they are gone before cleanup() destroys the fixture.
    void init() { m_pFixture = std::make_unique<tovren::test::PreBalancingFixture>(); }
    void cleanup() { m_pFixture.reset(); }

    void moves_data();
    void moves();
    void emptyTable();
    void steps_data();
    void steps();
    void readOnlyCells_data();
    void readOnlyCells();
    void listData();
    void modifiedRepaint();
    void hover_data();
    void hover();
    void enterOpensEditor_data();
    void enterOpensEditor();
    void scrollBarWidth_data();
    void scrollBarWidth();
    void unitsAfterLanguageChange();

private:
    std::unique_ptr<tovren::test::PreBalancingFixture> m_pFixture;
};

void TestPreBalancingListViews::moves_data()
{
    // "edit" is passed to handleMenuAction(), while "openFirst" opens an editor before the key is
    // sent. "moved" is the expected return value, and "focusOff" names the end at which the view
    // gives up the focus, empty for no signal.
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<Actions::MenuAction>("action");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("focusOff");
    QTest::addColumn<bool>("editing");
    // QPoint(column, row)
    QTest::newRow("delta down within the row") << s_deltaList << QPoint(0, 0) << Actions::eMenuDown << false << false
                                               << QPoint(1, 0) << true << "" << false;
    // The order of the cells is row by row with two columns, so down from (1, 0) lands on (0, 1),
    // and up takes the same way back.
    QTest::newRow("delta down to the next row") << s_deltaList << QPoint(1, 0) << Actions::eMenuDown << false << false
                                                << QPoint(0, 1) << true << "" << false;
    // At either end the current cell stays, the call returns false and moveFocusOff tells the
    // surroundings to take over.
    QTest::newRow("delta down at the end") << s_deltaList << QPoint(1, 2) << Actions::eMenuDown << false << false
                                           << QPoint(1, 2) << false << "down" << false;
    QTest::newRow("delta up within the row") << s_deltaList << QPoint(1, 0) << Actions::eMenuUp << false << false
                                             << QPoint(0, 0) << true << "" << false;
    QTest::newRow("delta up to the row before") << s_deltaList << QPoint(0, 1) << Actions::eMenuUp << false << false
                                                << QPoint(1, 0) << true << "" << false;
    QTest::newRow("delta up at the start") << s_deltaList << QPoint(0, 0) << Actions::eMenuUp << false << false
                                           << QPoint(0, 0) << false << "up" << false;
    QTest::newRow("delta down, editing") << s_deltaList << QPoint(0, 1) << Actions::eMenuDown << true << false
                                         << QPoint(1, 1) << true << "" << true;
    // The cell is reached, but no editor opens although one was asked for: the angle in the last
    // row cannot be edited. The single row below is a last row too, so its angle behaves the same.
    QTest::newRow("delta down, editing, fixed cell") << s_deltaList << QPoint(0, 2) << Actions::eMenuDown << true
                                                     << false << QPoint(1, 2) << true << "" << false;
    const QVariant oneRow = deltas({{0u, 30u}});
    QTest::newRow("one row, down") << oneRow << QPoint(0, 0) << Actions::eMenuDown << true << false << QPoint(1, 0)
                                   << true << "" << false;
    QTest::newRow("one row, down at the end") << oneRow << QPoint(1, 0) << Actions::eMenuDown << false << false
                                              << QPoint(1, 0) << false << "down" << false;
    QTest::newRow("screw down to the next row") << s_screwList << QPoint(1, 1) << Actions::eMenuDown << true << false
                                                << QPoint(0, 2) << true << "" << true;
    // With an editor already open, the key must close the step from (0, 1) to (1, 1) with an
    // editor on the new cell.
    QTest::newRow("screw down from an open editor") << s_screwList << QPoint(0, 1) << Actions::eMenuDown << true
                                                    << true << QPoint(1, 1) << true << "" << true;
    QTest::newRow("screw up at the start") << s_screwList << QPoint(0, 0) << Actions::eMenuUp << false << false
                                           << QPoint(0, 0) << false << "up" << false;
    // A key that is neither up nor down moves nothing and must not give the focus away either.
    QTest::newRow("screw other key") << s_screwList << QPoint(0, 1) << Actions::eMenuOK << false << false
                                     << QPoint(0, 1) << false << "" << false;
}

void TestPreBalancingListViews::moves()
{
    QFETCH(QVariant, list);
    QFETCH(QPoint, from);
    QFETCH(Actions::MenuAction, action);
    QFETCH(bool, edit);
    QFETCH(bool, openFirst);
    QFETCH(QPoint, to);
    QFETCH(bool, moved);
    QFETCH(QString, focusOff);
    QFETCH(bool, editing);
    auto view = makeView(list, 1);
    showView(view.get());
    // The spy is in place before the key is sent, so a second signal from the same press would be
    // noticed.
    QSignalSpy focusOffSpy(view.get(), &PreBalancingListView::moveFocusOff);
    view->setCurrentIndex(view->cellIndex(from.y(), from.x()));
    // Moving with the soft keys inside an editor goes from one open editor to the next.
    if (openFirst) {
        view->edit(view->currentIndex());
        QVERIFY(isEditing(view.get()));
    }
    QCOMPARE(view->handleMenuAction(action, edit), moved);
    QCOMPARE(view->currentIndex(), view->cellIndex(to.y(), to.x()));
    // The selection has to follow the current cell and hold nothing else, or a cell left behind
    // would still look chosen.
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{view->currentIndex()});
    // The signal carries true when the focus leaves downwards and false when it leaves upwards.
    QCOMPARE(focusOffSpy.count(), focusOff.isEmpty() ? 0 : 1);
    if (!focusOff.isEmpty())
        QCOMPARE(focusOffSpy.first().first().toBool(), focusOff == "down");
    QCOMPARE(isEditing(view.get()), editing);
}

void TestPreBalancingListViews::emptyTable()
{
    // Without rows there is no cell to select and no key may move. An increase is still not
    // reported as disabled, since no current cell gives a reason for it.
    for (const QVariant& list : {deltas({}), screws({})}) {
        auto view = makeView(list, 1);
        showView(view.get());
        QVERIFY(!view->selectFirstOrLastCell(true, false));
        QVERIFY(!view->selectFirstOrLastCell(false, false));
        QVERIFY(!view->handleMenuAction(Actions::eMenuDown, false));
        QVERIFY(!view->isMenuActionDisabled(Actions::eMenuInc));
        // An item view that gains the focus looks for a cell to make current; with an empty table
        // the index must stay invalid.
        view->setFocus();
        QVERIFY(!view->currentIndex().isValid());
    }
    auto view = makeView(s_screwList, 1);
    showView(view.get());
    // The first argument picks the first cell (true) or the last (false), the second asks for an
    // editor. In three rows of two columns the last cell is row 2, column 1.
    QVERIFY(view->selectFirstOrLastCell(false, true));
    QCOMPARE(view->currentIndex(), view->cellIndex(2, 1));
    QVERIFY(isEditing(view.get()));
    QVERIFY(view->selectFirstOrLastCell(true, false));
    QCOMPARE(view->currentIndex(), view->cellIndex(0, 0));
}

void TestPreBalancingListViews::steps_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<Actions::MenuAction>("action");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QVariant>("after");
    // One list with the special cases: a plain angle, a speed without an angle, and a placeholder
    // row lacking both. "disabled" is how the key is shown, "after" is the value once the key has
    // been handled regardless of that.
    const QVariant delta = deltas({{0u, 1u}, {100u, s_noAngle}, {s_none, s_noAngle}});
    QTest::newRow("delta angle up") << delta << QPoint(1, 0) << Actions::eMenuInc << false << QVariant(2u);
    QTest::newRow("delta angle 1 down") << delta << QPoint(1, 0) << Actions::eMenuDec << false << QVariant(0u);
    QTest::newRow("delta speed up") << delta << QPoint(0, 1) << Actions::eMenuInc << false << QVariant(101u);
    QTest::newRow("delta speed down") << delta << QPoint(0, 1) << Actions::eMenuDec << false << QVariant(99u);
    // From no angle, up starts counting at 1, while down has nothing to take away and leaves the
    // marker as it is.
    QTest::newRow("delta no angle up") << delta << QPoint(1, 1) << Actions::eMenuInc << false << QVariant(1u);
    QTest::newRow("delta no angle down") << delta << QPoint(1, 1) << Actions::eMenuDec << true
                                         << QVariant(s_noAngle);
    QTest::newRow("delta placeholder speed up") << delta << QPoint(0, 2) << Actions::eMenuInc << false
                                                << QVariant(1u);
    QTest::newRow("delta placeholder speed down") << delta << QPoint(0, 2) << Actions::eMenuDec << true
                                                  << QVariant(s_none);
    // The values are unsigned, so one step below 0 would wrap to 4294967295; the angle has to stay
    // at 0.
    QTest::newRow("delta angle 0 down") << deltas({{0u, 0u}, {100u, 5u}}) << QPoint(1, 0) << Actions::eMenuDec
                                        << true << QVariant(0u);
    // One step of mass is 0.01, so 1.5 becomes 1.51 or 1.49.
    QTest::newRow("screw mass up") << s_screwList << QPoint(1, 0) << Actions::eMenuInc << false << QVariant(1.51);
    QTest::newRow("screw mass down") << s_screwList << QPoint(1, 0) << Actions::eMenuDec << false << QVariant(1.49);
    const QVariant small = screws({{"A", 0.01}, {"B", 0.0}, {"C", 0.005}});
    QTest::newRow("screw mass 0.01 down") << small << QPoint(1, 0) << Actions::eMenuDec << false << QVariant(0.0);
    // The key is only shown disabled; a held key steps on until the enables are read again.
    QTest::newRow("screw mass 0 down stays 0") << small << QPoint(1, 1) << Actions::eMenuDec << true
                                               << QVariant(0.0);
    // 0.005 is less than one step: 0.005 - 0.01 would give -0.005, so the result is held at 0. The
    // key already shows as disabled here, although the value still changes.
    QTest::newRow("screw mass crossing 0 stops at 0") << small << QPoint(1, 2) << Actions::eMenuDec << true
                                                      << QVariant(0.0);
    // A name has no next or previous value, so both keys are disabled and the text stays.
    QTest::newRow("screw name up") << s_screwList << QPoint(0, 0) << Actions::eMenuInc << true
                                   << QVariant(QString("A"));
    QTest::newRow("screw name down") << s_screwList << QPoint(0, 0) << Actions::eMenuDec << true
                                     << QVariant(QString("A"));
}

void TestPreBalancingListViews::steps()
{
    QFETCH(QVariant, list);
    QFETCH(QPoint, cell);
    QFETCH(Actions::MenuAction, action);
    QFETCH(bool, disabled);
    QFETCH(QVariant, after);
    auto view = makeView(list, 1);
    showView(view.get());
    const QModelIndex index = view->cellIndex(cell.y(), cell.x());
    view->setCurrentIndex(index);
    // Ask before handling the key: the step changes the value, and with it the answer. An angle of
    // 1, for example, allows a step down, but the 0 it leads to does not.
    QCOMPARE(view->isMenuActionDisabled(action), disabled);
    // The return value tells of a move to another cell, so a step gives false even when it changed
    // the value.
    QVERIFY(!view->handleMenuAction(action, false));
    const QVariant value = index.data(Qt::EditRole);
    // Masses need the tolerant comparison of doubles, since 1.5 + 0.01 need not match 1.51 to the
    // last bit. The extra check keeps a result from slipping below zero.
    if (after.userType() == QMetaType::Double) {
        QCOMPARE(value.toDouble(), after.toDouble());
        QVERIFY(value.toDouble() >= 0.0);
    } else {
        QCOMPARE(value, after);
    }
    QCOMPARE(view->currentIndex(), index);
}

void TestPreBalancingListViews::readOnlyCells_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("readOnly");
    // In the placeholder row the speed has to come first: it can be edited, while its angle is
    // read only.
    const QVariant placeholder = deltas({{0u, 30u}, {s_none, s_noAngle}});
    QTest::newRow("delta first speed") << s_deltaList << 1 << QPoint(0, 0) << true;
    QTest::newRow("delta angle") << s_deltaList << 1 << QPoint(1, 0) << false;
    // Not marked read only, although moves() expects no editor on this very cell. Role and
    // editable flag are separate answers.
    QTest::newRow("delta last angle") << s_deltaList << 1 << QPoint(1, 2) << false;
    QTest::newRow("delta placeholder angle") << placeholder << 1 << QPoint(1, 1) << true;
    QTest::newRow("delta placeholder speed") << placeholder << 1 << QPoint(0, 1) << false;
    // With the id 0 or -1 even cells that can otherwise be edited are read only; this speed takes
    // an editor when the id is 1.
    QTest::newRow("delta, no list shown") << s_deltaList << 0 << QPoint(0, 1) << true;
    QTest::newRow("screw name") << s_screwList << 1 << QPoint(0, 0) << false;
    QTest::newRow("screw mass") << s_screwList << 1 << QPoint(1, 2) << false;
    QTest::newRow("screw, no list shown") << s_screwList << 0 << QPoint(1, 2) << true;
    QTest::newRow("screw, never shown") << s_screwList << -1 << QPoint(1, 0) << true;
}

void TestPreBalancingListViews::readOnlyCells()
{
    QFETCH(QVariant, list);
    QFETCH(int, id);
    QFETCH(QPoint, cell);
    QFETCH(bool, readOnly);
    auto view = makeView(list, id);
    showView(view.get());
    const QModelIndex index = view->cellIndex(cell.y(), cell.x());
    QCOMPARE(index.data(prebalancing::models::ReadOnlyRole).toBool(), readOnly);

    // The soft keys may change exactly what the keyboard may.
    view->setCurrentIndex(index);
    const QVariant before = index.data(Qt::EditRole);
    // Handling the key even when it is shown disabled proves that the value itself is protected,
    // not just the look of the key. For cells that may be written the outcome is left to steps().
    for (Actions::MenuAction action : {Actions::eMenuInc, Actions::eMenuDec}) {
        if (readOnly)
            QVERIFY(view->isMenuActionDisabled(action));
        view->handleMenuAction(action, false);
        if (readOnly)
            QCOMPARE(index.data(Qt::EditRole), before);
    }
    // The flag is part of the expectation because a cell that is not read only may still refuse an
    // editor, as the last angle does.
    view->edit(index);
    QCOMPARE(isEditing(view.get()),
             !readOnly && bool(index.flags() & Qt::ItemIsEditable));
}

void TestPreBalancingListViews::listData()
{
    PreBalancingScrewListView view(nullptr, 21);
    QSignalSpy dataSet(&view, &PreBalancingListView::modelDataSet);
    QSignalSpy modified(&view, &PreBalancingListView::modifiedChanged);
    const QList<Pair_String_Double> list = s_screwList.value<QList<Pair_String_Double>>();
    // The same list is set twice under different ids. Both calls must be reported, so equal
    // contents are no reason to skip the signals.
    view.setListData(list, 4);
    view.setListData(list, 5);
    QCOMPARE(dataSet.count(), 2);
    QCOMPARE(dataSet.at(1).first().toInt(), 5);
    QCOMPARE(modified.count(), 2);
    QCOMPARE(view.listData(), list);
    QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QStringList styleViews;
    // Only direct children count, which leaves out tables nested deeper. They must be hidden, and
    // the comparison below also fixes their order, not just their names.
    for (QTableView* child : view.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY(child->isHidden());
        styleViews << child->objectName();
    }
    QCOMPARE(styleViews, (QStringList{"standardView", "modifiedView", "disabledView", "readonlyView"}));
}

void TestPreBalancingListViews::modifiedRepaint()
{
    auto view = makeView(s_screwList, 1);
    // drawnModified keeps the two cells for the expected region, while modifiedCells is the live
    // answer that is emptied later.
    const QList<QPoint> drawnModified = {QPoint(1, 0), QPoint(0, 2)};
    QList<QPoint> modifiedCells = drawnModified;
    // The handler answers through a reference, so it has to run before the signal returns, hence
    // the direct connection. It captures modifiedCells by reference, and clearing that list
    // changes the answers without a new connection.
    connect(view.get(), &PreBalancingListView::needModified, this,
            [&](QModelIndex index, bool& modified) {
                modified = modifiedCells.contains(QPoint(index.column(), index.row()));
            },
            Qt::DirectConnection);
    showView(view.get());
    view->setIsModified(true);
    // repaint() draws at once, unlike update(), so both cells have been drawn as modified before
    // the list is emptied.
    view->viewport()->repaint();

    // Saved: nothing differs from the stored list any more.
    modifiedCells.clear();
    // Installed only after the first drawing, so it records just what setIsModified(false) causes.
    PaintRegion painted(view->viewport());
    QSignalSpy changed(view.get(), &PreBalancingListView::isModifiedChanged);
    view->setIsModified(false);
    QCOMPARE(changed.count(), 1);
    // Requested updates wait in the event queue until they are processed here.
    QCoreApplication::processEvents();
    QRegion expected;
    for (const QPoint& cell : drawnModified)
        expected += view->visualRect(view->cellIndex(cell.y(), cell.x()));
    // An exact match: a repaint of the whole viewport would fail just as a forgotten cell would.
    // The expected area is cut to the viewport because nothing outside it is painted.
    QCOMPARE(painted.region, expected & view->viewport()->rect());
    QVERIFY(columnDelegate(view.get(), 0)->modifiedIndexes().isEmpty());
    QVERIFY(columnDelegate(view.get(), 1)->modifiedIndexes().isEmpty());

    // Setting the same state again must cost nothing: the signal count stays at 1 and no paint
    // event arrives.
    painted.paints = 0;
    view->setIsModified(false);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(painted.paints, 0);
}

void TestPreBalancingListViews::hover_data()
{
    QTest::addColumn<bool>("allowHover");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("cursorInside");
    QTest::addColumn<bool>("hover");
    // Hover needs all three conditions. Each row after this one takes away exactly one of them.
    QTest::newRow("all") << true << true << true << true;
    QTest::newRow("not allowed") << false << true << true << false;
    QTest::newRow("no focus") << true << false << true << false;
    QTest::newRow("cursor elsewhere") << true << true << false << false;
}

void TestPreBalancingListViews::hover()
{
    QFETCH(bool, allowHover);
    QFETCH(bool, focus);
    QFETCH(bool, cursorInside);
    QFETCH(bool, hover);
    // The window is declared first and so destroyed last; its two children on the stack are gone
    // by then and are not deleted a second time. The line edit is there to hold the focus when the
    // view must not have it.
    QWidget window;
    QLineEdit other(&window);
    PreBalancingScrewListView view(&window, 21);
    view.setListData(s_screwList.value<QList<Pair_String_Double>>(), 1);
    view.setGeometry(0, 30, 200, 120);
    window.resize(220, 160);
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus takes effect only in the active window, so the focus checks below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy allowChanged(&view, &PreBalancingListView::allowHoverChanged);
    view.setAllowHover(allowHover);
    // Hover starts out not allowed, so setting false changes nothing and sends no signal.
    QCOMPARE(allowChanged.count(), allowHover ? 1 : 0);
    if (focus)
        view.setFocus();
    else
        other.setFocus();
    QCOMPARE(view.hasFocusWidget(), focus);

    const QModelIndex index = view.cellIndex(1, 1);
    const QRect cell = view.visualRect(index);
    QCursor::setPos(view.viewport()->mapToGlobal(cursorInside ? cell.center() : cell.bottomRight() + QPoint(5, 30)));
    // Starts as the opposite of the expected answer, so a signal that nobody answers makes the
    // test fail.
    bool answer = !hover;
    emit columnDelegate(&view, 1)->needHover(index, cell, answer);
    QCOMPARE(answer, hover);

    // Drawing the cell records it as hovered in its delegate. The Leave event must then clear the
    // record in both columns, though the cursor itself has not moved.
    view.viewport()->repaint();
    QCOMPARE(columnDelegate(&view, 1)->hoveredIndexes().contains(index), hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    QVERIFY(columnDelegate(&view, 0)->hoveredIndexes().isEmpty());
    QVERIFY(columnDelegate(&view, 1)->hoveredIndexes().isEmpty());
}

void TestPreBalancingListViews::enterOpensEditor_data()
{
    // Key and modifiers are plain int columns, which need no meta type of their own. The keypad
    // modifier comes with the Enter key there and must not count as a modifier, unlike Shift and
    // Control.
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("editing");
    QTest::newRow("Return") << QPoint(1, 1) << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Enter from the keypad") << QPoint(0, 1) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Return with Shift") << QPoint(1, 1) << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Return with Control") << QPoint(1, 1) << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                         << false;
    // The first speed is read only, so the right key alone does not open an editor.
    QTest::newRow("Return on the first speed") << QPoint(0, 0) << int(Qt::Key_Return) << 0 << false;
}

void TestPreBalancingListViews::enterOpensEditor()
{
    QFETCH(QPoint, cell);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, editing);
    auto view = makeView(s_deltaList, 1);
    showView(view.get());
    view->setCurrentIndex(view->cellIndex(cell.y(), cell.x()));
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(view.get(), &press);
    QCOMPARE(isEditing(view.get()), editing);
    if (editing) {
        // Return in the open editor hands the focus back to the view.
        QWidget* editor = view->indexWidget(view->currentIndex());
        QVERIFY(editor);
        // Starts false, so only the editor can make it true. The call stays in one thread and
        // therefore runs directly, which keeps the reference valid.
        bool accept = false;
        QVERIFY(QMetaObject::invokeMethod(editor, "keyPressed", Q_ARG(int, Qt::Key_Return), Q_ARG(int, 0),
                                          Q_ARG(bool, false), Q_ARG(bool&, accept)));
        QVERIFY(accept);
        QCOMPARE(QApplication::focusWidget(), view.get());
    }
}

void TestPreBalancingListViews::scrollBarWidth_data()
{
    // Each report: the bar shown (+) or hidden (-) and its parent's width then.
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("width");
    // Starting from 150, a shown bar adds its 12 to give 162, and hiding it takes the 12 away
    // again.
    QTest::newRow("shown") << QStringList{"+12"} << 162;
    QTest::newRow("shown and hidden") << QStringList{"+12", "-12"} << 150;
    QTest::newRow("no width") << QStringList{"+0"} << 150;
    // A bar hidden with its page without having been shown with it gives back no room it never took.
    QTest::newRow("hidden, never shown") << QStringList{"-12"} << 150;
    QTest::newRow("hidden twice") << QStringList{"+12", "-12", "-12"} << 150;
    // The second report finds the room already taken, so the width is 162 and not 174.
    QTest::newRow("shown twice") << QStringList{"+12", "+12"} << 162;
    // Its parent's width changed in between: the room taken is the room given back.
    QTest::newRow("hidden at another width") << QStringList{"+12", "-15"} << 150;
    // Each showing takes the width of its own report: 150 + 12 = 162, back to 150, then 150 + 15 =
    // 165.
    QTest::newRow("shown again at another width") << QStringList{"+12", "-15", "+15"} << 165;
}

// The columns keep their room while the scroll bar takes its own, and only then.
void TestPreBalancingListViews::scrollBarWidth()
{
    QFETCH(QStringList, reports);
    QFETCH(int, width);
    auto view = makeView(s_deltaList, 1);
    // Minimum and maximum are equal, which fixes the width. Both must shift together, or the view
    // could be stretched or squeezed by its layout.
    view->setMinimumWidth(150);
    view->setMaximumWidth(150);
    auto* bar = qobject_cast<controls::VerticalItemViewScrollBar*>(view->verticalScrollBar());
    QVERIFY(bar);
    // The sign becomes the shown flag and the rest the width, so "-15" is sent as false and 15.
    // The test emits the signal in the bar's place.
    for (const QString& report : reports)
        emit bar->showup(report.startsWith('+'), report.mid(1).toInt());
    QCOMPARE(view->minimumWidth(), width);
    QCOMPARE(view->maximumWidth(), width);
}

void TestPreBalancingListViews::unitsAfterLanguageChange()
{
    auto delta = makeView(s_deltaList, 1);
    auto screw = makeView(s_screwList, 1);
    // The units live in the delegates, so they have to be fetched again when the language changes.
    // The name column has none and must stay without one.
    QCOMPARE(columnDelegate(delta.get(), 0)->unit(), QString("r/m"));
    QCOMPARE(columnDelegate(delta.get(), 1)->unit(), QString("°"));
    QCOMPARE(columnDelegate(screw.get(), 0)->unit(), QString());
    QCOMPARE(columnDelegate(screw.get(), 1)->unit(), QString("gram"));
    UnitTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication posts the LanguageChange event to its top-level widgets. Both views have no
    // parent and so belong to these, but they see the event only once the queue is processed.
    QCoreApplication::processEvents();
    QCOMPARE(columnDelegate(delta.get(), 0)->unit(), QString("R/M"));
    // The degree sign has no upper case, so the translated text equals the source.
    QCOMPARE(columnDelegate(delta.get(), 1)->unit(), QString("°"));
    QCOMPARE(columnDelegate(screw.get(), 0)->unit(), QString());
    QCOMPARE(columnDelegate(screw.get(), 1)->unit(), QString("GRAM"));
    QCOMPARE(screw->cellIndex(0, 1).data().toDouble(), 1.5);
    // Only the display gets two decimals and the translated unit; the model still holds the bare
    // 1.5.
    QCOMPARE(columnDelegate(screw.get(), 1)->displayText(1.5, QLocale::c()), QString("1.50 GRAM"));
    // The application does not own the translator, so it is taken out before the local object
    // ends.
    QCoreApplication::removeTranslator(&translator);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestPreBalancingListViews)
#include "tst_PreBalancingListViews.moc"
