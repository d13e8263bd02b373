#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the screen handlers of the pre-balancing steps by key: three for the configuration
// pages, one for the workflow.
class PreBalancingScreenHandlerProvider
{
    Q_GADGET

public:
    enum Handler {
        NO_HANDLER = 0,
        HANDLER_CONFIGURATION_SETTINGS = 1,
        HANDLER_CONFIGURATION_SCREW_MASSES = 2,
        HANDLER_CONFIGURATION_WEIGHT_DELTAS = 3,
        HANDLER_WORKFLOW = 4
    };
    Q_ENUM(Handler)
};

} // namespace tovren::Quorvel::prebalancing::provider
