/*
 * Decides by matching the names of the store's top-level groups against a pattern; no stored value
 * is read.
 */
#include "platform/application/settings/FirstStart.h"

#include "platform/application/settings/TovrenSettings.h"

#include <QRegularExpression>

#include <algorithm>

namespace tovren::Application::settings {

bool FirstStart::isFreshStore(const TovrenSettings& store)
{
    // Anchored at both ends: "Page12" counts, "Page" and "Page1a" do not.
    static const QRegularExpression pageGroup(QStringLiteral("^Page[0-9]+$"));
    const QStringList groups = store.childGroups(QString());
    // With no groups at all, none_of yields true: an empty store is fresh.
    return std::none_of(groups.cbegin(), groups.cend(),
                        [](const QString& group) { return pageGroup.match(group).hasMatch(); });
}

} // namespace tovren::Application::settings
