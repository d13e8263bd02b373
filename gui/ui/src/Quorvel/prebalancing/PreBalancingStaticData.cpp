#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"

#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

int PreBalancingStaticData::degreesPerStep(int kind)
{
    static constexpr std::array<int, 2> kDegrees = {1, 10};
    if (kind < 1 || kind > static_cast<int>(kDegrees.size())) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
    return kDegrees[static_cast<size_t>(kind - 1)];
}

} // namespace tovren::Quorvel::prebalancing
