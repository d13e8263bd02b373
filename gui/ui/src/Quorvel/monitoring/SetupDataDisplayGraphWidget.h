#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

class QContextMenuEvent;
class QResizeEvent;

namespace tovren::Quorvel::monitoring {

// The graph of one band-pass view of the AE setup page: unsigned values in blocks of 10, the time
// axis zoomed in three steps, the time and value under the mouse with coarser time text.
class SetupDataDisplayGraphWidget : public data::DataDisplayGraphWidget
{
    Q_OBJECT

public:
    // Walked by the setup page in declaration order.
    enum Enlargement10 : int { REDUCE_1_TO_2 = -1, EQUAL_1_TO_1 = 0, ENLARGE_2_TO_1 = 1 };
    Q_ENUM(Enlargement10)

    // Values the data arrive in, per block.
    static constexpr quint32 RequiredBlockSize = 10;

    explicit SetupDataDisplayGraphWidget(QWidget* parent = nullptr);
    ~SetupDataDisplayGraphWidget() override;

    Enlargement10 enlargementInX() const { return m_enlargementInX; }
    static Enlargement10 minimumEnlargementInX();
    static Enlargement10 maximumEnlargementInX();
    // The neighbours in declaration order; the current value at either end or when it is no key.
    Enlargement10 nextEnlargementInX() const;
    Enlargement10 previousEnlargementInX() const;

    // What an enlargement sets: 0.0 and 0 for a value outside the enum (a failed check is logged).
    static double zoomFactor(Enlargement10 enlargement);
    static quint32 samplesPerPoint(Enlargement10 enlargement);

    bool showQuickInfo(const QPoint& position) override;

public slots:
    void setViewTimeSpan(qreal span);
    void setEnlargementInX(tovren::Quorvel::monitoring::SetupDataDisplayGraphWidget::Enlargement10 enlargement);
    void startDataLooping();

signals:
    void displaySizeChanged();
    void valueSizeChanged();
    void enlargementInXChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Enlargement10 m_enlargementInX = EQUAL_1_TO_1;
};

} // namespace tovren::Quorvel::monitoring
