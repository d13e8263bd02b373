/*
 * Two responses are equal when exit code, duration and log text all match.
 */
#include "platform/common_types/balancing/TestResponse.h"

namespace common_types::balancing {

bool TestResponse::operator==(const TestResponse& other) const
{
    return m_result == other.m_result && m_durationInMs == other.m_durationInMs && m_testLog == other.m_testLog;
}

} // namespace common_types::balancing
