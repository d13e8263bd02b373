#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataItemEditorCreatorInterface.h"

#include <QObject>

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

// Decides whether a record tree's item may be edited in place and makes its editor: the class the
// populator gave the item, made by name, or else a plain binding chosen by the property's type.
class ReflectableTreeDataItemEditorCreator : public QObject, public general::GeneralTreeDataItemEditorCreatorInterface
{
    Q_OBJECT

public:
    explicit ReflectableTreeDataItemEditorCreator(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, general::GeneralDataClass* item,
                          int column, int okEventType, int cancelEventType) override;
    bool connectEditorCreated(QObject* receiver, const char* member) override;

protected:
    // Once per editor made, after it has bound its item.
    Q_SIGNAL void editorCreated(tovren::Quorvel::general::GeneralDataClass* data);
};

} // namespace tovren::Quorvel::reflectable
