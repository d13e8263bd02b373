#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace tovren::Version {

// The read-only view of the installed build's version entries; what the version pop-up reads.
class VersionSettings : public QObject
{
    Q_OBJECT

public:
    // The entries of the version text. A line of the text starts with the name without "VER_"; the
    // reader looks the names up in the meta-enum, so the order and the values go together.
    enum CommonStrings {
        VER_SEMANTIC_VERSION = 0,
        VER_VERSION = 1,
        VER_PRE_RELEASE_LABEL = 2,
        VER_BUILD_DATE = 3,
        VER_BUILD_NUMBER = 4,
        VER_API_VERSION = 5,
        APP_INSTALL_DIRECTORY = 6,
    };
    Q_ENUM(CommonStrings)

    explicit VersionSettings(QObject* parent = nullptr);
    ~VersionSettings() override;

    virtual QMap<CommonStrings, QString> commonStrings() const = 0;
};

} // namespace tovren::Version
