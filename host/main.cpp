#include "core/GuiConsoleOutput.h"
#include "gui/ui/src/Middleware/Version/OXMAVersionManager.h"
#include "gui/ui/src/Quorvel/GuiConsoleOutputDialog.h"
#include "host/DemoTour.h"
#include "host/MainWindow.h"
#include "platform/fonts/SystemFonts.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/translations/RecordCatalogue.h"
#include "translation/LibraryTranslation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

namespace {

QString defaultSettingsFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("oxma.ini"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovrenmark"));
    QApplication::setApplicationName(QStringLiteral("OXMA"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tovren::platform::SystemFonts::installSubstitutions();
    QFile styleSheet(QStringLiteral(":/oxma/oxma.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    log4cxx::Log4CxxPrintWrapper::ensureConfigured();
    // Pictures that style sheets name with "images:" (the parameter trees' branch lines among them)
    // lie in the folder the build puts beside the program; the library leaves the path to its host.
    QDir::setSearchPaths(QStringLiteral("images"),
                         {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("images"))});
    // The parameter trees name the records' fields through the translator; without it they show
    // the property names.
    tovren::platform::RecordCatalogue::install(&app);
    // The library's own texts in English: its German source texts and the key names it shows.
    tovren::Quorvel::translation::LibraryTranslation::install(&app);
    // The data labels show their value items and units through the translator too.
    auto* labelTexts = new QTranslator(&app);
    if (labelTexts->load(QStringLiteral("DataLabelValues_en"),
                         QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("languages"))))
        QCoreApplication::installTranslator(labelTexts);

    // A version request is answered before anything else starts, and before the parser, which would
    // take "-v" for an unknown option.
    const QStringList arguments = QCoreApplication::arguments();
    if (tovren::Quorvel::GuiConsoleOutput::isRequested(arguments)) {
        const tovren::Version::OXMAVersionManager versions(nullptr);
        return versions.exeVersion(arguments, &tovren::Quorvel::GuiConsoleOutputDialog::showText);
    }

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption simulate(QStringLiteral("simulate"), QStringLiteral("Run on the simulated device network."));
    QCommandLineOption settingsFile(QStringLiteral("settings"), QStringLiteral("The settings file."),
                                    QStringLiteral("file"), defaultSettingsFile());
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a screenshot to the file and quit."), QStringLiteral("file"));
    QCommandLineOption tourKind(QStringLiteral("tour"),
                                QStringLiteral("With --screenshot: \"full\" (the default) walks through the screens, "
                                               "\"restart\" shows what an earlier walk arranged, "
                                               "\"ae-live-cpu\" prints the CPU time of two live AE graphs "
                                               "and where they lie in the window."),
                                QStringLiteral("kind"), QStringLiteral("full"));
    parser.addOption(simulate);
    parser.addOption(tourKind);
    parser.addOption(settingsFile);
    parser.addOption(screenshot);
    parser.process(app);

    tovren::Oxma::MainWindow window(parser.value(settingsFile));
    if (!window.isReady())
        return 1;
    window.show();

    const QString kindName = parser.value(tourKind);
    const auto kind = kindName == QLatin1String("restart")       ? tovren::Oxma::DemoTour::RestartTour
                      : kindName == QLatin1String("ae-live-cpu") ? tovren::Oxma::DemoTour::AELiveCpu
                                                                 : tovren::Oxma::DemoTour::FullTour;
    tovren::Oxma::DemoTour tour(&window, parser.value(screenshot), kind);
    // Long enough for the device search and the connection of both devices.
    if (parser.isSet(screenshot))
        tour.start(4000);
    return app.exec();
}
