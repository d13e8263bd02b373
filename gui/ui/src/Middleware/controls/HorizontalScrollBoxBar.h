#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>

class QPaintEvent;

namespace tovren::Quorvel::controls {

// The bar inside the horizontal scroll box. A change of its range or value repaints it only when
// the change moves what it shows: the bar of a live graph follows every packet, mostly by less
// than a pixel.
class HorizontalScrollBoxBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit HorizontalScrollBoxBar(QWidget* parent = nullptr);
    ~HorizontalScrollBoxBar() override;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws of the range and the value: where the slider lies, and whether the
    // value stands at an end of the range.
    struct Look
    {
        QRect rect;
        QStyle::State state;
        QRect slider;
        bool atMinimum = false;
        bool atMaximum = false;
        bool empty = false;
        bool operator==(const Look& other) const
        {
            return rect == other.rect && state == other.state && slider == other.slider
                   && atMinimum == other.atMinimum && atMaximum == other.atMaximum && empty == other.empty;
        }
    };
    Look look() const;

    Look m_painted;
    bool m_paintedValid = false;
    bool m_lookPending = false;
};

} // namespace tovren::Quorvel::controls
