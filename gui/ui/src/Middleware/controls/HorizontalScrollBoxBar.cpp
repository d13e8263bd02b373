#include "gui/ui/src/Middleware/controls/HorizontalScrollBoxBar.h"

#include <QPaintEvent>
#include <QStyleOptionSlider>

namespace tovren::Quorvel::controls {

HorizontalScrollBoxBar::HorizontalScrollBoxBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
}

HorizontalScrollBoxBar::~HorizontalScrollBoxBar() = default;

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
                update();
        },
        Qt::QueuedConnection);
}

void HorizontalScrollBoxBar::paintEvent(QPaintEvent* event)
{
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
