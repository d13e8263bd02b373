#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingWeightsUpdater::PreBalancingWeightsUpdater(QObject* parent)
    : QObject(parent)
{
}

PreBalancingWeightsUpdater::~PreBalancingWeightsUpdater() = default;

} // namespace tovren::Quorvel::prebalancing
