#include "gui/ui/src/Middleware/general/GeneralDataClassEditor.h"

#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaProperty>

namespace tovren::Quorvel::general {

namespace editor_binding {

namespace {

// False when the value does not convert; the property then keeps what it has. A property of a
// registered type of our own takes the value as it is and decides itself.
bool writeConverted(QObject* editor, const QMetaProperty& property, QVariant value)
{
    if (property.type() != QVariant::UserType && !value.convert(property.userType()))
        return false;
    return property.write(editor, value);
}

} // namespace

void copyAttributes(QObject* editor, const GeneralDataClass* item)
{
    const QMetaObject* metaObject = editor->metaObject();
    // Index 0 is objectName, which an attribute must never rename.
    for (int index = metaObject->propertyCount() - 1; index >= 1; --index) {
        const QMetaProperty property = metaObject->property(index);
        if (!property.isReadable() || !property.isWritable() || property.isUser())
            continue;
        const QString name = QString::fromLatin1(property.name());
        QVariant value = item->attribute(name);
        if (!value.isValid())
            value = item->fixedAttribute(name);
        if (value.isValid())
            writeConverted(editor, property, value);
    }
}

QAbstractItemView* enclosingItemView(QWidget* parent)
{
    for (QWidget* widget = parent; widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            return view;
    }
    return nullptr;
}

void cutConnections(QObject* editor, QVector<QPointer<QObject>>* senders)
{
    for (int index = senders->size() - 1; index >= 0; --index) {
        if (QObject* sender = senders->at(index).data())
            QObject::disconnect(sender, nullptr, editor, nullptr);
    }
    senders->clear();
}

void sendKey(QObject* editor, int key, bool withRelease)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(editor, &press);
    if (withRelease) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1);
        QCoreApplication::sendEvent(editor, &release);
    }
}

void sendEvent(QObject* editor, int eventType)
{
    QEvent event(static_cast<QEvent::Type>(eventType));
    QCoreApplication::sendEvent(editor, &event);
}

} // namespace editor_binding

// The plain editors of the editor creator and the bases of the item editors.
template class GeneralDataClassEditor<GeneralItemDelegateLineEdit>;
template class GeneralDataClassEditor<GeneralItemDelegateSpinBox>;
template class GeneralDataClassEditor<GeneralItemDelegateDoubleSpinBox>;
template class GeneralDataClassEditor<GeneralEnumItemDelegateItemPicker>;
template class GeneralDataClassEditor<reflectable::MappedCLimitConfigurationItemDelegateItemPicker>;

} // namespace tovren::Quorvel::general
