#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeDecorator.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstancePointer.h"

namespace tovren::Quorvel::prebalancing::provider {

namespace {

PreBalancingInstancePointer<PreBalancingFlangeDecoratorProvider> s_instance;

// The moderator builds the providers of the flange drawings by their class name, as the screens'
// other classes.
const PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeDecoratorProvider> registrar;

using Provider = PreBalancingFlangeDecoratorProvider;

// The decorators with their classes; attribute 0 is the side (1 left or single, 2 right).
const QVector<PreBalancingProvider::ProvidedClass>& decoratorClasses()
{
    static const QVector<PreBalancingProvider::ProvidedClass> table = {
        {Provider::DECORATOR_ANGLE_1, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleDecorator", {1}},
        {Provider::DECORATOR_ANGLE_2, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleDecorator", {2}},
        {Provider::DECORATOR_MASSES_1, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator", {1}},
        {Provider::DECORATOR_MASSES_2, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeMassesDecorator", {2}},
    };
    return table;
}

} // namespace

PreBalancingFlangeDecoratorProvider::PreBalancingFlangeDecoratorProvider(QObject* parent)
    : PreBalancingProvider(parent)
{
    s_instance.take(this);
}

PreBalancingFlangeDecoratorProvider::~PreBalancingFlangeDecoratorProvider()
{
    // Only while it still names this provider: the end of a replaced provider must not hide the live one.
    s_instance.release(this);
}

PreBalancingFlangeDecorator* PreBalancingFlangeDecoratorProvider::decorator(Decorator key)
{
    PreBalancingFlangeDecoratorProvider* provider = s_instance.get();
    return provider ? provider->lookUp(key) : nullptr;
}

PreBalancingFlangeDecorator* PreBalancingFlangeDecoratorProvider::lookUp(Decorator key)
{
    if (PreBalancingFlangeDecorator* cached = m_cache.value(key))
        return cached;
    if (key == NO_DECORATOR)
        return nullptr;
    return createCached(m_cache, decoratorClasses(), key, {this, nullptr});
}

void PreBalancingFlangeDecoratorProvider::release()
{
    releaseKeys(m_cache, m_cache.keys());
}

} // namespace tovren::Quorvel::prebalancing::provider
