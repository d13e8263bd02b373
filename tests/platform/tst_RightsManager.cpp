/*
 * Checks the rights manager and its password digests against real settings files in temporary
 * directories. The five clear-text passwords are provisioned once, and the resulting file contents
 * are copied into a fresh directory before each test, where a store and a rights manager are
 * opened on them. Tests then drive the manager through its public calls, change the store
 * underneath it, or build a second manager on another file or store. Results are read back from
 * return values, signals, captured log lines, file contents and the count of PBKDF2 iterations. A
 * manager keeps using the store it was given, so it has to be destroyed before that store.
 */
#include "platform/application/PasswordDigest.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

using tovren::Application::PasswordDigest;
using tovren::Application::RightsManager;
using tovren::Application::settings::TovrenSettings;
using tovren::test::LogCapture;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type registered. The
// declaration has to stand at global scope and before the first use as a column type.
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

namespace {

// Used both to write the setting and to check that a warning about it names the key, so the two
// cannot drift apart.
const QString kIterationsKey = QStringLiteral("keyDerivationIterations");

// Provisioned passwords of the test installation, one per level that has one.
const QMap<int, QString> kInitialPasswords{
    {RightsManager::OPERATOR, QStringLiteral("op-secret")},
    {RightsManager::EXPERT, QStringLiteral("expert-secret")},
    {RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")},
    {RightsManager::SERVICE, QStringLiteral("service-secret")},
    {RightsManager::DEVELOPER, QStringLiteral("developer-secret")},
};

// Where the rights manager keeps a level's digest; stored files rely on the name.
QString digestKey(RightsManager::AccessLevel level)
{
    // The number of the level is part of the key: EXPERT is 2, so its digest is under
    // "passwordDigest/2". Renumbering the levels would detach stored digests from their levels.
    return QStringLiteral("passwordDigest/%1").arg(int(level));
}

// A record in the stored form, from its parts as they are written.
QString recordText(const QString& iterations, const QByteArray& salt, const QByteArray& digest)
{
    // The three-argument form of arg() fills all places in one pass, so a percent sign inside one
    // part is not taken for a further place. The count stays text so that rows can write forms no
    // int would print, such as "+100000".
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations, QString::fromLatin1(salt.toBase64()), QString::fromLatin1(digest.toBase64()));
}

QString recordText(int iterations, int saltLength, int digestLength)
{
    // Filler bytes suffice where only the count and the lengths matter: recordText(100000, 16, 31)
    // is well formed except that its digest is one byte short.
    return recordText(QString::number(iterations), QByteArray(saltLength, 's'), QByteArray(digestLength, 'd'));
}

// The PBKDF2 iterations the action ran: what a check costs, counted instead of timed.
template <typename Action>
quint64 iterationsOf(Action action)
{
    // The counter runs on across calls, so only the difference belongs to the action. Iterations
    // spent earlier, for instance while a data table was built, drop out.
    const quint64 before = PasswordDigest::iterationsComputed();
    action();
    return PasswordDigest::iterationsComputed() - before;
}

// The store as it behaves while its file cannot be written: every write fails and the file stays as
// it was. Permissions do not stop a test run as root, so the failure is put in place here.
class UnwritableSettings : public TovrenSettings
{
public:
    using TovrenSettings::TovrenSettings;
    // While not writable, the base class is not called at all, so nothing reaches the file through
    // sync(), yet values set in memory stay readable.
    bool sync() override { return m_writable && TovrenSettings::sync(); }
    void setWritable(bool writable) { m_writable = writable; }

private:
    // Starts as false, so a rights manager constructed on this store already meets the failure
    // during provisioning.
    bool m_writable = false;
};

// What a row does to the expert's record before the check.
using RecordChange = std::function<void(TovrenSettings&)>;

RecordChange replaceRecord(const QString& text)
{
    // The text is captured by value because the function object is stored in a data row and runs
    // long after this call has returned.
    return [text](TovrenSettings& store) {
        store.setValue(RightsManager::settingsGroup(), digestKey(RightsManager::EXPERT), text);
    };
}

} // namespace

// Makes the function type usable as a data column; the alias lives in the unnamed namespace, but
// the macro has to be used outside it.
Q_DECLARE_METATYPE(RecordChange)

// Access levels and passwords: only digests are kept, levels change only as the rules allow.
class TestRightsManager : public QObject
{
    Q_OBJECT

private:
    // Valid only between init() and cleanup(), while the directory object exists. Tests that need
    // another file put it in the same directory under another name.
    QString fileName() const { return m_dir->filePath(QStringLiteral("settings.ini")); }

    QByteArray fileContents() const { return readFile(fileName()); }

    static QString rightsLogger() { return QString::fromStdString(RightsManager::getLogger()->getName()); }

