#pragma once

#include "gui/ui/src/Middleware/data/DataDisplayColorAdvice.h"
#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphProcessor.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"

#include <QFrame>
#include <QHash>
#include <QVector>

#include <functional>

class QBrush;
class QGridLayout;
class QHBoxLayout;
class QPen;

namespace tovren::Quorvel::monitoring {

// The six graphs of the AE setup page, one per band-pass filter and the preview, in a grid of two
// rows of three or three rows of two. Every setting and every data block of the page goes through
// here, so that the page handles the six graphs as one.
class AEBandpassWidgetGroup : public QFrame
{
    Q_OBJECT

public:
    static constexpr int ViewCount = 6;

    explicit AEBandpassWidgetGroup(QWidget* parent = nullptr);
    ~AEBandpassWidgetGroup() override;

    // Every band from bpsLow to bpsInvalid (the preview) has its view from construction on.
    AEBandpassWidget* view(AEBandpassWidget::TAEBandPassSelection band) const { return m_views.value(int(band)); }

    // 2 places the views in three rows of two, any other value in two rows of three; the first call
    // places them, the grid stays empty until then.
    void setLayoutOrientation(int orientation);
    int layoutOrientation() const { return m_layoutOrientation; }
    // The grid of the views; it joins the group's layout at the first placement.
    QGridLayout* groupLayout() const { return m_pGroupLayout; }

    void setGridPainters(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);
    void setScaleInXPainters(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);
    // The band views only: the preview keeps the plain background and never shows band limits.
    void setBackgroundPainters(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);
    // Fractions of the value range greyed above the upper and below the lower limit; band views only.
    void setUpperBandLimit(qreal fraction);
    void setLowerBandLimit(qreal fraction);

    void setInfoHeaders(bool show);
    void refreshHeaders(bool immediately);
    void refreshHeaderToolTips();

    // View i takes colour i modulo the number of colours.
    void setupChannels(int blockRows, const QVector<DataDisplayColorAdvice>& colours, quint32 maxRecordingSize);
    // Column i goes to view i; called from the collector's thread too, under the page's update mutex.
    void receiveDataBlocks(const Fixed2DConstantShortColumnsPointerVector& columns, quint64 time);

    void setViewTimeSpan(qreal span);
    void setEnlargementInX(SetupDataDisplayGraphWidget::Enlargement10 enlargement);
    void setDrawGrid(bool draw, bool doUpdate);
    void setPaintMode(data::DataDisplayGraphWidget::PaintMode mode);
    void setValueDisplay(data::DataDisplayGraphProcessor::ValueDisplay display);
    // The first value for the five band views, the second for the preview.
    void setMaxYValue(qint32 bands, qint32 preview);
    void setZoomInY(qreal bands, qreal preview);
    void setFirstBlock(int row);
    void setRecording();
    void setStopped();
    void standBy(bool inactive);
    void goStandBy();
    void startDataLooping();
    void shutDown();
    void updateGraphs();

private:
    void setupForm();
    void placeViews();
    // Each view in band order; the preview last.
    void forEachView(const std::function<void(AEBandpassWidget*)>& apply) const;
    void forEachBandView(const std::function<void(AEBandpassWidget*)>& apply) const;

    QHBoxLayout* m_pHorizontalLayout = nullptr;
    QGridLayout* m_pGroupLayout = nullptr;
    AEBandpassWidget* m_pLowPass = nullptr;
    AEBandpassWidget* m_pMidLowPass = nullptr;
    AEBandpassWidget* m_pMidPass = nullptr;
    AEBandpassWidget* m_pMidHighPass = nullptr;
    AEBandpassWidget* m_pHighPass = nullptr;
    AEBandpassWidget* m_pResultPass = nullptr;
    int m_layoutOrientation = 1;
    bool m_laidOut = false;
    QHash<int, AEBandpassWidget*> m_views;
};

} // namespace tovren::Quorvel::monitoring
