#pragma once

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

namespace tovren::Quorvel::prebalancing {

// The base of the pre-balancing providers: each makes the objects of its kind on first demand by
// key, keeps them and hands them out again; release() frees those no step uses any more. What a key
// gives is a row of the provider's table, and the class of the row comes from the class registry.
class PreBalancingProvider : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingProvider(QObject* parent = nullptr);
    ~PreBalancingProvider() override;

    virtual void release() {}

    // One row of a provider's table: the key, the full name of the class it gives, the
    // identification attributes of the object, and for work frames whether the class is built with
    // the weights updater.
    struct ProvidedClass
    {
        int key = 0;
        const char* className = nullptr;
        QList<int> attributes;
        bool takesWeightsUpdater = false;
    };

protected:
    // The row of key; null when the table has none.
    static const ProvidedClass* providedClass(const QVector<ProvidedClass>& table, int key);

    // A new object of key's row, built with these arguments, given the row's attributes and kept in
    // the cache. Null with a WARN when the table has no row for key or the registry cannot build a
    // Base for it; nothing is cached then.
    template <class Base>
    static Base* createCached(QHash<int, Base*>& cache, const QVector<ProvidedClass>& table, int key,
                              const provider::PreBalancingProvidedClassRegistry::Arguments& arguments)
    {
        const ProvidedClass* row = providedClass(table, key);
        if (!row) {
            QUORVEL_WARN_FAILED_CHECK();
            return nullptr;
        }
        Base* object = provider::PreBalancingProvidedClassRegistry::instance().create<Base>(row->className, arguments);
        if (!object)
            return nullptr;
        object->setIdentificationAttributes(row->attributes);
        cache.insert(key, object);
        return object;
    }

    // A cached object handed out again: one still active in a step is reported, yet handed out.
    template <class Object>
    static Object* handOut(Object* object)
    {
        if (object && !object->isReleased())
            QUORVEL_WARN_FAILED_CHECK();
        return object;
    }

    // Takes the released objects of these keys out of the cache, then deletes them.
    template <class Object>
    static void releaseKeys(QHash<int, Object*>& cache, const QList<int>& keys)
    {
        QList<QPointer<Object>> released;
        for (int key : keys) {
            Object* object = cache.value(key);
            if (object && object->isReleased()) {
                cache.remove(key);
                released.append(object);
            }
        }
        deleteCollected(released);
    }

    // Deletes the objects only after the walk that chose them is over: a deletion may change the
    // cache that was walked (a frame's destroyed() takes its entry out), and it may take other
    // chosen objects with it, which are then skipped.
    template <class Object>
    static void deleteCollected(const QList<QPointer<Object>>& objects)
    {
        for (const QPointer<Object>& object : objects)
            delete object.data();
    }
};

} // namespace tovren::Quorvel::prebalancing
