#include "host/DemoDeviceView.h"
#include "host/MainWindow.h"
#include "platform/fonts/SystemFonts.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>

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
    log4cxx::Log4CxxPrintWrapper::ensureConfigured();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption simulate(QStringLiteral("simulate"), QStringLiteral("Run on the simulated device network."));
    QCommandLineOption settingsFile(QStringLiteral("settings"), QStringLiteral("The settings file."),
                                    QStringLiteral("file"), defaultSettingsFile());
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a screenshot to the file and quit."), QStringLiteral("file"));
    parser.addOption(simulate);
    parser.addOption(settingsFile);
    parser.addOption(screenshot);
    parser.process(app);

    tovren::Oxma::DemoDeviceView::registerInFactory();
    tovren::Oxma::MainWindow window(parser.value(settingsFile));
    if (!window.isReady())
        return 1;
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // Long enough for the device search and the connection of both devices.
        QTimer::singleShot(4000, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            window.close();
            QCoreApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
