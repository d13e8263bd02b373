#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTableModel.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"

#include <QSize>

namespace tovren::Quorvel::prebalancing::models {

// What the two list-table models share: the cell questions they hand to their owner through the
// request signals of Derived, and the announcements after a change. The owner answers by writing
// into the reference argument during the emission, so its receivers are connected directly;
// without a receiver the start values stand.
template <class Derived, typename First, typename Second>
class PreBalancingRequestTableModel : public general::GeneralPairTableModel<First, Second>
{
public:
    explicit PreBalancingRequestTableModel(QObject* parent = nullptr)
        : general::GeneralPairTableModel<First, Second>(parent)
    {
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid()) {
            return QVariant();
        }
        Derived* model = const_cast<Derived*>(static_cast<const Derived*>(this));
        switch (role) {
        case Qt::TextAlignmentRole: {
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
            emit model->needTextAlignment(index, alignment);
            return int(alignment);
        }
        case Qt::SizeHintRole: {
            QSize size;
            emit model->needSizeHint(index, size);
            return size;
        }
        case ModifiedRole: {
            bool modified = false;
            emit model->needModified(index, modified);
            return modified;
        }
        case ReadOnlyRole: {
            bool readonly = false;
            emit model->needReadOnly(index, readonly);
            return readonly;
        }
        case OrigDataRole: {
            QVariant origData;
            emit model->needOrigData(index, origData);
            return origData;
        }
        default:
            return general::GeneralPairTableModel<First, Second>::data(index, role);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        QVariant result;
        emit const_cast<Derived*>(static_cast<const Derived*>(this))->needHeaderData(section, orientation, role,
                                                                                   result);
        return result;
    }

protected:
    void dataListSet() override { emit static_cast<Derived*>(this)->modelDataSet(); }

    // The last-row notice comes once, for the top-left corner when it lies in the last row, else for
    // the bottom-right one.
    void pairDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) override
    {
        Derived* model = static_cast<Derived*>(this);
        emit model->dataChanged(topLeft, bottomRight);
        emit model->modifiedChanged();
        if (isInLastRow(topLeft) || isInLastRow(bottomRight)) {
            emit model->lastRowDataChanged();
        }
    }

    bool acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const override
    {
        Q_UNUSED(value);
        Q_UNUSED(second);
        return index.isValid();
    }

private:
    static bool isInLastRow(const QModelIndex& index)
    {
        return index.isValid() && index.row() == index.model()->rowCount() - 1;
    }
};

} // namespace tovren::Quorvel::prebalancing::models
