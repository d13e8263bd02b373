/*
 * Gives the abstract backend its constructor, which passes the parent on to QObject, and its
 * destructor; there is no state to manage.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingManualBalancingApplicationInterface::PreBalancingManualBalancingApplicationInterface(QObject* parent)
    : QObject(parent)
{
}

PreBalancingManualBalancingApplicationInterface::~PreBalancingManualBalancingApplicationInterface() = default;

} // namespace tovren::Quorvel::prebalancing
