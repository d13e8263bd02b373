/*
 * Names the operator's commands through a switch; the parameter is a plain int, so a number
 * outside the enum can be passed and gets the fallback text.
 */
#include "manual_balancing/ManualBalancingStateEvent.h"

namespace manual_balancing {

const char* stateEventName(int event)
{
    switch (event) {
    case mbsevNextState: return "mbsevNextState";
    case mbsevStartPreBalancing: return "mbsevStartPreBalancing";
    case mbsevStartReBalancing: return "mbsevStartReBalancing";
    case mbsevCheckWeightPositions: return "mbsevCheckWeightPositions";
    case mbsevSaveAndExit: return "mbsevSaveAndExit";
    case mbsevExit: return "mbsevExit";
    default: return "mbsev???";
    }
}

} // namespace manual_balancing
