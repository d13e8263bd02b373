#pragma once

#include "core/GuiConsoleOutput.h"
#include "gui/ui/src/Middleware/Version/VersionSettings.h"

#include <QByteArray>
#include <QStringList>

class QWidget;

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Version {

// The installed build's version: read from the host's compiled-in version text, with the install
// folder the application reports; prints the command-line version lines and opens the version pop-up.
class OXMAVersionManager : public VersionSettings
{
    Q_OBJECT

public:
    // The host's resource that holds the version text.
    static const char* const versionTextResource;

    OXMAVersionManager(tovren::Quorvel::GuiController* controller, QObject* parent = nullptr);
    ~OXMAVersionManager() override;

    QMap<CommonStrings, QString> commonStrings() const override { return m_commonStrings; }

    // Reads the version resource anew; a missing resource reads as empty text.
    static QMap<CommonStrings, QString> loadVersionPart();
    // The entries of one version text, as loadVersionPart reads the resource.
    static QMap<CommonStrings, QString> parseVersionText(const QByteArray& text);
    // Splits a semantic version into its display parts; false only for a blank text. The build
    // metadata's fields 1 to 3 are the build number, the date YYYYMMDD and the time HHMM.
    static bool parseSemanticVersion(const QString& text, QString& version, QString& release,
                                     QString& buildNumber, QString& buildDate);

    // The four lines of the command-line version request: version, release, build number, build date.
    QStringList versionLines() const;
    static QStringList versionLines(const QString& semanticVersion);

    // Answers the command-line version request: the four lines go to the file named after "-v" or
    // "--version", or else to showText (the host hands in the console output's dialog, which lies
    // above this layer). 0 when written or shown, -1 when the file fails.
    int exeVersion(const QStringList& arguments,
                   tovren::Quorvel::GuiConsoleOutput::ShowText showText = tovren::Quorvel::GuiConsoleOutput::ShowText()) const;

    // Opens the version pop-up on the page through its displayOXMAVersionInfo slot; page is the
    // OXMAWidget (taken as a widget, since the page's class lies above this layer).
    void displayInstalledVersions(QWidget* page);

private:
    QMap<CommonStrings, QString> m_commonStrings;
};

} // namespace tovren::Version
