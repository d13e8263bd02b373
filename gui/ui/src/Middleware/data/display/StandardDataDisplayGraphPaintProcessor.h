#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphColumnRaster.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphLiveCurves.h"

#include <QBrush>
#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <QVector>

#include <functional>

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

    // Draws one channel: builds its points and draws them as one polyline. The solid styles are
    // drawn by the column raster where the painter puts our pixels on the device's one for one,
    // and their points are then thinned to each column's first, highest, lowest and last while
    // they are built; the dotted style and other devices get every point drawn by the painter.
    void paintChannel(QPainter* painter, int step, int channel, bool first);

    // False builds and draws every point of the solid styles too: the drawing the thinned one
    // is held to.
    void setReducingPoints(bool reduce) { m_reducePoints = reduce; }
    bool isReducingPoints() const { return m_reducePoints; }

    // Live frames keep their curve picture and redraw only the columns that changed; false paints
    // every live frame whole.
    void setKeepingPicture(bool keep);
    bool isKeepingPicture() const { return m_keepPicture; }
    // Builds the next live frame's picture, ahead of its paint, so that the graph knows what moved
    // and what changed before it asks for the paint; false when live frames of this style or device
    // are painted whole, inside the paint event.
    bool buildLiveFrame(int step);
    // Copies the built picture into the event's region of the widget.
    void paintLiveFrame(QPaintEvent* event);
    // Whether a built picture of the widget's size is there to copy.
    bool hasLivePicture() const;
    // The pixels the last built frame moved its picture left by, with the columns it drew anew; -1
    // when it was drawn whole.
    int liveShift() const { return m_liveShift; }
    const QRegion& redrawnColumns() const { return m_redrawnColumns; }
    // How the last live frame was drawn: the columns kept from the frame before (0 when whole).
    int keptColumns() const { return m_keptColumns; }
    // The curves of the live frames, with how much of them the last frame read again.
    const DataDisplayGraphLiveCurves& liveCurves() const { return m_liveCurves; }
    // The points the last curve painted was drawn from: every walked one for a polyline, the
    // thinned ones for the raster.
    int drawnPoints() const { return m_drawnPoints; }

private:
    // What the kept picture was drawn with; any difference draws the next live frame whole.
    struct PictureSettings
    {
        QSize size;
        int display = -1;
        quint32 samplesPerPoint = 0;
        quint32 blockSize = 0;
        double xScale = 0.0;
        double alignmentPeriod = 0.0;
        int paintStyle = 0;
        int step = 0;
        bool looping = false;
        const void* background = nullptr;
        const void* processor = nullptr;
        const void* samples = nullptr;
        QBrush brush;
        QVector<bool> shown;
        QVector<QRgb> colours;
        double axisBase = 0.0;
        double valuesPerPixel = 0.0;
        bool operator==(const PictureSettings& other) const;
    };
    PictureSettings pictureSettings(int step) const;
    // Sets the curve pen and brush of the paint style.
    void setChannelPen(QPainter* painter, int channel);
    // The opaque colour of a solid style's curve.
    QColor curveColour(int channel) const;
    bool drawsWithRaster(const QPainter* painter) const;
    bool isShown(int channel) const;
    // Builds the channel's points, thinned or every one, into the raster of the widget's size.
    void rasterChannel(int channel, bool thinned, DataDisplayGraphColumnRaster& raster);
    void scrollFor(int step);
    bool keepsLivePicture() const;
    // Whether the kept picture is what a frame now would draw: no sample came, nothing it is drawn
    // with changed.
    bool pictureStands(int step) const;
    void buildKeptPicture(int step);
    // The whole pixels the drawing origin moved since the kept picture, or -1.
    int pictureShift(double origin) const;
    // Moves the kept picture left and redraws the columns whose curves changed.
    bool paintMovedPicture(QPainter* painter, int shift);
    void redrawColumns(QPainter* painter, int from, int to);
    // hasGaps: whether the frame's gap markers hold a gap, which is then erased.
    void paintWholePicture(QPainter* painter, bool hasGaps);
    void paintGaps(QPainter* painter);
    // Visits the stretches of plot columns [from, to) that lie in one piece in the picture, each with
    // the offset from its plot columns to its picture columns.
    void forPictureStretches(int from, int to, const std::function<void(int, int, int)>& visit) const;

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

    bool m_keepPicture = true;
    QImage m_picture;
    // The picture column that holds the plot's first column.
    int m_pictureStart = 0;
    bool m_pictureValid = false;
    PictureSettings m_pictureSettings;
    double m_pictureOrigin = 0.0;
    bool m_pictureGaps = false;
    int m_keptColumns = 0;
    int m_liveShift = -1;
    QRegion m_redrawnColumns;
    int m_drawnPoints = 0;
    bool m_reducePoints = true;
    DataDisplayGraphColumnRaster m_raster;
    DataDisplayGraphLiveCurves m_liveCurves;
    DataDisplayGraphColumnRuns m_runs;
    // The time rows the looping buffers had dropped, and the samples recorded, at the last picture.
    quint64 m_pictureDropped = 0;
    quint64 m_pictureRecorded = 0;
    qint32 m_pictureFirstBlock = -1;
    // Each channel's curve in the kept picture and in the frame being drawn.
    QVector<DataDisplayGraphColumnRaster> m_pictureCurves;
    QVector<DataDisplayGraphColumnRaster> m_curves;
    // The live curves' build that drew the kept picture's curves; 0 for none.
    quint64 m_pictureBuild = 0;
};

} // namespace tovren::Quorvel::data
