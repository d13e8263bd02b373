/*
 * Shows and edits rows of two values and walks their cells by soft keys, keyboard and cell
 * editors. A design given at construction chooses the unit and step of each column and whether
 * some cells are fixed. Soft keys enter through handleMenuAction, which moves the current cell or
 * steps its value through the model, while isMenuActionDisabled reports the matching limits. The
 * column delegates send their requests to leave a cell or to learn the hover state back as
 * signals. The hidden style views must be created before the delegates are installed, because each
 * delegate is handed all four.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"

#include "gui/ui/src/Middleware/controls/VerticalItemViewScrollBar.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QtGlobal>

namespace tovren::Quorvel::prebalancing::element::part {

namespace {

// The rotation speed of the placeholder row the delta page keeps for a new entry.
const int s_noValue = 2147483647;
// One below s_noValue, so a single comparison with s_noAngle catches both reserved numbers; the
// largest real number is 2147483645.
const int s_noAngle = 2147483646;

// Puts each rule on a line of its own. The text is read as Latin-1, so rules should stay plain
// ASCII.
QString rules(std::initializer_list<const char*> list)
{
    QString sheet;
    for (const char* rule : list) {
        sheet += QLatin1String(rule) + QLatin1Char('\n');
    }
    return sheet;
}

QString standardSheet()
{
    // Order matters, because of equally specific rules the later one wins: a cell both hovered and
    // selected in the active window takes the selected look.
    return rules({"QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }",
                  "QAbstractItemView::item:last { border-right: 1px solid transparent; }",
                  "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  "stop: 0 #e7effd, stop: 1 #cbdaf1);  border: 1px solid #0fcde4; border-right: 0px; }",
                  "QAbstractItemView::item:selected:active { color: white; border: 1px solid #567dbc; background: "
                  "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }",
                  "QAbstractItemView::item:selected:!active { color: black; }"});
}

// Red text.
QString modifiedSheet()
{
    // Only the first rule sets a text colour, so hovered and selected cells stay red as well.
    return rules({"QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; "
                  "color: red; }",
                  "QAbstractItemView::item:last { border-right: 1px solid transparent; }",
                  "QAbstractItemView::item:hover:active {  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                  "stop: 0 #e7effd, stop: 1 #cbdaf1); border: 1px solid #0fcde4; border-right: 0px; }",
                  "QAbstractItemView::item:selected:active { border: 1px solid #567dbc; background: "
                  "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc); }"});
}

// Gray.
QString disabledSheet()
{
    return rules({"QAbstractItemView::item { border-right: 1px solid silver; border-bottom: 1px solid silver; }",
                  "QAbstractItemView::item:last { border-right: 1px solid transparent; }",
                  "QAbstractItemView::item:hover:active { color: gray; border: 1px solid silver; background: "
                  "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e7e7e7, stop: 1 #dbdbdb); "
                  "border-right: 0px; }",
                  "QAbstractItemView::item:selected:active { color: gray; background: qlineargradient(x1: 0, y1: 0, "
                  "x2: 0, y2: 1, stop: 0 #e7e7e7, stop: 1 lightgray); }",
                  "QAbstractItemView::item:selected:!active { color: darkGray; }"});
}

// Everything at 66 % opacity.
QString readonlySheet()
{
    return rules({"QTableView::item { color: rgba(0, 0, 0, 66%); border-right: 1px solid silver; border-bottom: "
                  "1px solid silver; }",
                  "QTableView::item:last { border-right: 1px solid transparent; }",
                  "QTableView::item:hover:active {  color: rgba(0, 0, 0, 66%); background: qlineargradient(x1: 0, "
                  "y1: 0, x2: 0, y2: 1, stop: 0 rgba(231, 239, 253, 66%), stop: 1 rgba(203, 218, 241, 66%));  "
                  "border: 1px solid rgba(15, 205, 228, 66%); border-right: 0px; }",
                  "QTableView::item:selected:active { color: rgba(255, 255, 255, 66%); border: 1px solid rgba(86, "
                  "125, 188, 66%); background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgba(110, 161, "
                  "241, 66%), stop: 1 rgba(86, 125, 188, 66%)); }",
                  "QTableView::item:selected:!active { color: rgba(0, 0, 0, 66%); }"});
}

bool isPlainEnter(const QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    // Enter on the number pad carries the keypad modifier, which is masked out; Shift, Ctrl or Alt
    // still make the key something other than a plain Enter.
    return enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Only stores its arguments. The derived class calls setUp from its own constructor, once it has
// created its model and delegates.
PreBalancingListView::PreBalancingListView(const Design& design, QWidget* parent, int rowHeight)
    : QTableView(parent)
    , m_design(design)
    , m_rowHeight(rowHeight)
{
}

PreBalancingListView::~PreBalancingListView() = default;

// The column is 0 or 1, as it indexes the design's units and the delegate array. The style views
// must already exist.
void PreBalancingListView::installColumnDelegate(int column, delegate::PreBalancingTableViewDelegate* columnDelegate)
{
    // The table does not take ownership of a column delegate, so the parent is what gets it
    // deleted with the view.
    columnDelegate->setParent(this);
    columnDelegate->setStyleViews(m_pStandardView, m_pModifiedView, m_pDisabledView, m_pReadonlyView);
    m_pDelegates[column] = columnDelegate;
    if (m_design.units[column]) {
        columnDelegate->setUnit(QCoreApplication::translate(m_design.context, m_design.units[column]));
    }
    connect(columnDelegate, &delegate::PreBalancingTableViewDelegate::wantLeaveUpDown, this,
            &PreBalancingListView::itemDelegateWantsLeaveUpDown);
    connect(columnDelegate, &delegate::PreBalancingTableViewDelegate::wantLeaveEnter, this,
            &PreBalancingListView::itemDelegateWantsLeaveEnter);
    // The answer comes back through a bool reference, so the slot has to run before the emit
    // returns; a queued call would come too late.
    if (!connect(columnDelegate, &delegate::PreBalancingTableViewDelegate::needHover, this,
                 &PreBalancingListView::itemDelegateHoverNeeded, Qt::DirectConnection)) {
        QUORVEL_WARN_FAILED_CHECK();
    }
    setItemDelegateForColumn(column, columnDelegate);
}

void PreBalancingListView::warnUnansweredRequests()
{
    QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingListView::finishSetUp()
{
    QHeaderView* header = horizontalHeader();
    // Adds to the sheet the header already has, so its earlier rules stay. A second call would
    // append the same rules again.
    const QString sheet = header->styleSheet()
                          + QStringLiteral("\nQHeaderView::section { border: 1px solid transparent; "
                                           "border-bottom-color: silver; }\n"
                                           "QHeaderView::section:first { padding-left: 3px; "
                                           "border-right-color: silver; }");
    // Trimming removes the leading line break left when the header had no sheet before.
    header->setStyleSheet(sheet.trimmed());
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    auto* scrollBar = new controls::VerticalItemViewScrollBar();
    // The table takes ownership of the new bar and deletes the one it replaces.
    setVerticalScrollBar(scrollBar);
    connect(scrollBar, &controls::VerticalItemViewScrollBar::showup, this, &PreBalancingListView::vertBarShowup);
}

// Builds one hidden table per look, because a widget carries only one sheet. The grid and edit
// settings are copied at this moment, so later changes to the view do not reach them. As children
// of the view they are deleted with it.
void PreBalancingListView::createStyleViews()
{
    const std::pair<const char*, QString> looks[] = {{"standardView", standardSheet()},
                                                     {"modifiedView", modifiedSheet()},
                                                     {"disabledView", disabledSheet()},
                                                     {"readonlyView", readonlySheet()}};
    // Runs parallel to the looks above: entry 0 of both is the standard view, entry 3 the
    // read-only one. Reordering one array alone would swap the looks.
    QTableView** views[] = {&m_pStandardView, &m_pModifiedView, &m_pDisabledView, &m_pReadonlyView};
    for (int i = 0; i < 4; ++i) {
        auto* view = new QTableView(this);
        view->setObjectName(QLatin1String(looks[i].first));
        view->resize(50, 50);
        view->setShowGrid(showGrid());
        view->setGridStyle(gridStyle());
        view->setEditTriggers(editTriggers());
        view->setAlternatingRowColors(alternatingRowColors());
        view->setCornerButtonEnabled(isCornerButtonEnabled());
        view->setStyleSheet(looks[i].second);
        view->hide();
        *views[i] = view;
    }
}

void PreBalancingListView::setUnits()
{
    for (int column = 0; column < 2; ++column) {
        // A language change can arrive before the delegates are installed, hence the test for
        // null.
        if (m_design.units[column] && m_pDelegates[column]) {
            m_pDelegates[column]->setUnit(QCoreApplication::translate(m_design.context, m_design.units[column]));
        }
    }
}

void PreBalancingListView::setIsModified(bool modified)
{
    if (modified == m_isModified) {
        return;
    }
    m_isModified = modified;
    emit isModifiedChanged();
    // Only the way back to unmodified needs work: cells drawn as changed must be repainted in the
    // standard look. Both delegates have to be installed by then.
    if (!modified) {
        for (delegate::PreBalancingTableViewDelegate* columnDelegate : m_pDelegates) {
            repaintAndForget(columnDelegate->modifiedIndexes());
        }
    }
}

void PreBalancingListView::setRowHeight(int height)
{
    m_rowHeight = height;
    verticalHeader()->setDefaultSectionSize(height);
}

void PreBalancingListView::setAllowHover(bool allow)
{
    if (allow == m_allowHover) {
        return;
    }
    m_allowHover = allow;
    emit allowHoverChanged();
}

void PreBalancingListView::repaintAndForget(QList<QModelIndex>& cells)
{
    // The list belongs to the delegate and is emptied in place. update() only schedules the
    // painting, so the cells are no longer listed when they are drawn.
    while (!cells.isEmpty()) {
        update(cells.takeLast());
    }
}

QModelIndex PreBalancingListView::cellIndex(int row, int column) const
{
    // Callers test the result for validity instead of checking for a model first.
    return model() ? model()->index(row, column) : QModelIndex();
}

bool PreBalancingListView::hasFocusWidget() const
{
    // Focus inside an open cell editor counts too, since the editor is a descendant of the view.
    return isSelfOrAncestorWidget(this, QApplication::focusWidget());
}

bool PreBalancingListView::selectFirstOrLastCell(bool first, bool edit)
{
    // For an empty list the last row comes out as -1, which the validity test below has to stop.
    const QModelIndex cell = first ? cellIndex(0, 0) : cellIndex(model()->rowCount() - 1, 1);
    if (!cell.isValid()) {
        return false;
    }
    takeFocusFromEditor();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    if (edit) {
        this->edit(cell);
    }
    return true;
}

void PreBalancingListView::takeFocusFromEditor()
{
    // The cell editors keep the focus in an inner widget. Closed by a change of the current cell
    // while that widget has the focus, the editor hides with it, and the toolkit then moves the
    // focus on as with Tab: one more cell, from within the change of the current cell.
    if (hasFocusWidget() && QApplication::focusWidget() != this) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool PreBalancingListView::isReadOnly(const QModelIndex& index) const
{
    return index.data(models::ReadOnlyRole).toBool();
}

bool PreBalancingListView::moveCurrentTo(const QModelIndex& next, bool edit)
{
    if (!next.isValid()) {
        return false;
    }
    takeFocusFromEditor();
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    // A cell that cannot be edited still becomes current; the view then takes the focus itself, so
    // that keys keep reaching it.
    if (edit && (next.flags() & Qt::ItemIsEditable)) {
        this->edit(next);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Walks the cells in reading order: with three rows, Down goes from (0,0) to (0,1), then (1,0),
// and so on to (2,1), where the next Down emits moveFocusOff(true). Returns true only when the
// current cell was moved; stepping a value and leaving the list both return false.
bool PreBalancingListView::handleMenuAction(MenuAction action, bool edit)
{
    // A call on a hidden view is logged and then carried out all the same.
    if (!isVisible()) {
        QUORVEL_WARN_FAILED_CHECK();
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return false;
    }
    const int row = current.row();
    switch (action) {
    case menu::CMenuActions::eMenuDown:
        if (row == model()->rowCount() - 1 && current.column() == 1) {
            emit moveFocusOff(true);
            return false;
        }
        return moveCurrentTo(current.column() == 0 ? cellIndex(row, 1) : cellIndex(row + 1, 0), edit);
    case menu::CMenuActions::eMenuUp:
        if (row == 0 && current.column() == 0) {
            emit moveFocusOff(false);
            return false;
        }
        return moveCurrentTo(current.column() == 1 ? cellIndex(row, 0) : cellIndex(row - 1, 1), edit);
    case menu::CMenuActions::eMenuInc:
    case menu::CMenuActions::eMenuDec:
        stepCurrentCell(action == menu::CMenuActions::eMenuInc);
        return false;
    default:
        return false;
    }
}

void PreBalancingListView::stepCurrentCell(bool up)
{
    const QModelIndex current = currentIndex();
    // The soft keys may not change what the keyboard may not.
    if (isReadOnly(current)) {
        return;
    }
    const QVariant value = current.data(Qt::EditRole);
    if (!value.isValid()) {
        return;
    }
    switch (m_design.steps[current.column()]) {
    case Step::None:
        return;
    case Step::Whole: {
        // Up turns 5 into 6, while 2147483645 goes to 1 like the reserved numbers, so a step never
        // writes a reserved one. Down turns 1 into 0 and leaves 0 and the reserved numbers as they
        // are.
        const int number = value.toInt();
        if (up) {
            // The reserved values (no value, no angle) step up to the first real one.
            model()->setData(current, number < s_noAngle - 1 ? number + 1 : 1, Qt::EditRole);
        } else if (number >= 1 && number <= s_noAngle - 1) {
            model()->setData(current, number - 1, Qt::EditRole);
        }
        return;
    }
    case Step::Hundredth: {
        // The disabled key cannot be relied on to stop a held key: the enables are read again only
        // on the next tick, and the record refuses masses below 0 when it is saved.
        const double mass = value.toDouble() + (up ? 0.01 : -0.01);
        // A mass of 0.005 stepped down would be -0.005 and is written as 0.
        model()->setData(current, qMax(0.0, mass), Qt::EditRole);
        return;
    }
    }
}

// Tells whether a soft key should be off, by the limits stepCurrentCell works with but without
// writing. Movement keys are never reported as disabled, nor is any key while there is no current
// cell.
bool PreBalancingListView::isMenuActionDisabled(MenuAction action)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return false;
    }
    const bool step = action == menu::CMenuActions::eMenuInc || action == menu::CMenuActions::eMenuDec;
    if (!step) {
        return false;
    }
    if (isReadOnly(current)) {
        return true;
    }
    const bool editable = current.flags() & Qt::ItemIsEditable;
    switch (m_design.steps[current.column()]) {
    case Step::None:
        return true;
    case Step::Whole: {
        // Stepping up has no end stop, as the largest number continues at 1, so only a cell that
        // cannot be edited turns the key off.
        if (action == menu::CMenuActions::eMenuInc) {
            return !editable;
        }
        const QVariant value = current.data(Qt::EditRole);
        if (!value.isValid()) {
            return false;
        }
        const int number = value.toInt();
        // Down is off at 0 and at both reserved numbers; at 1 it is still on, because 0 can be
        // reached.
        return !editable || number < 1 || number >= s_noAngle;
    }
    case Step::Hundredth:
        // Judged by the displayed value: 0.01 can still go down to 0, while 0.00 cannot. Up has no
        // limit here.
        return action == menu::CMenuActions::eMenuDec && current.data(Qt::DisplayRole).toDouble() < 0.01;
    }
    return false;
}

void PreBalancingListView::setModelData()
{
    // Announces the id the view holds now, then modifiedChanged, without comparing the old and new
    // state.
    emit modelDataSet(m_listId);
    emit modifiedChanged();
}

void PreBalancingListView::itemDelegateHoverNeeded(QModelIndex index, QRect rctItem, bool& hover)
{
    // The pointer is read afresh at each request and mapped into the viewport, whose coordinates
    // the item rectangle uses. Without focus in the view or its editor no cell counts as hovered.
    hover = m_allowHover && index.isValid() && hasFocusWidget()
            && rctItem.contains(viewport()->mapFromGlobal(QCursor::pos()));
}

void PreBalancingListView::itemDelegateWantsLeaveUpDown(bool down, bool fromKey)
{
    // Requests marked as coming from a key are ignored here. The others take the soft keys' path,
    // so leaving the last cell downwards emits moveFocusOff as well.
    if (!fromKey) {
        handleMenuAction(down ? menu::CMenuActions::eMenuDown : menu::CMenuActions::eMenuUp, true);
    }
}

void PreBalancingListView::itemDelegateWantsLeaveEnter()
{
    // The current cell stays where it is, so another Enter opens its editor again through
    // keyPressEvent.
    setFocus(Qt::TabFocusReason);
}

void PreBalancingListView::modelTextAlignmentNeeded(QModelIndex index, Qt::Alignment& alignment)
{
    Q_UNUSED(index);
    alignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// Answers through the reference, so it must be called directly, not queued. The cells fixed by the
// design are tested first and stay read-only whatever the list id and the lock say.
void PreBalancingListView::modelReadOnlyNeeded(QModelIndex index, bool& readonly)
{
    if (!index.isValid()) {
        readonly = true;
        return;
    }
    if (m_design.fixedFirstAndPlaceholderCells) {
        if (index.row() == 0 && index.column() == 0) {
            // The first rotation speed of a delta list is 0 by definition.
            if (index.data(Qt::DisplayRole).toInt() != 0) {
                QUORVEL_WARN_FAILED_CHECK();
            }
            readonly = true;
            return;
        }
        // In a list of three rows whose last speed is s_noValue, cell (2,1) is read-only while
        // (2,0) is left to the general rule below. Once a real speed is entered, the angle follows
        // that rule too.
        const int lastRow = index.model()->rowCount() - 1;
        if (index.row() == lastRow && index.column() == 1
            && cellIndex(lastRow, 0).data(Qt::DisplayRole).toInt() == s_noValue) {
            readonly = true;
            return;
        }
    }
    // An id below 1 locks the remaining cells even when m_cellsReadOnly is false.
    readonly = m_listId < 1 || m_cellsReadOnly;
}

void PreBalancingListView::setCellsReadOnly(bool readOnly)
{
    if (readOnly == m_cellsReadOnly)
        return;
    m_cellsReadOnly = readOnly;
    // Turning cells read-only does not by itself end an editor that is already open, so it is
    // closed here.
    if (readOnly && viewState() == EditingState)
        closePersistentEditor(currentIndex());
    // No model data changed, so nothing else would ask for the repaint.
    viewport()->update();
}

void PreBalancingListView::vertBarShowup(bool show, int width)
{
    if (width <= 0) {
        return;
    }
    // The columns keep their room while the scroll bar takes its own. The room given back is the
    // room taken: a bar is hidden with its page without having been shown with it, and its parent
    // may have another width by then; a view narrower than its columns would scroll the first
    // column's text out of sight.
    const int room = show ? width : 0;
    if (room == m_scrollBarRoom) {
        return;
    }
    // Counts from the minimum width, not the actual one. From 300, a bar of 20 gives 320, a change
    // to 25 while shown gives 325, and hiding it gives 300 again.
    const int newWidth = minimumWidth() - m_scrollBarRoom + room;
    m_scrollBarRoom = room;
    setMinimumWidth(newWidth);
    setMaximumWidth(newWidth);
    update();
}

void PreBalancingListView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Repainting the cell under the pointer lets its hover look follow the mouse. Without focus
    // nothing is shown as hovered, so the repaint is spared.
    if (hasFocusWidget()) {
        const QModelIndex cell = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
        if (cell.isValid()) {
            update(cell);
        }
    }
}

void PreBalancingListView::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    // The table has had the key first. edit() works whatever the edit triggers are, and accepting
    // the event keeps Enter from going on to the parent widget.
    if (currentIndex().isValid() && isPlainEnter(event)) {
        edit(currentIndex());
        event->accept();
    }
}

void PreBalancingListView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    emit focusSet();
    // Keeps the current cell, or takes the first one if there is none, and selects it, since a
    // cell can be current without being selected. An empty list gives no valid cell and is left
    // alone.
    const QModelIndex cell = currentIndex().isValid() ? currentIndex() : cellIndex(0, 0);
    if (cell.isValid() && !selectionModel()->isSelected(cell)) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::Select | QItemSelectionModel::Current);
    }
}

void PreBalancingListView::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    // Once the pointer is outside, no mouse move follows to clear the hover look, so the
    // remembered cells are repainted here.
    for (delegate::PreBalancingTableViewDelegate* columnDelegate : m_pDelegates) {
        repaintAndForget(columnDelegate->hoveredIndexes());
    }
}

void PreBalancingListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The delegates hold the unit as finished text, so it has to be translated again for the
        // new language.
        setUnits();
    }
    QTableView::changeEvent(event);
}

} // namespace tovren::Quorvel::prebalancing::element::part
