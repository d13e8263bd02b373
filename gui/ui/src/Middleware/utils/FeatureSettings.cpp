#include "gui/ui/src/Middleware/utils/FeatureSettings.h"

#include "platform/application/settings/TovrenSettings.h"

#include <QPointer>
#include <QSettings>

namespace tovren::Quorvel {

namespace {

using Store = tovren::Application::settings::TovrenSettings;

QPointer<Store>& hostStore()
{
    static QPointer<Store> store;
    return store;
}

} // namespace

void FeatureSettings::setStore(Store* store)
{
    hostStore() = store;
}

QVariant FeatureSettings::value(const QString& key, const QVariant& defaultValue)
{
    if (const Store* store = hostStore().data()) {
        // The store addresses a value by its group and the last part of the path.
        const int slash = key.lastIndexOf(QLatin1Char('/'));
        return store->value(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1), defaultValue);
    }
    const QSettings settings(QStringLiteral("Tovrenmark"), QStringLiteral("OXMA"));
    return settings.value(key, defaultValue);
}

} // namespace tovren::Quorvel
