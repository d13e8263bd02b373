#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingMetaDataListModel.h"

namespace tovren::Quorvel::prebalancing::models {

PreBalancingMetaDataListModel::PreBalancingMetaDataListModel(QObject* parent)
    : GeneralPairListModel(parent)
{
    // The pairs travel in QVariants from here on; their short name must be known by then.
    general::pairIntStringMetaTypeId();
}

PreBalancingMetaDataListModel::~PreBalancingMetaDataListModel() = default;

Qt::ItemFlags PreBalancingMetaDataListModel::flags(const QModelIndex& index) const
{
    Q_UNUSED(index);
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void PreBalancingMetaDataListModel::dataListSet()
{
    emit modelDataChanged();
}

void PreBalancingMetaDataListModel::pairDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    emit dataChanged(topLeft, bottomRight);
}

bool PreBalancingMetaDataListModel::acceptPairChange(const QModelIndex& index, const QVariant& value,
                                                     bool second) const
{
    Q_UNUSED(index);
    Q_UNUSED(value);
    // The id of a stored list never changes here, its name may.
    return second;
}

} // namespace tovren::Quorvel::prebalancing::models
