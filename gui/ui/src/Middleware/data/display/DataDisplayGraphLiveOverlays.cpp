#include "gui/ui/src/Middleware/data/display/DataDisplayGraphLiveOverlays.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractGridPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractScalePainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractTimeTipPainter.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphGridPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphLimitsPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphScaleInXPainter.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"

#include <QPainter>
#include <QWidget>

namespace tovren::Quorvel::data {

void DataDisplayGraphLiveOverlays::notePaintedFrame(const QRegion& region)
{
    // Outside the painted region the screen keeps the overlays it showed.
    const Parts parts = liveParts();
    QRegion overlays;
    for (const Part& part : parts)
        overlays += part.region;
    // The lines a move left alone show what they showed: the frame painted them too.
    const QRegion painted = region + m_steadyShown;
    m_steadyShown = QRegion();
    m_shownOverlays = (m_shownOverlays - painted) + (overlays & painted);
    noteShownLayer(parts[0].region, painted);
    noteShownParts(parts, painted);
}

QRegion DataDisplayGraphLiveOverlays::frameUpdate(int shift, const QRegion& redrawnColumns, const Parts& parts)
{
    // A frame that moved nothing repaints its new columns, overlays and all, and of the overlays
    // elsewhere only the parts that changed: the others stand on the screen as they are.
    if (shift == 0 && knowsOverlays())
        return redrawnColumns + changedParts(parts);
    QRegion changed = shift < 0 ? QRegion(m_screen.rect()) : redrawnColumns;
    for (const Part& part : parts)
        changed += part.region;
    // The screen's picture moves with the kept one. Qt moves the pixels in the backing store where
    // it can (an opaque widget that nothing overlaps) and repaints the area otherwise; either way
    // the moved overlays are repainted where they went, and the new ones where they belong, but
    // for the stretches of lines that the move leaves as they were.
    QRegion steady;
    if (shift > 0) {
        steady = steadyPixels(shift, parts);
        m_screen.scroll(-shift, 0, m_screen.rect());
        m_shownOverlays.translate(-shift, 0);
        m_shownPartValid.fill(false);
    }
    changed += m_shownOverlays;
    m_steadyShown = steady;
    return changed - steady;
}

QRegion DataDisplayGraphLiveOverlays::steadyPixels(int shift, const Parts& parts)
{
    // The screen must show the fixed overlays whole, from the layer as it is now, and the other
    // parts where it is known: they lie over the lines and move with the picture.
    if (!knowsOverlays() || !m_shownLayer || m_shownLayer != m_layer.image().cacheKey() || !m_shownPartValid[0]
        || !(parts[0] == m_shownParts[0]) || !m_layer.holds(layerKey()))
        return QRegion();
    QRegion others;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!m_shownPartValid[i])
            return QRegion();
        others += m_shownParts[i].region.translated(-shift, 0) + parts[i].region;
    }
    return m_steadyRuns.keptByShift(m_layer.image(), shift) - others;
}

void DataDisplayGraphLiveOverlays::noteShownLayer(const QRegion& fixed, const QRegion& painted)
{
    // Which layer the screen's fixed overlays came from: known where a paint laid them whole.
    const bool layered = m_pGraph->isLayeringOverlays() && m_pGraph->isRecording()
                         && layersFixed();
    const qint64 layer = layered ? m_layer.image().cacheKey() : 0;
    if ((fixed - painted).isEmpty())
        m_shownLayer = layer;
    else if (layer != m_shownLayer)
        m_shownLayer = 0;
}

DataDisplayGraphLiveOverlays::Parts DataDisplayGraphLiveOverlays::liveParts()
{
    Parts parts;
    parts[0].region = fixedRegion();
    DataDisplayGraphAbstractTimeTipPainter* timeTips = m_pGraph->timeTipPainter();
    if (timeTips && m_pGraph->hasTimeRange()) {
        const double left = m_pGraph->leftEdgeTime();
        const double right = m_pGraph->rightEdgeTime();
        parts[1].region = timeTips->paintedRegion(left, right);
        parts[1].values = {left, right, double(timeTips->hasLoopMarker()), double(timeTips->leftTimeOutput()),
                           double(timeTips->rightTimeOutput())};
    }
    const QString serviceOutFormat = m_pGraph->serviceOutFormat();
    if (m_pGraph->isServiceOutShown() && !serviceOutFormat.isEmpty()) {
        parts[2].region = m_pGraph->serviceOutRect();
        parts[2].texts = QStringList{serviceOutFormat} + m_pGraph->serviceOutValues();
    }
    for (Part& part : parts)
        part.region &= m_screen.rect();
    return parts;
}

