#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>

namespace tovren::Quorvel::prebalancing {
class PreBalancingScreenHandler;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the screen handlers of the pre-balancing steps by key: three for the configuration
// pages, one for the workflow. The configuration handlers stay for the provider's life; the workflow
// handler is freed by release() while it is not in use.
class PreBalancingScreenHandlerProvider : public PreBalancingProvider
{
    Q_OBJECT

public:
    enum Handler {
        NO_HANDLER = 0,
        HANDLER_CONFIGURATION_SETTINGS = 1,
        HANDLER_CONFIGURATION_SCREW_MASSES = 2,
        HANDLER_CONFIGURATION_WEIGHT_DELTAS = 3,
        HANDLER_WORKFLOW = 4
    };
    Q_ENUM(Handler)

    explicit PreBalancingScreenHandlerProvider(QObject* parent = nullptr);
    ~PreBalancingScreenHandlerProvider() override;

    // The cached handler of key, or a new one; null with a WARN when none can be made.
    PreBalancingScreenHandler* handler(Handler key);

    void release() override;

private:
    PreBalancingScreenHandler* createHandler(Handler key);

    QHash<int, PreBalancingScreenHandler*> m_cache;
};

} // namespace tovren::Quorvel::prebalancing::provider
