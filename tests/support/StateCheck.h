#pragma once

#include <QString>
#include <QVariantMap>

namespace tovren::test {

// What differs between the state a test observed and the part of it a row expects, one
// "key: observed, expected value" a line; empty when every expected key holds its value. A key the
// state does not know counts as a difference, so a misspelt row cannot pass unnoticed.
QString stateDifferences(const QVariantMap& observed, const QVariantMap& expected);

} // namespace tovren::test
