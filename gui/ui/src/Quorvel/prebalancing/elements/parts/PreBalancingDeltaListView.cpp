/*
 * Sets up the two-column list view for pairs of unsigned numbers, with a design, a model and one
 * delegate per column. The rows live in the model, and the list accessors pass straight through to
 * it.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewUintDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingDeltaTableModel.h"

namespace tovren::Quorvel::prebalancing::element::part {

namespace {

PreBalancingListView::Design deltaDesign()
{
    PreBalancingListView::Design design;
    // Must equal the context in the two unit macros below, because the translation is looked up by
    // context and source text together.
    design.context = "tovren::Quorvel::prebalancing::element::part::PreBalancingDeltaListView";
    design.units[0] = QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::part::PreBalancingDeltaListView",
                                        "r/m");
    design.units[1] = QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::part::PreBalancingDeltaListView",
                                        "°");
    design.steps[0] = PreBalancingListView::Step::Whole;
    design.steps[1] = PreBalancingListView::Step::Whole;
    design.fixedFirstAndPlaceholderCells = true;
    return design;
}

} // namespace

PreBalancingDeltaListView::PreBalancingDeltaListView(QWidget* parent)
    : PreBalancingDeltaListView(parent, DefaultRowHeight)
{
}

PreBalancingDeltaListView::PreBalancingDeltaListView(QWidget* parent, int rowHeight)
    : PreBalancingListView(deltaDesign(), parent, rowHeight)
    , m_pModel(new models::PreBalancingDeltaTableModel(this))
{
    // Each column needs its own delegate object, because a delegate holds the unit and the lists
    // of hovered and modified cells.
    setUp(m_pModel, new delegate::PreBalancingTableViewUintDelegate(this),
          new delegate::PreBalancingTableViewUintDelegate(this));
}

PreBalancingDeltaListView::~PreBalancingDeltaListView() = default;

void PreBalancingDeltaListView::setListData(const QList<general::Pair_Uint_Uint>& list, int id)
{
    // The id goes first: loading the rows leads to modelDataSet, which carries the id held at that
    // moment.
    setListId(id);
    m_pModel->setDataList(list);
}

QList<general::Pair_Uint_Uint> PreBalancingDeltaListView::listData() const
{
    return m_pModel->dataList();
}

} // namespace tovren::Quorvel::prebalancing::element::part
