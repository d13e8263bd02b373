#pragma once

#include <cstdint>
#include <string>

namespace common_types::balancing {

// What the device answers when a balancing-head test has ended: its exit code (0 for success), how
// long it ran and the text it wrote, as bytes (UTF-8).
class TestResponse
{
public:
    int getResult() const { return m_result; }
    void setResult(int result) { m_result = result; }
    std::uint32_t getDurationInMs() const { return m_durationInMs; }
    void setDurationInMs(std::uint32_t ms) { m_durationInMs = ms; }
    const std::string& getTestLog() const { return m_testLog; }
    void setTestLog(const std::string& log) { m_testLog = log; }

    bool operator==(const TestResponse& other) const;
    bool operator!=(const TestResponse& other) const { return !(*this == other); }

private:
    int m_result = 0;
    std::uint32_t m_durationInMs = 0;
    std::string m_testLog;
};

} // namespace common_types::balancing
