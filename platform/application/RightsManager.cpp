/*
 * Keeps the current access level and decides which changes of level and password are allowed.
 * Raising the level goes through verifyPassword(), which reads the level's record from the
 * settings store and runs one derivation; lowering it needs no password. Accepted changes end in
 * applyAccessLevel(), which sets the level and emits the signal. The last user level is remembered
 * beside the current one, so that leaving service or developer mode can return to it. New
 * passwords are written by storePassword(), or by provisionInitialPasswords() during construction.
 */
#include "platform/application/RightsManager.h"

#include "common_system/EnumRange.h"
#include "platform/application/PasswordDigest.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaEnum>

#include <optional>

namespace tovren::Application {
namespace {

// The number of the level follows the slash in both prefixes; see digestKey().
const QString kDigestPrefix = QStringLiteral("passwordDigest/");
const QString kInitialPasswordPrefix = QStringLiteral("initialPassword/");
const QString kAskForPasswordKey = QStringLiteral("optionAskForPasswordAfterStartup");
const QString kStartUpLevelKey = QStringLiteral("optionStartUpAccessLevel");
const QString kIterationsKey = QStringLiteral("keyDerivationIterations");

// The levels that are entered with a password of their own.
bool hasOwnPassword(RightsManager::AccessLevel level)
{
    // OBSERVER is left out: it is the starting level and is otherwise reached by lowering, which
    // asks for no password.
    return level >= RightsManager::OPERATOR && level <= RightsManager::DEVELOPER;
}

const char* levelKey(RightsManager::AccessLevel level)
{
    // valueToKey() returns null for a number that is no enumerator; the fallback keeps a null
    // pointer out of the %s log arguments.
    const char* key = QMetaEnum::fromType<RightsManager::AccessLevel>().valueToKey(level);
    return key ? key : "?";
}

// Stands in for a missing or damaged record, so that a refusal costs what a check of a real one
// costs and the response time does not tell which levels have a password.
PasswordDigest::Record dummyRecord(int iterations)
{
    // Salt and digest have the lengths parse() demands of a real record, so the derivation makes
    // the same single block.
    return {iterations, QByteArray(PasswordDigest::SaltLength, '\0'), QByteArray(PasswordDigest::DigestLength, '\0')};
}

} // namespace

RightsManager::RightsManager(settings::TovrenSettings* store, QObject* parent)
    : QObject(parent)
    , m_pStore(store)
{
    // The configured count is read before the initial passwords are taken over, since their
    // digests are made with m_iterations.
    if (m_pStore && m_pStore->contains(settingsGroup(), kIterationsKey)) {
        const QString setting = m_pStore->value(settingsGroup(), kIterationsKey).toString();
        bool ok = false;
        const int iterations = setting.toInt(&ok);
        if (ok)
            setKeyDerivationIterations(iterations);
        else
            QUORVEL_WARN(getLogger(), "%s \"%s\" is not a number and ignored; new digests use %d iterations",
                         qPrintable(kIterationsKey), qPrintable(setting.left(40)), m_iterations);
    }
    provisionInitialPasswords();
}

RightsManager::~RightsManager() = default;

log4cxx::LoggerPtr RightsManager::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Application.RightsManager");
    return logger;
}

QString RightsManager::settingsGroup()
{
    return QStringLiteral("RightsManager");
}

RightsManager::AccessLevel RightsManager::accessLevel() const
{
    return m_accessLevel;
}

QString RightsManager::accessLevelName(AccessLevel level) const
{
    switch (level) {
    case OBSERVER:
        return tr("Observer");
    case OPERATOR:
        return tr("Operator");
    case EXPERT:
        return tr("Expert");
    case ADMINISTRATOR:
        return tr("Administrator");
    case SERVICE:
        return tr("Service");
    case DEVELOPER:
        return tr("Developer");
    case ACCESS_LEVEL_UNKNOWN:
        break;
    }
    return tr("Unknown");
}

bool RightsManager::setAccessLevel(AccessLevel level)
{
    // Only a real step down passes, so the current level itself gives false. From SERVICE this can
    // go straight to a user level, which also ends service mode.
    if (!isUserLevel(level) || level >= m_accessLevel)
        return false;
    m_lastUserAccessLevel = level;
    applyAccessLevel(level);
    return true;
}

bool RightsManager::setAccessLevel(AccessLevel level, const QString& password)
{
    if (!isUserLevel(level))
        return false;
    // A step down ignores the password and costs no derivation.
    if (level < m_accessLevel)
        return setAccessLevel(level);
    // Asking for the level already held is refused before any password work.
    if (level == m_accessLevel)
        return false;
    if (!verifyPassword(level, password)) {
        QUORVEL_INFO(getLogger(), "access level %s refused", levelKey(level));
        return false;
    }
    m_lastUserAccessLevel = level;
    applyAccessLevel(level);
    return true;
}

