#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>

namespace tovren::Quorvel::prebalancing {
class PreBalancingFlangeDecorator;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the flange decorators by key to the work frames. The key fixes the side: the *_1
// decorators dress the left (or single) flange, the *_2 decorators the right one.
class PreBalancingFlangeDecoratorProvider : public PreBalancingProvider
{
    Q_OBJECT

public:
    enum Decorator {
        NO_DECORATOR = 0,
        DECORATOR_ANGLE_1 = 1,
        DECORATOR_ANGLE_2 = 2,
        DECORATOR_MASSES_1 = 3,
        DECORATOR_MASSES_2 = 4
    };
    Q_ENUM(Decorator)

    // Becomes the instance.
    explicit PreBalancingFlangeDecoratorProvider(QObject* parent = nullptr);
    ~PreBalancingFlangeDecoratorProvider() override;

    // The decorator of key, cached or new, decorating or not; null without provider, silently for
    // NO_DECORATOR and with a WARN for a key beyond the table.
    static PreBalancingFlangeDecorator* decorator(Decorator key);

    // Deletes the released decorators; their keys give new decorators on the next lookup.
    void release() override;

private:
    PreBalancingFlangeDecorator* lookUp(Decorator key);

    QHash<int, PreBalancingFlangeDecorator*> m_cache;
};

} // namespace tovren::Quorvel::prebalancing::provider
