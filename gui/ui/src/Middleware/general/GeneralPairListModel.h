#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairModelRules.h"

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QVariant>

namespace tovren::Quorvel::general {

// A one-column list over one ordered list of pairs whose value is the whole pair. A new list is
// merged in rather than replacing the rows, so that a view keeps its current row across updates of
// a catalogue. What a change sets off the concrete model decides through the three hooks.
template <typename First, typename Second>
class GeneralPairListModel : public QAbstractListModel
{
public:
    using Pair = QPair<First, Second>;
    using PairList = QList<Pair>;

    explicit GeneralPairListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_list.size();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!GeneralPairModelRules::isReadable(index, role, m_list.size())) {
            return QVariant();
        }
        return QVariant::fromValue(m_list.at(index.row()));
    }

    // True when the pair is in the model afterwards, also when it was there already (then nothing
    // is announced). Each differing part must be accepted; a refusal leaves the pair as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (!GeneralPairModelRules::isWritable(*this, index, value, role, m_list.size())) {
            return false;
        }
        const Pair newPair = value.value<Pair>();
        const Pair& oldPair = m_list.at(index.row());
        if (newPair == oldPair) {
            return true;
        }
        if (newPair.first != oldPair.first && !acceptPairChange(index, value, false)) {
            return false;
        }
        if (newPair.second != oldPair.second && !acceptPairChange(index, value, true)) {
            return false;
        }
        m_list[index.row()] = newPair;
        emit dataChanged(index, index);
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

    // Merges the list in: renames in place, then removals, then insertions, each announced per row.
    // Pairs both lists hold keep their rows, so a list with the same pairs in another order leaves
    // the model as it was. dataListSet() follows only when something changed.
    void setDataList(const PairList& list)
    {
        if (list == m_list) {
            return;
        }
        bool changed = false;
        for (int i = m_list.size() - 1; i >= 0; --i) {
            for (const Pair& candidate : list) {
                if (candidate.first == m_list.at(i).first && candidate.second != m_list.at(i).second) {
                    m_list[i].second = candidate.second;
                    const QModelIndex renamed = index(i, 0);
                    pairDataChanged(renamed, renamed);
                    changed = true;
                    break;
                }
            }
        }
        for (int i = m_list.size() - 1; i >= 0; --i) {
            if (!list.contains(m_list.at(i))) {
                beginRemoveRows(QModelIndex(), i, i);
                m_list.removeAt(i);
                endRemoveRows();
                changed = true;
            }
        }
        for (int j = 0; j < list.size(); ++j) {
            if (!m_list.contains(list.at(j))) {
                const int row = qMin(j, m_list.size());
                beginInsertRows(QModelIndex(), row, row);
                m_list.insert(row, list.at(j));
                endInsertRows();
                changed = true;
            }
        }
        if (changed) {
            dataListSet();
        }
    }

protected:
    virtual void dataListSet() = 0;
    virtual void pairDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) = 0;
    virtual bool acceptPairChange(const QModelIndex& index, const QVariant& value, bool second) const = 0;

private:
    PairList m_list;
};

} // namespace tovren::Quorvel::general
