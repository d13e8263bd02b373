#pragma once

class QWidget;

namespace tovren::Quorvel::general {

class GeneralDataClass;

// An in-place editor as bound to one tree item: the item it holds and the events that end it.
class GeneralDataClassEditorInterface
{
public:
    // The bit every editor sets in its item's flag word while it holds the item.
    static constexpr unsigned EDIT_MASK = 0x200;

    virtual ~GeneralDataClassEditorInterface() = default;

    // Null while no item is bound.
    virtual GeneralDataClass* generalDataClass() const = 0;
    // The editor as widget; null when it is none.
    virtual QWidget* widget() = 0;
    // Event types sent to the editor itself to finish with OK or to cancel; 0 means none, and the
    // editor then sends Return or Escape instead.
    virtual void setEventTypes(int okEventType, int cancelEventType) = 0;
    // Copies the item's attributes onto the editor's properties, links the item to the editor and
    // marks it as being edited. A null item, or one without record, leaves the binding as it was.
    virtual void setGeneralDataClass(GeneralDataClass* item) = 0;
};

} // namespace tovren::Quorvel::general
