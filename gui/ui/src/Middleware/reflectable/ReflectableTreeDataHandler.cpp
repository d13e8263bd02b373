#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QTreeView>

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;
using Node = general::GeneralTreeNodeHandlerInterface;
constexpr int valueColumn = 1;
// Room the header keeps beside a section's text, and beside the state lamps of the value section.
constexpr int sectionMargin = 8;
constexpr int stateIconRoom = 20;

bool isValueCell(const GeneralDataClass* item, int column)
{
    return item && column == valueColumn && itemNodeKind(item) == Node::VALUE_NODE;
}

} // namespace

ReflectableTreeDataHandler::ReflectableTreeDataHandler(QObject* parent, QTreeView* view)
    : QObject(parent)
    , m_pView(view)
{
}

ReflectableTreeDataHandler::~ReflectableTreeDataHandler() = default;

QString ReflectableTreeDataHandler::stateIconPath(unsigned rootWord)
{
    if (rootWord & GeneralDataClass::ROOT_IDENTIFICATION)
        return QString();
    // The whole word decides: any further bit, such as a blocked owner, shows the gray pair.
    switch (rootWord) {
    case 0x0:
        return QStringLiteral(":/calibration/green_green.png");
    case 0x1:
        return QStringLiteral(":/calibration/green_red.png");
    case 0x10:
        return QStringLiteral(":/calibration/orange_orange.png");
    case 0x11:
        return QStringLiteral(":/calibration/orange_red.png");
    case 0x100:
        return QStringLiteral(":/calibration/red_red.png");
    case 0x1001:
        return QStringLiteral(":/calibration/gray_orange.png");
    case 0x1011:
        return QStringLiteral(":/calibration/gray_red.png");
    default:
        return QStringLiteral(":/calibration/gray_gray.png");
    }
}

QString ReflectableTreeDataHandler::headerText(GeneralDataClass* item, bool toolTip, int section) const
{
    QString text;
    if (item && item->dataObject()) {
        const char* context = item->dataObject()->metaObject()->className();
        if (section == 0) {
            text = QCoreApplication::translate(context, "Parameter");
        } else {
            const QByteArray key = QByteArray("Header_") + QByteArray::number(section);
            const QString translated = QCoreApplication::translate(context, key.constData());
            // An untranslated key is no heading.
            if (translated != QLatin1String(key))
                text = translated;
        }
    }
    const QHeaderView* header = m_pView ? m_pView->header() : nullptr;
    if (text.isEmpty() || !header || header->textElideMode() != Qt::ElideNone)
        return text;
    int width = header->sectionSize(section) - sectionMargin;
    if (section == 1)
        width -= stateIconRoom;
    const QFontMetrics metrics(ReflectableTreeDataAppearance::headerFontOf(m_pView), m_pView);
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    if (!toolTip)
        return elided;
    // The tool tip tells what the section could not show, and only then.
    return elided == text ? QString() : text;
}

QVariant ReflectableTreeDataHandler::headerDecoration(GeneralDataClass* item, int section) const
{
    if (!item || section != valueColumn)
        return QVariant();
    const QString path = stateIconPath(item->flags());
    return path.isEmpty() ? QVariant() : QVariant(QIcon(path));
}

int ReflectableTreeDataHandler::flagWord(GeneralDataClass* item) const
{
    return item ? int(item->flags()) : -1;
}

void ReflectableTreeDataHandler::setFlagWord(GeneralDataClass* item, int word)
{
    if (!item)
        return;
    item->setFlag(~0u, false);
    item->setFlag(unsigned(word), true);
}

QVariant ReflectableTreeDataHandler::text(GeneralDataClass* item, int column) const
{
    return columnText(item, column);
}

QVariant ReflectableTreeDataHandler::editData(GeneralDataClass* item, int column) const
{
    if (!item || column != valueColumn)
        return QVariant();
    switch (itemNodeKind(item)) {
    case Node::VALUE_NODE:
        return itemValue(item);
    case Node::CHANNEL_GROUP_NODE:
        return nestedRecordValue(item);
    default:
        return QVariant();
    }
}

bool ReflectableTreeDataHandler::isColumnMarked(GeneralDataClass* item, int column) const
{
    return isValueCell(item, column) && item->isModified();
}

bool ReflectableTreeDataHandler::setData(GeneralDataClass* item, const QVariant& value, int column)
{
    return isValueCell(item, column) && setItemValue(item, value);
}

bool ReflectableTreeDataHandler::toggle(GeneralDataClass* item, int column)
{
    return isValueCell(item, column) && toggleBoolValue(item);
}

Qt::ItemFlags ReflectableTreeDataHandler::itemFlags(GeneralDataClass* item, Qt::ItemFlags flags, int column) const
{
    if (int(flags) <= 0)
        return flags;
    if (isItemEditable(item, column))
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace tovren::Quorvel::reflectable
