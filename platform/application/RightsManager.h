#pragma once

#include "platform/application/PasswordDigest.h"

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace tovren::Application {

namespace settings {
class TovrenSettings;
}

// Holds the operator's access level and verifies and stores the passwords of the levels. Passwords
// are kept only as salted PBKDF2-HMAC-SHA256 digests in the settings store, group "RightsManager".
// The first passwords are provisioned in that group as "initialPassword/<level>" (1 to 5); at
// construction each is turned into a digest and removed from the store. "keyDerivationIterations"
// there raises the work factor of new digests within PasswordDigest's bounds. A stored digest that
// PasswordDigest does not accept counts as damaged: the level then has no password.
class RightsManager : public QObject
{
    Q_OBJECT

public:
    // Ordered by rights; a greater value means more rights. DEVELOPER lies above service mode.
    enum AccessLevel {
        ACCESS_LEVEL_UNKNOWN = -1,
        OBSERVER = 0,
        OPERATOR = 1,
        EXPERT = 2,
        ADMINISTRATOR = 3,
        SERVICE = 4,
        DEVELOPER = 5,
    };
    Q_ENUM(AccessLevel)

    // The privileges the widget library asks for; which level each needs is the library's table.
    enum Privilege {
        PRIVILEGE_0 = 0,
        PRIVILEGE_1,
        PRIVILEGE_2,
        PRIVILEGE_3,
        PRIVILEGE_4,
        PRIVILEGE_5,
        PRIVILEGE_6,
        PRIVILEGE_7,
        PRIVILEGE_8,
        PRIVILEGE_9,
        PRIVILEGE_10,
        PRIVILEGE_11,
        PRIVILEGE_12,
        PRIVILEGE_13,
        PRIVILEGE_14,
        PRIVILEGE_15,
        PRIVILEGE_16,
        PRIVILEGE_17,
        PRIVILEGE_18,
        PRIVILEGE_19,
        PRIVILEGE_20,
        PRIVILEGE_21,
        PRIVILEGE_22,
        PRIVILEGE_23,
        PRIVILEGE_24,
    };
    Q_ENUM(Privilege)

    // Without a store nothing is persisted and no level has a password, so none can be entered.
    explicit RightsManager(settings::TovrenSettings* store, QObject* parent = nullptr);
    ~RightsManager() override;

    static log4cxx::LoggerPtr getLogger();
    static QString settingsGroup();

    virtual AccessLevel accessLevel() const;
    virtual QString accessLevelName(AccessLevel level) const;

    // Lowers the level without a password; false when the level is not below the current one.
    virtual bool setAccessLevel(AccessLevel level);
    // Raises the level to OPERATOR..ADMINISTRATOR with that level's password; true when changed.
    virtual bool setAccessLevel(AccessLevel level, const QString& password);
    // Service or developer mode with the matching password; the user level is kept for the way back.
    virtual bool loginAsServiceOrDeveloper(const QString& password);
    virtual bool serviceMode() const;
    virtual bool serviceModeOrAbove() const;
    virtual bool developerMode() const;
    // Ends service or developer mode; the user level held before it returns.
    virtual void resetToLastUserAccessLevel();

    // The level's new password, then its old one, which is not needed when
    // isWellKnownAccessLevelMorePowerfulThan(level) holds. True when stored.
    virtual bool changePassword(AccessLevel level, const QString& newPassword, const QString& oldPassword);
    // True when the given level is a user level and the level held now lies above it.
    virtual bool isWellKnownAccessLevelMorePowerfulThan(AccessLevel level) const;
    // In service mode or above: the new password of OPERATOR..ADMINISTRATOR, without the old one.
    virtual bool setPasswordInServiceMode(AccessLevel level, const QString& password);

    virtual bool optionAskForPasswordAfterStartup() const;
    virtual void setOptionAskForPasswordAfterStartup(bool ask);
    virtual AccessLevel optionStartUpAccessLevel() const;
    virtual void setOptionStartUpAccessLevel(AccessLevel level);

    // New digests use this many PBKDF2 iterations; stored digests keep the count they were made with.
    int keyDerivationIterations() const { return m_iterations; }
    // A count outside PasswordDigest::MinIterations..MaxIterations is ignored with a WARN.
    void setKeyDerivationIterations(int iterations);

    static bool isUserLevel(AccessLevel level) { return level >= OBSERVER && level <= ADMINISTRATOR; }

signals:
    void accessLevelChanged();

protected:
    // Puts the level in place and emits accessLevelChanged() when it differs.
    void applyAccessLevel(AccessLevel level);
    bool hasPassword(AccessLevel level) const;
    // One derivation whether or not the level has an intact record.
    bool verifyPassword(AccessLevel level, const QString& password) const;
    bool storePassword(AccessLevel level, const QString& password);

private:
    void provisionInitialPasswords();
    // The level's record; none when absent, and none with a WARN when damaged.
    std::optional<PasswordDigest::Record> storedRecord(AccessLevel level) const;
    QString digestKey(AccessLevel level) const;

    QPointer<settings::TovrenSettings> m_pStore;
    AccessLevel m_accessLevel = OBSERVER;
    AccessLevel m_lastUserAccessLevel = OBSERVER;
    int m_iterations = PasswordDigest::DefaultIterations;
};

} // namespace tovren::Application
