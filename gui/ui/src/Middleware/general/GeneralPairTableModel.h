#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairModelRules.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QVariant>

namespace tovren::Quorvel::general {

// A two-column table over one ordered list of pairs: row i is element i, column 0 shows its first
// part and column 1 its second. What a cell means, and what a change of it sets off, the concrete
// model decides through the three hooks.
template <typename First, typename Second>
class GeneralPairTableModel : public QAbstractTableModel
{
public:
    using Pair = QPair<First, Second>;
    using PairList = QList<Pair>;

    explicit GeneralPairTableModel(QObject* parent = nullptr)
        : QAbstractTableModel(parent)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_list.size();
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!GeneralPairModelRules::isReadable(index, role, m_list.size())) {
            return QVariant();
        }
        const Pair& pair = m_list.at(index.row());
        return index.column() == 0 ? QVariant::fromValue(pair.first) : QVariant::fromValue(pair.second);
    }

    // True when the value is in the model afterwards, also when it was there already (then nothing
    // is announced). A refused part leaves the whole pair as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (!GeneralPairModelRules::isWritable(*this, index, value, role, m_list.size())) {
            return false;
        }
        const Pair oldPair = m_list.at(index.row());
        Pair newPair = oldPair;
        if (index.column() == 0) {
            const First first = value.value<First>();
            if (first != oldPair.first) {
                if (!acceptPairChange(index, value, false)) {
                    return false;
                }
                newPair.first = first;
            }
        } else {
            const Second second = value.value<Second>();
            if (second != oldPair.second) {
                if (!acceptPairChange(index, value, true)) {
                    return false;
                }
                newPair.second = second;
            }
        }
        if (newPair == oldPair) {
            return true;
        }
        m_list[index.row()] = newPair;
        pairDataChanged(index, index);
        return true;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        Q_UNUSED(section);
        Q_UNUSED(orientation);
        Q_UNUSED(role);
        return QVariant();
    }

    // Shares the data with the model until either side writes.
    PairList dataList() const { return m_list; }

    // Replaces the rows. dataListSet() follows every call, also one that changes nothing, since the
    // views reload their state from it.
    void setDataList(const PairList& list)
    {
        if (list != m_list) {
            clear();
            if (!list.isEmpty()) {
                beginInsertRows(QModelIndex(), 0, list.size() - 1);
                m_list = list;
                endInsertRows();
            }
        }
        dataListSet();
    }

    void clear()
    {
        if (m_list.isEmpty()) {
            return;
        }
        beginRemoveRows(QModelIndex(), 0, m_list.size() - 1);
        m_list.clear();
        endRemoveRows();
    }

protected:
    virtual void dataListSet() = 0;
    virtual void pairDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) = 0;
    virtual bool acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const = 0;

private:
    PairList m_list;
};

} // namespace tovren::Quorvel::general
