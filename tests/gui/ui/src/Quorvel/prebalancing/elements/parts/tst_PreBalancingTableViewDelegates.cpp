/*
 * Checks the table cell delegates for double, unsigned and string values through the calls a Qt
 * view makes on them: display text, editor creation, painting, size hint and editor geometry. Data
 * rows name a delegate kind, and makeDelegate turns it into an object behind the common base
 * class. For painting, four widgets carry styles that note each drawn cell in one shared static
 * list, so that list has to be cleared before a paint whose result is read. The editor test runs
 * with and without the menu button dispatcher, which is there only while a PreBalancingFixture
 * lives.
 */
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateIntSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDoubleDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewStringDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewUintDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "tests/support/PreBalancingFixture.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using namespace tovren::Quorvel::prebalancing::element::delegate;
using prebalancing::dispatcher::PreBalancingMenuButtonDispatcher;
using prebalancing::dispatcher::PreBalancingMenuButtonDispatcherInterface;
namespace roles = prebalancing::models;

namespace {

// An unscoped enum converts to int, so the kind can travel in an int column without a metatype of
// its own.
enum DelegateKind { DoubleCells, UintCells, StringCells };

// The caller owns the delegate. Any value other than the first two kinds gives the string
// delegate, so a new kind needs its own case here.
std::unique_ptr<PreBalancingTableViewDelegate> makeDelegate(int kind)
{
    switch (kind) {
    case DoubleCells:
        return std::make_unique<PreBalancingTableViewDoubleDelegate>();
    case UintCells:
        return std::make_unique<PreBalancingTableViewUintDelegate>();
    default:
        return std::make_unique<PreBalancingTableViewStringDelegate>();
    }
}

// The style of one look: notes what it was asked to draw, so a test sees which look a cell got.
class RecordingStyle : public QProxyStyle
{
public:
    // Each look gets its own Fusion base, which the proxy style takes over and deletes. Naming the
    // base keeps the drawing independent of the platform's default style.
    explicit RecordingStyle(QString name)
        : QProxyStyle(QStyleFactory::create("Fusion"))
        , m_name(std::move(name))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // A style is asked for many kinds of element; only whole item cells are noted, so one
        // painted cell gives one entry.
        if (element == CE_ItemViewItem) {
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            drawn << Drawn{m_name, item->state, item->text};
        }
        // The drawing itself still happens, so the delegate paints as it would with a normal
        // style.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // One drawn cell: the name of the style that drew it, with the state and text the delegate had
    // put in the option by then.
    struct Drawn
    {
        QString look;
        QStyle::State state;
        QString text;
    };
    // Static because all four styles write to it. Its size then counts the draws over all looks,
    // and a cell drawn by two of them would be noticed. It also lets the const drawControl add
    // entries.
    static QList<Drawn> drawn;

private:
    QString m_name;
};
QList<RecordingStyle::Drawn> RecordingStyle::drawn;

// Builds the option a view would pass for one cell. Tests add further state flags to the result
// where they need them.
QStyleOptionViewItem cellOption(bool enabled, bool selected)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 21);
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    if (selected)
        option.state |= QStyle::State_Selected;
    option.features |= QStyleOptionViewItem::HasDisplay;
    return option;
}

} // namespace

class TestPreBalancingTableViewDelegates : public QObject
{
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void editor_data();
    void editor();
    void look_data();
    void look();
    void editorKeys_data();
    void editorKeys();
    void geometry();
};

