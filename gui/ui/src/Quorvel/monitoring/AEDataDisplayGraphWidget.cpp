/*
 * Draws the AE graph by passing most of its work to MonitoringGraphSteps, whose helpers do the key
 * checks, the stepping, the rescaling and the quick info. What stays here is the arithmetic of the
 * X zoom, where an enum key is a power of two, and the forwarding of resize, margin and context
 * menu events as signals. The current key lives in m_enlargementInX, which the neighbour methods
 * read and setEnlargementInX() hands to the helper.
 */
#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"

#include <QContextMenuEvent>
#include <QPixmap>
#include <QResizeEvent>

#include <cmath>

namespace tovren::Quorvel::monitoring {

AEDataDisplayGraphWidget::AEDataDisplayGraphWidget(QWidget* parent)
    : DataDisplayGraphWidget(parent, data::DataDisplayGraphProcessor::SHORT_VALUE)
{
    MonitoringGraphSteps::setUpLook(this, QStringLiteral("AEDataDisplayGraphWidget"),
                                    QStringLiteral("AE Data Display Graph Widget"));
    setGraphCursor(QCursor(QPixmap(QStringLiteral(":/monitoring/cursor/cursor_crosslines.png")), 15, 14));
    // The room below the value range took or gave back rows of it.
    connect(this, &DataDisplayGraphWidget::bottomMarginChanged, this, &AEDataDisplayGraphWidget::valueSizeChanged);
}

AEDataDisplayGraphWidget::~AEDataDisplayGraphWidget() = default;

AEDataDisplayGraphWidget::Enlargement32 AEDataDisplayGraphWidget::minimumEnlargementInX()
{
    return MonitoringGraphSteps::firstKey<Enlargement32>();
}

AEDataDisplayGraphWidget::Enlargement32 AEDataDisplayGraphWidget::maximumEnlargementInX()
{
    return MonitoringGraphSteps::lastKey<Enlargement32>();
}

AEDataDisplayGraphWidget::Enlargement32 AEDataDisplayGraphWidget::nextEnlargementInX() const
{
    return MonitoringGraphSteps::neighbourKey(m_enlargementInX, 1);
}

AEDataDisplayGraphWidget::Enlargement32 AEDataDisplayGraphWidget::previousEnlargementInX() const
{
    return MonitoringGraphSteps::neighbourKey(m_enlargementInX, -1);
}

double AEDataDisplayGraphWidget::zoomFactor(Enlargement32 enlargement)
{
    if (!MonitoringGraphSteps::checkKey(enlargement))
        return 0.0;
    // The key is the exponent: -5 gives 0.03125, 0 gives 1.0 and 3 gives 8.0.
    return std::ldexp(1.0, int(enlargement));
}

quint32 AEDataDisplayGraphWidget::samplesPerPoint(Enlargement32 enlargement)
{
    // The check has to come before the shift, because a key below -5 would make the shift count
    // negative.
    if (!MonitoringGraphSteps::checkKey(enlargement))
        return 0;
    // 32 / 2^e.
    return 1024u >> (int(enlargement) + 5);
}

bool AEDataDisplayGraphWidget::showQuickInfo(const QPoint& position)
{
    using Tips = data::StandardDataDisplayGraphTimeTipPainter;
    return MonitoringGraphSteps::showQuickInfo(this, position, Tips::minuteFormat(), Tips::hourFormat());
}

void AEDataDisplayGraphWidget::setViewTimeSpan(qreal span)
{
    // The rescale signals go out only when the helper reports that the span led to a rescale.
    if (MonitoringGraphSteps::rescaleToViewTimeSpan(this, span))
        MonitoringGraphSteps::emitRescaled(this);
}

void AEDataDisplayGraphWidget::setEnlargementInX(Enlargement32 enlargement)
{
    MonitoringGraphSteps::setEnlargementInX(this, m_enlargementInX, enlargement);
}

void AEDataDisplayGraphWidget::startDataLooping()
{
    MonitoringGraphSteps::startDataLooping(this);
}

void AEDataDisplayGraphWidget::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, so that slots of the two signals below find it
    // already applied. A change of width alone emits displaySizeChanged() but not
    // valueSizeChanged().
    DataDisplayGraphWidget::resizeEvent(event);
    if (event->size().height() != event->oldSize().height())
        emit valueSizeChanged();
    emit displaySizeChanged();
}

void AEDataDisplayGraphWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The AE view opens its own menu.
    emit contextMenuEventReceived(event);
}

} // namespace tovren::Quorvel::monitoring
