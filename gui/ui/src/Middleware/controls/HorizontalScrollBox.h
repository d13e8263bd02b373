#pragma once

#include <QBrush>
#include <QFrame>

class QHBoxLayout;
class QPaintEvent;
class QScrollBar;

namespace tovren::Quorvel::controls {

// The time axis scroll bar of the AE graphs in a frame of its own: it passes the bar's signals and
// properties through, paints a background around the bar and tells whether sliding makes sense.
class HorizontalScrollBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int sliderPosition READ sliderPosition WRITE setSliderPosition NOTIFY sliderMoved)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    Q_PROPERTY(Qt::Orientation orientation READ orientation)
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance)
    Q_PROPERTY(bool invertedControls READ invertedControls WRITE setInvertedControls)
    Q_PROPERTY(bool sliderDown READ isSliderDown WRITE setSliderDown DESIGNABLE false)
    Q_PROPERTY(int extent READ extent)
    Q_PROPERTY(bool slidable READ isSlidable)

public:
    explicit HorizontalScrollBox(QWidget* parent = nullptr);
    ~HorizontalScrollBox() override;

    int minimum() const;
    void setMinimum(int minimum);
    int maximum() const;
    void setMaximum(int maximum);
    int singleStep() const;
    void setSingleStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    int value() const;
    int sliderPosition() const;
    void setSliderPosition(int position);
    bool hasTracking() const;
    void setTracking(bool enable);
    Qt::Orientation orientation() const { return Qt::Horizontal; }
    bool invertedAppearance() const;
    void setInvertedAppearance(bool invert);
    bool invertedControls() const;
    void setInvertedControls(bool invert);
    bool isSliderDown() const;
    void setSliderDown(bool down);
    int extent() const;
    // Whether the operator can move the axis: box and bar shown and enabled, and the range holds
    // more than one single step.
    bool isSlidable() const;

    QBrush backgroundBrush() const { return m_backgroundBrush; }
    void setBackgroundBrush(const QBrush& brush);

    // While the box is hidden only the bar's own visibility is set, to take effect with the box.
    void setScrollBarVisible(bool visible);

public slots:
    void setValue(int value);

signals:
    void valueChanged(int value);
    void sliderPressed();
    void sliderMoved(int position);
    void sliderReleased();
    void rangeChanged(int min, int max);
    void actionTriggered(int action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setOpaqueWhereBrushIs();
    void setupForm();

    QHBoxLayout* m_pInnerLayout = nullptr;
    QScrollBar* m_pInnerScrollBar = nullptr;
    QBrush m_backgroundBrush{Qt::white, Qt::SolidPattern};
};

} // namespace tovren::Quorvel::controls
