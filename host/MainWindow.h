#pragma once

#include <QWidget>

#include <log4cxx/logger.h>

#include <memory>

namespace tovren::Application::sim {
class SimApplication;
}

namespace tovren::Quorvel {
class GuiController;
class OXMAWidget;
class OXMAWidgetContainerFrame;
namespace menu {
class MenuBar;
}
} // namespace tovren::Quorvel

namespace tovren::Oxma {

// The operator program's window: the page frame with the soft-key bar below it, over the
// simulated device network. The frame is the window's own child, so that the page, counting up
// from itself through container and frame, reaches this window: full-page views follow its state
// changes and resizes through the two signals below.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Builds the simulated application core on the settings file and the controller over it.
    explicit MainWindow(const QString& settingsFile, QWidget* parent = nullptr);
    ~MainWindow() override;

    // False when the controller could not be initialised; the window is then unusable.
    bool isReady() const { return m_ready; }
    tovren::Application::sim::SimApplication* application() const { return m_pApplication.get(); }

    static log4cxx::LoggerPtr getLogger();

    Quorvel::OXMAWidget* page() const;

signals:
    void windowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState, QWidget* window);
    void topLevelWindowResized(QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:

    void buildPage();
    // Hands F1..F12 to the page.
    bool forwardFunctionKey(QKeyEvent* event, bool press);

    std::unique_ptr<tovren::Application::sim::SimApplication> m_pApplication;
    std::unique_ptr<Quorvel::GuiController> m_pController;
    bool m_ready = false;
    Quorvel::OXMAWidgetContainerFrame* m_pFrame = nullptr;
    Quorvel::menu::MenuBar* m_pMenuBar = nullptr;
    Qt::WindowStates m_lastState = Qt::WindowNoState;
};

} // namespace tovren::Oxma
