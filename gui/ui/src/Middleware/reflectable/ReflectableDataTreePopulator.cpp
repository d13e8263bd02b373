#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyAttributes.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTypeNames.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::reflectable {

namespace {

using general::GeneralDataClass;

constexpr unsigned kReadOnly = GeneralDataClass::READ_ONLY;
constexpr unsigned kHiddenByRule = GeneralDataClass::HIDDEN_BY_RULE;
constexpr unsigned kUnavailable = GeneralDataClass::HIDDEN_UNAVAILABLE;
constexpr unsigned kMissing = GeneralDataClass::HIDDEN_NO_RECORD;
constexpr unsigned kRecordHeader = GeneralDataClass::RECORD_HEADER;
constexpr unsigned kExpanded = GeneralDataClass::EXPANDED;
constexpr unsigned kModified = GeneralDataClass::MODIFIED;
// What a refresh recomputes: the rules and the availability test set these afresh.
constexpr unsigned kRecomputed = kReadOnly | kHiddenByRule | kUnavailable | kMissing;

bool isIntPointerTypeName(const char* typeName)
{
    return qstrcmp(typeName, "int*") == 0;
}

bool hasChildren(const general::GeneralDataClassTreeCursor* node)
{
    return !node->childIds().isEmpty();
}

// The nested record a record-pointer property holds: false when the value cannot be read or holds
// something that is not a record; a null pointer is a valid answer. A record type held by value has
// no record object to walk, so it stands as a header without record.
bool readNestedRecord(QObject* record, const QMetaProperty& property, common_messages::Reflectable*& nested)
{
    nested = nullptr;
    if (!isRecordPointerTypeName(property.typeName()))
        return true;
    const QVariant value = property.read(record);
    if (!value.isValid()) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // Also a pointer to something that is no object at all must not pass for a missing record.
    const void* pointer = *static_cast<void* const*>(value.constData());
    nested = qobject_cast<common_messages::Reflectable*>(nestedRecord(property, value));
    if (pointer && !nested) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    return true;
}

// Whether an "int*" property holds a null pointer; false when it cannot be read.
bool readIntPointer(QObject* record, const QMetaProperty& property, bool& isNull)
{
    const QVariant value = property.read(record);
    if (!value.isValid()) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    isNull = *static_cast<int* const*>(value.constData()) == nullptr;
    return true;
}

// An item holds exactly one connection to the record it is bound to, so an item rebound to another
// record forgets neither record's death nor hears the old one's.
void watchRecord(QObject* record, ReflectableData* item, QObject* previousRecord)
{
    if (previousRecord && previousRecord != record)
        QObject::disconnect(previousRecord, &QObject::destroyed, item, &ReflectableData::objectDestroyed);
    QObject::connect(record, &QObject::destroyed, item, &ReflectableData::objectDestroyed, Qt::UniqueConnection);
}

// The readable properties of the record's own class that the walk turns into rows, with their ids;
// what cannot become a row is reported and left out.
template<typename Visit>
void forEachRowProperty(general::GeneralDataClassTreeCursor* parent, const QMetaObject* metaObject, Visit visit)
{
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (!property.isReadable())
            continue;
        if (property.userType() == QMetaType::UnknownType) {
            QUORVEL_WARN_FAILED_CHECK();
            continue;
        }
        TreeItemId id = noTreeItemId;
        if (!ReflectableDataTreePopulator::childId(parent->id(), parent->depth(), i, id)) {
            QUORVEL_WARN_FAILED_CHECK();
            continue;
        }
        if (!visit(i, property, id))
            return;
    }
}

} // namespace

bool ReflectableDataTreePopulator::keepOriginalValues = false;

ReflectableDataTreePopulator::ReflectableDataTreePopulator(QObject* parent)
    : QObject(parent)
{
}

ReflectableDataTreePopulator::~ReflectableDataTreePopulator() = default;

