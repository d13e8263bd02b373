#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairListModel.h"
#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"

namespace tovren::Quorvel::prebalancing::models {

// The catalogue of stored lists, one (id, name) per list in the supplier's order. A new catalogue is
// merged in, so the selector keeps its row; a list keeps its id, only its name may change.
class PreBalancingMetaDataListModel : public general::GeneralPairListModel<int, QString>
{
    Q_OBJECT
    Q_PROPERTY(QList<QPair<int, QString>> dataList READ dataList WRITE setDataList NOTIFY
                   modelDataChanged)

public:
    explicit PreBalancingMetaDataListModel(QObject* parent = nullptr);
    ~PreBalancingMetaDataListModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Follows a setDataList that changed something.
    void modelDataChanged();

protected:
    void dataListSet() override;
    void pairDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) override;
    bool acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const override;
};

} // namespace tovren::Quorvel::prebalancing::models
