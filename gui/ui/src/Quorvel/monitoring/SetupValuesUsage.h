#pragma once

#include <QtGlobal>

#include <array>

namespace tovren::Quorvel::monitoring {

// Which setup values the AE setup page shows for its selected AE input: the five bands and the
// preview of that input. The setup collector delivers one column per used flag, in flag order.
class SetupValuesUsage
{
public:
    static constexpr int kValueCount = 20;

    SetupValuesUsage() = default;

    // Everything zero first, then the channel (0 or 1) with its bands, its preview and the ranges.
    void reset(qint32 channel);
    int usedCount() const;

    qint32 channel() const { return m_channel; }
    bool isUsed(int index) const;
    bool isShown(int index) const;
    void setUsed(int index, bool used);
    void setShown(int index, bool shown);

    qint32 firstMinimum() const { return m_firstRange[0]; }
    qint32 firstMaximum() const { return m_firstRange[1]; }
    qint32 secondMinimum() const { return m_secondRange[0]; }
    qint32 secondMaximum() const { return m_secondRange[1]; }
    qint32 thirdMinimum() const { return m_thirdRange[0]; }
    qint32 thirdMaximum() const { return m_thirdRange[1]; }

private:
    qint32 m_channel = 0;
    std::array<qint32, 2> m_firstRange{};
    std::array<qint32, 2> m_secondRange{};
    std::array<qint32, 2> m_thirdRange{};
    std::array<bool, kValueCount> m_used{};
    std::array<bool, kValueCount> m_shown{};
};

} // namespace tovren::Quorvel::monitoring
