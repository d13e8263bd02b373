#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

namespace tovren::Quorvel::general {

class GeneralDataClass;

// What the tree model shows and writes of a row as data: the column texts, the edit value and its
// write-back, the check-box toggle, editability and the modified mark, and the header's texts, state
// icon and root flag word. The header operations are asked with the root item.
class GeneralTreeDataHandlerInterface
{
public:
    virtual ~GeneralTreeDataHandlerInterface() = default;

    // toolTip: the text of the tool tip rather than of the section itself.
    virtual QString headerText(GeneralDataClass* item, bool toolTip, int section) const = 0;
    virtual QVariant headerDecoration(GeneralDataClass* item, int section) const = 0;
    virtual int flagWord(GeneralDataClass* item) const = 0;
    virtual void setFlagWord(GeneralDataClass* item, int word) = 0;
    virtual QVariant text(GeneralDataClass* item, int column) const = 0;
    virtual QVariant editData(GeneralDataClass* item, int column) const = 0;
    virtual bool isColumnMarked(GeneralDataClass* item, int column) const = 0;
    // True only when the record took the value; the model announces the change only then.
    virtual bool setData(GeneralDataClass* item, const QVariant& value, int column) = 0;
    virtual bool toggle(GeneralDataClass* item, int column) = 0;
    // flags: what the tree data allows for the row; the answer adds editability.
    virtual Qt::ItemFlags itemFlags(GeneralDataClass* item, Qt::ItemFlags flags, int column) const = 0;
};

} // namespace tovren::Quorvel::general
