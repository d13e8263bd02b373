#include "gui/ui/src/Quorvel/monitoring/SetupValuesUsage.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>

namespace tovren::Quorvel::monitoring {

namespace {

constexpr int kBandsPerInput = 5;
constexpr int kFirstPreview = 10;

bool checkedIndex(int index)
{
    if (index >= 0 && index < SetupValuesUsage::kValueCount)
        return true;
    QUORVEL_WARN_FAILED_CHECK_MSG("SetupValuesUsage: index out of range");
    return false;
}

} // namespace

void SetupValuesUsage::reset(qint32 channel)
{
    *this = SetupValuesUsage();
    m_channel = channel;
    if (channel == 0 || channel == 1) {
        const int firstBand = channel * kBandsPerInput;
        std::fill_n(m_used.begin() + firstBand, kBandsPerInput, true);
        m_used[static_cast<size_t>(kFirstPreview + channel)] = true;
    }
    m_firstRange = {0, 1999};
    m_secondRange = {0, 65535};
    m_thirdRange = {-1999, 1999};
}

int SetupValuesUsage::usedCount() const
{
    return static_cast<int>(std::count(m_used.begin(), m_used.end(), true));
}

bool SetupValuesUsage::isUsed(int index) const
{
    return checkedIndex(index) && m_used[static_cast<size_t>(index)];
}

bool SetupValuesUsage::isShown(int index) const
{
    return checkedIndex(index) && m_used[static_cast<size_t>(index)] && m_shown[static_cast<size_t>(index)];
}

void SetupValuesUsage::setUsed(int index, bool used)
{
    if (checkedIndex(index))
        m_used[static_cast<size_t>(index)] = used;
}

void SetupValuesUsage::setShown(int index, bool shown)
{
    if (checkedIndex(index))
        m_shown[static_cast<size_t>(index)] = shown;
}

} // namespace tovren::Quorvel::monitoring
