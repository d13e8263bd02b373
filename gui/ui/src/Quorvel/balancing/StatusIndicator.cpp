/*
 * Keeps the latest status record and turns the changes that matter into a redraw by the derived
 * class. A relevant change or an asset reload enters the scheduling slot, which arms a zero timer
 * and is called again by that timer to draw.
 */
#include "gui/ui/src/Quorvel/balancing/StatusIndicator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;

StatusIndicator::StatusIndicator(QWidget* parent) : QFrame(parent)
{
}

StatusIndicator::~StatusIndicator() = default;

void StatusIndicator::setStatus(const CStatus::Status& status)
{
    if (status == m_status)
        return;
    const CStatus::Status old = m_status;
    // Stored even when the change does not concern this indicator, so a later refresh draws from
    // the newest record.
    m_status = status;
    if (concerns(old, status))
        scheduleStatusIndicatorUpdate();
}

void StatusIndicator::reloadAssets()
{
    scheduleStatusIndicatorUpdate();
}

void StatusIndicator::scheduleStatusIndicatorUpdate()
{
    if (!m_updatePending) {
        m_updatePending = true;
        QTimer::singleShot(0, this, &StatusIndicator::scheduleStatusIndicatorUpdate);
        return;
    }
    // Cleared before drawing, so that a request made during the drawing schedules a new pass.
    m_updatePending = false;
    updateStatusIndicator();
}

QString StatusIndicator::translated(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

void StatusIndicator::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
