/*
 * Supplies the default behaviour of a tree row that has no data: queries return null, empty or
 * false, and the virtual setters discard what they are given. Only the flag word and the soft-key
 * receiver are really stored here, so a kind of row that keeps attributes, a link or an editor
 * type must override both the setter and its matching queries.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClass.h"

#include <QMetaType>

namespace tovren::Quorvel::general {

namespace {

// Editors are made by name with the item as their first argument, and queued signals carry items;
// both find the type under its full name from the start.
[[maybe_unused]] const int s_itemPointerType = qRegisterMetaType<GeneralDataClass*>("tovren::Quorvel::general::GeneralDataClass*");

} // namespace

GeneralDataClass::GeneralDataClass(unsigned flags)
    : m_flags(flags)
{
}

GeneralDataClass::~GeneralDataClass() = default;

QObject* GeneralDataClass::dataObject() const
{
    // A row that keeps this null answer cannot be edited in place: GeneralDataClassEditor returns
    // before binding it.
    return nullptr;
}

int GeneralDataClass::dataIndex() const
{
    return 0;
}

GeneralDataLocation GeneralDataClass::dataLocation() const
{
    return {};
}

GeneralDataLocation GeneralDataClass::resolveDataLocation(const QVariantList&) const
{
    return {};
}

void GeneralDataClass::releaseData()
{
}

const QMetaObject* GeneralDataClass::editorMetaObject() const
{
    return nullptr;
}

void GeneralDataClass::setEditorMetaObject(const QMetaObject*)
{
}

QVariant GeneralDataClass::attribute(const QString&) const
{
    // An invalid value means that the name is not set; copyAttributes then tries fixedAttribute
    // and, if that is invalid too, leaves the editor's property alone.
    return {};
}

void GeneralDataClass::setAttribute(const QString&, const QVariant&)
{
}

bool GeneralDataClass::hasAttribute(const QString&) const
{
    return false;
}

void GeneralDataClass::clearAttributes()
{
}

QVariant GeneralDataClass::fixedAttribute(const QString&) const
{
    return {};
}

void GeneralDataClass::setFixedAttribute(const QString&, const QVariant&)
{
}

bool GeneralDataClass::hasFixedAttribute(const QString&) const
{
    return false;
}

GeneralDataConnectInterface* GeneralDataClass::linkedObject() const
{
    return nullptr;
}

void GeneralDataClass::setLinkedObject(GeneralDataConnectInterface*)
{
}

bool GeneralDataClass::isEnumeration() const
{
    return false;
}

bool GeneralDataClass::isNumeric() const
{
    return false;
}

bool GeneralDataClass::isBoolean() const
{
    return false;
}

bool GeneralDataClass::isRecordHeader() const
{
    return false;
}

void GeneralDataClass::setFlag(unsigned mask, bool on)
{
    // The mask may hold several bits, and the others keep their state: clearing MODIFIED in 0x1001
    // leaves 0x1. No signal is emitted, so views are not told of the change from here.
    if (on)
        m_flags |= mask;
    else
        m_flags &= ~mask;
}

} // namespace tovren::Quorvel::general
