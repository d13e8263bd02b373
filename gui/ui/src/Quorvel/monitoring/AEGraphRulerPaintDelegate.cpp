#include "gui/ui/src/Quorvel/monitoring/AEGraphRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/utils/NumberFormat.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

namespace tovren::Quorvel::monitoring {

namespace {

using Resources = data::DataDisplayGraphPaintResources;
using Ruler = controls::SimpleRuler;

int sideOf(QWidget* ruler)
{
    auto* simpleRuler = qobject_cast<Ruler*>(ruler);
    return simpleRuler ? int(simpleRuler->side()) : -1;
}

// The gap after the set number and between two legend entries.
constexpr int kGapAfterSet = 28;
constexpr int kGapBetweenEntries = 20;

} // namespace

AEGraphRulerPaintDelegate::AEGraphRulerPaintDelegate(AEGraphWidget* view, QWidget* ruler)
    : WidgetPaintDelegate(sideOf(ruler), ruler, view), m_pView(view)
{
    if (!ruler)
        QUORVEL_WARN_FAILED_CHECK();
}

AEGraphRulerPaintDelegate::~AEGraphRulerPaintDelegate() = default;

QString AEGraphRulerPaintDelegate::toolTipText() const
{
    if (!widget() || !m_pView || paintHint() != Ruler::AT_TOP_SIDE)
        return QString();
    return m_pView->channelErrorString();
}

void AEGraphRulerPaintDelegate::paint(QPaintEvent* event)
{
    if (!event || !widget() || !m_pView)
        return;
    if (paintHint() != Ruler::AT_TOP_SIDE && paintHint() != Ruler::AT_BOTTOM_SIDE)
        return;
    QPainter painter(widget());
    const QRect area = widget()->rect();
    painter.fillRect(area, Resources::inactiveBrush());
    if (!m_pView->isSupervisionPossible() || !m_pView->hasApplication() || m_pView->getSetNumber() < 1)
        return;
    painter.setPen(QColor(Qt::white));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(m_pView->fontInfoRulers());
    if (paintHint() == Ruler::AT_TOP_SIDE)
        paintLegend(painter, area);
    else
        paintTimeSpan(painter, area);
}

void AEGraphRulerPaintDelegate::paintTimeSpan(QPainter& painter, const QRect& area)
{
    const QRect box = area.adjusted(2, 0, -4, 0);
    bool oneToOne = false;
    const double zoom = m_pView->graphWidget()->zoomInX(&oneToOne);
    const QChar point = QLocale(m_pView->currentTranslatorId()).decimalPoint();
    const QString left = oneToOne
        ? m_pView->getSetName()
        : tr("View: %1").arg(formatNumber(zoom * 100.0, 1, point)) + QStringLiteral(" %");
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, left);
    if (zoom <= 0.0)
        return;
    const double span = m_pView->monitoringSet().getViewTimeSpanInSeconds() / zoom;
    const QString right =
        tr("T = %1").arg(formatNumber(span, zoom > 1.1 ? 3 : 0, point)) + QStringLiteral(" s");
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, right);
}

void AEGraphRulerPaintDelegate::paintLegend(QPainter& painter, const QRect& area)
{
    const QString setText = tr("Set %1").arg(m_pView->getSetNumber());
    painter.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, setText);
    int x = QFontMetrics(m_pView->fontInfoRulers()).boundingRect(setText).width() + kGapAfterSet;

    QVector<int> channels;
    if (m_pView->graphWidget()->recordingMode() == data::DataDisplayGraphWidget::STAND_BY) {
        // Nothing has been received yet, so the set says which channels there will be.
        for (int input = 0; input < 2; ++input) {
            if (m_pView->isAEChannelAvailable(input))
                channels << AE1 + input << Crash1 + input;
        }
        for (int input = 0; input < 4; ++input) {
            if (m_pView->isVoltageChannelAvailable(input))
                channels << Voltage1 + input;
        }
    } else if (const MeasurementValuesUsage* usage = m_pView->valuesUsage()) {
        for (int channel = 0; channel < MeasurementValueChannelCount; ++channel) {
            if (usage->isUsed(channel))
                channels << channel;
        }
    }
    const MeasurementValuesColors colours;
    for (int channel : qAsConst(channels)) {
        const QBrush& brush = m_pView->hasChannelError(MeasurementValueChannel(channel)) ? Resources::redBrush()
                                                                                         : Resources::transparentBrush();
        x += colours.paintLegendEntry(&painter, area, x, channel, brush) + kGapBetweenEntries;
    }
}

} // namespace tovren::Quorvel::monitoring
