#include "host/MainWindow.h"

#include "host/FirstStartLayout.h"
#include "host/PageEditor.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Middleware/utils/FeatureSettings.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "platform/application/Application.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "platform/sim/SimApplication.h"
#include "platform/sim/SimDeviceFinder.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QVBoxLayout>

namespace tovren::Oxma {

MainWindow::MainWindow(const QString& settingsFile, QWidget* parent)
    : QWidget(parent)
    , m_pApplication(std::make_unique<tovren::Application::sim::SimApplication>(settingsFile))
{
    setWindowTitle(QStringLiteral("OXMA"));
    tovren::Application::Application* core = m_pApplication->application();
    core->setApplicationRootDir(QCoreApplication::applicationDirPath());
    // The free-text files are found through this prefix.
    QDir::setSearchPaths(QStringLiteral("languages"),
                         {QDir(core->applicationRootDir()).filePath(QStringLiteral("languages"))});

    tovren::Application::settings::TovrenSettings* settings = m_pApplication->settings();
    // What the library reads of its own accord comes from the file the program was started with too.
    Quorvel::FeatureSettings::setStore(settings);
    const bool firstStart = FirstStartLayout::isWanted(*settings);
    m_pController = std::make_unique<Quorvel::GuiController>(core);
    m_ready = m_pController->init(false);
    if (!m_ready) {
        QUORVEL_ERROR(getLogger(), "the controller could not be initialised");
        return;
    }
    if (firstStart)
        FirstStartLayout::namePage(*settings);
    buildPage();
    if (firstStart)
        new FirstStartLayout(page(), this);
    m_pApplication->startLive(1000);
}

void MainWindow::buildPage()
{
    // No widget between the window and the frame: the page finds its window three levels up.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pFrame = new Quorvel::OXMAWidgetContainerFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frameContainerOXMAWidget"));
    layout->addWidget(m_pFrame, 1);

    // Bound buttons take their function keys from the application's key events; a key that
    // reaches the window all the same is handed to the page, which passes it on to the bar.
    m_pMenuBar = new Quorvel::menu::MenuBar(this, true);
    m_pMenuBar->init(Quorvel::menu::IButtonBar::MENU_BUTTONS_8);
    if (!Quorvel::isVisualKeyToButtonDisplay())
        m_pMenuBar->initFunctionKeyRepresentation();
    layout->addWidget(m_pMenuBar);

    Quorvel::OXMAWidget* oxma = page();
    oxma->setGuiController(m_pController.get());
    oxma->init();
    oxma->setMenuBar(m_pMenuBar);
    // The page editor lies over the frame and goes with it, before the application core it reads.
    auto* editor = new PageEditor(m_pFrame, m_pController.get(), *m_pApplication->deviceManager()->deviceFinder(),
                                  m_pFrame);
    auto* editorAction = new QAction(tr("Page editor"), this);
    editorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(editorAction, &QAction::triggered, editor, &PageEditor::toggle);
    addAction(editorAction);
    // Once the event loop runs: the start-up options may ask for a password inside the page.
    QTimer::singleShot(0, oxma, &Quorvel::OXMAWidget::switchAccessLevelOnStartUp);
    resize(1024, 700);
}

MainWindow::~MainWindow()
{
    // The controller lets go of the devices, then the page saves itself and its views go, all
    // while the controller and the application core still exist; so do the bar and whatever a view
    // laid over the window (an open item list lies on the window itself).
    if (m_pController)
        m_pController->done();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

log4cxx::LoggerPtr MainWindow::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Oxma.MainWindow");
    return logger;
}

Quorvel::OXMAWidget* MainWindow::page() const
{
    return m_pFrame->getOXMAWidget();
}

bool MainWindow::forwardFunctionKey(QKeyEvent* event, bool press)
{
    const int key = event->key();
    if (key < Qt::Key_F1 || key > Qt::Key_F12 || !m_pFrame)
        return false;
    if (press)
        page()->pressFunctionKey(key, event->isAutoRepeat());
    else
        page()->releaseFunctionKey(key, event->isAutoRepeat());
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!forwardFunctionKey(event, true))
        QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!forwardFunctionKey(event, false))
        QWidget::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates now = windowState();
        emit windowStateChanged(m_lastState, now, this);
        m_lastState = now;
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit topLevelWindowResized(this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    m_pController->done();
    event->accept();
}

} // namespace tovren::Oxma
