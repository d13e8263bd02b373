#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"

#include <QMetaProperty>
#include <QTreeView>

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;
using Node = general::GeneralTreeNodeHandlerInterface;
constexpr int valueColumn = 1;
constexpr int columnCount = 3;
constexpr int rowHeight = 21;
constexpr int exposedRowHeight = 23;

// Built once with the library and only read afterwards, from any tree.
const QBrush grayedBrush(QColor::fromRgba(0x99000000));
const QBrush modifiedBrush(Qt::red);
const QBrush normalBrush(Qt::black);

bool hasBits(const GeneralDataClass* item, unsigned mask)
{
    return (item->flags() & mask) != 0;
}

} // namespace

ReflectableTreeDataAppearance::ReflectableTreeDataAppearance(QObject* parent, QTreeView* view)
    : QObject(parent)
    , m_pView(view)
{
}

ReflectableTreeDataAppearance::~ReflectableTreeDataAppearance() = default;

QFont ReflectableTreeDataAppearance::headerFontOf(const QTreeView* view)
{
    QFont font = view ? view->font() : QFont();
    font.setWeight(QFont::Bold);
    font.setPixelSize(13);
    return font;
}

Qt::Alignment ReflectableTreeDataAppearance::headerAlignment(GeneralDataClass*, int) const
{
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QFont ReflectableTreeDataAppearance::headerFont(GeneralDataClass* item, int) const
{
    return m_pView && item ? headerFontOf(m_pView) : QFont();
}

QBrush ReflectableTreeDataAppearance::headerForeground(GeneralDataClass* item, int) const
{
    if (!item)
        return QBrush();
    return hasBits(item, GeneralDataClass::ROOT_OWNER_BLOCKED) ? grayedBrush : normalBrush;
}

QVariant ReflectableTreeDataAppearance::font(GeneralDataClass* item, int column) const
{
    if (!m_pView || !item)
        return QFont();
    QFont font = m_pView->font();
    const bool group = itemNodeKind(item) < Node::VALUE_NODE;
    const bool exposed = hasBits(item, GeneralDataClass::EXPOSED_VALUE);
    const bool marked = hasBits(item, GeneralDataClass::MARKED_VALUE);
    if (column == 0) {
        if (group || exposed)
            font.setWeight(QFont::Bold);
        if (marked)
            font.setStyle(QFont::StyleItalic);
    } else if (column == valueColumn) {
        if (!group && exposed)
            font.setWeight(QFont::Bold);
        // The value column of a channel group shows the channel, set apart from the values below.
        if (group && hasBits(item, GeneralDataClass::CHANNEL_GROUP_MASK)) {
            font.setWeight(QFont::Bold);
            font.setStyle(QFont::StyleItalic);
        }
        if (marked)
            font.setStyle(QFont::StyleItalic);
    }
    return font;
}

QVariant ReflectableTreeDataAppearance::textAlignment(GeneralDataClass* item, int column) const
{
    if (item && column == valueColumn && hasBits(item, GeneralDataClass::EXPOSED_VALUE))
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return QVariant();
}

QVariant ReflectableTreeDataAppearance::foreground(GeneralDataClass* item, int column) const
{
    if (!item || column >= columnCount)
        return QVariant();
    if (isItemGrayed(item))
        return grayedBrush;
    if (!itemPropertyType(item, PropertyCheck::Bound))
        return QBrush();
    if (column == valueColumn && item->isModified())
        return modifiedBrush;
    return normalBrush;
}

QVariant ReflectableTreeDataAppearance::checkState(GeneralDataClass* item, int column) const
{
    if (!item || column != valueColumn)
        return QVariant();
    const ReflectablePropertyType* property = itemPropertyType(item, PropertyCheck::Typed);
    if (!property)
        return QVariant();
    if (property->isFlagType() || property->isEnumType() || property->userType() != QMetaType::Bool)
        return QVariant();
    return int(property->read(item->dataObject()).toBool() ? Qt::Checked : Qt::Unchecked);
}

QSize ReflectableTreeDataAppearance::sizeHint(GeneralDataClass* item, QSize size, int column) const
{
    if (!m_pView || !item || column >= columnCount)
        return size;
    return QSize(size.width(), hasBits(item, GeneralDataClass::EXPOSED_VALUE) ? exposedRowHeight : rowHeight);
}

} // namespace tovren::Quorvel::reflectable
