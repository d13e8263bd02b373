/*
 * Wraps a horizontal scroll bar in a frame that paints its own background. The bar holds the
 * range, value and slider state; the box keeps no copy, so getters and setters go straight to the
 * bar and its signals are passed on. What the box adds is the brush, the switch for the bar's
 * visibility and the test whether sliding makes sense. The bar is created during construction, and
 * the other methods rely on it being there.
 */
#include "gui/ui/src/Middleware/controls/HorizontalScrollBox.h"

#include "gui/ui/src/Middleware/controls/HorizontalScrollBoxBar.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace tovren::Quorvel::controls {

HorizontalScrollBox::HorizontalScrollBox(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setupForm();
}

// Layout and bar are children of the box, so Qt deletes them with it.
HorizontalScrollBox::~HorizontalScrollBox() = default;

void HorizontalScrollBox::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HorizontalScrollBox"));
    resize(94, 21);
    // The box paints its brush itself; the toolkit's fill would only be painted over.
    setAutoFillBackground(false);
    setOpaqueWhereBrushIs();
    m_pInnerLayout = new QHBoxLayout(this);
    m_pInnerLayout->setObjectName(QStringLiteral("innerLayout"));
    m_pInnerLayout->setSpacing(2);
    // At the initial 94 by 21 these margins leave 92 by 17 for the bar; the brush shows in the
    // border around it.
    m_pInnerLayout->setContentsMargins(1, 2, 1, 2);
    m_pInnerScrollBar = new HorizontalScrollBoxBar(this);
    m_pInnerScrollBar->setObjectName(QStringLiteral("innerScrollBar"));
    m_pInnerLayout->addWidget(m_pInnerScrollBar);

    // Signal is tied to signal, so a change made through a setter of the box is announced in the
    // same way as one made by the operator. The setters emit nothing themselves.
    connect(m_pInnerScrollBar, &QScrollBar::valueChanged, this, &HorizontalScrollBox::valueChanged);
    connect(m_pInnerScrollBar, &QScrollBar::sliderPressed, this, &HorizontalScrollBox::sliderPressed);
    connect(m_pInnerScrollBar, &QScrollBar::sliderMoved, this, &HorizontalScrollBox::sliderMoved);
    connect(m_pInnerScrollBar, &QScrollBar::sliderReleased, this, &HorizontalScrollBox::sliderReleased);
    connect(m_pInnerScrollBar, &QScrollBar::rangeChanged, this, &HorizontalScrollBox::rangeChanged);
    connect(m_pInnerScrollBar, &QScrollBar::actionTriggered, this, &HorizontalScrollBox::actionTriggered);
}

int HorizontalScrollBox::minimum() const
{
    return m_pInnerScrollBar->minimum();
}

void HorizontalScrollBox::setMinimum(int minimum)
{
    m_pInnerScrollBar->setMinimum(minimum);
}

int HorizontalScrollBox::maximum() const
{
    return m_pInnerScrollBar->maximum();
}

void HorizontalScrollBox::setMaximum(int maximum)
{
    m_pInnerScrollBar->setMaximum(maximum);
}

int HorizontalScrollBox::singleStep() const
{
    return m_pInnerScrollBar->singleStep();
}

void HorizontalScrollBox::setSingleStep(int step)
{
    m_pInnerScrollBar->setSingleStep(step);
}

int HorizontalScrollBox::pageStep() const
{
    return m_pInnerScrollBar->pageStep();
}

void HorizontalScrollBox::setPageStep(int step)
{
    m_pInnerScrollBar->setPageStep(step);
}

int HorizontalScrollBox::value() const
{
    return m_pInnerScrollBar->value();
}

void HorizontalScrollBox::setValue(int value)
{
    // The bar limits the value to its range and emits valueChanged only if the value really
    // changes.
    m_pInnerScrollBar->setValue(value);
}

int HorizontalScrollBox::sliderPosition() const
{
    return m_pInnerScrollBar->sliderPosition();
}

void HorizontalScrollBox::setSliderPosition(int position)
{
    m_pInnerScrollBar->setSliderPosition(position);
}

bool HorizontalScrollBox::hasTracking() const
{
    return m_pInnerScrollBar->hasTracking();
}

void HorizontalScrollBox::setTracking(bool enable)
{
    m_pInnerScrollBar->setTracking(enable);
}

bool HorizontalScrollBox::invertedAppearance() const
{
    return m_pInnerScrollBar->invertedAppearance();
}

void HorizontalScrollBox::setInvertedAppearance(bool invert)
{
    m_pInnerScrollBar->setInvertedAppearance(invert);
}

bool HorizontalScrollBox::invertedControls() const
{
    return m_pInnerScrollBar->invertedControls();
}

void HorizontalScrollBox::setInvertedControls(bool invert)
{
    m_pInnerScrollBar->setInvertedControls(invert);
}

bool HorizontalScrollBox::isSliderDown() const
{
    return m_pInnerScrollBar->isSliderDown();
}

void HorizontalScrollBox::setSliderDown(bool down)
{
    m_pInnerScrollBar->setSliderDown(down);
}

int HorizontalScrollBox::extent() const
{
    // The distance between the limits, without the page step: a range of 100 to 600 gives 500.
    return m_pInnerScrollBar->maximum() - m_pInnerScrollBar->minimum();
}

bool HorizontalScrollBox::isSlidable() const
{
    // isVisible() is also false while a parent is hidden, so a box on a hidden page is not
    // slidable.
    if (!isVisible() || !m_pInnerScrollBar->isVisible() || !isEnabled() || !m_pInnerScrollBar->isEnabled())
        return false;
    const int range = extent();
    if (range < 1 || m_pInnerScrollBar->pageStep() < 1 || m_pInnerScrollBar->singleStep() < 1)
        return false;
    // The step must be smaller than the range: with step 10, a range of 10 is not slidable but 11
    // is.
    return m_pInnerScrollBar->singleStep() < range;
}

void HorizontalScrollBox::setBackgroundBrush(const QBrush& brush)
{
    m_backgroundBrush = brush;
    // The attribute has to follow each brush change. If it stayed set for a translucent brush,
    // what lies beneath would not be painted first.
    setOpaqueWhereBrushIs();
    if (isVisible())
        update();
}

void HorizontalScrollBox::setScrollBarVisible(bool visible)
{
    // In a hidden box the bar reports itself as not visible whatever its own setting, so the
    // comparison below would tell nothing and the setting is passed on directly.
    if (!isVisible()) {
        m_pInnerScrollBar->setVisible(visible);
        return;
    }
    if (m_pInnerScrollBar->isVisible() == visible)
        return;
    m_pInnerScrollBar->setVisible(visible);
    update();
}

void HorizontalScrollBox::setOpaqueWhereBrushIs()
{
    // An opaque brush covers every pixel of the box, so what lies beneath need not be painted
    // first: the bar moves with every packet of a live graph, and each move would repaint the
    // frames and the view under it.
    setAttribute(Qt::WA_OpaquePaintEvent, m_backgroundBrush.isOpaque());
}

void HorizontalScrollBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Fills only the area that needs repainting, not the whole box.
    painter.fillRect(event->rect(), m_backgroundBrush);
}

} // namespace tovren::Quorvel::controls
