/*
 * Drives the version manager through its static parsers with tables and through whole instances
 * with short scenarios. Each slot ending in _data fills rows, and Qt Test runs the slot of the
 * matching name once per row. The parsers go from raw text to a key map, from a semantic version
 * to four parts, and from there to the four printed lines. The instance tests build the manager
 * with and without a controller and count on the test program carrying no version text, so they
 * expect empty values behind the labels.
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionManager.h"
#include "core/GuiController.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using tovren::Version::OXMAVersionManager;
using tovren::Version::VersionSettings;
using Entries = QMap<VersionSettings::CommonStrings, QString>;

// The alias is needed here: written out, the comma in the map's type would split the macro's
// argument in two. The declaration lets the map travel through QVariant, which addColumn and
// QFETCH use.
Q_DECLARE_METATYPE(Entries)

namespace {

// Builds an expected map from key and value pairs. A key given twice would keep its last value,
// because insert replaces what is there.
Entries entries(std::initializer_list<std::pair<VersionSettings::CommonStrings, QString>> list)
{
    Entries map;
    for (const auto& entry : list)
        map.insert(entry.first, entry.second);
    return map;
}

} // namespace

// Reading the build's version text and turning the semantic version into what the operator reads.
class TestOXMAVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Entries>("expected");
        QTest::newRow("every key") << QByteArray("SEMANTIC_VERSION=3.2.1-beta.2+b.417.20220310.1405\n"
                                                 "VERSION=3.2.1\nPRE_RELEASE_LABEL=beta.2\nBUILD_DATE=2022-03-10\n"
                                                 "BUILD_NUMBER=417\nAPI_VERSION=7\n")
                                   << entries({{VersionSettings::VER_SEMANTIC_VERSION,
                                                "3.2.1-beta.2+b.417.20220310.1405"},
                                               {VersionSettings::VER_VERSION, "3.2.1"},
                                               {VersionSettings::VER_PRE_RELEASE_LABEL, "beta.2"},
                                               {VersionSettings::VER_BUILD_DATE, "2022-03-10"},
                                               {VersionSettings::VER_BUILD_NUMBER, "417"},
                                               {VersionSettings::VER_API_VERSION, "7"}});
        // The expected values hold no "\r", so a value that kept its line ending would fail the
        // comparison.
        QTest::newRow("carriage returns") << QByteArray("VERSION=1.2\r\nBUILD_NUMBER=5\r\n")
                                          << entries({{VersionSettings::VER_VERSION, "1.2"},
                                                      {VersionSettings::VER_BUILD_NUMBER, "5"}});
        QTest::newRow("indented, blanks at the ends") << QByteArray("   VERSION=1.2  \n\t BUILD_NUMBER=5\t\n")
                                                      << entries({{VersionSettings::VER_VERSION, "1.2"},
                                                                  {VersionSettings::VER_BUILD_NUMBER, "5"}});
        QTest::newRow("comments, also indented") << QByteArray("#VERSION=9\n   # VERSION=8\nVERSION=1\n")
                                                 << entries({{VersionSettings::VER_VERSION, "1"}});
        // A line belongs to a key as soon as it starts with the key's name, so "VERSIONX=9"
        // answers for VERSION and the exact line after it is not consulted.
        QTest::newRow("prefix match, first line wins") << QByteArray("VERSIONX=9\nVERSION=1\n")
                                                       << entries({{VersionSettings::VER_VERSION, "9"}});
        // The first matching line decides even when it yields nothing: the search does not go on
        // to "VERSION=1", and the key is absent from the map rather than present with an empty
        // value.
        QTest::newRow("empty first value leaves the key unset") << QByteArray("VERSION=\nVERSION=1\n") << Entries();
        QTest::newRow("first line without '=' leaves the key unset") << QByteArray("VERSION\nVERSION=1\n") << Entries();
        // The line is cut at its '=' signs and the second piece is the value: "1.0.0+a" stays and
        // "b" is dropped.
        QTest::newRow("value up to the second '='")
            << QByteArray("SEMANTIC_VERSION=1.0.0+a=b\n")
            << entries({{VersionSettings::VER_SEMANTIC_VERSION, "1.0.0+a"}});
        // Blanks are trimmed at the ends of the line, not around the '='. The key still matches
        // because its name starts the line, and the value keeps its leading blank.
        QTest::newRow("blank after '=' kept") << QByteArray("VERSION = 1.2\n")
                                              << entries({{VersionSettings::VER_VERSION, " 1.2"}});
        // The byte e9 is one Latin-1 character and would not be valid UTF-8 on its own, so this
        // row fails if the text is decoded as UTF-8.
        QTest::newRow("Latin-1") << QByteArray("PRE_RELEASE_LABEL=caf\xe9\n")
                                 << entries({{VersionSettings::VER_PRE_RELEASE_LABEL, QString::fromUtf8("café")}});
        // The length is passed explicitly because QByteArray would otherwise end at the NUL
        // itself, and the parser would not be given the bytes behind it.
        QTest::newRow("up to the first NUL") << QByteArray("VERSION=1\n\0BUILD_NUMBER=5\n", 24)
                                             << entries({{VersionSettings::VER_VERSION, "1"}});
        QTest::newRow("keys are case-sensitive") << QByteArray("version=1\n") << Entries();
        QTest::newRow("install folder taken from the text") << QByteArray("APP_INSTALL_DIRECTORY=/opt\n")
                                                            << entries({{VersionSettings::APP_INSTALL_DIRECTORY, "/opt"}});
        QTest::newRow("empty") << QByteArray() << Entries();
    }

    void versionText()
    {
        QFETCH(QByteArray, text);
        QFETCH(Entries, expected);
        QCOMPARE(OXMAVersionManager::parseVersionText(text), expected);
    }

    void semanticVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("parts"); // version, release, build number, build date
        QTest::newRow("pre-release and metadata") << "3.2.1-beta.2+b.417.20220310.1405" << true
                                                  << QStringList{"3.2.1", "beta.2", "417", "2022-03-10 14:05"};
        // A time of three digits is read as one hour digit and two minute digits: 905 becomes
        // 09:05. February 29 is accepted because 2024 is a leap year.
        QTest::newRow("leap day, short time") << "2.0.0+b.7.20240229.905" << true
                                              << QStringList{"2.0.0", "", "7", "2024-02-29 09:05"};
        // The label begins after the first hyphen and keeps the later ones. Metadata that does not
        // follow the "b." pattern leaves the build number empty and the date at zeros.
        QTest::newRow("hyphenated pre-release") << "1.0.0-rc-1.x-y+meta" << true
                                                << QStringList{"1.0.0", "rc-1.x-y", "", "0000-00-00 00:00"};
        QTest::newRow("release") << "1.0.0" << true << QStringList{"1.0.0", "", "", "0000-00-00 00:00"};
        // The build number and the date are read independently: 3 is kept although "x.y" gives no
        // date.
        QTest::newRow("non-numeric date") << "1.0.0+b.3.x.y" << true
                                          << QStringList{"1.0.0", "", "3", "0000-00-00 00:00"};
        // Text that holds no version still returns true, with 0.0.0 for the version. In this table
        // the blank row alone returns false.
        QTest::newRow("not a version") << "release one" << true << QStringList{"0.0.0", "", "", "0000-00-00 00:00"};
        QTest::newRow("blank") << "   " << false << QStringList{"", "", "", ""};
    }

    void semanticVersion()
    {
        QFETCH(QString, text);
        QFETCH(bool, result);
        QFETCH(QStringList, parts);
        // The outputs start with a marker so that the blank row proves they are cleared even when
        // the parser returns false.
        QString version = "x", release = "x", buildNumber = "x", buildDate = "x";
        QCOMPARE(OXMAVersionManager::parseSemanticVersion(text, version, release, buildNumber, buildDate), result);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList{version, release, buildNumber, buildDate}), parts);
    }

    void printedLines()
    {
        QCOMPARE(OXMAVersionManager::versionLines("3.2.1-beta.2+b.417.20220310.1405"),
                 (QStringList{"Version: 3.2.1", "Release: beta.2", "Build number: 417",
                              "Build date: 2022-03-10 14:05"}));
    }

    // The tests carry no version resource: only the install folder, which the application gives.
    void withoutVersionText()
    {
        tovren::test::FakeApplication fake;
        tovren::Quorvel::GuiController controller(fake.application());
        const OXMAVersionManager manager(&controller);
        QCOMPARE(manager.commonStrings(), entries({{VersionSettings::APP_INSTALL_DIRECTORY, fake.rootDir()}}));
        // The labels are printed even when there is no value, so callers can count on four lines.
        QCOMPARE(manager.versionLines(), (QStringList{"Version: ", "Release: ", "Build number: ", "Build date: "}));

        // A manager without a controller still lists the install folder key, with an empty value,
        // so the map has one entry and is not empty.
        const OXMAVersionManager alone(nullptr);
        QCOMPARE(alone.commonStrings(), entries({{VersionSettings::APP_INSTALL_DIRECTORY, QString()}}));
    }

    // The command-line request: the manager's four lines go to the file after the option, or to
    // the presenter the host hands in when no file is named.
    void commandLineRequest()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("version.txt"));
        const OXMAVersionManager manager(nullptr);
        QString shown;
        // Keeps the text alone, so an empty string afterwards means the presenter was not called
        // or had nothing to show.
        const auto show = [&shown](const QString&, const QIcon&, const QString& text) { shown = text; };

        QCOMPARE(manager.exeVersion({QStringLiteral("oxma"), QStringLiteral("-v"), file}, show), 0);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Empty parts are skipped so that a line end after the last line does not count as a fifth
        // line. Lines such as "Version: " are not empty and survive the split.
        QCOMPARE(QString::fromLatin1(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 manager.versionLines());
        QVERIFY(shown.isEmpty());

        // The long form of the option, with no file after it, takes the other route: the text
        // reaches the presenter and the result is again 0.
        QCOMPARE(manager.exeVersion({QStringLiteral("oxma"), QStringLiteral("--version")}, show), 0);
        QVERIFY(shown.contains(QStringLiteral("Build number: ")));
    }

    void pageWithoutVersionDisplay()
    {
        // The capture must exist before the calls, since it counts what is logged from then on. A
        // widget of the wrong kind and a null pointer each cost one warning, and the manager
        // returns normally from both.
        tovren::test::LogCapture capture(QStringLiteral("tovren.QtAssert"));
        OXMAVersionManager manager(nullptr);
        QWidget notAPage;
        manager.displayInstalledVersions(&notAPage);
        manager.displayInstalledVersions(nullptr);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 2);
    }
};

QUORVEL_TEST_MAIN(TestOXMAVersionManager)
#include "tst_OXMAVersionManager.moc"
