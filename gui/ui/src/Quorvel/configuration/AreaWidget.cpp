/*
 * Fades a coloured area in and out by rewriting its style sheet from a timer. Entering starts the
 * timer and sets the direction, leaving turns the direction round, and each tick moves the opacity
 * by one step and reports the choice once the threshold is reached. A mouse press reports at once
 * and ends in the same state, with opacity 0 and the timer stopped.
 */
#include "gui/ui/src/Quorvel/configuration/AreaWidget.h"

#include "ui_AreaWidget.h"

#include <QMouseEvent>

namespace tovren::Quorvel::configuration {

namespace {

constexpr int FadeIntervalMs = 25;
constexpr int FadeStep = 6;
// Reaching this opacity counts as a choice; the area never shows it.
constexpr int SelectedAlpha = 234;

QString stylePrefixOf(AreaWidget::DockingArea area)
{
    switch (area) {
    case AreaWidget::DockingArea0:
        return QStringLiteral("QWidget { background-color: rgba(0, 0, 150,");
    case AreaWidget::DockingArea1:
        return QStringLiteral("QWidget { background-color: rgba(230, 230, 0,");
    case AreaWidget::DockingArea2:
        return QStringLiteral("QWidget { background-color: rgba(255, 177, 34,");
    }
    return QString();
}

} // namespace

AreaWidget::AreaWidget(QWidget* parent, DockingArea area)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::CAreaWidget>())
    , m_area(area)
    , m_stylePrefix(stylePrefixOf(area))
{
    m_pUi->setupUi(this);
    // Without a colour of its own the area stays as the form left it.
    if (!m_stylePrefix.isEmpty())
        applyAlpha();
    connect(&m_timer, &QTimer::timeout, this, &AreaWidget::timerFadeInOut);
}

AreaWidget::~AreaWidget() = default;

void AreaWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    m_timer.start(FadeIntervalMs);
    m_fadingIn = true;
}

void AreaWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_fadingIn = false;
    if (m_alpha == 0)
        m_timer.stop();
}

void AreaWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Reset ahead of the signal, so a directly connected slot already reads opacity 0 and a
    // stopped timer.
    m_alpha = 0;
    m_timer.stop();
    emit selected();
    applyAlpha();
}

void AreaWidget::timerFadeInOut()
{
    m_alpha = qBound(0, m_alpha + (m_fadingIn ? FadeStep : -FadeStep), 255);
    // From 0 in steps of 6 the 39th tick gives 234, so at 25 ms a tick the choice falls after
    // about 975 ms.
    if (m_alpha >= SelectedAlpha) {
        m_alpha = 0;
        m_timer.stop();
        emit selected();
    }
    applyAlpha();
}

void AreaWidget::applyAlpha()
{
    m_styleSuffix = QStringLiteral("%1); }").arg(m_alpha);
    setStyleSheet(m_stylePrefix + m_styleSuffix);
}

} // namespace tovren::Quorvel::configuration
