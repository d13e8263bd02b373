#include "host/DemoDeviceView.h"
#include "host/MainWindow.h"
#include "platform/fonts/SystemFonts.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextStream>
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
    QFile styleSheet(QStringLiteral(":/oxma/oxma.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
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
        // Long enough for the device search and the connection of both devices; then the soft
        // key 8 is pressed as the operator would, and the root menu it opens is taken as well.
        QTimer::singleShot(4000, &window, [&window, file] {
            if (!window.grab().save(file)) {
                QCoreApplication::exit(2);
                return;
            }
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_F8, Qt::NoModifier);
                QCoreApplication::sendEvent(&window, &key);
            }
            QTimer::singleShot(500, &window, [&window, file] {
                const QString menuFile = QFileInfo(file).path() + QLatin1Char('/')
                    + QFileInfo(file).completeBaseName() + QStringLiteral("-menu.png");
                const bool saved = window.grab().save(menuFile);
                QTextStream(stdout) << "screenshot: " << menuFile << Qt::endl;
                QCoreApplication::exit(saved ? 0 : 2);
            });
        });
    }
    return app.exec();
}
