#include "gui/ui/src/Middleware/utils/NumberFormat.h"

#include <cmath>

namespace tovren::Quorvel {

double roundHalfAwayFromZero(double value)
{
    const bool negative = value < 0.0;  // false for NaN
    const double magnitude = std::fabs(value);
    double rounded = std::floor(magnitude);
    if (magnitude - rounded >= 0.5)
        rounded += 1.0;
    return negative ? -rounded : rounded;
}

QString formatNumber(double value, int decimals, QChar decimalPoint)
{
    if (decimals == 0) {
        const double rounded = roundHalfAwayFromZero(value);
        // Whole numbers of any magnitude: through 64 bits where they fit (which also turns -0 into
        // 0), beyond that the rounded double itself, so no value wraps around.
        constexpr double limit = 9.2e18;
        if (std::isfinite(rounded) && std::fabs(rounded) < limit)
            return QStringLiteral("%1").arg(static_cast<qint64>(rounded));
        return QString::number(rounded, 'f', 0);
    }
    QString text = QString::asprintf("%.*f", decimals, value);
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

} // namespace tovren::Quorvel
