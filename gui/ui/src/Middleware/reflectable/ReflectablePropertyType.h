#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyTexts.h"

#include <QMetaProperty>
#include <QVariant>

#include <atomic>

class QMetaObject;
class QObject;

namespace tovren::Quorvel::reflectable {

// One property of a record class, as the trees ask about it for every cell they show. Qt answers
// these questions by looking the type's name, and an enum's qualified name, up in its type registry
// on every call (the property of a record, its value, the enum behind it), which cost the trees more
// than all the rest they do for a cell. forClass() resolves a class's properties once and keeps them
// with the class's meta-object for as long as the program runs.
class ReflectablePropertyType
{
public:
    // A type id found by a name lookup, kept once found. Until then the lookup runs again only when
    // the type registry has grown since the last try, which a single probe tells.
    class LateType
    {
    public:
        // resolve() answers UnknownType for a type that is not registered.
        template <typename Resolve>
        int get(Resolve resolve) const
        {
            const int type = m_type.load(std::memory_order_relaxed);
            if (type != QMetaType::UnknownType)
                return type;
            const int triedAt = m_triedAt.load(std::memory_order_relaxed);
            if (triedAt >= 0 && !registryGrewSince(triedAt))
                return QMetaType::UnknownType;
            const int count = registeredTypeCount();
            const int resolved = resolve();
            if (resolved != QMetaType::UnknownType)
                m_type.store(resolved, std::memory_order_relaxed);
            else
                m_triedAt.store(count, std::memory_order_relaxed);
            return resolved;
        }

    private:
        static int registeredTypeCount();
        static bool registryGrewSince(int count);

        mutable std::atomic<int> m_type{QMetaType::UnknownType};
        mutable std::atomic<int> m_triedAt{-1};
    };

    // The property at index of the class; null for an index outside it. Thread-safe.
    static const ReflectablePropertyType* forClass(const QMetaObject* metaObject, int index);

    const QMetaProperty& property() const { return m_property; }
    const char* name() const { return m_property.name(); }
    bool isEnumType() const { return m_enumType; }
    bool isFlagType() const { return m_flagType; }
    bool isWritable() const { return m_writable; }

    // QMetaProperty::userType(). A type that is not registered yet is asked for again each time, so
    // that a registration made later (the short aliases of registerLibraryMetaTypes()) is picked up
    // from then on; a resolved type stays.
    int userType() const;
    // The type registered under the name "WORD", which the trees treat as an unsigned number.
    bool isWord() const;

    // The record's value as QObject::property() reads it by this property's name.
    QVariant read(const QObject* record) const;

    // The texts cut from the property's translated name, in the context of the class it was
    // resolved for.
    const ReflectablePropertyTexts& texts() const { return m_texts; }

    ReflectablePropertyType(const ReflectablePropertyType&) = delete;
    ReflectablePropertyType& operator=(const ReflectablePropertyType&) = delete;

private:
    friend class ReflectableClassProperties;
    ReflectablePropertyType() = default;

    // The type QMetaProperty::read() makes its value of: an enum's registered type, else int.
    int readType() const;

    QMetaProperty m_property;
    // The property a read by name finds: the last one of that name in the class's hierarchy.
    const ReflectablePropertyType* m_pReadByName = this;
    bool m_enumType = false;
    bool m_flagType = false;
    bool m_writable = false;
    LateType m_userType;
    // The registered type of an enum, looked up by the enum's qualified name.
    LateType m_registeredEnumType;
    ReflectablePropertyTexts m_texts;
};

} // namespace tovren::Quorvel::reflectable