    // A file that cannot be opened reads as empty. A check that some text is absent would then
    // pass by itself, so such checks need another one that shows the file has contents.
    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opening write-only truncates an earlier file. QVERIFY and QCOMPARE record the failure but
    // return from this helper only; the calling function carries on.
    static void writeFile(const QString& name, const QByteArray& contents)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), qint64(contents.size()));
    }

    // A settings file that provisions the initial passwords (and more values, when given).
    static void writeProvisioningFile(const QString& name, const QMap<int, QString>& passwords,
                                      const QVariantMap& extra = {})
    {
        // Goes through a plain store, not a rights manager, so the passwords land in the file as
        // clear text: EXPERT's goes to "initialPassword/2". They are turned into digests when a
        // rights manager is later constructed on the file.
        TovrenSettings store(name);
        for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
            store.setValue(RightsManager::settingsGroup(), QStringLiteral("initialPassword/%1").arg(it.key()),
                           it.value());
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            store.setValue(RightsManager::settingsGroup(), it.key(), it.value());
        QVERIFY(store.sync());
    }

    // Acts as a program restart on the same file. The manager goes first because it works on the
    // store being replaced. The new store is constructed before the old one is destroyed, so a
    // test that put values straight into the old store syncs it before calling this.
    void reopen()
    {
        m_rights.reset();
        m_store = std::make_unique<TovrenSettings>(fileName());
        m_rights = std::make_unique<RightsManager>(m_store.get());
    }

    // The declaration order matters: members are destroyed in reverse, so the manager goes before
    // its store and the store before the directory holding its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TovrenSettings> m_store;
    std::unique_ptr<RightsManager> m_rights;
    // The file as the rights manager left it after provisioning the initial passwords. Every test
    // starts from a copy: digests at the built-in count cost a noticeable time each.
    QByteArray m_provisioned;

