#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingScrewTableModel.h"

namespace tovren::Quorvel::prebalancing::models {

PreBalancingScrewTableModel::PreBalancingScrewTableModel(QObject* parent)
    : PreBalancingRequestTableModel(parent)
{
}

PreBalancingScrewTableModel::~PreBalancingScrewTableModel() = default;

Qt::ItemFlags PreBalancingScrewTableModel::flags(const QModelIndex& index) const
{
    Q_UNUSED(index);
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

} // namespace tovren::Quorvel::prebalancing::models
