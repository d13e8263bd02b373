#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QMutex>

#include <memory>

namespace tovren::Quorvel::reflectable {

// The properties of one class, built whole before anyone sees them; never freed, as meta-objects
// of classes compiled into the program are not.
class ReflectableClassProperties
{
public:
    explicit ReflectableClassProperties(const QMetaObject* metaObject)
        : m_count(metaObject->propertyCount())
        , m_pProperties(new ReflectablePropertyType[std::size_t(m_count)])
    {
        for (int index = 0; index < m_count; ++index) {
            ReflectablePropertyType& type = m_pProperties[index];
            type.m_property = metaObject->property(index);
            type.m_enumType = type.m_property.isEnumType();
            type.m_flagType = type.m_property.isFlagType();
            type.m_writable = type.m_property.isWritable();
            type.m_texts = ReflectablePropertyTexts(metaObject->className(), type.m_property.name());
            const int byName = metaObject->indexOfProperty(type.m_property.name());
            if (byName >= 0 && byName < m_count)
                type.m_pReadByName = &m_pProperties[byName];
        }
    }

    const ReflectablePropertyType* at(int index) const
    {
        return index >= 0 && index < m_count ? &m_pProperties[index] : nullptr;
    }

private:
    const int m_count;
    const std::unique_ptr<ReflectablePropertyType[]> m_pProperties;
};

namespace {

int wordType()
{
    static const ReflectablePropertyType::LateType word;
    return word.get([] { return QMetaType::type("WORD"); });
}

} // namespace

int ReflectablePropertyType::LateType::registeredTypeCount()
{
    // Registered types, typedefs included, take the ids from QMetaType::User on without a gap.
    static std::atomic<int> known{0};
    int count = known.load(std::memory_order_relaxed);
    while (QMetaType::isRegistered(QMetaType::User + count))
        ++count;
    known.store(count, std::memory_order_relaxed);
    return count;
}

bool ReflectablePropertyType::LateType::registryGrewSince(int count)
{
    return QMetaType::isRegistered(QMetaType::User + count);
}

const ReflectablePropertyType* ReflectablePropertyType::forClass(const QMetaObject* metaObject, int index)
{
    if (!metaObject)
        return nullptr;
    // Every tree cell asks, mostly for the class of the cell before: that answer is kept per thread,
    // so the common case takes no lock.
    thread_local const QMetaObject* lastClass = nullptr;
    thread_local const ReflectableClassProperties* lastProperties = nullptr;
    if (metaObject != lastClass) {
        static QMutex mutex;
        // Never destroyed, like what it holds: a destructor run at exit would leave the kept classes
        // unreachable while threads may still ask, and leak checkers would count them as lost.
        static auto* const classes = new QHash<const QMetaObject*, const ReflectableClassProperties*>;
        QMutexLocker lock(&mutex);
        const ReflectableClassProperties*& properties = (*classes)[metaObject];
        if (!properties)
            properties = new ReflectableClassProperties(metaObject);
        lastClass = metaObject;
        lastProperties = properties;
    }
    return lastProperties->at(index);
}

int ReflectablePropertyType::userType() const
{
    const int type = m_userType.get([this] {
        const int resolved = m_property.userType();
        // Qt answers int for an enum whose type is not registered yet: that is no answer to keep.
        return m_enumType && resolved == QMetaType::Int ? int(QMetaType::UnknownType) : resolved;
    });
    return m_enumType && type == QMetaType::UnknownType ? int(QMetaType::Int) : type;
}

bool ReflectablePropertyType::isWord() const
{
    const int type = userType();
    return type != QMetaType::UnknownType && type == wordType();
}

int ReflectablePropertyType::readType() const
{
    if (!m_enumType)
        return userType();
    const int type = m_registeredEnumType.get([this] {
        const QMetaEnum enumerator = m_property.enumerator();
        return QMetaType::type(QByteArray(enumerator.scope()) + "::" + enumerator.name());
    });
    // An enum whose type is not registered is read as its int.
    return type != QMetaType::UnknownType ? type : int(QMetaType::Int);
}

QVariant ReflectablePropertyType::read(const QObject* record) const
{
    const ReflectablePropertyType& byName = *m_pReadByName;
    const int type = byName.readType();
    if (!record || type == QMetaType::UnknownType || type == QMetaType::QVariant)
        return record ? byName.m_property.read(record) : QVariant();
    // What QMetaProperty::read() does, with the type it would look up by name already known.
    int status = -1;
    QVariant value(type, nullptr);
    void* arguments[] = {value.data(), &value, &status};
    QMetaObject::metacall(const_cast<QObject*>(record), QMetaObject::ReadProperty, byName.m_property.propertyIndex(),
                          arguments);
    if (status != -1)
        return value;
    // The class handed back a pointer to its own value instead of writing into ours.
    if (arguments[0] != value.data())
        return QVariant(type, arguments[0]);
    return value;
}

} // namespace tovren::Quorvel::reflectable