void TestPreBalancingTableViewDelegates::displayText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("mass zero") << int(DoubleCells) << QVariant(0.0) << "gram" << c << "---";
    // Values this close to zero count as zero and show dashes, whichever side of zero they lie on.
    QTest::newRow("mass near zero") << int(DoubleCells) << QVariant(1e-13) << "gram" << c << "---";
    QTest::newRow("mass near zero, negative") << int(DoubleCells) << QVariant(-1e-13) << "gram" << c << "---";
    // 0.004 also rounds to 0.00 but is not zero, so the test for zero has to look at the value and
    // not at the formatted text.
    QTest::newRow("mass just above zero") << int(DoubleCells) << QVariant(0.004) << "gram" << c << "0.00 gram";
    QTest::newRow("mass negative") << int(DoubleCells) << QVariant(-2.5) << "gram" << c << "-2.50 gram";
    QTest::newRow("mass without unit") << int(DoubleCells) << QVariant(2.5) << "" << c << "2.50";
    // The decimal sign comes from the locale passed to displayText, not from the application's
    // default.
    QTest::newRow("mass, decimal comma") << int(DoubleCells) << QVariant(1.5) << "gram" << german << "1,50 gram";
    // The largest signed int stands for no value and shows nothing, while the one below it shows
    // dashes. Neither gets the unit appended.
    QTest::newRow("speed none") << int(UintCells) << QVariant(2147483647u) << "r/m" << c << "";
    QTest::newRow("angle none") << int(UintCells) << QVariant(2147483646u) << "°" << c << "---";
    // Unlike a mass, a number of zero is an ordinary value and is shown with its unit.
    QTest::newRow("speed zero") << int(UintCells) << QVariant(0u) << "r/m" << c << "0 r/m";
    QTest::newRow("speed without unit") << int(UintCells) << QVariant(1500u) << "" << c << "1500";
    // An empty name stays empty; the unit must not appear by itself.
    QTest::newRow("name empty") << int(StringCells) << QVariant(QString()) << "x" << c << "";
    QTest::newRow("name without unit") << int(StringCells) << QVariant(QString("M6")) << "" << c << "M6";
    QTest::newRow("name with unit") << int(StringCells) << QVariant(QString("M6")) << "x" << c << "M6 x";
}

void TestPreBalancingTableViewDelegates::displayText()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, unit);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    auto delegate = makeDelegate(kind);
    QSignalSpy unitChanged(delegate.get(), &PreBalancingTableViewDelegate::unitChanged);
    // The second call with the same unit must not signal again. A delegate starts without a unit,
    // so setting an empty one is no change either, and the count is then 0.
    delegate->setUnit(unit);
    delegate->setUnit(unit);
    QCOMPARE(unitChanged.count(), unit.isEmpty() ? 0 : 1);
    QCOMPARE(delegate->displayText(value, locale), expected);
}

void TestPreBalancingTableViewDelegates::editor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("readOnlyRole");
    QTest::addColumn<bool>("readOnlyState");
    QTest::addColumn<bool>("withDispatcher");
    QTest::addColumn<QVariant>("stored");
    // Gives six rows, each of the three kinds with and without the dispatcher.
    for (bool dispatcher : {true, false}) {
        const char* with = dispatcher ? "with dispatcher" : "without dispatcher";
        QTest::addRow("mass, %s", with) << int(DoubleCells) << false << false << dispatcher << QVariant(2.5);
        QTest::addRow("speed, %s", with) << int(UintCells) << false << false << dispatcher << QVariant(1200u);
        QTest::addRow("name, %s", with) << int(StringCells) << false << false << dispatcher << QVariant("M6");
    }
    QTest::newRow("read-only mass") << int(DoubleCells) << true << false << true << QVariant(2.5);
    QTest::newRow("read-only speed") << int(UintCells) << true << false << true << QVariant(1200u);
    QTest::newRow("read-only name") << int(StringCells) << true << false << true << QVariant("M6");
    // Here the model allows editing and only the option's state forbids it; either source alone is
    // enough to refuse an editor.
    QTest::newRow("read-only by the view's state") << int(UintCells) << false << true << true << QVariant(1u);
}

