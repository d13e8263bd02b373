#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"

namespace tovren::Quorvel::prebalancing::models {
class PreBalancingDeltaTableModel;
}

namespace tovren::Quorvel::prebalancing::element::part {

// The rows of a test-unbalance delta list: a rotation speed (r/m) and an angle (°) per row, both
// stepped by whole numbers. The first rotation speed and the angle of the page's placeholder row
// are read-only.
class PreBalancingDeltaListView : public PreBalancingListView
{
    Q_OBJECT

public:
    // As a form builds it; the rows are DefaultRowHeight high.
    explicit PreBalancingDeltaListView(QWidget* parent = nullptr);
    PreBalancingDeltaListView(QWidget* parent, int rowHeight);
    ~PreBalancingDeltaListView() override;

    // The model's modelDataSet() follows, which the view passes on as modelDataSet(id).
    void setListData(const QList<general::Pair_Uint_Uint>& list, int id);
    QList<general::Pair_Uint_Uint> listData() const;

private:
    models::PreBalancingDeltaTableModel* m_pModel = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::element::part
