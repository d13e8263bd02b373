#pragma once

#include <QChar>
#include <QString>

namespace tovren::Quorvel {

// Rounds halves away from zero (2.5 -> 3, -2.5 -> -3); a NaN stays NaN.
double roundHalfAwayFromZero(double value);

// The value as text for scales and rulers: with 0 decimals rounded half away from zero and written
// as a whole number, otherwise with that many decimals ("%.*f"; a negative count means six), every
// '.' replaced by decimalPoint.
QString formatNumber(double value, int decimals, QChar decimalPoint = QLatin1Char('.'));

} // namespace tovren::Quorvel