bool RightsManager::loginAsServiceOrDeveloper(const QString& password)
{
    AccessLevel target = ACCESS_LEVEL_UNKNOWN;
    // DEVELOPER is tried first, so if both levels had the same password the higher one would be
    // entered. The SERVICE check runs only after the first has failed.
    if (verifyPassword(DEVELOPER, password))
        target = DEVELOPER;
    else if (verifyPassword(SERVICE, password))
        target = SERVICE;
    if (target == ACCESS_LEVEL_UNKNOWN) {
        QUORVEL_INFO(getLogger(), "service login refused");
        return false;
    }
    // Only a user level is remembered. Going from EXPERT to SERVICE and then to DEVELOPER keeps
    // EXPERT, and that is where resetToLastUserAccessLevel() returns.
    if (isUserLevel(m_accessLevel))
        m_lastUserAccessLevel = m_accessLevel;
    applyAccessLevel(target);
    return true;
}

bool RightsManager::serviceMode() const
{
    return m_accessLevel == SERVICE;
}

bool RightsManager::serviceModeOrAbove() const
{
    return m_accessLevel >= SERVICE;
}

bool RightsManager::developerMode() const
{
    return m_accessLevel == DEVELOPER;
}

void RightsManager::resetToLastUserAccessLevel()
{
    // At a user level there is no mode to end, and the level stays as it is.
    if (!serviceModeOrAbove())
        return;
    applyAccessLevel(m_lastUserAccessLevel);
}

bool RightsManager::changePassword(AccessLevel level, const QString& newPassword, const QString& oldPassword)
{
    // What passes here is OPERATOR to ADMINISTRATOR, at or below the level held now. The passwords
    // of SERVICE and DEVELOPER cannot be changed this way, and an empty new password is refused.
    if (!isUserLevel(level) || !hasOwnPassword(level) || level > m_accessLevel || newPassword.isEmpty())
        return false;
    // An ADMINISTRATOR may reset the OPERATOR password without the old one, but must give the old
    // one to change the ADMINISTRATOR password. The order of the operands spares the derivation in
    // the first case.
    if (!isWellKnownAccessLevelMorePowerfulThan(level) && !verifyPassword(level, oldPassword)) {
        QUORVEL_INFO(getLogger(), "password change of %s refused", levelKey(level));
        return false;
    }
    return storePassword(level, newPassword);
}

bool RightsManager::isWellKnownAccessLevelMorePowerfulThan(AccessLevel level) const
{
    return isUserLevel(level) && m_accessLevel > level;
}

bool RightsManager::setPasswordInServiceMode(AccessLevel level, const QString& password)
{
    // Even in developer mode the targets end at ADMINISTRATOR, because isUserLevel() excludes
    // SERVICE and DEVELOPER.
    if (!serviceModeOrAbove() || !isUserLevel(level) || !hasOwnPassword(level) || password.isEmpty())
        return false;
    return storePassword(level, password);
}

bool RightsManager::optionAskForPasswordAfterStartup() const
{
    // m_pStore is a QPointer and turns null when the store is destroyed, so the null check matters
    // after construction too.
    return m_pStore && m_pStore->value(settingsGroup(), kAskForPasswordKey, false).toBool();
}

void RightsManager::setOptionAskForPasswordAfterStartup(bool ask)
{
    if (!m_pStore)
        return;
    m_pStore->setValue(settingsGroup(), kAskForPasswordKey, ask);
    m_pStore->sync();
}

RightsManager::AccessLevel RightsManager::optionStartUpAccessLevel() const
{
    if (!m_pStore)
        return OBSERVER;
    bool ok = false;
    const int stored = m_pStore->value(settingsGroup(), kStartUpLevelKey, int(OBSERVER)).toInt(&ok);
    // The stored number is checked before it becomes a level; only a user level starts the program.
    const std::optional<AccessLevel> level = common_system::enumInRange(stored, ACCESS_LEVEL_UNKNOWN, DEVELOPER);
    // A stored 2 gives EXPERT; a stored 4 is a valid level but not a user level and gives
    // OBSERVER, as does text that is no number.
    return ok && level && isUserLevel(*level) ? *level : OBSERVER;
}

void RightsManager::setOptionStartUpAccessLevel(AccessLevel level)
{
    // Refusing other levels here keeps the setting to values that optionStartUpAccessLevel() gives
    // back unchanged.
    if (!isUserLevel(level)) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    if (!m_pStore)
        return;
    m_pStore->setValue(settingsGroup(), kStartUpLevelKey, int(level));
    m_pStore->sync();
}