void TestPreBalancingTableViewDelegates::editor()
{
    QFETCH(int, kind);
    QFETCH(bool, readOnlyRole);
    QFETCH(bool, readOnlyState);
    QFETCH(bool, withDispatcher);
    QFETCH(QVariant, stored);
    // Declared before the delegate and the editor, so the dispatcher outlives both when the
    // function ends.
    std::unique_ptr<tovren::test::PreBalancingFixture> fixture;
    if (withDispatcher)
        fixture = std::make_unique<tovren::test::PreBalancingFixture>();
    // Confirms the setup: a dispatcher left over from another row would make the runs without one
    // meaningless.
    QCOMPARE(PreBalancingMenuButtonDispatcherInterface::instance() != nullptr, withDispatcher);

    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, stored, Qt::EditRole);
    // The original value is stored separately from the edit value; the editor gets it as its
    // origData property.
    model.setData(index, stored, roles::OrigDataRole);
    model.setData(index, readOnlyRole, roles::ReadOnlyRole);
    auto delegate = makeDelegate(kind);
    // The string delegate matches neither cast and is left as it is, since only the two number
    // delegates are given a range.
    if (auto* masses = qobject_cast<PreBalancingTableViewDoubleDelegate*>(delegate.get())) {
        masses->setMinimum(0.5);
        masses->setMaximum(99.0);
    } else if (auto* numbers = qobject_cast<PreBalancingTableViewUintDelegate*>(delegate.get())) {
        numbers->setMinimum(10);
        numbers->setMaximum(5000);
    }
    QWidget parent;
    QStyleOptionViewItem option = cellOption(true, false);
    if (readOnlyState)
        option.state |= QStyle::State_ReadOnly;

    // The editor is both a child of parent and held by the unique_ptr. It is declared after parent
    // and so deleted first, which takes it off the parent's list of children and avoids a second
    // deletion.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, option, index));
    // A read-only cell gets a null editor, and there is nothing further to check.
    if (readOnlyRole || readOnlyState) {
        QVERIFY(!editor);
        return;
    }
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), &parent);
    // The settings are read as properties by name, so the checks work for all three kinds without
    // casting to the editor's class.
    QCOMPARE(editor->property("origData"), stored);
    QCOMPARE(editor->property("showUserModified").toBool(), true);
    QCOMPARE(editor->property("modifiedHBColor").toString(), QString("rgb(255,180,180)"));
    QCOMPARE(editor->property("regularHBColor").toString(), QString("white"));
    if (kind == DoubleCells) {
        // The limits set on the delegate before createEditor must have been handed on to the
        // editor.
        QCOMPARE(editor->property("minimum").toDouble(), 0.5);
        QCOMPARE(editor->property("maximum").toDouble(), 99.0);
    } else if (kind == UintCells) {
        QCOMPARE(editor->property("useIntMaxReplacement").toBool(), true);
        QCOMPARE(editor->property("useIntMaxMinus1Replacement").toBool(), true);
        QCOMPARE(editor->property("minimum").toInt(), 10);
        QCOMPARE(editor->property("maximum").toInt(), 5000);
    }

    // With the dispatcher the editor answers the soft-key questions, and its up/down and Return
    // requests reach the delegate; without one neither is wired.
    QSignalSpy leaveUpDown(delegate.get(), &PreBalancingTableViewDelegate::wantLeaveUpDown);
    QSignalSpy leaveEnter(delegate.get(), &PreBalancingTableViewDelegate::wantLeaveEnter);
    // invokeMethod returns false if the editor has no method with this name and these arguments,
    // so the check covers the signature as well as the call.
    QVERIFY(QMetaObject::invokeMethod(editor.get(), "menuButtonUpDown", Q_ARG(bool, true)));
    // Passed by reference below, so whoever answers the key can write to it. With nothing
    // connected it stays false.
    bool accept = false;
    QVERIFY(QMetaObject::invokeMethod(editor.get(), "keyPressed", Q_ARG(int, Qt::Key_Return), Q_ARG(int, 0),
                                      Q_ARG(bool, false), Q_ARG(bool&, accept)));
    QCOMPARE(leaveUpDown.count(), withDispatcher ? 1 : 0);
    QCOMPARE(leaveEnter.count(), withDispatcher ? 1 : 0);
    QCOMPARE(accept, withDispatcher);
    if (withDispatcher) {
        // The true given to menuButtonUpDown comes out as the first argument of the delegate's
        // signal, followed by false.
        QCOMPARE(leaveUpDown.first(), (QVariantList{true, false}));
        auto* menuDispatcher = qobject_cast<PreBalancingMenuButtonDispatcher*>(
            PreBalancingMenuButtonDispatcherInterface::instance()->dispatcherObject());
        bool disabled = true;
        // The return value tells whether anyone answered for the action; disabled only carries the
        // answer. The living editor answers for the down key.
        QVERIFY(menuDispatcher->isMenuActionDisabled(menu::CMenuActions::eMenuDown, disabled));
        // Deleting the editor must also end its part in the dispatcher, so the same question then
        // finds no one to answer it.
        editor.reset();
        QVERIFY(!menuDispatcher->isMenuActionDisabled(menu::CMenuActions::eMenuDown, disabled));
    }
}

