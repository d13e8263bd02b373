#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingRequestTableModel.h"

#include <QSize>

namespace tovren::Quorvel::prebalancing::models {

// The rows of a screw-mass list: a screw name and its mass per row.
// What a cell means, whether it is read-only or modified and its stored value come from the
// owner through the request signals, which must be connected directly.
class PreBalancingScrewTableModel
    : public PreBalancingRequestTableModel<PreBalancingScrewTableModel, QString, double>
{
    Q_OBJECT
    Q_PROPERTY(QList<QPair<QString, double>> dataList READ dataList WRITE setDataList NOTIFY
                   modelDataChanged)

public:
    explicit PreBalancingScrewTableModel(QObject* parent = nullptr);
    ~PreBalancingScrewTableModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void needHeaderData(int section, Qt::Orientation orientation, int role, QVariant& result);
    void needSizeHint(QModelIndex index, QSize& size);
    void needModified(QModelIndex index, bool& modified);
    void needReadOnly(QModelIndex index, bool& readonly);
    void needOrigData(QModelIndex index, QVariant& origData);
    void needTextAlignment(QModelIndex index, Qt::Alignment& alignment);
    void lastRowDataChanged();
    // Follows every setDataList, also one that changed nothing.
    void modelDataSet();
    // The notice of the dataList property; the model itself never sends it, its users follow
    // modelDataSet().
    void modelDataChanged();
    void modifiedChanged();

protected:
    // A mass that is not finite is no screw's: the cell keeps its value.
    bool acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const override;
};

} // namespace tovren::Quorvel::prebalancing::models
