#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"

namespace tovren::Quorvel::prebalancing::models {
class PreBalancingScrewTableModel;
}

namespace tovren::Quorvel::prebalancing::element::part {

// The rows of a screw-mass list: a screw name and its mass (gram) per row; the soft keys step the
// masses by 0.01 and never below 0, the names not at all.
class PreBalancingScrewListView : public PreBalancingListView
{
    Q_OBJECT

public:
    // As a form builds it; the rows are DefaultRowHeight high.
    explicit PreBalancingScrewListView(QWidget* parent = nullptr);
    PreBalancingScrewListView(QWidget* parent, int rowHeight);
    ~PreBalancingScrewListView() override;

    // The model's modelDataSet() follows, which the view passes on as modelDataSet(id).
    void setListData(const QList<general::Pair_String_Double>& list, int id);
    QList<general::Pair_String_Double> listData() const;

private:
    models::PreBalancingScrewTableModel* m_pModel = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::element::part
