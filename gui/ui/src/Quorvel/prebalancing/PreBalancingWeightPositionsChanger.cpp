#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightPositionsChanger.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::prebalancing {

using moderation::PreBalancingUserActionReviser;
using Supplier = supplier::PreBalancingDataSupplier;

PreBalancingWeightPositionsChanger::PreBalancingWeightPositionsChanger(PreBalancingWeightsUpdater* updater)
    : m_pUpdater(updater)
{
    if (!m_pUpdater)
        QUORVEL_WARN_FAILED_CHECK();
}

void PreBalancingWeightPositionsChanger::moveAngle(int degrees, int weight)
{
    // A plane has weights 1 and 2 only. Any other number (the weight of a step without button
    // sequence reads as -1) moves nothing: turning a weight the operator did not choose would be
    // worse than ignoring the press.
    if (weight != 1 && weight != 2) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int oldAngle = Supplier::weightAngle(weight == 1, m_isPlane1);
    const int proposed = (oldAngle + degrees) % 360;
    int weightToStep = weight;
    if (!PreBalancingUserActionReviser::reviseUserAction(PreBalancingUserActionReviser::PROCEED_CHANGE_ANGLE,
                                                         m_isPlane1 ? 1 : 2, weight, proposed, oldAngle,
                                                         &weightToStep))
        return;
    // Read again: the review may have moved the weight back to the collision limit, or carried it
    // past the other one, whose entry it then is.
    const int angle = Supplier::weightAngle(weightToStep == 1, m_isPlane1);
    supplier::PreBalancingAnnouncedWrites::setWeightAngle((angle + degrees) % 360, weightToStep == 1, m_isPlane1);
    if (m_pUpdater)
        m_pUpdater->update();
}

} // namespace tovren::Quorvel::prebalancing
