/*
 * Paints one info ruler of the AE graph, above or below it depending on the paint hint that the
 * constructor takes from the ruler's side. Each paint first fills the ruler grey and draws text
 * only when the view has a set, an application and permission to supervise. The top ruler collects
 * its channels, fits font and gaps to the width, and then draws entry by entry. The bottom one
 * derives its texts from the graph's zoom. Nothing is kept between paints, so the text follows the
 * view's state at that moment.
 */
#include "gui/ui/src/Quorvel/monitoring/AEGraphRulerPaintDelegate.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/utils/NumberFormat.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/monitoring/AEGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesUsage.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tovren::Quorvel::monitoring {

namespace {

using Resources = data::DataDisplayGraphPaintResources;
using Ruler = controls::SimpleRuler;

// A null ruler or one of another class gives -1, which matches neither side, so paint() and
// toolTipText() do nothing for it.
int sideOf(QWidget* ruler)
{
    auto* simpleRuler = qobject_cast<Ruler*>(ruler);
    return simpleRuler ? int(simpleRuler->side()) : -1;
}

// The gap after the set number and between two legend entries, and the least a crowded legend
// keeps between them.
constexpr int kGapAfterSet = 28;
constexpr int kGapBetweenEntries = 20;
constexpr int kLeastGap = 6;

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
    // Filled before the checks below, so a ruler that shows no text is still cleared of its old
    // content.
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

// The time shown shrinks as the zoom grows: a view span of 10 s at zoom 2 reads 200 percent on the
// left and 5 s on the right.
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
    // Guards the division below; the left text is already drawn by then.
    if (zoom <= 0.0)
        return;
    // Above a zoom of 1.1 the number is formatted with 3 instead of 0, since short spans need the
    // finer figure.
    const double span = m_pView->monitoringSet().getViewTimeSpanInSeconds() / zoom;
    const QString right =
        tr("T = %1").arg(formatNumber(span, zoom > 1.1 ? 3 : 0, point)) + QStringLiteral(" s");
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, right);
}

// Returns channel numbers in drawing order. Outside stand-by without usage data the list is empty,
// and the legend is just the set number.
QVector<int> AEGraphRulerPaintDelegate::legendChannels() const
{
    QVector<int> channels;
    if (m_pView->graphWidget()->recordingMode() == data::DataDisplayGraphWidget::STAND_BY) {
        // Nothing has been received yet, so the set says which channels there will be.
        for (int input = 0; input < 2; ++input) {
            // One available AE input adds two entries, its AE channel and the Crash channel with
            // the same index.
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
    return channels;
}

// Tries the full gaps first, then narrower gaps, then a smaller font. Take a width of 400, so a
// room of 399, and three channels. Texts of 300 need 300 + 28 + 2 * 20 = 368 and keep the full
// gaps. Texts of 350 would need 418, too much, but fit with gaps of 6; the 49 pixels left over are
// then shared by three gaps, 16 each.
AEGraphRulerPaintDelegate::LegendLayout AEGraphRulerPaintDelegate::legendLayout(const QString& setText,
                                                                               const QVector<int>& channels,
                                                                               int width, QPainter& painter) const
{
    // What the set number and the entries take in a font on the ruler, without the gaps after them,
    // measured as the painter will draw them.
    auto inkWidth = [&](const QFont& font) {
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        int used = metrics.boundingRect(setText).width();
        for (int channel : channels)
            used += MeasurementValuesColors::legendEntryWidth(metrics, channel);
        return used;
    };
    // The last entry's box ends on the ruler's last column at the most.
    const int room = width - 1;
    LegendLayout layout{m_pView->fontInfoRulers(), kGapAfterSet, kGapBetweenEntries};
    const int gapsBetween = std::max(0, int(channels.size()) - 1);
    // Without channels nothing is measured and the painter's font stays unchanged, so the caller
    // has to set the font in either case.
    if (channels.isEmpty() || inkWidth(layout.font) + kGapAfterSet + gapsBetween * kGapBetweenEntries <= room)
        return layout;
    // Too many entries for the ruler: they move closer together, and where even that is not enough the
    // whole legend is drawn a point smaller at a time, so that every name stays whole.
    const int gaps = gapsBetween + 1;
    // The font is tested with the least gaps, so it gives way only after the gaps have nothing
    // left to give.
    shrinkFontToFit(layout.font, smallestFittingPointSize,
                    [&](const QFont& font) { return inkWidth(font) + gaps * kLeastGap <= room; });
    // Measured again because the font may have changed. If even the smallest font is too wide, the
    // difference is negative and the clamp holds the gap at 6, so the legend runs past the ruler's
    // end.
    const int gap = std::clamp((room - inkWidth(layout.font)) / gaps, kLeastGap, kGapBetweenEntries);
    layout.gapAfterSet = gap;
    layout.gapBetweenEntries = gap;
    return layout;
}

void AEGraphRulerPaintDelegate::paintLegend(QPainter& painter, const QRect& area)
{
    const QString setText = tr("Set %1").arg(m_pView->getSetNumber());
    const QVector<int> channels = legendChannels();
    const LegendLayout layout = legendLayout(setText, channels, area.width(), painter);
    // legendLayout() leaves the painter with whichever font it measured last, so the chosen one is
    // set before any text is drawn or measured.
    painter.setFont(layout.font);
    painter.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, setText);
    int x = painter.fontMetrics().boundingRect(setText).width() + layout.gapAfterSet;

    const MeasurementValuesColors colours;
    for (int channel : channels) {
        const QBrush& brush = m_pView->hasChannelError(MeasurementValueChannel(channel)) ? Resources::redBrush()
                                                                                         : Resources::transparentBrush();
        // The returned width moves x to the next entry. It has to agree with legendEntryWidth(),
        // from which the layout was worked out, or the legend no longer fits as planned.
        x += colours.paintLegendEntry(&painter, area, x, channel, brush) + layout.gapBetweenEntries;
    }
}

} // namespace tovren::Quorvel::monitoring
