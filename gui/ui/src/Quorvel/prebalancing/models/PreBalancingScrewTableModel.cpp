#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingScrewTableModel.h"

#include <cmath>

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

bool PreBalancingScrewTableModel::acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const
{
    if (second && !std::isfinite(value.value<double>()))
        return false;
    return PreBalancingRequestTableModel::acceptPairChange(index, value, second);
}

} // namespace tovren::Quorvel::prebalancing::models
