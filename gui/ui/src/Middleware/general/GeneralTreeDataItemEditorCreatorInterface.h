#pragma once

class QObject;
class QStyleOptionViewItem;
class QWidget;

namespace tovren::Quorvel::general {

class GeneralDataClass;

// What the tree item delegate asks for an in-place editor: whether the item may be edited, the
// editor widget for it, and who hears of each editor made so that it can wire the editor's signals.
class GeneralTreeDataItemEditorCreatorInterface
{
public:
    virtual ~GeneralTreeDataItemEditorCreatorInterface() = default;

    // The editor widget, owned by the caller, or null when the item gets no editor.
    virtual QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, GeneralDataClass* item,
                                  int column, int okEventType, int cancelEventType) = 0;
    // Connects the announcement of each made editor, which carries its item, to the member.
    virtual bool connectEditorCreated(QObject* receiver, const char* member) = 0;
};

} // namespace tovren::Quorvel::general
