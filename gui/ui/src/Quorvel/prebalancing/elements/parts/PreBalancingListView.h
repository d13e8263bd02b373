#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDelegate.h"

#include <QSize>
#include <QTableView>

namespace tovren::Quorvel::prebalancing::element::part {

// The two-column table of the pre-balancing list pages, edited in place with the keyboard, the mouse
// or the soft keys. The delta and the screw list views are this one design; what sets them apart
// (the model, the cell delegates and their units, how a soft key steps a column, which cells are
// read-only) comes in as a Design and through setUp(). The page answers the model's questions
// (header texts, sizes, modified state, stored values) through the request signals, which must be
// connected directly.
class PreBalancingListView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool isModified READ isModified WRITE setIsModified NOTIFY isModifiedChanged)
    Q_PROPERTY(bool allowHover READ allowHover WRITE setAllowHover NOTIFY allowHoverChanged)

public:
    using MenuAction = menu::CMenuActions::MenuAction;

    // How the soft keys step the values of a column.
    enum class Step {
        // Not at all; both step keys are disabled.
        None,
        // By 1; the two reserved values step up to 1 and never down.
        Whole,
        // By 0.01, never below 0.
        Hundredth
    };

    struct Design
    {
        // The translation context of the units: the concrete view's class.
        const char* context = nullptr;
        // Untranslated unit texts of the columns, null for none; set again on a language change.
        const char* units[2] = {nullptr, nullptr};
        Step steps[2] = {Step::None, Step::None};
        // The first rotation speed, and the angle of the placeholder row the page keeps at the end,
        // are read-only as well.
        bool fixedFirstAndPlaceholderCells = false;
    };

    // The height of the list pages' rows.
    static constexpr int DefaultRowHeight = 21;

    PreBalancingListView(const Design& design, QWidget* parent, int rowHeight);
    ~PreBalancingListView() override;

    bool isModified() const { return m_isModified; }
    // False repaints the cells drawn as modified.
    void setIsModified(bool modified);
    bool allowHover() const { return m_allowHover; }
    void setAllowHover(bool allow);
    int listId() const { return m_listId; }
    // Every row this high.
    void setRowHeight(int height);
    // Every cell read-only, as for an operator who may not change the stored lists.
    void setCellsReadOnly(bool readOnly);
    bool cellsReadOnly() const { return m_cellsReadOnly; }

    QModelIndex cellIndex(int row, int column) const;
    // Whether the focus widget is the view or lies below it, as while one of its editors is open.
    bool hasFocusWidget() const;
    // Makes (0, 0) or (last row, 1) current and opens its editor on request; false for an empty table.
    bool selectFirstOrLastCell(bool first, bool edit);
    // Up and down move through the cells row by row (leaving at either end with moveFocusOff),
    // increment and decrement step the current cell. True only when the current cell moved.
    bool handleMenuAction(MenuAction action, bool edit);
    bool isMenuActionDisabled(MenuAction action);
    // The view's state for its page: whether a cell is being edited or the mouse drags.
    State viewState() const { return state(); }

signals:
    void modelDataSet(int id);
    void modifiedChanged();
    void needHeaderData(int section, Qt::Orientation orientation, int role, QVariant& result);
    void needSizeHint(QModelIndex index, QSize& size);
    void needModified(QModelIndex index, bool& modified);
    void needOrigData(QModelIndex index, QVariant& origData);
    void lastRowDataChanged();
    void moveFocusOff(bool down);
    void focusSet();
    void isModifiedChanged();
    void allowHoverChanged();

protected:
    // Builds the view around its model and the two cell delegates, which it takes as children.
    template <class Model>
    void setUp(Model* model, delegate::PreBalancingTableViewDelegate* column0,
               delegate::PreBalancingTableViewDelegate* column1);
    // The list shown next: every cell is read-only while the id is below 1.
    void setListId(int id) { m_listId = id; }

    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void setModelData();
    void createStyleViews();
    void itemDelegateHoverNeeded(QModelIndex index, QRect rctItem, bool& hover);
    void itemDelegateWantsLeaveUpDown(bool down, bool fromKey);
    void itemDelegateWantsLeaveEnter();
    void modelTextAlignmentNeeded(QModelIndex index, Qt::Alignment& alignment);
    void modelReadOnlyNeeded(QModelIndex index, bool& readonly);
    void vertBarShowup(bool show, int width);

private:
    void installColumnDelegate(int column, delegate::PreBalancingTableViewDelegate* columnDelegate);
    void finishSetUp();
    // Without its answers a cell keeps the model's start values (editable, not modified).
    static void warnUnansweredRequests();
    void setUnits();
    void takeFocusFromEditor();
    bool isReadOnly(const QModelIndex& index) const;
    bool moveCurrentTo(const QModelIndex& next, bool edit);
    void stepCurrentCell(bool up);
    // Repaints the cells of the list and empties it.
    void repaintAndForget(QList<QModelIndex>& cells);

    const Design m_design;
    int m_rowHeight;
    bool m_isModified = false;
    bool m_allowHover = false;
    int m_listId = -1;
    // The width the shown vertical scroll bar added to the view's; 0 while it is hidden.
    int m_scrollBarRoom = 0;
    bool m_cellsReadOnly = false;
    QTableView* m_pStandardView = nullptr;
    QTableView* m_pModifiedView = nullptr;
    QTableView* m_pDisabledView = nullptr;
    QTableView* m_pReadonlyView = nullptr;
    delegate::PreBalancingTableViewDelegate* m_pDelegates[2] = {nullptr, nullptr};
};

template <class Model>
void PreBalancingListView::setUp(Model* model, delegate::PreBalancingTableViewDelegate* column0,
                                 delegate::PreBalancingTableViewDelegate* column1)
{
    createStyleViews();
    setModel(model);
    installColumnDelegate(0, column0);
    installColumnDelegate(1, column1);
    connect(model, &Model::modelDataSet, this, &PreBalancingListView::setModelData);
    // The receivers answer through the reference arguments during the emission.
    // Each is made even when one before it failed.
    bool answered = bool(
        connect(model, &Model::needReadOnly, this, &PreBalancingListView::modelReadOnlyNeeded, Qt::DirectConnection));
    answered = connect(model, &Model::needTextAlignment, this, &PreBalancingListView::modelTextAlignmentNeeded,
                       Qt::DirectConnection)
               && answered;
    answered = connect(model, &Model::needHeaderData, this, &PreBalancingListView::needHeaderData,
                       Qt::DirectConnection)
               && answered;
    answered = connect(model, &Model::needSizeHint, this, &PreBalancingListView::needSizeHint, Qt::DirectConnection)
               && answered;
    answered = connect(model, &Model::needModified, this, &PreBalancingListView::needModified, Qt::DirectConnection)
               && answered;
    answered = connect(model, &Model::needOrigData, this, &PreBalancingListView::needOrigData, Qt::DirectConnection)
               && answered;
    if (!answered) {
        warnUnansweredRequests();
    }
    connect(model, &Model::modifiedChanged, this, &PreBalancingListView::modifiedChanged);
    connect(model, &Model::lastRowDataChanged, this, &PreBalancingListView::lastRowDataChanged);
    finishSetUp();
}

} // namespace tovren::Quorvel::prebalancing::element::part
