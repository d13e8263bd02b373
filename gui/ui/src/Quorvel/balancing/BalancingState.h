#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"

#include <QPixmap>
#include <QTimer>

#include <array>

namespace tovren::Quorvel::balancing {

// The balancing module's state as one picture of the installation's artwork: what runs (blinking
// for the operations that move or test the head) and how the last operation ended.
class BalancingState : public BalancingBaseWidget
{
    Q_OBJECT

public:
    // In the order of the artwork list; pictureFile() names each file.
    enum Picture {
        Init,
        Idle,
        Error,
        AutoBalancing,
        AutoBalancingInverted,
        ManualBalancing,
        NeutralPosition,
        NeutralPositionInverted,
        NeutralPositionReached,
        NeutralPositionError,
        PreBalancing,
        PreBalancingError,
        Test,
        TestInverted,
        SenderDiagnosis,
        PictureCount
    };
    Q_ENUM(Picture)

    static constexpr int BlinkIntervalMs = 800;

    BalancingState(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingState() override;

    static log4cxx::LoggerPtr getLogger();
    // "images:state/<name>.png", looked up through the host's image folder.
    static QString pictureFile(Picture picture);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    Picture currentPicture() const { return m_current; }
    // The outcome of a finished operation is on show (until the second idle report).
    bool isResultShown() const { return m_resultShown; }
    QTimer* blinkTimer() { return &m_blinkTimer; }

    void applicationPathChanged() override;

public slots:
    void moduleStateChanged();
    void updateCurrentStateImage();
    void invertCurrentStateImage();

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every picture again from its file; the current one becomes idle.
    void loadPictures();
    void show(Picture picture);

    QTimer m_blinkTimer;
    bool m_blinkPhase = false;
    Picture m_current = Idle;
    std::array<QPixmap, PictureCount> m_pictures;
    bool m_resultShown = false;
};

} // namespace tovren::Quorvel::balancing
