#pragma once

#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

class QPaintEvent;

namespace tovren::Quorvel::controls {

// The bar inside the horizontal scroll box. A change of its range or value repaints it only when
// the change moves what it shows: the bar of a live graph follows every packet, mostly by less
// than a pixel.
//
// A disabled bar only follows the program, never a hand, so its moves need not show at once: they
// are shown with the next repaint of its window, and at the latest after lookDelay(). A live
// graph's bar then costs its window no paint of its own between two of the graph's frames.
class HorizontalScrollBoxBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit HorizontalScrollBoxBar(QWidget* parent = nullptr);
    ~HorizontalScrollBoxBar() override;

    // How long a disabled bar's move waits for its window to repaint something else.
    static constexpr int lookDelay() { return 50; }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void showLook();
    void waitForWindowPaint();
    void stopWaiting();

    Look m_painted;
    bool m_paintedValid = false;
    bool m_lookPending = false;
    // The window whose next repaint shows a disabled bar's move, while one waits.
    QPointer<QWidget> m_waitingOn;
    QTimer m_lookTimer;
};

} // namespace tovren::Quorvel::controls