QRegion DataDisplayGraphLiveOverlays::fixedRegion()
{
    // Our own painters' regions follow from what the layer's key holds, as their pixels do: a live
    // frame asks for them twice, and they are worked out again only when the key changed.
    const bool keyed = layersFixed();
    DataDisplayGraphOverlayLayer::Key key;
    if (keyed) {
        key = layerKey();
        if (m_fixedRegionValid && key == m_fixedRegionKey)
            return m_fixedRegion;
    }
    QRegion fixed;
    if (DataDisplayGraphAbstractGridPainter* grid = m_pGraph->gridPainter())
        fixed += grid->paintedRegion();
    if (DataDisplayGraphAbstractScalePainter* scale = m_pGraph->scaleInXPainter())
        fixed += scale->paintedRegion();
    const QVector<bool>* shown = &m_pGraph->channelShown();
    int next = 1;
    if (DataDisplayGraphAbstractLimitsPainter* single = m_pGraph->singleLimitsPainter())
        fixed += single->paintedRegion(next, m_pGraph->singleLimits(), shown);
    if (DataDisplayGraphAbstractLimitsPainter* crash = m_pGraph->crashLimitsPainter())
        fixed += crash->paintedRegion(next, m_pGraph->crashLimits(), shown);
    m_fixedRegionValid = keyed;
    if (keyed) {
        m_fixedRegion = fixed;
        m_fixedRegionKey = std::move(key);
    }
    return fixed;
}

bool DataDisplayGraphLiveOverlays::knowsOverlays() const
{
    const DataDisplayGraphAbstractTimeTipPainter* timeTips = m_pGraph->timeTipPainter();
    return layersFixed()
           && (!timeTips || timeTips->metaObject() == &StandardDataDisplayGraphTimeTipPainter::staticMetaObject);
}

QRegion DataDisplayGraphLiveOverlays::changedParts(const Parts& parts) const
{
    QRegion changed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (m_shownPartValid[i] && parts[i] == m_shownParts[i])
            continue;
        // Where a part's last look is not known, it may lie anywhere the screen shows overlays.
        changed += (m_shownPartValid[i] ? m_shownParts[i].region : m_shownOverlays) + parts[i].region;
    }
    return changed;
}

void DataDisplayGraphLiveOverlays::noteShownParts(const Parts& parts, const QRegion& painted)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if ((parts[i].region - painted).isEmpty()) {
            m_shownParts[i] = parts[i];
            m_shownPartValid[i] = true;
        } else if (!(parts[i] == m_shownParts[i])) {
            // Painted in part: the screen shows some of the old look and some of the new.
            m_shownPartValid[i] = false;
        }
    }
}

void DataDisplayGraphLiveOverlays::paintFixed(QPainter& painter)
{
    if (DataDisplayGraphAbstractGridPainter* grid = m_pGraph->gridPainter())
        grid->paint(&painter);
    if (DataDisplayGraphAbstractScalePainter* scale = m_pGraph->scaleInXPainter())
        scale->paint(&painter);
    const QVector<bool>* shown = &m_pGraph->channelShown();
    DataDisplayGraphAbstractLimitsPainter* single = m_pGraph->singleLimitsPainter();
    const int next = single ? single->paint(&painter, 1, m_pGraph->singleLimits(), shown) : 1;
    if (DataDisplayGraphAbstractLimitsPainter* crash = m_pGraph->crashLimitsPainter())
        crash->paint(&painter, next, m_pGraph->crashLimits(), shown);
}

bool DataDisplayGraphLiveOverlays::layersFixed() const
{
    // Our own painters draw from nothing but what the layer's key holds; another painter might read
    // more, and draws directly.
    auto standard = [](const QObject* painter, const QMetaObject& meta) {
        return !painter || painter->metaObject() == &meta;
    };
    return standard(m_pGraph->gridPainter(), StandardDataDisplayGraphGridPainter::staticMetaObject)
           && standard(m_pGraph->scaleInXPainter(), StandardDataDisplayGraphScaleInXPainter::staticMetaObject)
           && standard(m_pGraph->singleLimitsPainter(), StandardDataDisplayGraphLimitsPainter::staticMetaObject)
           && standard(m_pGraph->crashLimitsPainter(), StandardDataDisplayGraphLimitsPainter::staticMetaObject);
}

