#include "gui/ui/src/Middleware/controls/HorizontalScrollBoxBar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QStyleOptionSlider>

namespace tovren::Quorvel::controls {

HorizontalScrollBoxBar::HorizontalScrollBoxBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    m_lookTimer.setObjectName(QStringLiteral("lookTimer"));
    m_lookTimer.setParent(this);
    m_lookTimer.setSingleShot(true);
    m_lookTimer.setInterval(lookDelay());
    connect(&m_lookTimer, &QTimer::timeout, this, [this] {
        stopWaiting();
        update();
    });
}

HorizontalScrollBoxBar::~HorizontalScrollBoxBar()
{
    if (m_waitingOn)
        m_waitingOn->removeEventFilter(this);
}

void HorizontalScrollBoxBar::sliderChange(SliderChange change)
{
    // The toolkit repaints the bar on every change. A range and a value are often set one after
    // the other, and only both together show where the slider goes: the bar looks once the
    // changes of the moment are made, and repaints only where its picture would come out
    // otherwise. A turned bar, and one never painted, are repainted at once.
    if (change == SliderOrientationChange || !m_paintedValid) {
        QScrollBar::sliderChange(change);
        return;
    }
    if (m_lookPending)
        return;
    m_lookPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_lookPending = false;
            if (!(look() == m_painted))
                showLook();
        },
        Qt::QueuedConnection);
}

void HorizontalScrollBoxBar::showLook()
{
    if (isEnabled() || !isVisible() || window() == this) {
        update();
        return;
    }
    waitForWindowPaint();
}

void HorizontalScrollBoxBar::waitForWindowPaint()
{
    QWidget* const top = window();
    if (m_waitingOn != top) {
        if (m_waitingOn)
            m_waitingOn->removeEventFilter(this);
        m_waitingOn = top;
        top->installEventFilter(this);
    }
    if (!m_lookTimer.isActive())
        m_lookTimer.start();
}

void HorizontalScrollBoxBar::stopWaiting()
{
    m_lookTimer.stop();
    if (m_waitingOn)
        m_waitingOn->removeEventFilter(this);
    m_waitingOn = nullptr;
}

bool HorizontalScrollBoxBar::eventFilter(QObject* watched, QEvent* event)
{
    // The window is about to repaint what is due: the bar joins in, in the same pass.
    if (watched == m_waitingOn && event->type() == QEvent::UpdateRequest) {
        stopWaiting();
        update();
    }
    return QScrollBar::eventFilter(watched, event);
}

void HorizontalScrollBoxBar::changeEvent(QEvent* event)
{
    // An enabled bar repaints at once, and the toolkit repaints it for the change itself.
    if (event->type() == QEvent::EnabledChange && m_waitingOn)
        stopWaiting();
    QScrollBar::changeEvent(event);
}

void HorizontalScrollBoxBar::paintEvent(QPaintEvent* event)
{
    if (m_waitingOn)
        stopWaiting();
    m_painted = look();
    m_paintedValid = true;
    QScrollBar::paintEvent(event);
}

HorizontalScrollBoxBar::Look HorizontalScrollBoxBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look look;
    look.rect = option.rect;
    look.state = option.state;
    look.slider = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    look.atMinimum = option.sliderValue <= option.minimum;
    look.atMaximum = option.sliderValue >= option.maximum;
    look.empty = option.minimum == option.maximum;
    return look;
}

} // namespace tovren::Quorvel::controls