private slots:
    // Runs once and pays for the five derivations. The inner scope destroys the manager and then
    // the store before the file is read, and the bytes are kept in memory because the directory
    // disappears when the function ends.
    void initTestCase()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("settings.ini"));
        writeProvisioningFile(name, kInitialPasswords);
        {
            TovrenSettings store(name);
            RightsManager rights(&store);
        }
        m_provisioned = readFile(name);
        QVERIFY(!m_provisioned.isEmpty());
    }

    // Runs before each test function and again for each data row, so a row never sees a password
    // changed by another. The file has to be in place before reopen(), as the manager provisions
    // from it on construction.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        writeFile(fileName(), m_provisioned);
        reopen();
    }

    void cleanup()
    {
        // The same order as in reopen(): manager, store, then the directory with the file. A test
        // may already have reset the manager itself; resetting an empty pointer does nothing.
        m_rights.reset();
        m_store.reset();
        m_dir.reset();
    }

    void pbkdf2MatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expectedHex");
        // SHA-256 yields 32 bytes, so the 64 bytes asked for take two blocks, and the second half
        // of the expected value checks the block counter. Both rows use counts below 100000: the
        // raw derivation takes them, while create() does not.
        QTest::newRow("one iteration, two blocks")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                          "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("80000 iterations")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                          "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    }

    void pbkdf2MatchesPublishedVectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expectedHex);
        // toHex() writes lower-case digits, so the expected strings have to be in lower case too.
        QCOMPARE(PasswordDigest::pbkdf2Sha256(password, salt, iterations, 64).toHex(), expectedHex);
    }

    void digestsAreSaltedAndVerify()
    {
        const QString first = PasswordDigest::create(QStringLiteral("p\u00e4ss"));
        // A cheaper count than the built-in one is not honoured.
        const QString second = PasswordDigest::create(QStringLiteral("p\u00e4ss"), 1000);
        // Password and effective count are the same for both, 100000, so only the random salt can
        // make the records differ.
        QVERIFY(first != second);
        for (const QString& digest : {first, second}) {
            const auto record = PasswordDigest::parse(digest);
            QVERIFY(record);
            QCOMPARE(record->iterations, 100000);
            QCOMPARE(record->salt.size(), 16);
            QCOMPARE(record->digest.size(), 32);
        }
        QVERIFY(PasswordDigest::verify(QStringLiteral("p\u00e4ss"), first));
        QVERIFY(PasswordDigest::verify(QStringLiteral("p\u00e4ss"), second));
        // The plain "pass" has to fail: a conversion that dropped or flattened the non-ASCII
        // letter could let it match.
        QVERIFY(!PasswordDigest::verify(QStringLiteral("pass"), first));
        // "AA==" is valid base64 for a single byte, so this has the outline of a record, but with
        // a count of zero and parts that are too short. It has to be refused rather than compared.
        QVERIFY(!PasswordDigest::verify(QStringLiteral("p\u00e4ss"), QStringLiteral("pbkdf2-sha256$0$AA==$AA==")));
        QVERIFY(!PasswordDigest::verify(QString(), QString()));
    }

    // A round trip through create() and verify() would still pass if both changed together. This
    // fixed record would not: it breaks when the text form, the derivation or the way the password
    // becomes bytes changes. The letter outside ASCII is what makes the byte encoding count.
    void storedFormatStaysReadable()
    {
        // Made by an independent PBKDF2 implementation from the password and the salt 00 01 .. 0f.
        const QString stored = QStringLiteral(
            "pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0ODw==$lgrjXAcXLp+zoAjX9GLONXuyz+ecJIXOMImqFYF22Wk=");
        QVERIFY(PasswordDigest::verify(QStringLiteral("p\u00e4ss"), stored));
    }

    // Accepted are counts from 100000 to 1000000, both ends included, with a salt of exactly 16
    // and a digest of exactly 32 bytes. Refused rows carry 0 in the last column, which is not
    // looked at for them.
    void recordRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("iterations");
        const QByteArray salt(16, 's');
        const QByteArray digest(32, 'd');
        QTest::newRow("as written") << recordText(100000, 16, 32) << true << 100000;
        QTest::newRow("higher count") << recordText(250000, 16, 32) << true << 250000;
        QTest::newRow("maximum count") << recordText(1000000, 16, 32) << true << 1000000;
        QTest::newRow("below the built-in count") << recordText(99999, 16, 32) << false << 0;
        QTest::newRow("a fast test count") << recordText(1000, 16, 32) << false << 0;
        QTest::newRow("one iteration") << recordText(1, 16, 32) << false << 0;
        QTest::newRow("zero iterations") << recordText(0, 16, 32) << false << 0;
        QTest::newRow("negative count") << recordText(-100000, 16, 32) << false << 0;
        QTest::newRow("above the maximum") << recordText(1000001, 16, 32) << false << 0;
        QTest::newRow("ten million") << recordText(10000000, 16, 32) << false << 0;
        // 4294967296 is 2 to the power of 32 and does not fit an int, so the count is passed as
        // text.
        QTest::newRow("beyond int") << recordText(QStringLiteral("4294967296"), salt, digest) << false << 0;
        QTest::newRow("digest one short") << recordText(100000, 16, 31) << false << 0;
        QTest::newRow("digest one long") << recordText(100000, 16, 33) << false << 0;
        QTest::newRow("two-block digest") << recordText(100000, 16, 64) << false << 0;
        QTest::newRow("2048-byte digest") << recordText(100000, 16, 2048) << false << 0;
        QTest::newRow("empty digest") << recordText(100000, 16, 0) << false << 0;
        QTest::newRow("salt one short") << recordText(100000, 15, 32) << false << 0;
        QTest::newRow("salt one long") << recordText(100000, 17, 32) << false << 0;
        QTest::newRow("empty salt") << recordText(100000, 0, 32) << false << 0;
        // This row and the next three spell 100000 in other ways; 0x186a0 is the same number. Only
        // plain decimal digits without a leading zero are taken, so a given count has one accepted
        // spelling.
        QTest::newRow("count with sign") << recordText(QStringLiteral("+100000"), salt, digest) << false << 0;
        QTest::newRow("count with leading zero") << recordText(QStringLiteral("0100000"), salt, digest) << false << 0;
        QTest::newRow("count with blank") << recordText(QStringLiteral(" 100000"), salt, digest) << false << 0;
        QTest::newRow("count in hex") << recordText(QStringLiteral("0x186a0"), salt, digest) << false << 0;
        QTest::newRow("empty count") << recordText(QString(), salt, digest) << false << 0;
        QTest::newRow("empty text") << QString() << false << 0;
        QTest::newRow("clear text") << QStringLiteral("expert-secret") << false << 0;
        QTest::newRow("other scheme") << recordText(100000, 16, 32).replace(QStringLiteral("sha256"), QStringLiteral("sha512"))
                                      << false << 0;
        QTest::newRow("scheme in capitals") << recordText(100000, 16, 32).replace(0, 6, QStringLiteral("PBKDF2"))
                                            << false << 0;
        QTest::newRow("part missing") << QStringLiteral("pbkdf2-sha256$100000$%1").arg(QString::fromLatin1(digest.toBase64()))
                                      << false << 0;
        // The trailing separator opens a fifth, empty part, although the four before it are
        // intact.
        QTest::newRow("part too many") << recordText(100000, 16, 32) + QStringLiteral("$") << false << 0;
        // Sixteen 's' bytes encode to 24 characters. One 'c' is replaced by '*', so the length
        // still fits and only the alphabet is broken. A decoder that skips unknown characters
        // would not report this.
        QTest::newRow("salt not base64") << QStringLiteral("pbkdf2-sha256$100000$c3Nz*3Nzc3Nzc3Nzc3Nzcw==$%1")
                                                .arg(QString::fromLatin1(digest.toBase64()))
                                         << false << 0;
        // "cw==" is the last group of the encoded salt. Without its padding many decoders still
        // return the same byte, but the text is no longer what toBase64() writes.
        QTest::newRow("salt without padding") << recordText(100000, 16, 32).replace(QStringLiteral("cw==$"), QStringLiteral("cw$"))
                                              << false << 0;
        // The digest ends in two bytes 'd', encoded as "ZGQ=". Q stands for 010000 and R for
        // 010001, and the lowest two bits belong to no byte, so "ZGR=" may decode to the same
        // digest. It is refused because a record has to have exactly one text form.
        QTest::newRow("stray bits in the digest's last character")
            << recordText(100000, 16, 32).replace(QStringLiteral("ZGQ="), QStringLiteral("ZGR=")) << false << 0;
        QString foreign = recordText(100000, 16, 32);
        // The last four characters are the group "ZGQ=", so this replaces the 'k' that ends the
        // group before it. The character has no Latin-1 form and must not be lost or mapped
        // unnoticed when the text is turned into bytes.
        foreign[foreign.size() - 5] = QChar(0x2113);
        QTest::newRow("digest beyond Latin-1") << foreign << false << 0;
    }

    void recordRules()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, iterations);
        const auto record = PasswordDigest::parse(text);
        QCOMPARE(record.has_value(), accepted);
        if (record) {
            QCOMPARE(record->iterations, iterations);
            QCOMPARE(record->salt, QByteArray(16, 's'));
            QCOMPARE(record->digest, QByteArray(32, 'd'));
        }
    }

    // The file is the one the rights manager rewrote during provisioning. Digests have to be
    // present, and neither the passwords nor the keys they came in under may be left.
    void initialPasswordsLeaveNoClearText()
    {
        const QByteArray contents = fileContents();
        // Comes first because an unreadable file reads as empty and would satisfy the negative
        // checks that follow.
        QVERIFY(contents.contains("pbkdf2-sha256$"));
        QVERIFY(!contents.contains("initialPassword"));
        for (const QString& password : kInitialPasswords)
            QVERIFY2(!contents.contains(password.toUtf8()), qPrintable(password));
        QCOMPARE(m_rights->accessLevel(), RightsManager::OBSERVER);
    }

    void raisingNeedsTheLevelsPassword_data()
    {
        QTest::addColumn<RightsManager::AccessLevel>("level");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("raised");
        QTest::newRow("operator") << RightsManager::OPERATOR << "op-secret" << true;
        QTest::newRow("administrator") << RightsManager::ADMINISTRATOR << "admin-secret" << true;
        // Differs from the right password only in the case of the last letter.
        QTest::newRow("wrong password") << RightsManager::EXPERT << "expert-secreT" << false;
        QTest::newRow("another level's password") << RightsManager::EXPERT << "admin-secret" << false;
        QTest::newRow("empty password") << RightsManager::OPERATOR << "" << false;
        QTest::newRow("padded password") << RightsManager::OPERATOR << " op-secret" << false;
        // The password is right, and still setAccessLevel() refuses: SERVICE and DEVELOPER are
        // entered through loginAsServiceOrDeveloper() alone in these tests.
        QTest::newRow("service is not a user level") << RightsManager::SERVICE << "service-secret" << false;
        QTest::newRow("unknown level") << RightsManager::ACCESS_LEVEL_UNKNOWN << "" << false;
    }

    void raisingNeedsTheLevelsPassword()
    {
        QFETCH(RightsManager::AccessLevel, level);
        QFETCH(QString, password);
        QFETCH(bool, raised);
        // The spy and the log capture have to exist before the call, since they record only what
        // happens from then on.
        QSignalSpy changed(m_rights.get(), &RightsManager::accessLevelChanged);
        LogCapture log(QString::fromStdString(RightsManager::getLogger()->getName()));

        QCOMPARE(m_rights->setAccessLevel(level, password), raised);
        QCOMPARE(m_rights->accessLevel(), raised ? level : RightsManager::OBSERVER);
        QCOMPARE(changed.count(), raised ? 1 : 0);
        // No password may appear in the log, whether accepted or refused. Empty passwords are left
        // out because every string contains the empty one.
        for (const QString& line : log.messages())
            QVERIFY2(password.isEmpty() || !line.contains(password), qPrintable(line));
    }

    void loweringNeedsNoPassword()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        // Created after the raise, so the count starts at zero and covers the lowering alone.
        QSignalSpy changed(m_rights.get(), &RightsManager::accessLevelChanged);
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR));
        QCOMPARE(m_rights->accessLevel(), RightsManager::OPERATOR);
        QCOMPARE(changed.count(), 1);
        // From OPERATOR, EXPERT is a raise again and needs its password. The next call asks for
        // the level already held, which returns false as well. Neither emits the signal, so the
        // count stays at 1.
        QVERIFY(!m_rights->setAccessLevel(RightsManager::EXPERT));
        QVERIFY(!m_rights->setAccessLevel(RightsManager::OPERATOR));
        QCOMPARE(m_rights->accessLevel(), RightsManager::OPERATOR);
        QCOMPARE(changed.count(), 1);
    }

    // The mode is the level expected after the login attempt. A user level's password is refused
    // here, so in the last row the level stays at EXPERT.
    void serviceLoginAndBack_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<RightsManager::AccessLevel>("mode");
        QTest::newRow("service") << "service-secret" << RightsManager::SERVICE;
        QTest::newRow("developer") << "developer-secret" << RightsManager::DEVELOPER;
        QTest::newRow("user password") << "admin-secret" << RightsManager::EXPERT;
    }

    void serviceLoginAndBack()
    {
        QFETCH(QString, password);
        QFETCH(RightsManager::AccessLevel, mode);
        // Starting from EXPERT and not from the initial OBSERVER shows that the reset returns to
        // the remembered level rather than to a default.
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, QStringLiteral("expert-secret")));
        // Relies on the order of the levels: SERVICE and DEVELOPER are the two highest, so the
        // comparison separates them from the user levels.
        const bool entered = mode >= RightsManager::SERVICE;

        QCOMPARE(m_rights->loginAsServiceOrDeveloper(password), entered);
        QCOMPARE(m_rights->accessLevel(), mode);
        QCOMPARE(m_rights->serviceModeOrAbove(), entered);
        QCOMPARE(m_rights->serviceMode(), mode == RightsManager::SERVICE);
        QCOMPARE(m_rights->developerMode(), mode == RightsManager::DEVELOPER);

        // Also called when the login was refused; the level then simply stays as it was.
        m_rights->resetToLastUserAccessLevel();
        QCOMPARE(m_rights->accessLevel(), RightsManager::EXPERT);
        QVERIFY(!m_rights->serviceModeOrAbove());
    }

    void changePasswordTakesNewThenOld_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new, then old") << "fresh-one" << "expert-secret" << true;
        // Catches an exchange of the two arguments: with new and old mixed up, this row would be
        // stored and the first one refused.
        QTest::newRow("swapped") << "expert-secret" << "fresh-one" << false;
        QTest::newRow("wrong old") << "fresh-one" << "guess" << false;
        QTest::newRow("empty new") << "" << "expert-secret" << false;
    }

    void changePasswordTakesNewThenOld()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, oldPassword);
        QFETCH(bool, stored);
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, QStringLiteral("expert-secret")));
        // A level does not count as more powerful than itself, so changing the password of the
        // level held needs the old one.
        QVERIFY(!m_rights->isWellKnownAccessLevelMorePowerfulThan(m_rights->accessLevel()));

        QCOMPARE(m_rights->changePassword(RightsManager::EXPERT, newPassword, oldPassword), stored);

        // Dropping to OBSERVER makes the next calls real raises; asking for the level already held
        // would return false with any password.
        QVERIFY(m_rights->setAccessLevel(RightsManager::OBSERVER));
        const QString valid = stored ? newPassword : QStringLiteral("expert-secret");
        // Fixed to "fresh-one" for refused changes, since in the swapped row the new password is
        // the valid one.
        const QString invalid = stored ? QStringLiteral("expert-secret") : QStringLiteral("fresh-one");
        QVERIFY(!m_rights->setAccessLevel(RightsManager::EXPERT, invalid));
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, valid));
    }

    void changePasswordOnlyForLevelsHeld()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR, QStringLiteral("op-secret")));
        // Knowing the administrator's password is not enough while only OPERATOR is held.
        QVERIFY(!m_rights->changePassword(RightsManager::ADMINISTRATOR, QStringLiteral("x"),
                                          QStringLiteral("admin-secret")));
        // Refused as well: OBSERVER has no password that could be changed.
        QVERIFY(!m_rights->changePassword(RightsManager::OBSERVER, QStringLiteral("x"), QString()));
        // A level held above another may set that one's password without knowing it.
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->isWellKnownAccessLevelMorePowerfulThan(RightsManager::OPERATOR));
        QVERIFY(m_rights->changePassword(RightsManager::OPERATOR, QStringLiteral("op-new"), QString()));
    }

    // Service mode may set a user level's password without the old one, but not that of SERVICE
    // itself and not an empty one. The first call shows that OBSERVER may not use this way at all.
    void serviceModeSetsUserPasswords()
    {
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::OPERATOR, QStringLiteral("by-service")));
        QVERIFY(m_rights->loginAsServiceOrDeveloper(QStringLiteral("service-secret")));
        QVERIFY(m_rights->setPasswordInServiceMode(RightsManager::OPERATOR, QStringLiteral("by-service")));
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::SERVICE, QStringLiteral("x")));
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::EXPERT, QString()));
        // Goes back to OBSERVER, the last user level, so that entering OPERATOR needs the password
        // just set.
        m_rights->resetToLastUserAccessLevel();
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR, QStringLiteral("by-service")));
    }

    void storedPasswordsSurviveAndStayHidden()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->changePassword(RightsManager::ADMINISTRATOR, QStringLiteral("n3w-Admin"),
                                         QStringLiteral("admin-secret")));
        QVERIFY(!fileContents().contains("n3w-Admin"));

        // The new password has to come from the file now. The level held is not carried over: the
        // manager starts as OBSERVER again.
        reopen();
        QCOMPARE(m_rights->accessLevel(), RightsManager::OBSERVER);
        QVERIFY(!m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("n3w-Admin")));
    }

    // A value outside 100000 to 1000000 is replaced by 100000, not by the nearest bound: 1000001
    // gives 100000, not 1000000. An absent setting gives the same count but no warning.
    void iterationsSetting_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("warned");
        QTest::newRow("absent") << QVariantMap() << 100000 << false;
        QTest::newRow("built-in count") << QVariantMap{{kIterationsKey, 100000}} << 100000 << false;
        QTest::newRow("higher") << QVariantMap{{kIterationsKey, 250000}} << 250000 << false;
        QTest::newRow("maximum") << QVariantMap{{kIterationsKey, 1000000}} << 1000000 << false;
        QTest::newRow("a fast test count") << QVariantMap{{kIterationsKey, 1000}} << 100000 << true;
        QTest::newRow("one below") << QVariantMap{{kIterationsKey, 99999}} << 100000 << true;
        QTest::newRow("one") << QVariantMap{{kIterationsKey, 1}} << 100000 << true;
        QTest::newRow("zero") << QVariantMap{{kIterationsKey, 0}} << 100000 << true;
        QTest::newRow("negative") << QVariantMap{{kIterationsKey, -100000}} << 100000 << true;
        QTest::newRow("above the maximum") << QVariantMap{{kIterationsKey, 1000001}} << 100000 << true;
        QTest::newRow("not a number") << QVariantMap{{kIterationsKey, QStringLiteral("fast")}} << 100000 << true;
    }

    void iterationsSetting()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(int, used);
        QFETCH(bool, warned);
        const QString name = m_dir->filePath(QStringLiteral("iterations.ini"));
        // No passwords are provisioned, so no digest has to be made and the rows with high counts
        // stay quick.
        writeProvisioningFile(name, {}, settings);
        TovrenSettings store(name);
        // The setting is read, and warned about, while the manager is constructed, so the capture
        // has to be in place before.
        LogCapture log(rightsLogger());

        RightsManager rights(&store);
        QCOMPARE(rights.keyDerivationIterations(), used);
        const QStringList warnings = log.texts(QStringLiteral("WARN"));
        QCOMPARE(warnings.size(), warned ? 1 : 0);
        for (const QString& line : warnings)
            QVERIFY2(line.contains(kIterationsKey), qPrintable(line));
    }

    // Unlike a bad setting in the file, a refused value leaves the count in force untouched:
    // 250000 stays, and does not fall back to 100000. Each of the two refused values gives one
    // warning.
    void iterationsSetterKeepsTheBounds()
    {
        LogCapture log(rightsLogger());
        m_rights->setKeyDerivationIterations(250000);
        m_rights->setKeyDerivationIterations(1000);
        m_rights->setKeyDerivationIterations(1000001);
        QCOMPARE(m_rights->keyDerivationIterations(), 250000);
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);
    }

    void newDigestsUseTheCountInForce_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("stored");
        QTest::newRow("below the built-in count") << 1000 << 100000;
        QTest::newRow("higher") << 150000 << 150000;
    }

    void newDigestsUseTheCountInForce()
    {
        QFETCH(int, setting);
        QFETCH(int, stored);
        const QString name = m_dir->filePath(QStringLiteral("count.ini"));
        writeProvisioningFile(name, {{RightsManager::EXPERT, QStringLiteral("expert-secret")}},
                              {{kIterationsKey, setting}});
        TovrenSettings store(name);
        RightsManager rights(&store);
        // The digest was made when the manager was constructed, so its count shows which setting
        // was in force during provisioning.
        const auto record =
            PasswordDigest::parse(store.value(RightsManager::settingsGroup(), digestKey(RightsManager::EXPERT)).toString());
        QVERIFY(record);
        QCOMPARE(record->iterations, stored);
    }

    // A refusal must not show by its cost whether a record exists or is damaged. Each row expects
    // the 100000 iterations of an intact check. A warning is expected for a damaged record only,
    // not for a wrong password or an absent record.
    void everyRefusalCostsOneDerivation_data()
    {
        QTest::addColumn<RecordChange>("change");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<bool>("warned");
        const RecordChange keep = [](TovrenSettings&) {};
        const RecordChange remove = [](TovrenSettings& store) {
            store.remove(RightsManager::settingsGroup(), digestKey(RightsManager::EXPERT));
        };
        const QByteArray salt(16, 's');
        // The digest truly matches "expert-secret" at 1000 iterations, so only the low count can
        // be the reason for refusing it.
        const QString cheapButRight = recordText(
            QStringLiteral("1000"), salt, PasswordDigest::pbkdf2Sha256(QByteArrayLiteral("expert-secret"), salt, 1000));

        QTest::newRow("intact record, right password") << keep << "expert-secret" << true << false;
        QTest::newRow("intact record, wrong password") << keep << "expert-secreT" << false << false;
        QTest::newRow("no record") << remove << "expert-secret" << false << false;
        QTest::newRow("right password at a fast test count")
            << replaceRecord(cheapButRight) << "expert-secret" << false << true;
        QTest::newRow("ten million iterations")
            << replaceRecord(recordText(10000000, 16, 32)) << "expert-secret" << false << true;
        QTest::newRow("2048-byte digest")
            << replaceRecord(recordText(100000, 16, 2048)) << "expert-secret" << false << true;
        QTest::newRow("clear text") << replaceRecord(QStringLiteral("expert-secret")) << "expert-secret" << false
                                    << true;
        // An entry that is present but empty counts as damaged and is warned about, unlike the row
        // where the entry is removed.
        QTest::newRow("empty record") << replaceRecord(QString()) << "" << false << true;
    }

    void everyRefusalCostsOneDerivation()
    {
        QFETCH(RecordChange, change);
        QFETCH(QString, password);
        QFETCH(bool, raised);
        QFETCH(bool, warned);
        // Changes the open store without sync() or reopen(): the manager has to look the record up
        // in the store at each check for the row to have its effect.
        change(*m_store);
        LogCapture log(rightsLogger());

        // Starts as the opposite of what is expected, so the comparison cannot pass unless the
        // call assigned its result.
        bool result = !raised;
        const quint64 cost = iterationsOf([&] { result = m_rights->setAccessLevel(RightsManager::EXPERT, password); });
        QCOMPARE(result, raised);
        // The provisioned digests were made at the built-in count: a missing or damaged record costs
        // what an intact one does, and never what the damaged one asks for.
        QCOMPARE(cost, quint64(100000));
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), warned ? 1 : 0);
    }

    void serviceLoginCostsTheSameWithoutRecords()
    {
        // QVERIFY returns from the lambda only; a login that succeeds is still recorded as a
        // failure of the test.
        const auto wrongLogin = [this] { QVERIFY(!m_rights->loginAsServiceOrDeveloper(QStringLiteral("guess"))); };
        const quint64 withRecords = iterationsOf(wrongLogin);
        m_store->remove(RightsManager::settingsGroup(), digestKey(RightsManager::DEVELOPER));
        m_store->remove(RightsManager::settingsGroup(), digestKey(RightsManager::SERVICE));
        // The first comparison shows that absent records cost as much as present ones, the second
        // what that is: one derivation each for SERVICE and DEVELOPER, 200000 iterations together.
        QCOMPARE(iterationsOf(wrongLogin), withRecords);
        QCOMPARE(withRecords, quint64(2 * 100000));
    }

    void damagedRecordGivesWayToAProvisionedPassword()
    {
        // Ten million iterations exceed the maximum, so the record is unusable. A password
        // provisioned for the same level, number 2, then takes its place when the manager is
        // constructed again.
        m_store->setValue(RightsManager::settingsGroup(), digestKey(RightsManager::EXPERT), recordText(10000000, 16, 32));
        m_store->setValue(RightsManager::settingsGroup(), QStringLiteral("initialPassword/2"), QStringLiteral("renewed"));
        // Puts both values into the file before reopen() builds a new store from it.
        QVERIFY(m_store->sync());
        reopen();
        QVERIFY(!fileContents().contains("renewed"));
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, QStringLiteral("renewed")));
    }

    void clearTextStaysWhenTheFileCannotBeWritten()
    {
        const QString name = m_dir->filePath(QStringLiteral("unwritable.ini"));
        writeProvisioningFile(name, {{RightsManager::OPERATOR, QStringLiteral("op-secret")}});
        // Opened on a file that an ordinary store has written, so reading works and only writing
        // back the digest fails. The capture follows before the manager, which reports the error
        // during construction.
        UnwritableSettings store(name);
        LogCapture log(rightsLogger());

        RightsManager rights(&store);
        const QStringList errors = log.texts(QStringLiteral("ERROR"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(name) && errors.first().contains(QStringLiteral("clear text")),
                 qPrintable(errors.first()));
        // The file has to keep the clear text: it is the only copy of the password left there, and
        // dropping it without a stored digest would lock the level.
        QVERIFY(readFile(name).contains("op-secret"));
        // For this session the password is checked against its digest; the store holds no clear text.
        QVERIFY(!store.contains(RightsManager::settingsGroup(), QStringLiteral("initialPassword/1")));
        QVERIFY(rights.setAccessLevel(RightsManager::OPERATOR, QStringLiteral("op-secret")));
    }

    void unstoredPasswordChangeKeepsTheOldPassword()
    {
        // Drops the manager from init(), so that only the local one works with the file. Here the
        // local manager is declared after its store and is therefore destroyed before it.
        m_rights.reset();
        UnwritableSettings store(fileName());
        RightsManager rights(&store);
        // Reading and checking digests needs no write, so levels can be entered as usual.
        QVERIFY(rights.setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        LogCapture log(rightsLogger());

        QVERIFY(!rights.changePassword(RightsManager::OPERATOR, QStringLiteral("op-new"), QString()));
        QCOMPARE(log.texts(QStringLiteral("ERROR")).size(), 1);
        // Once the file can be written again, the old password is still the one it holds.
        store.setWritable(true);
        // This writes whatever the store still holds. Had the failed change left the new digest in
        // memory, it would reach the file now, although the caller was told that the change had
        // failed.
        QVERIFY(store.sync());
        // From ADMINISTRATOR, going to OPERATOR would be a lowering and need no password, so the
        // next two calls would prove nothing.
        QVERIFY(rights.setAccessLevel(RightsManager::OBSERVER));
        QVERIFY(!rights.setAccessLevel(RightsManager::OPERATOR, QStringLiteral("op-new")));
        QVERIFY(rights.setAccessLevel(RightsManager::OPERATOR, QStringLiteral("op-secret")));
    }

    // A null store is allowed: nothing can be looked up, so each attempt is refused and the
    // manager stays at OBSERVER.
    void withoutStoreNoLevelCanBeEntered()
    {
        RightsManager bare(nullptr);
        QVERIFY(!bare.setAccessLevel(RightsManager::OPERATOR, QString()));
        QVERIFY(!bare.loginAsServiceOrDeveloper(QString()));
        QCOMPARE(bare.accessLevel(), RightsManager::OBSERVER);
    }

    void startUpOptionsPersist()
    {
        // The provisioned file sets neither option, so these are the defaults: do not ask, and
        // start as OBSERVER.
        QCOMPARE(m_rights->optionAskForPasswordAfterStartup(), false);
        QCOMPARE(m_rights->optionStartUpAccessLevel(), RightsManager::OBSERVER);
        m_rights->setOptionAskForPasswordAfterStartup(true);
        m_rights->setOptionStartUpAccessLevel(RightsManager::EXPERT);
        m_rights->setOptionStartUpAccessLevel(RightsManager::SERVICE); // refused: not a user level
        // Shows that the setters' values reach the file, and that the refused SERVICE did not
        // overwrite EXPERT.
        reopen();
        QCOMPARE(m_rights->optionAskForPasswordAfterStartup(), true);
        QCOMPARE(m_rights->optionStartUpAccessLevel(), RightsManager::EXPERT);
    }

    void storedStartUpLevel_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<RightsManager::AccessLevel>("level");
        QTest::newRow("expert") << QVariant(2) << RightsManager::EXPERT;
        QTest::newRow("service is no user level") << QVariant(4) << RightsManager::OBSERVER;
        QTest::newRow("unknown") << QVariant(-1) << RightsManager::OBSERVER;
        QTest::newRow("just above the last level") << QVariant(6) << RightsManager::OBSERVER;
        // Numbers outside the enumeration have to be checked before they are used as a level. This
        // row and the next cover values far beyond both ends.
        QTest::newRow("beyond the enumeration's range") << QVariant(100) << RightsManager::OBSERVER;
        QTest::newRow("most negative") << QVariant(std::numeric_limits<int>::min()) << RightsManager::OBSERVER;
        QTest::newRow("no number") << QVariant(QStringLiteral("expert")) << RightsManager::OBSERVER;
    }

    // A damaged start-up level in the file starts the program as observer.
    void storedStartUpLevel()
    {
        QFETCH(QVariant, stored);
        QFETCH(RightsManager::AccessLevel, level);
        // Bypasses the setter, which would refuse such values, and writes the raw entry as a
        // damaged file would supply it. The getter reads the store again, so no reopen() is
        // needed.
        m_store->setValue(RightsManager::settingsGroup(), QStringLiteral("optionStartUpAccessLevel"), stored);
        QCOMPARE(m_rights->optionStartUpAccessLevel(), level);
    }

    void levelNames()
    {
        QCOMPARE(m_rights->accessLevelName(RightsManager::OBSERVER), QStringLiteral("Observer"));
        QCOMPARE(m_rights->accessLevelName(RightsManager::ADMINISTRATOR), QStringLiteral("Administrator"));
        // A value that is no real level still gets a readable name instead of an empty one.
        QCOMPARE(m_rights->accessLevelName(RightsManager::ACCESS_LEVEL_UNKNOWN), QStringLiteral("Unknown"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included here,
// after the class definition it refers to.
QUORVEL_TEST_MAIN(TestRightsManager)
#include "tst_RightsManager.moc"
