/*
 * Sets or clears a flag bit on a value row by looking up the record's current value in a list
 * attribute of the item. Both public functions run the same lookup and differ in the list and the
 * bit they pass.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableValueMarks.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"

#include <QMetaProperty>

#include <algorithm>

namespace tovren::Quorvel::reflectable {

using general::GeneralDataClass;

namespace {

void updateMark(GeneralDataClass* item, const QString& listName, unsigned bit)
{
    if (!item || itemNodeKind(item) != general::GeneralTreeNodeHandlerInterface::VALUE_NODE)
        return;
    QMetaProperty property;
    if (!itemProperty(item, &property, PropertyCheck::Bound))
        return;
    const QVariantList values = item->attribute(listName).toList();
    if (values.isEmpty())
        return;
    const QVariant value = property.read(item->dataObject());
    if (!value.isValid())
        return;
    // As ints: the lists hold plain numbers while an enum property reads as its own type.
    const int current = value.toInt();
    const bool found = std::any_of(values.cbegin(), values.cend(),
                                   [current](const QVariant& listed) { return listed.toInt() == current; });
    // With a list of 1 and 3, a value of 3 sets the bit and a value of 2 clears it. The earlier
    // returns leave it untouched, so a row that cannot be read keeps its last mark.
    item->setFlag(bit, found);
}

} // namespace

void updateExposedMark(GeneralDataClass* item)
{
    updateMark(item, QStringLiteral("exposeList"), GeneralDataClass::EXPOSED_VALUE);
}

void updateMarkedMark(GeneralDataClass* item)
{
    updateMark(item, QStringLiteral("markList"), GeneralDataClass::MARKED_VALUE);
}

} // namespace tovren::Quorvel::reflectable
