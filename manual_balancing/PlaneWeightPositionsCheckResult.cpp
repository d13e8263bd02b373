/*
 * Translates a check code into a fixed text. The code is held as a plain int32_t, so the
 * constructor and setCode() accept numbers outside the enumeration, and the switch needs its
 * default branch for them. The texts are string literals: the pointer stays valid after the object
 * is gone and must not be freed.
 */
#include "manual_balancing/PlaneWeightPositionsCheckResult.h"

namespace manual_balancing {

const char* PlaneWeightPositionsCheckResult::getText() const
{
    switch (m_code) {
    case NoError: return "no error";
    case ValuesOutOfBounds: return "values out of bounds";
    case WeightsOverlap: return "weights do overlap";
    case ChangingWeightsNotAllowed: return "changing weights not allowed on that plane";
    case InvalidWeightCount: return "number of weights is invalid";
    case InconsistentWeightInfo: return "weight info structure is inconsistent";
    case InconsistentPlaneWeightInfoTypes: return "inconsistency for plane weight info types";
    case TestUnbalanceCriteriaNotMet: return "test unbalance criteria not met";
    case InitialWeightPositionsCriteriaNotMet: return "initial weight positions criteria not met";
    case WeightsNotInList: return "some weights are not present in list";
    case RelevantSettingsDiffer: return "relevant parameters of current settings differ";
    case CompensationMethodNotSupported: return "chosen compensation method is not supported";
    default: return "unknown error";
    }
}

} // namespace manual_balancing
