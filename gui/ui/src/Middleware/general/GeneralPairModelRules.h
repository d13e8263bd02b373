#pragma once

#include <QAbstractItemModel>
#include <QVariant>

namespace tovren::Quorvel::general {

// What the pair table and the pair list share about reading and writing a row.
struct GeneralPairModelRules
{
    // The display and edit roles of a row inside the list have a value.
    static bool isReadable(const QModelIndex& index, int role, int rows)
    {
        return index.isValid() && index.row() < rows && (role == Qt::DisplayRole || role == Qt::EditRole);
    }

    // Only a valid value in the edit role, for an editable cell of a row inside the list, is written.
    static bool isWritable(const QAbstractItemModel& model, const QModelIndex& index, const QVariant& value, int role,
                           int rows)
    {
        return index.isValid() && value.isValid() && index.row() < rows && role == Qt::EditRole
               && (model.flags(index) & Qt::ItemIsEditable);
    }
};

} // namespace tovren::Quorvel::general
