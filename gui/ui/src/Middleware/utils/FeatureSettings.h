#pragma once

#include <QString>
#include <QVariant>

namespace tovren::Application::settings {
class TovrenSettings;
}

namespace tovren::Quorvel {

// Where the library reads its feature switches (the keys under "features/"): the settings store the
// host hands over, so that they live in the program's own settings file beside everything else it
// keeps; without one, the QSettings store of the organisation "Tovrenmark" and the application
// "OXMA". GUI thread only.
class FeatureSettings
{
public:
    FeatureSettings() = delete;

    // The host's store, not owned; null, or the store going away, brings back the QSettings store.
    static void setStore(tovren::Application::settings::TovrenSettings* store);

    // The value of the key, a '/'-separated path such as "features/X/enabled"; the default when the
    // store does not hold it.
    static QVariant value(const QString& key, const QVariant& defaultValue);
};

} // namespace tovren::Quorvel
