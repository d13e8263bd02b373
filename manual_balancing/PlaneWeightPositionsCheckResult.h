#pragma once

#include <cstdint>

namespace manual_balancing {

// The outcome of checking one plane's weight positions: a code with its operator text.
class PlaneWeightPositionsCheckResult
{
public:
    enum Code : int32_t {
        NoError = 0,
        ValuesOutOfBounds = 1,
        WeightsOverlap = 2,
        ChangingWeightsNotAllowed = 3,
        InvalidWeightCount = 4,
        InconsistentWeightInfo = 5,
        InconsistentPlaneWeightInfoTypes = 6,
        TestUnbalanceCriteriaNotMet = 7,
        InitialWeightPositionsCriteriaNotMet = 8,
        WeightsNotInList = 9,
        RelevantSettingsDiffer = 10,
        CompensationMethodNotSupported = 11
    };

    PlaneWeightPositionsCheckResult() = default;
    explicit PlaneWeightPositionsCheckResult(int32_t code) : m_code(code) {}

    int32_t getCode() const { return m_code; }
    void setCode(int32_t code) { m_code = code; }

    bool isOk() const { return m_code == NoError; }
    // "unknown error" for a code outside the table.
    const char* getText() const;

private:
    int32_t m_code = NoError;
};

} // namespace manual_balancing