bool ReflectableDataTreePopulator::childId(TreeItemId parentId, int parentDepth, int propertyIndex, TreeItemId& id)
{
    constexpr int kLevels = 4;
    constexpr int kBitsPerLevel = 8;
    const int level = parentDepth + 1;
    if (propertyIndex < 1 || propertyIndex >= (1 << kBitsPerLevel) || level < 0 || level >= kLevels)
        return false;
    const auto shifted = static_cast<quint32>(propertyIndex) << (kBitsPerLevel * level);
    const auto candidate = static_cast<TreeItemId>(shifted | static_cast<quint32>(parentId));
    if (candidate == 0 || candidate == noTreeItemId)
        return false;
    id = candidate;
    return true;
}

void ReflectableDataTreePopulator::populateTree(AccessLevel accessLevel, general::GeneralDataClassTreeCursor* parent,
                                                QObject* record)
{
    guardedBuildChildren(accessLevel, parent, record, record);
}

void ReflectableDataTreePopulator::updateTree(AccessLevel accessLevel, int passThrough, QObject* receiver,
                                              general::GeneralDataClassTreeCursor* node, QObject* record,
                                              bool resetModified)
{
    if (connectTreeSignals(receiver))
        guardedUpdateChildren(accessLevel, passThrough, node, record, record, resetModified);
    else
        QUORVEL_WARN_FAILED_CHECK();
    if (receiver)
        disconnect(this, nullptr, receiver, nullptr);
}

bool ReflectableDataTreePopulator::connectTreeSignals(QObject* receiver)
{
    if (!receiver)
        return false;
    const bool connected = connect(this, SIGNAL(beforeChildRowsInserted(int, int, TreeItemId, bool&)), receiver,
                                   SLOT(beforeChildRowsInsert(int, int, TreeItemId, bool&)));
    connect(this, SIGNAL(afterChildRowsInserted()), receiver, SLOT(afterChildRowsInsert()));
    connect(this, SIGNAL(beforeChildRowsRemoved(int, int, TreeItemId, bool&)), receiver,
            SLOT(beforeChildRowsRemove(int, int, TreeItemId, bool&)));
    connect(this, SIGNAL(afterChildRowsRemoved()), receiver, SLOT(afterChildRowsRemove()));
    connect(this, SIGNAL(childRowChanged(int, TreeItemId)), receiver, SLOT(childRowChange(int, TreeItemId)));
    return connected;
}

