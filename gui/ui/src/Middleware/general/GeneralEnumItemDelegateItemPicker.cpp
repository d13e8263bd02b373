#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPickerComboBoxItemDelegate.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

namespace tovren::Quorvel::general {

GeneralEnumItemDelegateItemPicker::GeneralEnumItemDelegateItemPicker(QWidget* parent)
    : GeneralItemDelegateItemPicker(this, parent)
{
    connect(this, &GeneralItemDelegateItemPicker::settingStartValue, this,
            &GeneralEnumItemDelegateItemPicker::beforeSettingUserValue);
}

GeneralEnumItemDelegateItemPicker::~GeneralEnumItemDelegateItemPicker() = default;

void GeneralEnumItemDelegateItemPicker::clearEnumData(const common_messages::ReflectableEnumSequence& sequence)
{
    clear();
    m_invalidList.clear();
    m_restrictedList.clear();
    m_indexedNames.clear();
    m_built = false;
    m_enumSequence = sequence;
}

void GeneralEnumItemDelegateItemPicker::setEnumData(const common_messages::ReflectableEnumSequence& sequence,
                                                    const QStringList& invalidList,
                                                    const QVariantList& restrictedList,
                                                    const QStringList& indexedNames)
{
    clearEnumData(sequence);
    m_invalidList = invalidList;
    m_restrictedList = restrictedList;
    m_indexedNames = indexedNames;
    buildRows();
    m_built = true;
}

void GeneralEnumItemDelegateItemPicker::beforeSettingUserValue()
{
    if (m_built)
        return;
    buildRows();
    m_built = true;
}

QString GeneralEnumItemDelegateItemPicker::entryText(const QString& key, int value) const
{
    if (value >= 0 && value < m_indexedNames.size())
        return m_indexedNames.at(value);
    return QCoreApplication::translate(m_translationContext.constData(), key.toUtf8().constData());
}

void GeneralEnumItemDelegateItemPicker::buildRows()
{
    for (const common_messages::ReflectableEnumSequence::Entry& entry : m_enumSequence) {
        if (m_invalidList.contains(entry.first, Qt::CaseSensitive))
            continue;
        if (entry.second <= separatorValueLimit)
            insertSeparator(count());
        else
            insertItem(count(), QIcon(), entryText(entry.first, entry.second), entry.second);
    }
    if (count() == 0 || m_restrictedList.isEmpty())
        return;
    if (!qobject_cast<controls::PopUpItemPickerComboBoxItemDelegate*>(itemDelegate())) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    for (int row = 0; row < count(); ++row) {
        if (m_restrictedList.contains(itemData(row, Qt::UserRole)))
            markRestricted(model()->index(row, 0));
    }
}

void GeneralEnumItemDelegateItemPicker::retranslateEntries()
{
    if (!m_built)
        return;
    for (const common_messages::ReflectableEnumSequence::Entry& entry : m_enumSequence) {
        if (m_invalidList.contains(entry.first, Qt::CaseSensitive))
            continue;
        const int row = findData(entry.second, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            setItemText(row, entryText(entry.first, entry.second));
    }
    update();
}

void GeneralEnumItemDelegateItemPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateEntries();
    GeneralItemDelegateItemPicker::changeEvent(event);
}

void GeneralEnumItemDelegateItemPicker::focusOutEvent(QFocusEvent* event)
{
    GeneralItemDelegateItemPicker::focusOutEvent(event);
    QWidget* focus = QApplication::focusWidget();
    if (!isSelfOrAncestorWidget(this, focus) && !isEditorPoppedWidget(focus))
        emit lostFocus();
}

void GeneralEnumItemDelegateItemPicker::containerCreated()
{
    GeneralItemDelegateItemPicker::containerCreated();
    emit createdPopupWidget();
}

bool GeneralEnumItemDelegateItemPicker::acceptsEmptyPopup()
{
    return m_enumSequence.isEmpty();
}

} // namespace tovren::Quorvel::general
