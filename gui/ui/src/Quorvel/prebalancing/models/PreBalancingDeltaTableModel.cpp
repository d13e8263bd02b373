#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingDeltaTableModel.h"

namespace tovren::Quorvel::prebalancing::models {

PreBalancingDeltaTableModel::PreBalancingDeltaTableModel(QObject* parent)
    : PreBalancingRequestTableModel(parent)
{
}

PreBalancingDeltaTableModel::~PreBalancingDeltaTableModel() = default;

Qt::ItemFlags PreBalancingDeltaTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // The first rotation speed is always 0 and the angle of the last row belongs to the row the page
    // keeps for a new entry: neither is edited here.
    const bool fixedCell = (index.row() == 0 && index.column() == 0)
                           || (index.row() == rowCount() - 1 && index.column() == 1);
    if (fixedCell) {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace tovren::Quorvel::prebalancing::models
