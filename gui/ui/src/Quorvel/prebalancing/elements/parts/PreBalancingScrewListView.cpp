/*
 * Sets up the shared list view for screw masses, with names in column 0 and masses in column 1.
 * The constructor hands the design to the base and the model and delegates to setUp; after that,
 * rows go in through setListData and come out through listData.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDoubleDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewStringDelegate.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingScrewTableModel.h"

namespace tovren::Quorvel::prebalancing::element::part {

namespace {

PreBalancingListView::Design screwDesign()
{
    PreBalancingListView::Design design;
    // Must match the context in QT_TRANSLATE_NOOP below letter for letter, or the unit's
    // translation is not found. Column 0 keeps the defaults: no unit and no stepping.
    design.context = "tovren::Quorvel::prebalancing::element::part::PreBalancingScrewListView";
    design.units[1] = QT_TRANSLATE_NOOP("tovren::Quorvel::prebalancing::element::part::PreBalancingScrewListView",
                                        "gram");
    design.steps[1] = PreBalancingListView::Step::Hundredth;
    return design;
}

} // namespace

PreBalancingScrewListView::PreBalancingScrewListView(QWidget* parent)
    : PreBalancingScrewListView(parent, DefaultRowHeight)
{
}

PreBalancingScrewListView::PreBalancingScrewListView(QWidget* parent, int rowHeight)
    : PreBalancingListView(screwDesign(), parent, rowHeight)
    , m_pModel(new models::PreBalancingScrewTableModel(this))
{
    // The minimum gives edited masses the same floor of 0 that the soft keys have.
    auto* masses = new delegate::PreBalancingTableViewDoubleDelegate(this);
    masses->setMinimum(0.0);
    setUp(m_pModel, new delegate::PreBalancingTableViewStringDelegate(this), masses);
}

PreBalancingScrewListView::~PreBalancingScrewListView() = default;

void PreBalancingScrewListView::setListData(const QList<general::Pair_String_Double>& list, int id)
{
    // The id goes first because setting the rows triggers modelDataSet, which the view passes on
    // with this id.
    setListId(id);
    m_pModel->setDataList(list);
}

QList<general::Pair_String_Double> PreBalancingScrewListView::listData() const
{
    return m_pModel->dataList();
}

} // namespace tovren::Quorvel::prebalancing::element::part
