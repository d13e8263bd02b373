/*
 * Turns a request to edit a cell into a widget for its item, or into null when the cell takes no
 * editor. createEditor first puts the item through isEditable, then goes one of two ways:
 * madeByName builds the class the item names, and plainBinding picks a widget from the type of the
 * record's property. Both ways meet again where the signal goes out, just before the widget is
 * returned.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassEditor.h"
#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaProperty>
#include <QWidget>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;
using general::GeneralDataClassEditor;
using general::GeneralDataClassEditorInterface;
using general::GeneralTreeNodeHandlerInterface;

namespace {

constexpr int valueColumn = 1;

// A group node passes by its kind alone, while a value node also needs a record and a writable
// property. The range test has to precede property(index): with 5 properties, indexes 0 to 4 go on
// to isWritable, while -1 and 5 are refused.
bool isEditable(const GeneralDataClass* item, int column)
{
    if (!item || column != valueColumn || (item->flags() & GeneralDataClass::READ_ONLY) != 0)
        return false;
    switch (itemNodeKind(item)) {
    case GeneralTreeNodeHandlerInterface::CHANNEL_GROUP_NODE:
        return true;
    case GeneralTreeNodeHandlerInterface::VALUE_NODE: {
        const QObject* record = item->dataObject();
        const int index = item->dataIndex();
        return record && index >= 0 && index < record->metaObject()->propertyCount()
            && record->metaObject()->property(index).isWritable();
    }
    default:
        return false;
    }
}

// newInstance finds the constructor by the argument type names written here, so they must match a
// Q_INVOKABLE constructor, the item's namespace included. The event types travel as arguments
// because createEditor sets them only on a plain binding.
QWidget* madeByName(const QMetaObject* editorClass, GeneralDataClass* item, QWidget* parent, int okEventType,
                    int cancelEventType)
{
    // A class without the matching constructor makes nothing; that is no fault worth a line.
    QObject* editor = editorClass->newInstance(Q_ARG(tovren::Quorvel::general::GeneralDataClass*, item),
                                               Q_ARG(QWidget*, parent), Q_ARG(int, okEventType),
                                               Q_ARG(int, cancelEventType));
    // An object that is no widget cannot be returned as an editor, so it is destroyed here rather
    // than left behind.
    auto* widget = qobject_cast<QWidget*>(editor);
    if (editor && !widget)
        delete editor;
    return widget;
}

GeneralDataClassEditorInterface* plainBinding(GeneralDataClass* item, QWidget* parent)
{
    const QObject* record = item->dataObject();
    const int index = item->dataIndex();
    if (!record || index < 0) {
        QUORVEL_WARN_FAILED_CHECK_MSG("editor for an item without property");
        return nullptr;
    }
    const QMetaObject* metaObject = record->metaObject();
    if (!metaObject) {
        QUORVEL_WARN_FAILED_CHECK_MSG("editor for a record without meta-object");
        return nullptr;
    }
    // An index past the last property gives an invalid QMetaProperty of unknown type, which the
    // next check also turns away.
    const QMetaProperty property = metaObject->property(index);
    if (property.userType() == QMetaType::UnknownType) {
        QUORVEL_WARN_FAILED_CHECK_MSG("editor for a property of an unregistered type");
        return nullptr;
    }
    constexpr unsigned mask = GeneralDataClassEditorInterface::EDIT_MASK;
    // Qt counts a flag type as an enum type too, so flags must be refused before the enum test or
    // they would get the item picker. Enums in turn are settled before the switch, which looks at
    // the type id alone.
    if (property.isFlagType())
        return nullptr;
    if (property.isEnumType())
        return new GeneralDataClassEditor<general::GeneralEnumItemDelegateItemPicker>(parent, item, mask);
    switch (property.userType()) {
    case QMetaType::Int:
        return new GeneralDataClassEditor<general::GeneralItemDelegateSpinBox>(parent, item, mask);
    case QMetaType::Double:
        return new GeneralDataClassEditor<general::GeneralItemDelegateDoubleSpinBox>(parent, item, mask);
    case QMetaType::QString:
        return new GeneralDataClassEditor<general::GeneralItemDelegateLineEdit>(parent, item, mask);
    default:
        // Unsigned, "WORD" and boolean fields are stepped with the soft keys only.
        return nullptr;
    }
}

} // namespace

ReflectableTreeDataItemEditorCreator::ReflectableTreeDataItemEditorCreator(QObject* parent)
    : QObject(parent)
{
}

QWidget* ReflectableTreeDataItemEditorCreator::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                            GeneralDataClass* item, int column, int okEventType,
                                                            int cancelEventType)
{
    if (!isEditable(item, column))
        return nullptr;
    QWidget* editor = nullptr;
    // When the named class yields no widget the result stays null; plainBinding is not tried in
    // its place.
    if (const QMetaObject* editorClass = item->editorMetaObject()) {
        editor = madeByName(editorClass, item, parent, okEventType, cancelEventType);
    } else if (GeneralDataClassEditorInterface* binding = plainBinding(item, parent)) {
        binding->setEventTypes(okEventType, cancelEventType);
        editor = binding->widget();
    }
    if (editor)
        emit editorCreated(item);
    return editor;
}

bool ReflectableTreeDataItemEditorCreator::connectEditorCreated(QObject* receiver, const char* member)
{
    // Qt compares the signature as text, so it must keep the fully qualified type of the signal's
    // declaration. A connection that cannot be made gives false.
    return bool(QObject::connect(this, SIGNAL(editorCreated(tovren::Quorvel::general::GeneralDataClass*)), receiver,
                                 member, Qt::AutoConnection));
}

} // namespace tovren::Quorvel::reflectable
