#include "gui/ui/src/Middleware/controls/PopUpItemPickerRowKinds.h"

#include <QModelIndex>
#include <QStandardItemModel>

namespace tovren::Quorvel::controls {

namespace {

const QString separatorKind = QStringLiteral("separator");
const QString restrictedKind = QStringLiteral("restricted");
const QString disabledKind = QStringLiteral("disabled");

QStandardItem* standardItem(const QModelIndex& index)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    return model ? model->itemFromIndex(index) : nullptr;
}

void setKind(const QModelIndex& index, const QString& kind, bool choosable)
{
    QStandardItem* item = standardItem(index);
    if (!item)
        return;
    item->setData(kind, Qt::AccessibleDescriptionRole);
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    item->setFlags(choosable ? item->flags() | flags : item->flags() & ~flags);
}

bool hasKind(const QModelIndex& index, const QString& kind)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == kind;
}

} // namespace

void PopUpItemPickerRowKinds::markSeparator(const QModelIndex& index)
{
    setKind(index, separatorKind, false);
}

void PopUpItemPickerRowKinds::markRestricted(const QModelIndex& index)
{
    setKind(index, restrictedKind, false);
}

void PopUpItemPickerRowKinds::markDisabled(const QModelIndex& index, bool disabled)
{
    setKind(index, disabled ? disabledKind : QString(), !disabled);
}

bool PopUpItemPickerRowKinds::isSeparator(const QModelIndex& index)
{
    return hasKind(index, separatorKind);
}

bool PopUpItemPickerRowKinds::isRestricted(const QModelIndex& index)
{
    return hasKind(index, restrictedKind);
}

bool PopUpItemPickerRowKinds::isDisabled(const QModelIndex& index)
{
    return hasKind(index, disabledKind);
}

bool PopUpItemPickerRowKinds::isSelectable(const QModelIndex& index)
{
    return !isSeparator(index) && !isRestricted(index) && !isDisabled(index);
}

} // namespace tovren::Quorvel::controls
