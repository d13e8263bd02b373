/*
 * Passes the range to the integer validator before emitting rangeChanged(), so a directly
 * connected receiver already reads the new limits.
 */
#include "gui/ui/src/Middleware/utils/SpinBoxValidator.h"

namespace tovren::Quorvel::utils {

SpinBoxValidator::SpinBoxValidator(QObject* parent)
    : QIntValidator(parent)
{
}

SpinBoxValidator::~SpinBoxValidator() = default;

void SpinBoxValidator::setRange(int bottom, int top)
{
    QIntValidator::setRange(bottom, top);
    emit rangeChanged();
}

} // namespace tovren::Quorvel::utils
