/*
 * Maps class names to the functions that build them. Registrations fill one shared hash,
 * createObject() looks a name up and runs its creator, and a ScopedCreator swaps an entry for its
 * own lifetime through replaceCreator().
 */
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

namespace tovren::Quorvel::prebalancing::provider {

PreBalancingProvidedClassRegistry& PreBalancingProvidedClassRegistry::instance()
{
    static PreBalancingProvidedClassRegistry registry;
    return registry;
}

bool PreBalancingProvidedClassRegistry::registerCreator(const QByteArray& className, Creator creator)
{
    // The contains() check is what lets the first registration win, since QHash::insert() would
    // overwrite the entry.
    if (!creator || m_creators.contains(className))
        return false;
    m_creators.insert(className, std::move(creator));
    return true;
}

bool PreBalancingProvidedClassRegistry::contains(const QByteArray& className) const
{
    return m_creators.contains(className);
}

PreBalancingProvidedClassRegistry::Creator PreBalancingProvidedClassRegistry::creator(const QByteArray& className) const
{
    return m_creators.value(className);
}

QObject* PreBalancingProvidedClassRegistry::createObject(const QByteArray& className, const Arguments& arguments) const
{
    // This is a copy, so the running creator stays valid even if the hash changes during the call.
    const Creator creator = m_creators.value(className);
    if (!creator) {
        QUORVEL_WARN_FAILED_CHECK_MSG(("no creator for " + className).constData());
        return nullptr;
    }
    QObject* created = creator(arguments);
    if (!created)
        QUORVEL_WARN_FAILED_CHECK_MSG(("the creator built nothing: " + className).constData());
    return created;
}

PreBalancingProvidedClassRegistry::Creator PreBalancingProvidedClassRegistry::replaceCreator(const QByteArray& className,
                                                                                         Creator creator)
{
    Creator previous = m_creators.take(className);
    if (creator)
        m_creators.insert(className, std::move(creator));
    return previous;
}

// Nested replacements of one name must end in reverse order: with A replaced by B and then by C,
// ending C gives back B and ending B gives back A.
PreBalancingProvidedClassRegistry::ScopedCreator::ScopedCreator(const QByteArray& className, Creator creator)
    : m_className(className)
    , m_previous(instance().replaceCreator(className, std::move(creator)))
{
}

PreBalancingProvidedClassRegistry::ScopedCreator::~ScopedCreator()
{
    instance().replaceCreator(m_className, std::move(m_previous));
}

} // namespace tovren::Quorvel::prebalancing::provider