// The inputs are enabled to selected; the remaining columns are expected results. Disabled and
// read-only both come before modified, and hovering never changes the look, only the mouse-over
// flag and the list of hovered cells.
void TestPreBalancingTableViewDelegates::look_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("mouseOver");
    QTest::addColumn<bool>("listedModified");
    QTest::addColumn<bool>("listedHovered");
    QTest::newRow("standard") << true << false << false << false << false << "standard" << false << false << false;
    QTest::newRow("modified") << true << true << false << false << false << "modified" << false << true << false;
    // A read-only cell is not listed as modified, although the model says it is.
    QTest::newRow("read-only before modified") << true << true << true << false << false << "readonly" << false
                                               << false << false;
    QTest::newRow("disabled") << false << true << false << false << false << "disabled" << false << false << false;
    QTest::newRow("hovered") << true << false << false << true << false << "standard" << true << false << true;
    // Selection hides the hover effect, so the flag is not drawn, but the cell is still listed as
    // hovered.
    QTest::newRow("hovered, selected") << true << false << false << true << true << "standard" << false << false
                                       << true;
    QTest::newRow("hovered, modified") << true << true << false << true << false << "modified" << true << true
                                       << true;
}

void TestPreBalancingTableViewDelegates::look()
{
    QFETCH(bool, enabled);
    QFETCH(bool, modified);
    QFETCH(bool, readOnly);
    QFETCH(bool, hover);
    QFETCH(bool, selected);
    QFETCH(QString, look);
    QFETCH(bool, mouseOver);
    QFETCH(bool, listedModified);
    QFETCH(bool, listedHovered);

    QWidget looks[4];
    // The order has to match the arguments of setStyleViews below, because the recorded name is
    // what tells the looks apart.
    const QStringList names = {"standard", "modified", "disabled", "readonly"};
    std::unique_ptr<RecordingStyle> styles[4];
    for (int i = 0; i < 4; ++i) {
        styles[i] = std::make_unique<RecordingStyle>(names.at(i));
        // setStyle does not take ownership, so the array of styles keeps them alive for as long as
        // the cell is painted.
        looks[i].setStyle(styles[i].get());
    }
    PreBalancingTableViewUintDelegate delegate;
    delegate.setUnit("r/m");
    delegate.setStyleViews(&looks[0], &looks[1], &looks[2], &looks[3]);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, 120u, Qt::DisplayRole);
    model.setData(index, modified, roles::ModifiedRole);
    model.setData(index, readOnly, roles::ReadOnlyRole);
    // Captured by reference in the lambda, so changing it later changes the answer for the next
    // paint.
    bool hoverAnswer = hover;
    // The delegate asks through a signal with a reference argument. The connection is direct, so
    // the answer is there when the emit returns.
    connect(&delegate, &PreBalancingTableViewDelegate::needHover, this,
            [&](QModelIndex, QRect, bool& answer) { answer = hoverAnswer; });

    QImage image(80, 21, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option = cellOption(enabled, selected);
    option.state |= QStyle::State_MouseOver; // what the view says is not what the delegate shows
    // The list still holds the entries of earlier data rows.
    RecordingStyle::drawn.clear();
    delegate.paint(&painter, option, index);
    QCOMPARE(RecordingStyle::drawn.size(), 1);
    // Taken as a copy, since the later paints add to the same list.
    const RecordingStyle::Drawn drawn = RecordingStyle::drawn.first();
    QCOMPARE(drawn.look, look);
    QCOMPARE(bool(drawn.state & QStyle::State_MouseOver), mouseOver);
    QCOMPARE(bool(drawn.state & QStyle::State_ReadOnly), readOnly);
    // A disabled cell draws its text itself, elided, after the item.
    QCOMPARE(drawn.text, enabled ? QString("120 r/m") : QString());
    QCOMPARE(delegate.modifiedIndexes().contains(index), listedModified);
    QCOMPARE(delegate.hoveredIndexes().contains(index), listedHovered);

    // Painted again in the plain state, the cell leaves both lists; twice in the same state it is
    // listed once.
    delegate.paint(&painter, option, index);
    QCOMPARE(delegate.modifiedIndexes().count(index), listedModified ? 1 : 0);
    QCOMPARE(delegate.hoveredIndexes().count(index), listedHovered ? 1 : 0);
    // Takes away both reasons for being listed. The lists are brought up to date only while
    // painting, so the change shows after the next paint.
    model.setData(index, false, roles::ModifiedRole);
    hoverAnswer = false;
    delegate.paint(&painter, option, index);
    QVERIFY(delegate.modifiedIndexes().isEmpty());
    QVERIFY(delegate.hoveredIndexes().isEmpty());
}

