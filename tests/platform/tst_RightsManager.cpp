#include "platform/application/PasswordDigest.h"
#include "platform/application/RightsManager.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tovren::Application::PasswordDigest;
using tovren::Application::RightsManager;
using tovren::Application::settings::TovrenSettings;
using tovren::test::LogCapture;

Q_DECLARE_METATYPE(RightsManager::AccessLevel)

namespace {

// Provisioned passwords of the test installation, one per level that has one.
const QMap<int, QString> kInitialPasswords{
    {RightsManager::OPERATOR, QStringLiteral("op-secret")},
    {RightsManager::EXPERT, QStringLiteral("expert-secret")},
    {RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")},
    {RightsManager::SERVICE, QStringLiteral("service-secret")},
    {RightsManager::DEVELOPER, QStringLiteral("developer-secret")},
};

} // namespace

// Access levels and passwords: only digests are kept, levels change only as the rules allow.
class TestRightsManager : public QObject
{
    Q_OBJECT

private:
    QString fileName() const { return m_dir->filePath(QStringLiteral("settings.ini")); }

    QByteArray fileContents() const
    {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A rights manager over a fresh store provisioned with the initial passwords.
    void provision()
    {
        {
            TovrenSettings store(fileName());
            for (auto it = kInitialPasswords.cbegin(); it != kInitialPasswords.cend(); ++it)
                store.setValue(RightsManager::settingsGroup(), QStringLiteral("initialPassword/%1").arg(it.key()),
                               it.value());
            // Fewer rounds than in the field keep the test quick; the scheme is the same.
            store.setValue(RightsManager::settingsGroup(), QStringLiteral("keyDerivationIterations"), 1000);
            QVERIFY(store.sync());
        }
        reopen();
    }

    void reopen()
    {
        m_rights.reset();
        m_store = std::make_unique<TovrenSettings>(fileName());
        m_rights = std::make_unique<RightsManager>(m_store.get());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TovrenSettings> m_store;
    std::unique_ptr<RightsManager> m_rights;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        provision();
    }

    void cleanup()
    {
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
        QCOMPARE(PasswordDigest::pbkdf2Sha256(password, salt, iterations, 64).toHex(), expectedHex);
    }

    void digestsAreSaltedAndVerify()
    {
        const QString first = PasswordDigest::create(QStringLiteral("p\u00e4ss"), 1000);
        const QString second = PasswordDigest::create(QStringLiteral("p\u00e4ss"), 1000);
        QVERIFY(first != second);
        QVERIFY(PasswordDigest::verify(QStringLiteral("p\u00e4ss"), first));
        QVERIFY(PasswordDigest::verify(QStringLiteral("p\u00e4ss"), second));
        QVERIFY(!PasswordDigest::verify(QStringLiteral("pass"), first));
        QVERIFY(!PasswordDigest::verify(QStringLiteral("p\u00e4ss"), QStringLiteral("pbkdf2-sha256$0$AA==$AA==")));
        QVERIFY(!PasswordDigest::verify(QString(), QString()));
    }

    void initialPasswordsLeaveNoClearText()
    {
        const QByteArray contents = fileContents();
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
        QTest::newRow("wrong password") << RightsManager::EXPERT << "expert-secreT" << false;
        QTest::newRow("another level's password") << RightsManager::EXPERT << "admin-secret" << false;
        QTest::newRow("empty password") << RightsManager::OPERATOR << "" << false;
        QTest::newRow("padded password") << RightsManager::OPERATOR << " op-secret" << false;
        QTest::newRow("service is not a user level") << RightsManager::SERVICE << "service-secret" << false;
        QTest::newRow("unknown level") << RightsManager::ACCESS_LEVEL_UNKNOWN << "" << false;
    }

    void raisingNeedsTheLevelsPassword()
    {
        QFETCH(RightsManager::AccessLevel, level);
        QFETCH(QString, password);
        QFETCH(bool, raised);
        QSignalSpy changed(m_rights.get(), &RightsManager::accessLevelChanged);
        LogCapture log(QString::fromStdString(RightsManager::getLogger()->getName()));

        QCOMPARE(m_rights->setAccessLevel(level, password), raised);
        QCOMPARE(m_rights->accessLevel(), raised ? level : RightsManager::OBSERVER);
        QCOMPARE(changed.count(), raised ? 1 : 0);
        for (const QString& line : log.messages())
            QVERIFY2(password.isEmpty() || !line.contains(password), qPrintable(line));
    }

    void loweringNeedsNoPassword()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QSignalSpy changed(m_rights.get(), &RightsManager::accessLevelChanged);
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR));
        QCOMPARE(m_rights->accessLevel(), RightsManager::OPERATOR);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!m_rights->setAccessLevel(RightsManager::EXPERT));
        QVERIFY(!m_rights->setAccessLevel(RightsManager::OPERATOR));
        QCOMPARE(m_rights->accessLevel(), RightsManager::OPERATOR);
        QCOMPARE(changed.count(), 1);
    }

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
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, QStringLiteral("expert-secret")));
        const bool entered = mode >= RightsManager::SERVICE;

        QCOMPARE(m_rights->loginAsServiceOrDeveloper(password), entered);
        QCOMPARE(m_rights->accessLevel(), mode);
        QCOMPARE(m_rights->serviceModeOrAbove(), entered);
        QCOMPARE(m_rights->serviceMode(), mode == RightsManager::SERVICE);
        QCOMPARE(m_rights->developerMode(), mode == RightsManager::DEVELOPER);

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
        QVERIFY(!m_rights->isWellKnownAccessLevelMorePowerfulThan(m_rights->accessLevel()));

        QCOMPARE(m_rights->changePassword(RightsManager::EXPERT, newPassword, oldPassword), stored);

        QVERIFY(m_rights->setAccessLevel(RightsManager::OBSERVER));
        const QString valid = stored ? newPassword : QStringLiteral("expert-secret");
        const QString invalid = stored ? QStringLiteral("expert-secret") : QStringLiteral("fresh-one");
        QVERIFY(!m_rights->setAccessLevel(RightsManager::EXPERT, invalid));
        QVERIFY(m_rights->setAccessLevel(RightsManager::EXPERT, valid));
    }

    void changePasswordOnlyForLevelsHeld()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR, QStringLiteral("op-secret")));
        QVERIFY(!m_rights->changePassword(RightsManager::ADMINISTRATOR, QStringLiteral("x"),
                                          QStringLiteral("admin-secret")));
        QVERIFY(!m_rights->changePassword(RightsManager::OBSERVER, QStringLiteral("x"), QString()));
        // A level held above another may set that one's password without knowing it.
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->isWellKnownAccessLevelMorePowerfulThan(RightsManager::OPERATOR));
        QVERIFY(m_rights->changePassword(RightsManager::OPERATOR, QStringLiteral("op-new"), QString()));
    }

    void serviceModeSetsUserPasswords()
    {
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::OPERATOR, QStringLiteral("by-service")));
        QVERIFY(m_rights->loginAsServiceOrDeveloper(QStringLiteral("service-secret")));
        QVERIFY(m_rights->setPasswordInServiceMode(RightsManager::OPERATOR, QStringLiteral("by-service")));
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::SERVICE, QStringLiteral("x")));
        QVERIFY(!m_rights->setPasswordInServiceMode(RightsManager::EXPERT, QString()));
        m_rights->resetToLastUserAccessLevel();
        QVERIFY(m_rights->setAccessLevel(RightsManager::OPERATOR, QStringLiteral("by-service")));
    }

    void storedPasswordsSurviveAndStayHidden()
    {
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->changePassword(RightsManager::ADMINISTRATOR, QStringLiteral("n3w-Admin"),
                                         QStringLiteral("admin-secret")));
        QVERIFY(!fileContents().contains("n3w-Admin"));

        reopen();
        QCOMPARE(m_rights->accessLevel(), RightsManager::OBSERVER);
        QVERIFY(!m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("admin-secret")));
        QVERIFY(m_rights->setAccessLevel(RightsManager::ADMINISTRATOR, QStringLiteral("n3w-Admin")));
    }

    void withoutStoreNoLevelCanBeEntered()
    {
        RightsManager bare(nullptr);
        QVERIFY(!bare.setAccessLevel(RightsManager::OPERATOR, QString()));
        QVERIFY(!bare.loginAsServiceOrDeveloper(QString()));
        QCOMPARE(bare.accessLevel(), RightsManager::OBSERVER);
    }

    void startUpOptionsPersist()
    {
        QCOMPARE(m_rights->optionAskForPasswordAfterStartup(), false);
        QCOMPARE(m_rights->optionStartUpAccessLevel(), RightsManager::OBSERVER);
        m_rights->setOptionAskForPasswordAfterStartup(true);
        m_rights->setOptionStartUpAccessLevel(RightsManager::EXPERT);
        m_rights->setOptionStartUpAccessLevel(RightsManager::SERVICE); // refused: not a user level
        reopen();
        QCOMPARE(m_rights->optionAskForPasswordAfterStartup(), true);
        QCOMPARE(m_rights->optionStartUpAccessLevel(), RightsManager::EXPERT);
    }

    void levelNames()
    {
        QCOMPARE(m_rights->accessLevelName(RightsManager::OBSERVER), QStringLiteral("Observer"));
        QCOMPARE(m_rights->accessLevelName(RightsManager::ADMINISTRATOR), QStringLiteral("Administrator"));
        QCOMPARE(m_rights->accessLevelName(RightsManager::ACCESS_LEVEL_UNKNOWN), QStringLiteral("Unknown"));
    }
};

QUORVEL_TEST_MAIN(TestRightsManager)
#include "tst_RightsManager.moc"
