/*
 * Binds the shared graph steps to the setup graph's enlargement enum, time formats and signals.
 * The static tables zoomFactor and samplesPerPoint are called back by
 * MonitoringGraphSteps::setEnlargementInX, which stores the value, applies both results and emits
 * the change signals. A new view time span takes a separate path but ends in the same signals.
 */
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphPaintProcessor.h"
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphValueProcessor.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"

#include <QContextMenuEvent>
#include <QResizeEvent>

#include <cmath>

namespace tovren::Quorvel::monitoring {

SetupDataDisplayGraphWidget::SetupDataDisplayGraphWidget(QWidget* parent)
    : DataDisplayGraphWidget(parent, data::DataDisplayGraphProcessor::WORD_VALUE)
{
    MonitoringGraphSteps::setUpLook(this, QStringLiteral("SetupDataDisplayGraphWidget"),
                                    QStringLiteral("Setup Data Display Graph Widget"));
    setProgressiveStep(60);
    paintProcessor()->valueProcessor()->setSamplePeriod(5.0);
}

SetupDataDisplayGraphWidget::~SetupDataDisplayGraphWidget() = default;

SetupDataDisplayGraphWidget::Enlargement10 SetupDataDisplayGraphWidget::minimumEnlargementInX()
{
    return MonitoringGraphSteps::firstKey<Enlargement10>();
}

SetupDataDisplayGraphWidget::Enlargement10 SetupDataDisplayGraphWidget::maximumEnlargementInX()
{
    return MonitoringGraphSteps::lastKey<Enlargement10>();
}

SetupDataDisplayGraphWidget::Enlargement10 SetupDataDisplayGraphWidget::nextEnlargementInX() const
{
    return MonitoringGraphSteps::neighbourKey(m_enlargementInX, 1);
}

SetupDataDisplayGraphWidget::Enlargement10 SetupDataDisplayGraphWidget::previousEnlargementInX() const
{
    return MonitoringGraphSteps::neighbourKey(m_enlargementInX, -1);
}

double SetupDataDisplayGraphWidget::zoomFactor(Enlargement10 enlargement)
{
    if (!MonitoringGraphSteps::checkKey(enlargement))
        return 0.0;
    // The enum values are exponents of two: -1 gives 0.5, 0 gives 1.0 and 1 gives 2.0.
    return std::ldexp(1.0, int(enlargement));
}

quint32 SetupDataDisplayGraphWidget::samplesPerPoint(Enlargement10 enlargement)
{
    // The check also protects the shift below, since a value under -1 would make its count
    // negative, which is undefined. The three keys give 20, 10 and 5 samples, so samples times
    // zoom factor stays 10.
    if (!MonitoringGraphSteps::checkKey(enlargement))
        return 0;
    // 10 / 2^e.
    return 20u >> (int(enlargement) + 1);
}

bool SetupDataDisplayGraphWidget::showQuickInfo(const QPoint& position)
{
    return MonitoringGraphSteps::showQuickInfo(this, position, MonitoringGraphSteps::setupMinuteFormat(),
                                               MonitoringGraphSteps::setupHourFormat());
}

void SetupDataDisplayGraphWidget::setViewTimeSpan(qreal span)
{
    // Setting the stored span again emits nothing, so a slot that writes the span back does not
    // start an endless round of signals.
    if (MonitoringGraphSteps::rescaleToViewTimeSpan(this, span))
        MonitoringGraphSteps::emitRescaled(this);
}

void SetupDataDisplayGraphWidget::setEnlargementInX(Enlargement10 enlargement)
{
    // The member goes in by reference and is written before the signals go out, so their slots
    // already read the new enlargement.
    MonitoringGraphSteps::setEnlargementInX(this, m_enlargementInX, enlargement);
}

void SetupDataDisplayGraphWidget::startDataLooping()
{
    MonitoringGraphSteps::startDataLooping(this);
}

void SetupDataDisplayGraphWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that slots of the signals below find its resize handling done.
    DataDisplayGraphWidget::resizeEvent(event);
    if (event->size() != event->oldSize())
        emit valueSizeChanged();
    emit displaySizeChanged();
}

void SetupDataDisplayGraphWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // An ignored context menu event is passed on by Qt to the parent widget, which can then show
    // its own menu.
    event->ignore();
}

} // namespace tovren::Quorvel::monitoring
