#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractPaintProcessor.h"

class QMutex;
class QPainter;

namespace tovren::Quorvel::data {

// Paints the graph's channels as one polyline each over the point rings, scrolls the time axis when
// the newest data run past the right edge and erases the areas of missing samples.
class StandardDataDisplayGraphPaintProcessor : public DataDisplayGraphAbstractPaintProcessor
{
    Q_OBJECT

public:
    StandardDataDisplayGraphPaintProcessor(DataDisplayGraphWidget* graph, ValueInput valueInput);
    ~StandardDataDisplayGraphPaintProcessor() override;

    int paintStyle() const override { return m_paintStyle; }
    void setPaintStyle(int style) override { m_paintStyle = style; }
    StandardDataDisplayGraphValueProcessor* valueProcessor() const override { return m_pValueProcessor; }
    bool setValueProcessor(StandardDataDisplayGraphValueProcessor* processor) override;
    DataDisplayGraphAbstractBackgroundPainter* backgroundPainter() const override { return m_pBackgroundPainter; }
    bool setBackgroundPainter(DataDisplayGraphAbstractBackgroundPainter* painter) override;
    void lock() override;
    void unlock() override;
    bool tryLock() override;
    bool isFullRepaint() const override { return m_fullRepaint; }
    void setFullRepaint(bool full) override { m_fullRepaint = full; }
    int visiblePointCount() const override { return m_visiblePointCount; }
    void setVisiblePointCount(int count) override { m_visiblePointCount = count; }
    void resetScroll() override { m_scrollPosition = 0.0; }
    void prepare(bool withLock) override;
    double millisecondsToPixels(double milliseconds) const override;
    double pixelsToMilliseconds(double pixels) const override;
    void paintScrolling(QPaintEvent* event, int step) override;
    void paintStill(QPaintEvent* event) override;

    double scrollPosition() const { return m_scrollPosition; }
    // The point-ring capacity one channel needs in the display mode.
    int ringCapacity(int valueDisplay) const;
    // The pixels to scroll so that the newest point at px lies inside the width, in whole steps.
    static double scrollAmount(double px, double width, int step);

    // The reference drawing of one channel: builds its points and draws them as one polyline. The
    // faster paths are measured against it.
    void paintChannel(QPainter* painter, int step, int channel, bool first);

private:
    void scrollToNewest(int step, double width, int blocks);
    void alignToRingStart();
    // Fills the gap ring for the mode and readies the black pen and brush; false when no marker.
    bool buildGapMarkers(QPainter* painter, int display);
    void paintGapAreas(QPainter* painter);
    void paintSampleGaps(QPainter* painter);
    void paintChannels(QPainter* painter, int step, bool scrolling);
    // The plot's background, whole after a full-repaint request, else the event's rectangle.
    void fillBackground(QPainter* painter, QPaintEvent* event);

    int m_paintStyle = 0;
    StandardDataDisplayGraphValueProcessor* m_pValueProcessor = nullptr;
    DataDisplayGraphAbstractBackgroundPainter* m_pBackgroundPainter = nullptr;
    bool m_fullRepaint = true;
    int m_visiblePointCount = 0;
    double m_scrollPosition = 0.0;
    QMutex* m_pMutex = nullptr;
};

} // namespace tovren::Quorvel::data
