/*
 * Compares two maps by walking the expected one alone, so extra observed keys are ignored and
 * differences come out in ascending key order.
 */
#include "tests/support/StateCheck.h"

#include <QStringList>

namespace tovren::test {

QString stateDifferences(const QVariantMap& observed, const QVariantMap& expected)
{
    QStringList differences;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Tested apart from the value, since value() would return an invalid QVariant for an
        // absent key.
        if (!observed.contains(it.key()))
            differences << QStringLiteral("%1: not observed").arg(it.key());
        else if (observed.value(it.key()) != it.value())
            differences << QStringLiteral("%1: %2, expected %3")
                               .arg(it.key(), observed.value(it.key()).toString(), it.value().toString());
    }
    return differences.join(QLatin1Char('\n'));
}

} // namespace tovren::test
