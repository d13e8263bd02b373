#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tovren::Quorvel {

class BaseWidget;
class DeviceConnectionManager;

// Covers a device-bound view with a red tint and a message while it has no device, its device is not
// present or not connected; waits out short grace periods before it shows itself.
class WidgetStatusOverlay : public QWidget
{
    Q_OBJECT

public:
    // What the overlay is doing: starting (or the id was just removed), waiting for the device to
    // connect, shown, or hidden because all is well.
    enum State {
        STATE_STARTING = 0,
        STATE_WAITING = 1,
        STATE_SHOWN = 2,
        STATE_HIDDEN = 3
    };
    Q_ENUM(State)

    static constexpr int startDelayMs = 100;
    static constexpr int connectGraceMs = 2000;
    static constexpr int reconnectGraceMs = 750;
    static constexpr int maximumPointSize = 10;
    static constexpr int minimumPointSize = 7;

    WidgetStatusOverlay(BaseWidget* parent, DeviceConnectionManager* manager);
    ~WidgetStatusOverlay() override;

    State state() const { return m_state; }
    QString message() const { return m_message.text(); }

public slots:
    void updateOverlay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showOverlay(bool noId, bool noDevice);
    void fitMessage();

    QPointer<DeviceConnectionManager> m_pConnectionManager;
    QFrame m_tint{this};
    QLabel m_message{this};
    // A named child, so that a test can find the grace periods and end them instead of waiting.
    QTimer m_timer{this};
    State m_state = STATE_STARTING;
};

} // namespace tovren::Quorvel
