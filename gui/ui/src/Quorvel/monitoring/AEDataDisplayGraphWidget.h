#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

class QContextMenuEvent;
class QResizeEvent;

namespace tovren::Quorvel::monitoring {

// The graph of the AE graph view: signed samples in blocks of 32 a channel, the time axis zoomed in
// eleven steps, a crossline cursor over a stopped recording and the time and value under the mouse.
class AEDataDisplayGraphWidget : public data::DataDisplayGraphWidget
{
    Q_OBJECT

public:
    // Walked by the views in declaration order; the value is the power of two of the X zoom. The
    // underlying type is fixed so that a number outside the keys (a stored setting) can be held and refused.
    enum Enlargement32 : int {
        REDUCE_1_TO_32 = -5,
        REDUCE_1_TO_16 = -4,
        REDUCE_1_TO_8 = -3,
        REDUCE_1_TO_4 = -2,
        REDUCE_1_TO_2 = -1,
        EQUAL_1_TO_1 = 0,
        ENLARGE_2_TO_1 = 1,
        ENLARGE_4_TO_1 = 2,
        ENLARGE_8_TO_1 = 3,
        ENLARGE_16_TO_1 = 4,
        ENLARGE_32_TO_1 = 5
    };
    Q_ENUM(Enlargement32)

    // Samples the data arrive in, per channel and block.
    static constexpr quint32 RequiredBlockSize = 32;

    explicit AEDataDisplayGraphWidget(QWidget* parent = nullptr);
    ~AEDataDisplayGraphWidget() override;

    Enlargement32 enlargementInX() const { return m_enlargementInX; }
    static Enlargement32 minimumEnlargementInX();
    static Enlargement32 maximumEnlargementInX();
    // The neighbours in declaration order; the current value at either end or when it is no key.
    Enlargement32 nextEnlargementInX() const;
    Enlargement32 previousEnlargementInX() const;

    // What an enlargement sets: 0.0 and 0 for a value outside the enum (a failed check is logged).
    static double zoomFactor(Enlargement32 enlargement);
    static quint32 samplesPerPoint(Enlargement32 enlargement);

    bool showQuickInfo(const QPoint& position) override;

public slots:
    void setViewTimeSpan(qreal span);
    void setEnlargementInX(tovren::Quorvel::monitoring::AEDataDisplayGraphWidget::Enlargement32 enlargement);
    void startDataLooping();

signals:
    void displaySizeChanged();
    void valueSizeChanged();
    void enlargementInXChanged();
    void contextMenuEventReceived(QContextMenuEvent* ev);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Enlargement32 m_enlargementInX = EQUAL_1_TO_1;
};

} // namespace tovren::Quorvel::monitoring