void RightsManager::setKeyDerivationIterations(int iterations)
{
    // Below the built-in count a digest is too cheap to guess against; above the maximum it would be
    // refused as damaged at the next check.
    if (iterations < PasswordDigest::MinIterations || iterations > PasswordDigest::MaxIterations) {
        QUORVEL_WARN(getLogger(), "%s %d lies outside %d..%d and is ignored; new digests use %d iterations",
                     qPrintable(kIterationsKey), iterations, PasswordDigest::MinIterations,
                     PasswordDigest::MaxIterations, m_iterations);
        return;
    }
    m_iterations = iterations;
}

void RightsManager::applyAccessLevel(AccessLevel level)
{
    // Without a real change there is neither a log line nor a signal.
    if (level == m_accessLevel)
        return;
    QUORVEL_INFO(getLogger(), "access level %s -> %s", levelKey(m_accessLevel), levelKey(level));
    // The level is set before the signal, so that a directly connected slot calling accessLevel()
    // reads the new one.
    m_accessLevel = level;
    emit accessLevelChanged();
}

bool RightsManager::hasPassword(AccessLevel level) const
{
    return storedRecord(level).has_value();
}

bool RightsManager::verifyPassword(AccessLevel level, const QString& password) const
{
    const std::optional<PasswordDigest::Record> record = storedRecord(level);
    // The derivation runs before the result looks at whether a record exists; returning early for
    // a missing one would make that refusal faster than the others.
    const bool matches = PasswordDigest::verify(password, record ? *record : dummyRecord(m_iterations));
    return record && matches;
}

std::optional<PasswordDigest::Record> RightsManager::storedRecord(AccessLevel level) const
{
    // Testing contains() first separates an absent record, which is normal and silent, from a
    // damaged one, which is logged below.
    if (!m_pStore || !hasOwnPassword(level) || !m_pStore->contains(settingsGroup(), digestKey(level)))
        return std::nullopt;
    std::optional<PasswordDigest::Record> record =
        PasswordDigest::parse(m_pStore->value(settingsGroup(), digestKey(level)).toString());
    if (!record)
        QUORVEL_WARN(getLogger(), "password record of %s is damaged and ignored; the level has no password",
                     levelKey(level));
    return record;
}

bool RightsManager::storePassword(AccessLevel level, const QString& password)
{
    if (!m_pStore || !hasOwnPassword(level))
        return false;
    const QString key = digestKey(level);
    // Both the presence and the old value are read before the overwrite; the rollback needs them
    // to tell restoring a record from removing a new key.
    const bool hadRecord = m_pStore->contains(settingsGroup(), key);
    const QVariant previous = m_pStore->value(settingsGroup(), key);
    m_pStore->setValue(settingsGroup(), key, PasswordDigest::create(password, m_iterations));
    if (!m_pStore->sync()) {
        // The caller reports the change as failed, so the old password stays the one in force, now
        // and when a later write succeeds.
        if (hadRecord)
            m_pStore->setValue(settingsGroup(), key, previous);
        else
            m_pStore->remove(settingsGroup(), key);
        QUORVEL_ERROR(getLogger(), "password of %s could not be stored; the previous one stays", levelKey(level));
        return false;
    }
    QUORVEL_INFO(getLogger(), "password of %s stored", levelKey(level));
    return true;
}

void RightsManager::provisionInitialPasswords()
{
    if (!m_pStore)
        return;
    bool changed = false;
    // Runs over 1 to 5, the levels that hasOwnPassword() accepts.
    for (int value = OPERATOR; value <= DEVELOPER; ++value) {
        const auto level = static_cast<AccessLevel>(value);
        const QString initialKey = kInitialPasswordPrefix + QString::number(value);
        if (!m_pStore->contains(settingsGroup(), initialKey))
            continue;
        // A password set since then wins over the provisioned one; either way the clear text goes.
        if (!hasPassword(level)) {
            const QString initial = m_pStore->value(settingsGroup(), initialKey).toString();
            // An empty initial password creates no digest and leaves the level without a password,
            // yet its key is still removed. A damaged record counts as no password in the check
            // above, so a provisioned one replaces it.
            if (!initial.isEmpty()) {
                m_pStore->setValue(settingsGroup(), digestKey(level), PasswordDigest::create(initial, m_iterations));
                QUORVEL_INFO(getLogger(), "initial password of %s taken over", levelKey(level));
            }
        }
        m_pStore->remove(settingsGroup(), initialKey);
        // The store is synced once after the loop, and only if at least one key was removed.
        changed = true;
    }
    // The digests are in place for this session either way; only the file keeps the clear text.
    if (changed && !m_pStore->sync())
        QUORVEL_ERROR(getLogger(),
                      "initial passwords could not be removed from \"%s\": the file still holds them in clear text",
                      qPrintable(m_pStore->fileName()));
}

QString RightsManager::digestKey(AccessLevel level) const
{
    // The key carries the number, not the name: EXPERT is stored under "passwordDigest/2".
    // Renumbering AccessLevel would attach existing digests to other levels.
    return kDigestPrefix + QString::number(int(level));
}

} // namespace tovren::Application
