#include "gui/ui/src/Quorvel/monitoring/ReceptionStatistics.h"

#include <QTime>

#include <algorithm>

namespace tovren::Quorvel::monitoring {

namespace {
constexpr qint64 kMillisecondsPerDay = 24 * 60 * 60 * 1000;
}

void ReceptionStatistics::reset()
{
    *this = ReceptionStatistics();
}

void ReceptionStatistics::update(const ReceptionState& state)
{
    m_leastTimeBehind = std::min(m_leastTimeBehind, state.timeBehind);
    m_greatestTimeBehind = std::max(m_greatestTimeBehind, state.timeBehind);
    m_underRuns = state.underRuns;
    m_packetsLost = state.packetsLost;
    m_packetsDuplicated = state.packetsDuplicated;
    m_timeLoss = state.timeLoss;
    m_hasState = true;
}

QString ReceptionStatistics::timeDifferenceText() const
{
    if (!m_hasState)
        return QString();
    // Both operands span the whole 32-bit range, so their difference needs 64 bits.
    const qint64 difference = qint64(m_timeLoss) - qint64(m_greatestTimeBehind);
    const qint64 magnitude = difference < 0 ? -difference : difference;
    // A clock time wraps at midnight; QTime takes no more than a day of milliseconds anyway.
    const QTime clock = QTime(0, 0).addMSecs(int(magnitude % kMillisecondsPerDay));
    return (difference < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + clock.toString(QStringLiteral("h:mm:ss.zzz "));
}

QStringList ReceptionStatistics::serviceOutputValues() const
{
    return {timeDifferenceText(), QStringLiteral("%1").arg(m_underRuns, 0, 10, QLatin1Char(' ')),
            QStringLiteral("%1").arg(m_packetsLost, 0, 10, QLatin1Char(' ')),
            QStringLiteral("%1").arg(m_packetsDuplicated, 0, 10, QLatin1Char(' '))};
}

} // namespace tovren::Quorvel::monitoring
