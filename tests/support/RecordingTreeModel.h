#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataInterface.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace tovren::test {

// A tree model that shows nothing and records the row announcements a populator makes to it during
// an update, each as "insert <row> <count> <parent>", "inserted" or "changed <row> <parent>".
class RecordingTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The populator connects by signature, so the slots spell the id type as its signals do.
    using TreeItemId = tovren::Quorvel::TreeItemId;

    explicit RecordingTreeModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    QModelIndex index(int, int, const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }

    QStringList calls;

public slots:
    void beforeChildRowsInsert(int row, int count, TreeItemId parent, bool& ok)
    {
        calls.append(QStringLiteral("insert %1 %2 %3").arg(row).arg(count).arg(parent));
        ok = true;
    }
    void afterChildRowsInsert() { calls.append(QStringLiteral("inserted")); }
    void beforeChildRowsRemove(int, int, TreeItemId, bool& ok) { ok = true; }
    void afterChildRowsRemove() {}
    void childRowChange(int row, TreeItemId parent) { calls.append(QStringLiteral("changed %1 %2").arg(row).arg(parent)); }
};

} // namespace tovren::test
