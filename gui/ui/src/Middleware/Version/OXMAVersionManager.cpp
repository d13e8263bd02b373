/*
 * Turns the version text compiled into the host into a map of entries, once at construction, and
 * serves it both as command-line lines and as settings for the pop-up. The constructor runs
 * loadVersionPart, which passes the resource's bytes to parseVersionText, and then sets the
 * install folder on top. The command-line lines come from the semantic version entry alone, split
 * by parseSemanticVersion. displayInstalledVersions hands this object itself to the page as the
 * settings.
 */
#include "gui/ui/src/Middleware/Version/OXMAVersionManager.h"

#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/devicefinder/SemanticVersion.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFile>
#include <QMetaEnum>
#include <QWidget>

namespace tovren::Version {

const char* const OXMAVersionManager::versionTextResource = ":/config/versioninfo.txt";

OXMAVersionManager::OXMAVersionManager(tovren::Quorvel::GuiController* controller, QObject* parent)
    : VersionSettings(parent)
    , m_commonStrings(loadVersionPart())
{
    // Without a controller or an application the folder becomes an empty string; the entry is
    // still inserted, so a folder named in the text never shows through.
    tovren::Application::ApplicationInterface* application =
        controller ? controller->applicationInterface() : nullptr;
    // The folder the application runs from wins over whatever the build wrote into the text.
    m_commonStrings.insert(APP_INSTALL_DIRECTORY, application ? application->applicationRootDir() : QString());
}

OXMAVersionManager::~OXMAVersionManager() = default;

QMap<VersionSettings::CommonStrings, QString> OXMAVersionManager::loadVersionPart()
{
    QFile file(QString::fromLatin1(versionTextResource));
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    return parseVersionText(text);
}

QMap<VersionSettings::CommonStrings, QString> OXMAVersionManager::parseVersionText(const QByteArray& text)
{
    QByteArray bytes = text;
    bytes.replace('\r', QByteArray());
    // Latin-1 up to the first NUL: the text is the build's, whatever encoding its writer used.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QStringList lines;
    // Trimming comes before the test, so an indented '#' line is dropped as well.
    for (const QString& line : QString::fromLatin1(bytes).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            lines << trimmed;
    }

    QMap<CommonStrings, QString> entries;
    const QMetaEnum keys = QMetaEnum::fromType<CommonStrings>();
    for (int k = 0; k < keys.keyCount(); ++k) {
        // VER_BUILD_DATE looks for a line that starts with BUILD_DATE, while APP_INSTALL_DIRECTORY
        // has no prefix to lose and is looked up whole.
        const QString lineKey = QString::fromLatin1(keys.key(k)).remove(QStringLiteral("VER_"));
        for (const QString& line : lines) {
            if (!line.startsWith(lineKey))
                continue;
            // The first line of a key decides, also when it carries no value.
            const QString value = line.section(QLatin1Char('='), 1, 1);
            // A key without a value stays out of the map, so a later value() call for it gives an
            // empty string.
            if (!value.isEmpty())
                entries.insert(CommonStrings(keys.value(k)), value);
            break;
        }
    }
    return entries;
}

bool OXMAVersionManager::parseSemanticVersion(const QString& text, QString& version, QString& release,
                                              QString& buildNumber, QString& buildDate)
{
    version.clear();
    release.clear();
    buildNumber.clear();
    buildDate.clear();
    if (text.trimmed().isEmpty())
        return false;
    const tovren::DeviceFinder::SemanticVersion semantic = tovren::DeviceFinder::SemanticVersion::tryParse(text);
    version = semantic.getVersionNumberString();
    release = semantic.getPreReleaseLabel();
    // Field 0 is skipped. From "x.57.20240131.0930" the build number is 57 and the date 20240131
    // splits into 2024, 01 and 31; the time reads as the decimal 930, which gives 09 and 30, so
    // the result is "2024-01-31 09:30". Without metadata the number is empty and the date
    // "0000-00-00 00:00".
    const QStringList fields = semantic.getBuildMetaData().split(QLatin1Char('.'));
    const auto field = [&fields](int index) { return index < fields.size() ? fields.at(index).trimmed() : QString(); };
    buildNumber = field(1);
    // A missing or non-numeric field reads as 0.
    const int date = field(2).toInt();
    const int time = field(3).toInt();
    const QLatin1Char zero('0');
    buildDate = QStringLiteral("%1-%2-%3 %4:%5")
                    .arg(date / 10000, 4, 10, zero)
                    .arg(date % 10000 / 100, 2, 10, zero)
                    .arg(date % 100, 2, 10, zero)
                    .arg(time / 100, 2, 10, zero)
                    .arg(time % 100, 2, 10, zero);
    return true;
}

QStringList OXMAVersionManager::versionLines() const
{
    return versionLines(m_commonStrings.value(VER_SEMANTIC_VERSION));
}

int OXMAVersionManager::exeVersion(const QStringList& arguments,
                                   tovren::Quorvel::GuiConsoleOutput::ShowText showText) const
{
    tovren::Quorvel::GuiConsoleOutput console(arguments, std::move(showText));
    return console.output(versionLines());
}

QStringList OXMAVersionManager::versionLines(const QString& semanticVersion)
{
    QString version;
    QString release;
    QString buildNumber;
    QString buildDate;
    // The result can be ignored: a blank text leaves all four strings cleared, and the lines are
    // still returned with their labels and no values.
    parseSemanticVersion(semanticVersion, version, release, buildNumber, buildDate);
    return {QStringLiteral("Version: %1").arg(version), QStringLiteral("Release: %1").arg(release),
            QStringLiteral("Build number: %1").arg(buildNumber), QStringLiteral("Build date: %1").arg(buildDate)};
}

void OXMAVersionManager::displayInstalledVersions(QWidget* page)
{
    if (!page) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // The call receives the argument's address under the type name written in Q_ARG, so the
    // pointer is converted to the base class beforehand.
    VersionSettings* settings = this;
    // The slot is found by name and parameter type at run time, so renaming either in the page
    // still compiles and fails only here. The direct connection runs the slot before this method
    // returns.
    if (!QMetaObject::invokeMethod(page, "displayOXMAVersionInfo", Qt::DirectConnection,
                                   Q_ARG(tovren::Version::VersionSettings*, settings)))
        QUORVEL_WARN_FAILED_CHECK_MSG("the page cannot show the version information");
}

} // namespace tovren::Version