// Only Return or Enter pressed once and without a modifier leaves the editor. The keypad flag is
// ignored because Qt sets it for the keypad's own Enter key.
void TestPreBalancingTableViewDelegates::editorKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeated");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << false << true;
    QTest::newRow("Enter from the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
    QTest::newRow("Return with Control") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
    // Ignoring the keypad flag must not hide the Shift that comes with it.
    QTest::newRow("Enter with Shift and keypad") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier)
                                                 << false << false;
    // A key held down sends repeats, and these must not leave one cell after another.
    QTest::newRow("Return repeated") << int(Qt::Key_Return) << 0 << true << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false << false;
}

void TestPreBalancingTableViewDelegates::editorKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeated);
    QFETCH(bool, leaves);
    PreBalancingTableViewStringDelegate delegate;
    QSignalSpy leaveEnter(&delegate, &PreBalancingTableViewDelegate::wantLeaveEnter);
    // Starts as the opposite of the expected answer, so the slot has to write it in both cases,
    // including false for keys it does not take.
    bool accept = !leaves;
    // The slot is called directly, so no editor and no dispatcher are needed here.
    delegate.onEditorKeyPressed(key, modifiers, repeated, accept);
    QCOMPARE(accept, leaves);
    QCOMPARE(leaveEnter.count(), leaves ? 1 : 0);
}

void TestPreBalancingTableViewDelegates::geometry()
{
    PreBalancingTableViewDoubleDelegate delegate;
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    // The size hint is expected to come straight from the model's role, even with an empty option.
    model.setData(index, QSize(70, 21), Qt::SizeHintRole);
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), index), QSize(70, 21));

    QWidget parent;
    QWidget editor(&parent);
    QStyleOptionViewItem option = cellOption(true, false);
    option.rect = QRect(10, 20, 80, 21);
    // Qt's plain delegate supplies the reference, so the test needs no fixed numbers that would
    // depend on the style.
    QStyledItemDelegate().updateEditorGeometry(&editor, option, index);
    // Kept as a copy because the next call moves the same editor.
    const QRect standard = editor.geometry();
    delegate.updateEditorGeometry(&editor, option, index);
    // The delegate makes the editor one pixel narrower on the right: a standard width of 80 would
    // become 79, while the position and height stay the same.
    QCOMPARE(editor.geometry(), standard.adjusted(0, 0, -1, 0));
}

QTEST_MAIN(TestPreBalancingTableViewDelegates)
#include "tst_PreBalancingTableViewDelegates.moc"
