/*
 * Fills a picker with the limits of a mapped configuration and adapts its popup when none can be
 * selected. setLimitConfiguration loads the rows from the record, and containerCreated later looks
 * at the popup's count to decide between the normal list and a notice.
 */
#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/controls/ItemPickerPopUpListView.h"
#include "gui/ui/src/Middleware/controls/ItemPickerPopUpWidget.h"
#include "platform/common_messages/monitoring/MappedCLimitConfiguration.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace tovren::Quorvel::reflectable {

MappedCLimitConfigurationItemDelegateItemPicker::MappedCLimitConfigurationItemDelegateItemPicker(QWidget* parent)
    : general::GeneralReflectableItemDelegateItemPicker(parent)
{
}

MappedCLimitConfigurationItemDelegateItemPicker::~MappedCLimitConfigurationItemDelegateItemPicker() = default;

void MappedCLimitConfigurationItemDelegateItemPicker::setLimitConfiguration(const QVariant& value)
{
    // Reset before the check, so a value that holds no such record cannot leave the index of the
    // previous one behind.
    m_restrictedIndex = -1;
    auto* record = qobject_cast<common_messages::monitoring::MappedCLimitConfiguration*>(value.value<QObject*>());
    if (!record) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    setTranslationContext(record->metaObject()->className());
    m_restrictedIndex = fillFromRecord(record, m_restrictedName, false);
}

void MappedCLimitConfigurationItemDelegateItemPicker::containerCreated()
{
    // The list has no OK key for a lone row only when that row is the notice that nothing is left.
    m_hideOkForSingleRow = false;
    controls::ItemPickerPopUpWidget* popup = popupWidget();
    const QVariant selectable = popup ? popup->itemView()->property("selectableCount") : QVariant();
    // Only a reported count of zero or less goes on to the notice. A missing popup or an unset
    // property counts as having choices.
    if (!selectable.isValid() || selectable.toInt() > 0)
        return;
    setShowRestricted(true);
    m_hideOkForSingleRow = true;
    const QModelIndex first = model()->index(0, 0);
    if (!first.isValid())
        return;
    // Overwrites the text of the first row instead of adding one, so an empty model shows no
    // notice.
    model()->setData(first, QCoreApplication::translate(metaObject()->className(), "no more limits available"),
                     Qt::UserRole + 1);
    model()->setData(first, int(Qt::AlignCenter), Qt::UserRole + 2);
}

} // namespace tovren::Quorvel::reflectable
