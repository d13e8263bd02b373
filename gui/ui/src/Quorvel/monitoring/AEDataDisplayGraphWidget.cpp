#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"

#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"
#include "gui/ui/src/Quorvel/monitoring/MonitoringGraphSteps.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QContextMenuEvent>
#include <QPixmap>
#include <QResizeEvent>

#include <cmath>

namespace tovren::Quorvel::monitoring {

AEDataDisplayGraphWidget::AEDataDisplayGraphWidget(QWidget* parent)
    : DataDisplayGraphWidget(parent, data::DataDisplayGraphProcessor::SHORT_VALUE)
{
    setObjectName(QStringLiteral("AEDataDisplayGraphWidget"));
    setWindowTitle(QStringLiteral("AE Data Display Graph Widget"));
    resize(400, 300);
    setFont(QFont(QStringLiteral("Segoe UI"), 9, 75));
    setGraphCursor(QCursor(QPixmap(QStringLiteral(":/monitoring/cursor/cursor_crosslines.png")), 15, 14));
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
    if (!MonitoringGraphSteps::isKey(enlargement)) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0.0;
    }
    return std::ldexp(1.0, int(enlargement));
}

quint32 AEDataDisplayGraphWidget::samplesPerPoint(Enlargement32 enlargement)
{
    if (!MonitoringGraphSteps::isKey(enlargement)) {
        QUORVEL_WARN_FAILED_CHECK();
        return 0;
    }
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
    if (!storeViewTimeSpan(span))
        return;
    updateScale();
    MonitoringGraphSteps::restartPainting(this);
    emit recordingSizeChanged();
    emit enlargementInXChanged();
    emit displaySizeChanged();
}

void AEDataDisplayGraphWidget::setEnlargementInX(Enlargement32 enlargement)
{
    if (enlargement == m_enlargementInX)
        return;
    m_enlargementInX = enlargement;
    MonitoringGraphSteps::checkBlockSize(this, RequiredBlockSize);
    // A value outside the enum stays stored but rescales nothing.
    const quint32 samples = samplesPerPoint(enlargement);
    if (samples == 0)
        return;
    MonitoringGraphSteps::applyEnlargement(this, samples, zoomFactor(enlargement));
    emit recordingSizeChanged();
    emit enlargementInXChanged();
    emit displaySizeChanged();
}

void AEDataDisplayGraphWidget::startDataLooping()
{
    MonitoringGraphSteps::startDataLooping(this);
}

void AEDataDisplayGraphWidget::resizeEvent(QResizeEvent* event)
{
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
