/*
 * Keeps a warning layer over a parent widget in step with its device connection. Manager signals,
 * the timer's timeout, parent resizes and the overlay's own change events all lead to one slot,
 * which reads the manager afresh and moves a four-state machine. The timer and the state work as a
 * pair: a state that waits hides the overlay while the timer runs and decides once it has run out.
 */
#include "core/WidgetStatusOverlay.h"

#include "core/BaseWidget.h"
#include "core/DeviceConnectionManager.h"

#include <QEvent>
#include <QFont>
#include <QResizeEvent>

namespace tovren::Quorvel {

WidgetStatusOverlay::WidgetStatusOverlay(BaseWidget* parent, DeviceConnectionManager* manager)
    : QWidget(parent)
{
    if (parent) {
        parent->installEventFilter(this);
        resize(parent->size());
    }
    // The explicit hide keeps this child from appearing together with its parent when that is
    // shown.
    raise();
    hide();

    m_message.setAlignment(Qt::AlignCenter);
    m_message.setWordWrap(true);
    m_message.setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 80%); padding: 2px;"));
    m_tint.setStyleSheet(QStringLiteral("background-color: rgba(255, 0, 0, 30%);"));
    m_tint.lower();

    m_timer.setObjectName(QStringLiteral("statusOverlayTimer"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(startDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &WidgetStatusOverlay::updateOverlay);
    // Started before the update below, which therefore finds the timer running and stays hidden.
    m_timer.start();

    m_pConnectionManager = manager;
    if (manager) {
        connect(manager, &DeviceConnectionManager::deviceIdChanged, this, &WidgetStatusOverlay::updateOverlay);
        connect(manager, &DeviceConnectionManager::devicePresenceChanged, this,
                &WidgetStatusOverlay::updateOverlay);
        connect(manager, &DeviceConnectionManager::deviceConnectionStateChanged, this,
                &WidgetStatusOverlay::updateOverlay);
        updateOverlay();
    }
}

WidgetStatusOverlay::~WidgetStatusOverlay() = default;

void WidgetStatusOverlay::updateOverlay()
{
    // The QPointer turns null when the manager is destroyed; from then on the overlay stays as it
    // last was.
    if (!m_pConnectionManager)
        return;
    const bool noId = !m_pConnectionManager->hasDeviceId();
    const bool noDevice = !m_pConnectionManager->hasDevice();
    const bool notConnected = !m_pConnectionManager->isDeviceConnected();
    const bool problem = noId || noDevice || notConnected;
    const bool running = m_timer.isActive();

    // A running timer is a grace period: it is never restarted here, so repeated updates cannot
    // postpone the overlay for ever.
    switch (m_state) {
    case STATE_STARTING:
        if (running) {
            hide();
        } else if (noId) {
            showOverlay(noId, noDevice);
            m_state = STATE_SHOWN;
        } else if (!problem) {
            hide();
            m_state = STATE_HIDDEN;
        } else {
            // With an id but no connection at start, the overlay appears after about 100 + 2000
            // ms; without an id, after 100 ms.
            m_timer.start(connectGraceMs);
            m_state = STATE_WAITING;
        }
        break;
    case STATE_WAITING:
        // Recovery does not stop the timer: a device lost at 0 ms, back at 300 and lost again at
        // 700 is reported at 750.
        if (running) {
            hide();
        } else if (problem) {
            showOverlay(noId, noDevice);
            m_state = STATE_SHOWN;
        } else {
            hide();
            m_state = STATE_HIDDEN;
        }
        break;
    case STATE_SHOWN:
        if (problem) {
            // Repeated because the reason, the device id or the size may have changed.
            showOverlay(noId, noDevice);
        } else {
            hide();
            m_state = STATE_HIDDEN;
        }
        break;
    case STATE_HIDDEN:
        if (noId) {
            m_timer.start(startDelayMs);
            m_state = STATE_STARTING;
        } else if (problem) {
            m_timer.start(reconnectGraceMs);
            m_state = STATE_WAITING;
        }
        break;
    }
}

bool WidgetStatusOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        resize(static_cast<QResizeEvent*>(event)->size());
        updateOverlay();
    }
    // False lets the parent still handle its own resize.
    return false;
}

void WidgetStatusOverlay::changeEvent(QEvent* event)
{
    // A language change arrives here too, so a message on show is translated again.
    updateOverlay();
    QWidget::changeEvent(event);
}

void WidgetStatusOverlay::showOverlay(bool noId, bool noDevice)
{
    if (noId)
        m_message.setText(tr("no device assigned"));
    else if (noDevice)
        m_message.setText(tr("assigned device (%1) not present").arg(m_pConnectionManager->deviceId()));
    else if (!m_pConnectionManager->isDeviceConnected())
        m_message.setText(tr("assigned device (%1) not connected").arg(m_pConnectionManager->deviceId()));
    show();
    fitMessage();
    m_tint.resize(size());
    raise();
}

// Takes the largest size from 10 down to 7 points that fits strictly inside. If none does, 7 stays
// and the centred label is clipped: 120 pixels in a width of 100 start at x = -10.
void WidgetStatusOverlay::fitMessage()
{
    QFont font = m_message.font();
    for (int pointSize = maximumPointSize; pointSize >= minimumPointSize; --pointSize) {
        font.setPointSize(pointSize);
        m_message.setFont(font);
        m_message.adjustSize();
        if (m_message.width() < width() && m_message.height() < height())
            break;
    }
    m_message.move((width() - m_message.width()) / 2, (height() - m_message.height()) / 2);
}

} // namespace tovren::Quorvel