DataDisplayGraphOverlayLayer::Key DataDisplayGraphLiveOverlays::layerKey() const
{
    DataDisplayGraphAbstractGridPainter* grid = m_pGraph->gridPainter();
    DataDisplayGraphAbstractScalePainter* scale = m_pGraph->scaleInXPainter();
    DataDisplayGraphAbstractLimitsPainter* single = m_pGraph->singleLimitsPainter();
    DataDisplayGraphAbstractLimitsPainter* crash = m_pGraph->crashLimitsPainter();
    DataDisplayGraphOverlayLayer::Key key;
    key.size = m_screen.size();
    key.dotsPerInchX = m_screen.logicalDpiX();
    key.dotsPerInchY = m_screen.logicalDpiY();
    key.font = m_screen.font();
    key.painters = {grid, scale, single, crash};
    key.drawEnabled = {grid && grid->isDrawEnabled(), scale && scale->isDrawEnabled(),
                       single && single->isDrawEnabled(), crash && crash->isDrawEnabled()};
    key.recordingMode = m_pGraph->recordingMode();
    key.maxYValue = m_pGraph->maxYValue();
    key.bottomMargin = m_pGraph->bottomMargin();
    key.yScale = m_pGraph->yScale();
    key.plotWidth = m_pGraph->plotWidth();
    key.plotHeight = m_pGraph->plotHeight();
    key.shown = m_pGraph->channelShown();
    key.singleLimits = m_pGraph->singleLimits();
    key.crashLimits = m_pGraph->crashLimits();
    return key;
}

void DataDisplayGraphLiveOverlays::paint(QPainter& painter, bool live, const QRegion& region)
{
    if (live && m_pGraph->isLayeringOverlays() && m_pGraph->isRecording()
        && layersFixed())
        m_layer.draw(painter, region, layerKey(), [this](QPainter& onLayer) { paintFixed(onLayer); });
    else
        paintFixed(painter);
    DataDisplayGraphAbstractTimeTipPainter* timeTips = m_pGraph->timeTipPainter();
    if (live && timeTips && m_pGraph->hasTimeRange()) {
        const double left = m_pGraph->leftEdgeTime();
        const double right = m_pGraph->rightEdgeTime();
        // Laying a tip out costs more than the copy under it: a paint that cannot reach our own
        // painter's tip skips it. Another painter may do more in its paint than drawing.
        const auto* own = timeTips->metaObject() == &StandardDataDisplayGraphTimeTipPainter::staticMetaObject
                              ? static_cast<const StandardDataDisplayGraphTimeTipPainter*>(timeTips)
                              : nullptr;
        if (!own || region.intersects(own->leftTipRect(left)))
            timeTips->paintLeftTime(&painter, left);
        if (!own || region.intersects(own->rightTipRect(right)))
            timeTips->paintRightTime(&painter, right);
    }
    const QRect serviceOutRect = m_pGraph->serviceOutRect();
    if (m_pGraph->isServiceOutShown() && region.intersects(serviceOutRect)) {
        QString text = m_pGraph->serviceOutFormat();
        if (!text.isEmpty()) {
            painter.setPen(DataDisplayGraphPaintResources::serviceOutPen());
            painter.setBackgroundMode(Qt::TransparentMode);
            painter.fillRect(serviceOutRect, DataDisplayGraphPaintResources::serviceOutBrush());
            for (const QString& value : qAsConst(m_pGraph->serviceOutValues()))
                text = text.arg(value, 0, QLatin1Char(' '));
            painter.drawText(serviceOutRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
    const QRect quickInfoRect = m_pGraph->quickInfoRect();
    if (live && m_pGraph->isQuickInfoOutput() && m_pGraph->isStopped()
        && quickInfoRect.isValid()) {
        const QString text = m_pGraph->quickInfoText();
        if (!text.isEmpty()) {
            painter.setPen(DataDisplayGraphPaintResources::quickInfoPen());
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(DataDisplayGraphPaintResources::quickInfoBrush());
            painter.drawText(quickInfoRect, Qt::AlignHCenter, text);
        }
    }
}

} // namespace tovren::Quorvel::data