void ReflectableDataTreePopulator::guardedBuildChildren(AccessLevel accessLevel,
                                                        general::GeneralDataClassTreeCursor* parent, QObject* record,
                                                        QObject* rootRecord)
{
    if (!parent || !record || !qobject_cast<common_messages::Reflectable*>(record)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    buildChildren(accessLevel, parent, record, rootRecord);
}

void ReflectableDataTreePopulator::guardedUpdateChildren(AccessLevel accessLevel, int passThrough,
                                                         general::GeneralDataClassTreeCursor* node, QObject* record,
                                                         QObject* rootRecord, bool resetModified)
{
    if (!node || !record || !qobject_cast<common_messages::Reflectable*>(record)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    updateChildren(accessLevel, passThrough, node, record, rootRecord, resetModified);
}

void ReflectableDataTreePopulator::buildChildren(AccessLevel accessLevel, general::GeneralDataClassTreeCursor* parent,
                                                 QObject* record, QObject* rootRecord)
{
    const QMetaObject* metaObject = record ? record->metaObject() : nullptr;
    if (!metaObject || !parent) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const char* className = metaObject->className();
    const int level = parent->depth() + 1;

    forEachRowProperty(parent, metaObject, [&](int i, const QMetaProperty& property, TreeItemId id) {
        if (isNestedRecordTypeName(property.typeName())) {
            common_messages::Reflectable* nested = nullptr;
            if (!readNestedRecord(record, property, nested))
                return true;
            auto* item = new ReflectableData(record, i, kExpanded);
            item->setFlag(kRecordHeader, true);
            prepareHeader(className, item, property, rootRecord);
            applyHeaderRules(accessLevel, className, item, property, rootRecord);
            checkAvailability(item, property);
            item->setFixedAttribute(QStringLiteral("fullClassName"), QByteArray(className));
            watchRecord(record, item, nullptr);
            auto* node = new general::GeneralDataClassTreeCursor(this, id, level, item);
            parent->insertChild(node, -1);
            if (nested)
                guardedBuildChildren(accessLevel, node, nested, rootRecord);
            else
                item->setFlag(kMissing, true);
            if (!hasChildren(node))
                item->setFlag(kReadOnly, true);
            return true;
        }
        bool nullIntPointer = false;
        if (isIntPointerTypeName(property.typeName()) && !readIntPointer(record, property, nullIntPointer))
            return true;
        auto* item = new ReflectableData(record, i, 0);
        item->setFixedAttribute(QStringLiteral("translationContext"), QByteArray(className));
        item->setFixedAttribute(QStringLiteral("originalValue"), property.read(record));
        initializeItem(className, item, property, rootRecord);
        applyItemRules(accessLevel, className, item, property, rootRecord);
        checkAvailability(item, property);
        watchRecord(record, item, nullptr);
        parent->insertChild(new general::GeneralDataClassTreeCursor(this, id, level, item), -1);
        if (nullIntPointer)
            item->setFlag(kMissing, true);
        return true;
    });
}

void ReflectableDataTreePopulator::updateChildren(AccessLevel accessLevel, int passThrough,
                                                  general::GeneralDataClassTreeCursor* node, QObject* record,
                                                  QObject* rootRecord, bool resetModified)
{
    const QMetaObject* metaObject = record ? record->metaObject() : nullptr;
    if (!metaObject || !node) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const char* className = metaObject->className();
    const int level = node->depth() + 1;
    const QByteArray classNameBytes(className);
    int row = -1;

    // The existing item of a child, or a new node without item for a missing one; the node's item is
    // replaced by the one the caller finishes.
    auto takeItem = [&](TreeItemId id, int i, general::GeneralDataClassTreeCursor*& child, bool& isNew) {
        isNew = node->indexOfChild(id) < 0;
        if (isNew) {
            child = new general::GeneralDataClassTreeCursor(this, id, level, nullptr);
            return static_cast<ReflectableData*>(nullptr);
        }
        child = node->findNode(id);
        auto* item = qobject_cast<ReflectableData*>(child->item());
        if (!item) {
            QUORVEL_WARN_FAILED_CHECK();
            return item;
        }
        if (item->dataObject() != record || item->dataIndex() != i) {
            QObject* previousRecord = item->dataObject();
            item->setDataObject(record, i);
            watchRecord(record, item, previousRecord);
        }
        return item;
    };
    // A new child is announced to the receiver, which may refuse it; then the walk of this record ends
    // and the new node is dropped.
    auto insertNew = [&](general::GeneralDataClassTreeCursor* child) {
        bool ok = false;
        emit beforeChildRowsInserted(row, 1, node->id(), ok);
        if (!ok) {
            QUORVEL_WARN_FAILED_CHECK();
            delete child;
            return false;
        }
        node->insertChild(child, row);
        emit afterChildRowsInserted();
        return true;
    };
    auto install = [&](general::GeneralDataClassTreeCursor* child, ReflectableData* item) {
        watchRecord(record, item, nullptr);
        delete child->setItem(item);
    };

    forEachRowProperty(node, metaObject, [&](int i, const QMetaProperty& property, TreeItemId id) {
        ++row;
        general::GeneralDataClassTreeCursor* child = nullptr;
        bool isNew = false;
        if (isNestedRecordTypeName(property.typeName())) {
            common_messages::Reflectable* nested = nullptr;
            if (!readNestedRecord(record, property, nested)) {
                --row;
                return true;
            }
            ReflectableData* item = takeItem(id, i, child, isNew);
            if (isNew) {
                item = new ReflectableData(record, i, 0);
                item->setFixedAttribute(QStringLiteral("fullClassName"), classNameBytes);
            } else if (item) {
                item->setFlag(kRecomputed, false);
                item->clearAttributes();
                if (item->fixedAttribute(QStringLiteral("fullClassName")).toByteArray() != classNameBytes)
                    QUORVEL_WARN_FAILED_CHECK();
            } else {
                return true;
            }
            item->setFlag(kRecordHeader, true);
            if (resetModified)
                item->setFlag(kModified, false);
            prepareHeader(className, item, property, rootRecord);
            applyHeaderRules(accessLevel, className, item, property, rootRecord);
            checkAvailability(item, property);
            install(child, item);
            if (isNew && !insertNew(child))
                return false;
            if (nested)
                guardedUpdateChildren(accessLevel, passThrough, child, nested, rootRecord, resetModified);
            else
                hideSubtree(child, resetModified);
            if (!hasChildren(child))
                item->setFlag(kReadOnly, true);
            emit childRowChanged(node->indexOfChild(id), node->id());
            return true;
        }
        bool nullIntPointer = false;
        if (isIntPointerTypeName(property.typeName()) && !readIntPointer(record, property, nullIntPointer)) {
            --row;
            return true;
        }
        ReflectableData* item = takeItem(id, i, child, isNew);
        if (isNew) {
            item = new ReflectableData(record, i, 0);
            item->setFixedAttribute(QStringLiteral("translationContext"), classNameBytes);
            item->setFixedAttribute(QStringLiteral("originalValue"), property.read(record));
            initializeItem(className, item, property, rootRecord);
        } else if (item) {
            item->setFlag(kRecomputed, false);
            item->clearAttributes();
            if (!keepOriginalValues)
                item->setFixedAttribute(QStringLiteral("originalValue"), property.read(record));
            if (item->fixedAttribute(QStringLiteral("translationContext")).toByteArray() != classNameBytes)
                QUORVEL_WARN_FAILED_CHECK();
        } else {
            return true;
        }
        if (resetModified)
            item->setFlag(kModified, false);
        applyItemRules(accessLevel, className, item, property, rootRecord);
        checkAvailability(item, property);
        install(child, item);
        if (isNew && !insertNew(child))
            return false;
        if (nullIntPointer)
            item->setFlag(kMissing, true);
        emit childRowChanged(node->indexOfChild(id), node->id());
        return true;
    });
}

void ReflectableDataTreePopulator::prepareHeader(const char*, ReflectableData*, const QMetaProperty&, QObject*)
{
}

void ReflectableDataTreePopulator::applyPropertyAttributes(ReflectableData* item, const QMetaProperty& property)
{
    setPropertyAttributes(item, property);
}

void ReflectableDataTreePopulator::checkAvailability(ReflectableData* item, const QMetaProperty& property)
{
    auto* record = qobject_cast<common_messages::Reflectable*>(item->dataObject());
    if (!item->dataObject()) {
        item->setFlag(kMissing, true);
        item->setFlag(kUnavailable, false);
        return;
    }
    bool available = true;
    getIsAvailable(record, QString::fromLatin1(property.name()), available);
    item->setFlag(kUnavailable, !available);
}

void ReflectableDataTreePopulator::hideSubtree(general::GeneralDataClassTreeCursor* node, bool resetModified)
{
    for (const TreeItemId id : node->childIds()) {
        general::GeneralDataClassTreeCursor* child = node->findNode(id);
        if (child && hasChildren(child))
            hideSubtree(child, resetModified);
    }
    general::GeneralDataClass* item = node->item();
    if (!item)
        return;
    item->clearAttributes();
    item->setFlag(kReadOnly | kHiddenByRule | kUnavailable, false);
    item->setFlag(kMissing, true);
    if (resetModified)
        item->setFlag(kModified, false);
}

} // namespace tovren::Quorvel::reflectable
