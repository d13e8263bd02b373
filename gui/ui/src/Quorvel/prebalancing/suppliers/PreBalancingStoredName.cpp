/*
 * Converts names between the store's bounded byte strings and QString, always by way of UTF-8, and
 * prefers the stored name itself to a new encoding while its shown text is unchanged.
 */
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingStoredName.h"

#include <QByteArray>

namespace tovren::Quorvel::prebalancing::supplier {

QString PreBalancingStoredName::text(const manual_balancing::BoundedName& name)
{
    const std::string bytes = name.str();
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

manual_balancing::BoundedName PreBalancingStoredName::typed(const QString& text, unsigned maxLength)
{
    // The bound is applied to these bytes, not to the characters: "Maß" has 3 characters but takes
    // 4 bytes.
    const QByteArray bytes = text.toUtf8();
    return manual_balancing::BoundedName(std::string(bytes.constData(), std::size_t(bytes.size())), maxLength);
}

manual_balancing::BoundedName PreBalancingStoredName::kept(const manual_balancing::BoundedName& stored,
                                                           const QString& text, unsigned maxLength)
{
    // Copied whole, so that not even the cut of a bounded name touches the stored bytes.
    if (text == PreBalancingStoredName::text(stored))
        return stored;
    return typed(text, maxLength);
}

} // namespace tovren::Quorvel::prebalancing::supplier
