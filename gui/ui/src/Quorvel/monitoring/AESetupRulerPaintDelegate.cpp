/*
 * Turns the side of a ruler into one of five small drawings, each made from the page's cached set,
 * status and zoom at the moment of painting. The constructor reads the side once and hands it to
 * the base class as the paint hint; paint() then branches on that hint and gives the painter and
 * the ruler's rectangle to one private method. Those methods fill the background first and return
 * early when the records they need are absent, so a ruler without data still gets its plain
 * colour. Nothing drawn is kept here, so a change in the page shows at the next repaint.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupRulerPaintDelegate.h"

#include "core/GuiController.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"
#include "gui/ui/src/Middleware/utils/NumberFormat.h"
#include "gui/ui/src/Quorvel/monitoring/AEBandpassWidget.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/SetupValuesColors.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

namespace tovren::Quorvel::monitoring {

namespace {

using controls::SimpleRuler;
using Resources = data::DataDisplayGraphPaintResources;

// Gives -1 for null as well as for a widget that is no SimpleRuler. The constructor calls this in
// its initializer list, before its own null checks run, so it has to cope with both.
int sideOf(QWidget* ruler)
{
    auto* simpleRuler = qobject_cast<SimpleRuler*>(ruler);
    return simpleRuler ? int(simpleRuler->side()) : -1;
}

// The band-pass view whose header the ruler is, or null.
const AEBandpassWidget* bandViewOf(const QWidget* ruler)
{
    // Starts at the parent and climbs, so the ruler may be nested at any depth inside the band
    // view. A null ruler ends the loop at once and gives null.
    for (const QWidget* widget = ruler ? ruler->parentWidget() : nullptr; widget; widget = widget->parentWidget()) {
        if (const auto* view = qobject_cast<const AEBandpassWidget*>(widget))
            return view;
    }
    return nullptr;
}

// A free function has no tr() of its own, so the class name is passed as the translation context.
// It must stay equal to the context under which the texts are translated, or the untranslated text
// appears.
QString delegateText(const char* text)
{
    return QCoreApplication::translate("tovren::Quorvel::monitoring::AESetupRulerPaintDelegate", text);
}

} // namespace

AESetupRulerPaintDelegate::AESetupRulerPaintDelegate(AESetupWidget* page, QWidget* ruler)
    : WidgetPaintDelegate(sideOf(ruler), ruler, page), m_pPage(page)
{
    if (!page)
        QUORVEL_WARN_FAILED_CHECK_MSG("AE setup ruler without page");
    if (!ruler)
        QUORVEL_WARN_FAILED_CHECK_MSG("AE setup ruler delegate without ruler");
}

AESetupRulerPaintDelegate::~AESetupRulerPaintDelegate() = default;

QString AESetupRulerPaintDelegate::toolTipText() const
{
    // The band views' header rulers have the top side; the other rulers leave here with an empty
    // text.
    if (!m_pPage || !widget() || paintHint() != SimpleRuler::AT_TOP_SIDE)
        return QString();
    const AEBandpassWidget* view = bandViewOf(widget());
    // The view with bpsInvalid is the preview, which belongs to no single band and therefore shows
    // no channel error.
    if (!view || view->band() == AEBandpassWidget::bpsInvalid)
        return QString();
    return m_pPage->channelErrorString();
}

void AESetupRulerPaintDelegate::paint(QPaintEvent* event)
{
    if (!event || !widget() || !m_pPage)
        return;
    QPainter painter(widget());
    const QRect area = widget()->rect();
    switch (paintHint()) {
    case SimpleRuler::AT_TOP_SIDE:
        paintBandLegend(painter, area);
        break;
    case SimpleRuler::AT_HEADER_SIDE:
        paintHeader(painter, area);
        break;
    case SimpleRuler::AT_FOOTER_LEFT_SIDE:
        paintZoom(painter, area);
        break;
    case SimpleRuler::AT_FOOTER_MIDDLE_SIDE:
        painter.fillRect(area, Resources::inactiveBrush());
        break;
    case SimpleRuler::AT_FOOTER_RIGHT_SIDE:
        paintTimeSpan(painter, area);
        break;
    default:
        break;
    }
}

bool AESetupRulerPaintDelegate::hasSetupSet() const
{
    // A set number below 1 counts as no set. The method uses m_pPage without a test, so callers
    // must have made sure that the page exists, as paint() does.
    return m_pPage->cachedStatus().getState() == common_messages::monitoring::CMonitoringStatus::SetupState
        && m_pPage->application() && m_pPage->cachedSet().getSetNumber() >= 1;
}

void AESetupRulerPaintDelegate::prepareText(QPainter& painter) const
{
    painter.setPen(QColor(Qt::white));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(m_pPage->pageFont());
}

QChar AESetupRulerPaintDelegate::decimalPoint() const
{
    GuiController* controller = m_pPage->guiController();
    tovren::Application::ApplicationInterface* application = controller ? controller->applicationInterface() : nullptr;
    // The decimal point follows the application's own translation, not the system locale. Without
    // a controller or application interface it is a dot.
    return application ? QLocale(application->translationId()).decimalPoint() : QLatin1Char('.');
}

void AESetupRulerPaintDelegate::paintBandLegend(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Resources::inactiveBrush());
    const AEBandpassWidget* view = bandViewOf(widget());
    if (!view || !hasSetupSet())
        return;
    const common_messages::monitoring::ae::CAEChannelSettings* settings =
        m_pPage->cachedSet().internalGetAEChannel(m_pPage->channel());
    // Without channel settings the selection becomes bpsInvalid, which stands for no band at all.
    const int selectedBand = settings ? settings->getAEBandPass() : AEBandpassWidget::bpsInvalid;
    prepareText(painter);
    const int band = view->band();
    const int index = SetupValuesColors::setupColourIndex(m_pPage->channel(), band);
    if (index < 0)
        return;
    // The range test is needed because the preview's band is bpsInvalid too: without settings both
    // sides would be equal and the preview would be marked as selected.
    const bool selected = selectedBand < AEBandpassWidget::bpsInvalid && selectedBand == band;
    // The error colour is limited to the real bands, so the preview's legend stays transparent
    // even while the channel has an error.
    const QBrush& brush = m_pPage->hasChannelError() && band != AEBandpassWidget::bpsInvalid
        ? Resources::redBrush()
        : Resources::transparentBrush();
    const SetupValuesColors colours;
    colours.paintLegendEntry(&painter, area, 20, index, selected, brush);
}

void AESetupRulerPaintDelegate::paintHeader(QPainter& painter, const QRect& area)
{
    // The corners of a QRect are inclusive, so the two fills share one row and the black one wins.
    // With rows 0 to 19, grey covers 0 to 17 and black then covers 17 to 19, a line three pixels
    // high.
    painter.fillRect(QRect(area.topLeft(), QPoint(area.right(), area.bottom() - 2)), Resources::inactiveBrush());
    painter.fillRect(QRect(QPoint(area.left(), area.bottom() - 2), area.bottomRight()), Resources::blackBrush());
    const common_messages::monitoring::CMonitoringSet& set = m_pPage->cachedSet();
    if (set.getSetNumber() < 1)
        return;
    prepareText(painter);
    const QRect box(QPoint(area.left() + 2, area.top()), QPoint(area.right() - 4, area.bottom() - 2));
    QString setText = delegateText("Set %1").arg(set.getSetNumber());
    if (!set.getSetName().isEmpty())
        setText += QStringLiteral(": ") + set.getSetName();
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, setText);
    // Channel and module count from 0 inside and from 1 on the screen: channel 0 of the module
    // with value 0 reads "Channel 1 of Module 1".
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     delegateText("Channel %1 of Module %2").arg(m_pPage->channel() + 1).arg(int(m_pPage->module()) + 1));
}

void AESetupRulerPaintDelegate::paintZoom(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Resources::inactiveBrush());
    prepareText(painter);
    // The preview's factor stands for the page. A factor of 1.25 is shown as 125 percent.
    const double zoom = m_pPage->previewGraph()->zoomInX(nullptr);
    const auto* ruler = qobject_cast<const QLabel*>(widget());
    painter.drawText(area, ruler ? int(ruler->alignment()) : int(Qt::AlignLeft | Qt::AlignVCenter),
                     delegateText("View: %1").arg(formatNumber(zoom * 100.0, 1, decimalPoint())) + QStringLiteral(" %"));
}

void AESetupRulerPaintDelegate::paintTimeSpan(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, Resources::inactiveBrush());
    if (!hasSetupSet())
        return;
    prepareText(painter);
    const double zoom = m_pPage->previewGraph()->zoomInX(nullptr);
    // Zooming in shortens the visible time: a view of 10 s at factor 2 shows 5 s.
    const double span = m_pPage->cachedSet().getViewTimeSpanInSeconds() / zoom;
    const auto* ruler = qobject_cast<const QLabel*>(widget());
    // Above a factor of 1.1 the number is formatted with 3 instead of 0, as the shorter spans need
    // the finer figure. A factor of 1.05 still passes 0, a factor of 2 passes 3.
    painter.drawText(area, ruler ? int(ruler->alignment()) : int(Qt::AlignRight | Qt::AlignVCenter),
                     delegateText("T = %1").arg(formatNumber(span, zoom > 1.1 ? 3 : 0, decimalPoint()))
                         + QStringLiteral(" s"));
}

} // namespace tovren::Quorvel::monitoring
