#pragma once

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QWidget>

#include <functional>
#include <type_traits>

namespace tovren::Quorvel::prebalancing {
class PreBalancingWeightsUpdater;
}

namespace tovren::Quorvel::prebalancing::provider {

// Which function builds each class the pre-balancing providers hand out, by the class's full name
// ("tovren::Quorvel::prebalancing::sequence::PreBalancingSetWeightsButtonSequence"). The screens
// register their classes while the library loads, one registration per class; the first
// registration of a name wins. The providers keep, per key, only the name of the class to build.
class PreBalancingProvidedClassRegistry
{
public:
    // What a provider hands to a creator: objects are built with their Qt parent; work frames
    // without one, and those that change weights with the weights updater.
    struct Arguments
    {
        QObject* parent = nullptr;
        PreBalancingWeightsUpdater* weightsUpdater = nullptr;
    };
    using Creator = std::function<QObject*(const Arguments&)>;

    // Registers Provided under its full class name when the library loads: declare one static
    // instance in the class's source file. isRegistered() tells whether this registration won.
    template <class Provided>
    class Registrar
    {
    public:
        Registrar()
            : m_registered(instance().registerCreator(Provided::staticMetaObject.className(), &Registrar::create))
        {
        }

        bool isRegistered() const { return m_registered; }

    private:
        static QObject* create(const Arguments& arguments)
        {
            if constexpr (!std::is_base_of_v<QWidget, Provided>)
                return new Provided(arguments.parent);
            else if constexpr (std::is_constructible_v<Provided, PreBalancingWeightsUpdater*, QWidget*>)
                return new Provided(arguments.weightsUpdater, nullptr);
            else
                return new Provided(static_cast<QWidget*>(nullptr));
        }

        bool m_registered = false;
    };

    // Puts another creator (an empty one: none) in place of the name's creator while it lives, and
    // the previous one (or none) back after; for tests that build their own classes.
    class ScopedCreator
    {
    public:
        ScopedCreator(const QByteArray& className, Creator creator);
        ~ScopedCreator();
        ScopedCreator(const ScopedCreator&) = delete;
        ScopedCreator& operator=(const ScopedCreator&) = delete;

    private:
        QByteArray m_className;
        Creator m_previous;
    };

    // The one registry, built on first use, which is the first registration while the library loads.
    static PreBalancingProvidedClassRegistry& instance();

    // Inserts the creator unless the name already has one (or the creator is empty); true when inserted.
    bool registerCreator(const QByteArray& className, Creator creator);
    bool contains(const QByteArray& className) const;
    // Empty for a name without a creator.
    Creator creator(const QByteArray& className) const;

    // The object the name's creator builds, when it is a Base. Null with a WARN on the assertion
    // logger when the name has no creator, the creator builds nothing, or it builds another kind of
    // object (which is deleted again).
    template <class Base>
    Base* create(const QByteArray& className, const Arguments& arguments) const
    {
        QObject* created = createObject(className, arguments);
        if (!created)
            return nullptr;
        Base* object = qobject_cast<Base*>(created);
        if (!object) {
            QUORVEL_WARN_FAILED_CHECK_MSG("the registered creator builds another kind of object");
            delete created;
        }
        return object;
    }

private:
    QObject* createObject(const QByteArray& className, const Arguments& arguments) const;
    // Returns the previous creator; an empty creator removes the name.
    Creator replaceCreator(const QByteArray& className, Creator creator);

    QHash<QByteArray, Creator> m_creators;
};

} // namespace tovren::Quorvel::prebalancing::provider
