#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphOverlayLayer.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphSteadyRuns.h"

#include <QHash>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

class QPainter;
class QWidget;

namespace tovren::Quorvel::data {

class DataDisplayGraphAbstractGridPainter;
class DataDisplayGraphAbstractLimitsPainter;
class DataDisplayGraphAbstractScalePainter;
class DataDisplayGraphAbstractTimeTipPainter;

// The overlays a graph draws over its curves, and what the screen shows of them between live
// frames: a live frame repaints only the overlays that moved or changed, and leaves alone the
// stretches of lines a move does not alter.
class DataDisplayGraphLiveOverlays
{
public:
    // What the overlays draw on a live frame now, in three parts that change apart: the fixed
    // lines and labels, the time tips, the service box. Each part holds its pixels and what else
    // decides its look.
    struct Part
    {
        QRegion region;
        QVector<double> values;
        QStringList texts;
        bool operator==(const Part& other) const
        {
            return region == other.region && values == other.values && texts == other.texts;
        }
    };
    using Parts = std::array<Part, 3>;

    // What the overlays read of their graph when they are painted or laid out: asked each time, so
    // that they follow the graph as it is then.
    class Graph
    {
    public:
        virtual ~Graph() = default;
        virtual bool isLayeringOverlays() const = 0;
        // The graph's recording mode as its number, for the layer's key.
        virtual int recordingMode() const = 0;
        virtual bool isRecording() const = 0;
        virtual bool isStopped() const = 0;
        virtual DataDisplayGraphAbstractGridPainter* gridPainter() const = 0;
        virtual DataDisplayGraphAbstractScalePainter* scaleInXPainter() const = 0;
        virtual DataDisplayGraphAbstractTimeTipPainter* timeTipPainter() const = 0;
        virtual DataDisplayGraphAbstractLimitsPainter* singleLimitsPainter() const = 0;
        virtual DataDisplayGraphAbstractLimitsPainter* crashLimitsPainter() const = 0;
        virtual const QVector<bool>& channelShown() const = 0;
        virtual const QVector<QHash<int, double>>& singleLimits() const = 0;
        virtual const QVector<QHash<int, double>>& crashLimits() const = 0;
        virtual int maxYValue() const = 0;
        virtual int bottomMargin() const = 0;
        virtual double yScale() const = 0;
        virtual double plotWidth() const = 0;
        virtual double plotHeight() const = 0;
        virtual bool hasTimeRange() = 0;
        virtual double leftEdgeTime() = 0;
        virtual double rightEdgeTime() = 0;
        virtual bool isServiceOutShown() const = 0;
        virtual QString serviceOutFormat() const = 0;
        virtual const QStringList& serviceOutValues() const = 0;
        virtual QRect serviceOutRect() const = 0;
        virtual bool isQuickInfoOutput() const = 0;
        virtual QRect quickInfoRect() const = 0;
        virtual QString quickInfoText() const = 0;
    };

    // The screen is the widget the overlays are drawn on and scrolled with.
    DataDisplayGraphLiveOverlays(QWidget& screen, std::unique_ptr<Graph> graph)
        : m_screen(screen), m_pGraph(std::move(graph))
    {
    }

    // The overlays over the picture in the region: a recording graph lays its fixed ones from a layer.
    void paint(QPainter& painter, bool live, const QRegion& region);
    // A paint that is no live frame: the screen's fixed overlays come from no layer we know.
    void forgetShownLayer() { m_shownLayer = 0; }
    Parts liveParts();
    // After a live frame painted the region: what the screen shows of the overlays now.
    void notePaintedFrame(const QRegion& region);
    // Where the screen is repainted for a frame built with shift columns moved (negative: a new
    // picture) and the redrawn columns; a frame that moves the screen scrolls it here.
    QRegion frameUpdate(int shift, const QRegion& redrawnColumns, const Parts& parts);

private:
    void paintFixed(QPainter& painter);
    bool layersFixed() const;
    DataDisplayGraphOverlayLayer::Key layerKey() const;
    QRegion fixedRegion();
    // Whether every overlay is drawn by one of our own painters, which draw from nothing but what
    // their parts hold.
    bool knowsOverlays() const;
    // Where a frame that moved nothing repaints the overlays: only the parts that changed.
    QRegion changedParts(const Parts& parts) const;
    void noteShownParts(const Parts& parts, const QRegion& painted);
    // Where a frame that moves the screen by shift columns leaves the fixed overlays' lines alone.
    QRegion steadyPixels(int shift, const Parts& parts);
    void noteShownLayer(const QRegion& fixed, const QRegion& painted);

    QWidget& m_screen;
    std::unique_ptr<Graph> m_pGraph;
    // Where the overlays lie on the screen, moved with it; a live frame repaints them there.
    QRegion m_shownOverlays;
    // Each part as the screen shows it, where it was last painted whole and has not moved since.
    Parts m_shownParts;
    std::array<bool, 3> m_shownPartValid{};
    DataDisplayGraphOverlayLayer m_layer;
    // The fixed overlays' region, kept with the layer's key it was worked out for.
    QRegion m_fixedRegion;
    DataDisplayGraphOverlayLayer::Key m_fixedRegionKey;
    bool m_fixedRegionValid = false;
    // The layer picture the screen's fixed overlays were laid from (its cache key), 0 when unknown.
    qint64 m_shownLayer = 0;
    DataDisplayGraphSteadyRuns m_steadyRuns;
    // The stretches of lines the last move left alone, until the paint that follows it.
    QRegion m_steadyShown;
};

} // namespace tovren::Quorvel::data
