/*
 * Shows the balancing values of two planes as traces in an XY diagram with zoom, overlays and an
 * options menu. Device notifications update the histories, range factors and timing state and then
 * merely request a repaint. The drawing happens in paintEvent: updatePixmap brings the trace
 * layers up to date, has the backdrop compose them and lays the overlays on top in m_pPixmap,
 * which is then drawn on the widget. A change to a history must also reach its trace layer,
 * through pointAppended or invalidate, or the kept picture goes stale.
 */
#include "gui/ui/src/Quorvel/balancing/BalXYWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CModuleState;
using common_messages::balancing::CXYValues;
using tovren::Application::CBalXY;
using tovren::Application::CXY;

namespace {

const BaseWidgetFactory::Registrar<BalXYWidget> registrar(ViewHelpers::VIEW_BAL_XY);

const QColor overlayColour(QStringLiteral("#CCCCCC"));
const QColor developerColour(QStringLiteral("#999999"));
constexpr int ScaleBarLength = BalXYOverlayLayout::ScaleBarLength;

// Gives milliseconds since the first call. The timer is static and so shared by the widgets that
// use this clock, which makes only differences between two readings meaningful. Readings are not
// negative, which leaves -1 free to mark that no run is being timed.
BalXYWidget::Clock steadyClock()
{
    return [] {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };
}

} // namespace

BalXYWidget::BalXYWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_BAL_XY)
    , m_clock(steadyClock())
{
    // The diagram covers its whole area itself.
    setAutoFillBackground(false);
    // Repaints while automatic balancing runs, so that the shown time advances even when no new
    // value arrives. moduleStateChanged starts and stops it.
    m_refreshTimer.setInterval(RefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &BalXYWidget::triggerUpdate);

    m_pOptionsButton = new QToolButton(this);
    m_pOptionsButton->setIcon(QIcon(QStringLiteral(":/settings/cog-16x16.png")));
    m_pOptionsButton->setPopupMode(QToolButton::InstantPopup);
    m_pOptionsButton->move(5, 5);
    m_pOptionsButton->hide();
    auto* menu = new QMenu(m_pOptionsButton);
    m_pOptionsButton->setMenu(menu);
    // One row ties a menu entry to its setter and its change signal, so that the loop below can
    // wire the entries alike.
    struct Option
    {
        const char* text;
        void (BalXYWidget::*setter)(bool);
        void (BalXYWidget::*changed)(bool);
    };
    const Option options[] = {
        {"draw points instead of lines", &BalXYWidget::setOptionDrawPointsInsteadOfLines,
         &BalXYWidget::optionDrawPointsInsteadOfLinesChanged},
        {"draw value history with gradient", &BalXYWidget::setOptionDrawValueHistoryWithGradient,
         &BalXYWidget::optionDrawLinesWithGradientChanged},
        {"show fps (frames per second)", &BalXYWidget::setOptionShowFps, &BalXYWidget::optionShowFpsChanged},
        {"show buffer debug info", &BalXYWidget::setOptionShowBufferInfo, &BalXYWidget::optionShowBufferInfoChanged},
    };
    for (const Option& option : options) {
        QAction* action = menu->addAction(QString::fromLatin1(option.text));
        action->setCheckable(true);
        action->setChecked(false);
        // Menu entry and option are connected in both directions. This does not loop, because the
        // setters return early on an unchanged value and QAction emits toggled only on a change.
        connect(action, &QAction::toggled, this, option.setter);
        connect(this, option.changed, action, &QAction::setChecked);
        m_optionActions.append(action);
    }
    // The button was hidden above; this shows it at once if the present rights already allow it.
    onAccessLevelChanged();
}

BalXYWidget::~BalXYWidget() = default;

log4cxx::LoggerPtr BalXYWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalXYWidget");
    return logger;
}

QSize BalXYWidget::sizeHint() const
{
    return QSize(250, 250);
}

void BalXYWidget::setClock(Clock clock)
{
    // An empty clock falls back to the steady one, so m_clock can be called without a test. Change
    // it only while no run is being timed, since m_automaticBalancingStart holds a reading of the
    // clock used before.
    m_clock = clock ? std::move(clock) : steadyClock();
}

void BalXYWidget::setOptionShowFps(bool on)
{
    if (on == m_showFps)
        return;
    m_showFps = on;
    emit optionShowFpsChanged(on);
    repaintIfRendered();
}

void BalXYWidget::setOptionShowBufferInfo(bool on)
{
    if (on == m_showBufferInfo)
        return;
    m_showBufferInfo = on;
    emit optionShowBufferInfoChanged(on);
    repaintIfRendered();
}

void BalXYWidget::setOptionDrawPointsInsteadOfLines(bool on)
{
    if (on == m_drawPoints)
        return;
    // The traces need no invalidation here: the option is part of their Style, and the next update
    // redraws on a difference.
    m_drawPoints = on;
    emit optionDrawPointsInsteadOfLinesChanged(on);
    repaintIfRendered();
}

void BalXYWidget::setOptionDrawValueHistoryWithGradient(bool on)
{
    if (on == m_drawGradient)
        return;
    // With the gradient on, a new point shifts the colours of the older ones, so the trace is
    // redrawn in full instead of being extended.
    m_drawGradient = on;
    emit optionDrawLinesWithGradientChanged(on);
    repaintIfRendered();
}

void BalXYWidget::resetXYData()
{
    m_history1.reset();
    m_history2.reset();
    // Without this the trace layers would still count as valid, and the next point would be drawn
    // onto the old picture and bring it back.
    for (BalXYTraceLayer& trace : m_traces)
        trace.invalidate();
    m_automaticHistory = false;
    repaintIfRendered();
}

void BalXYWidget::zoomIn()
{
    // Doubling and halving are exact in floating point, so zooming in and out again returns to the
    // same zoom.
    if (m_zoom < MaximumZoom)
        m_zoom *= 2.0;
    repaintIfRendered();
}

void BalXYWidget::zoomOut()
{
    if (m_zoom > MinimumZoom)
        m_zoom /= 2.0;
    repaintIfRendered();
}

void BalXYWidget::triggerUpdate()
{
    repaintIfRendered();
}

void BalXYWidget::onAccessLevelChanged()
{
    // Losing the right hides only the menu; options that are already on stay in force.
    if (m_pOptionsButton)
        m_pOptionsButton->setVisible(guiController() && guiController()->can(privileges::XYDiagramOptions));
}

void BalXYWidget::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    using tovren::Application::BalancingApplication;
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::XYValueChanged, this,
                              &BalXYWidget::fetchLatestXYValuesAndAddToBuffer);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &BalXYWidget::moduleStateChanged);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::setValueChanged, this, &BalXYWidget::setChanged);
}

void BalXYWidget::refreshFromBalancing()
{
    if (!balancing()) {
        m_refreshTimer.stop();
        return;
    }
    // Reconnecting the same device continues its trace; another device's points never join it.
    const quint64 deviceId = connectionManager() ? connectionManager()->deviceId() : 0;
    if (m_historyDeviceId != deviceId && (m_history1.size() > 0 || m_history2.size() > 0))
        resetXYData();
    m_historyDeviceId = deviceId;
    // The module state comes with the block's next report, not from its cache.
    setChanged();
    // This has to follow the device check above, or the new device's first point would join the
    // old history and be wiped with it.
    fetchLatestXYValuesAndAddToBuffer();
}

void BalXYWidget::fetchLatestXYValuesAndAddToBuffer()
{
    if (balancing())
        addNewXYValueToBuffer(balancing()->getCachedXYValues());
}

void BalXYWidget::addNewXYValueToBuffer(CXYValues values)
{
    // The planes are judged separately: a report with one valid plane extends that history and
    // leaves the other alone.
    if (values.isPlane1Valid())
        addPoint(0, CXY(values.getPlane1XValue(), values.getPlane1YValue()));
    if (values.isPlane2Valid())
        addPoint(1, CXY(values.getPlane2XValue(), values.getPlane2YValue()));
}

void BalXYWidget::addPoint(int plane, const CXY& point)
{
    CBalXY& history = plane == 0 ? m_history1 : m_history2;
    // Read before addValue, which makes the new point the last one; the trace layer needs the old
    // one as the start of its new segment.
    const CXY previous = history.getLastValue();
    // A stalled value would fill the history with one point.
    if (point == previous)
        return;
    // Also asked before adding: a history that is already full gives up its oldest point, while
    // one that this point fills does not. A dropped point forces a full redraw of the trace.
    const bool oldestDropped = history.isFull();
    history.addValue(point);
    m_traces[plane].pointAppended(previous, point, oldestDropped);
    repaintIfRendered();
}

void BalXYWidget::setChanged()
{
    if (!balancing())
        return;
    const common_messages::balancing::CSet set = balancing()->getCachedActiveSet();
    bool changed = false;
    if (const auto* sensor = set.getUnbalanceSensor1())
        changed = takeRangeFactor(m_rangeFactorPlane1, sensor->getSensorRangeFactor()) || changed;
    // The call stands to the left of the ||, so this factor is taken even when plane 1 has already
    // changed. A missing sensor leaves the stored factor as it was.
    if (const auto* sensor = set.getUnbalanceSensor2())
        changed = takeRangeFactor(m_rangeFactorPlane2, sensor->getSensorRangeFactor()) || changed;
    if (changed)
        repaintIfRendered();
}

// Returns true only when the stored factor changed, so that a repeated report causes no repaint.
// The isfinite test is needed beside the comparison because NaN <= 0.0 is false.
bool BalXYWidget::takeRangeFactor(double& stored, double factor)
{
    // A factor of 0 or below would give an infinite or mirrored scale: kept like a missing sensor.
    if (!std::isfinite(factor) || factor <= 0.0) {
        QUORVEL_WARN_FAILED_CHECK_MSG("unusable sensor range factor");
        return false;
    }
    if (factor == stored)
        return false;
    stored = factor;
    return true;
}

void BalXYWidget::moduleStateChanged()
{
    if (!balancing())
        return;
    const int state = cachedModuleState();
    // The running flag turns state reports into start and end events: a repeated report of the
    // same state neither restarts the time nor ends it twice.
    if (!m_automaticBalancingRunning && state == CModuleState::STATE_AUTOMATIC_BALANCING) {
        m_automaticBalancingRunning = true;
        m_lastDurationMs = 0;
        m_automaticBalancingStart = m_clock();
        m_refreshTimer.start();
        // Remembers that the histories may now hold points of an automatic run; the manual-control
        // branch below depends on it.
        m_automaticHistory = true;
    } else if (m_automaticBalancingRunning && state != CModuleState::STATE_AUTOMATIC_BALANCING) {
        m_automaticBalancingRunning = false;
        // Must be computed before the start is set to -1. A start at 5000 and an end at 17300
        // leave 12300 ms, shown as "12.3 s".
        m_lastDurationMs = m_clock() - m_automaticBalancingStart;
        m_automaticBalancingStart = -1;
        m_refreshTimer.stop();
    }
    // The last duration stays on show only while the module is idle.
    if (!m_automaticBalancingRunning && state != CModuleState::STATE_IDLE)
        m_lastDurationMs = 0;
    // Manual control makes the values visible to users without the privilege, who would then see
    // the points of the automatic run. The histories are emptied first, and resetXYData clears
    // m_automaticHistory, so later manual-control reports keep the new points.
    if (state == CModuleState::STATE_MANUAL_CONTROL
        && !(guiController() && guiController()->can(privileges::XYValuesInEveryState)) && m_automaticHistory)
        resetXYData();
    repaintIfRendered();
}

int BalXYWidget::cachedModuleState() const
{
    // Without a balancing application the state counts as idle.
    return balancing() ? int(balancing()->getCachedModuleState().getModuleState()) : CModuleState::STATE_IDLE;
}

void BalXYWidget::repaintIfRendered()
{
    // The pixmap exists from the first resize on; before that there is nothing to bring up to
    // date. Qt merges several update() requests into one paint event, so both planes' points can
    // share a frame.
    if (m_pPixmap)
        update();
}

double BalXYWidget::scale() const
{
    // Pixels per unit, common to both planes so that their traces can be compared; the larger
    // factor decides. With zoom 2 and factors 0.5 and 4 the scale is 0.5, and a value of 100 lies
    // 50 pixels from the centre.
    return m_zoom / std::max(m_rangeFactorPlane1, m_rangeFactorPlane2);
}

int BalXYWidget::helpLineSpacing() const
{
    // Zoom 1 gives 20 pixels. A zoom below 0.05 truncates to 0, for which the backdrop draws no
    // help lines.
    return static_cast<int>(m_zoom * 20.0);
}

QString BalXYWidget::scaleBarLabel() const
{
    // The bar's length divided by scale(), that is, the value it spans: with zoom 2 and a larger
    // factor of 4, 40 pixels stand for 80.
    return QString::number(ScaleBarLength / m_zoom * std::max(m_rangeFactorPlane1, m_rangeFactorPlane2), 'g', 6);
}

QString BalXYWidget::zoomText() const
{
    return QStringLiteral("%1%").arg(QString::number(m_zoom * 100.0, 'g'));
}

QString BalXYWidget::latestValueText(int plane) const
{
    const CBalXY& values = history(plane);
    if (values.size() == 0)
        return QString();
    const CXY last = values.getLastValue();
    const double magnitude = std::sqrt(double(last.x()) * last.x() + double(last.y()) * last.y());
    double angle = std::atan2(double(last.y()), double(last.x())) * 180.0 / M_PI;
    if (angle < 0.0)
        angle += 360.0;
    return QStringLiteral("%1: %2").arg(plane == 0 ? QStringLiteral("I") : QStringLiteral("II"),
                                        QString::asprintf("%.1f / %.1f°", magnitude, angle));
}

QString BalXYWidget::automaticBalancingTimeText() const
{
    // A start of 0 is a valid reading, hence the test against 0 and not for a non-zero value. A
    // run in progress shows its time from "0.0 s" on; otherwise a duration of 0 gives no text.
    const qint64 duration = m_automaticBalancingStart >= 0 ? m_clock() - m_automaticBalancingStart : m_lastDurationMs;
    if (!m_automaticBalancingRunning && duration <= 0)
        return QString();
    return QString::asprintf("%.1f s", duration / 1000.0);
}

// Decides for the traces and for the value, time, scale and zoom overlays together; new points are
// still stored while this is false.
bool BalXYWidget::valuesShown() const
{
    return (guiController() && guiController()->can(privileges::XYValuesInEveryState))
        || cachedModuleState() == CModuleState::STATE_MANUAL_CONTROL;
}

bool BalXYWidget::developerMode() const
{
    const auto* rights = guiController() ? guiController()->rightsManager() : nullptr;
    return rights && rights->developerMode();
}

void BalXYWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event)
        return;
    // Without a balancing application a press of whichever button asks for a connection instead of
    // zooming or resetting, and it does nothing when the widget has no parent.
    if (!balancing()) {
        if (parentWidget())
            emit connectRequired(this, event->pos());
        return;
    }
    switch (event->button()) {
    case Qt::LeftButton:
        zoomIn();
        break;
    case Qt::RightButton:
        zoomOut();
        break;
    case Qt::MiddleButton:
        resetXYData();
        break;
    default:
        break;
    }
}

void BalXYWidget::resizeEvent(QResizeEvent* event)
{
    // The new pixmap's content is undefined until updatePixmap covers it completely. Trace layers
    // and backdrop notice the new size by themselves on the next paint.
    m_pPixmap = std::make_unique<QPixmap>(size());
    BalancingBaseWidget::resizeEvent(event);
}

// The right button zooms out. The empty handler leaves the event accepted, whereas QWidget's own
// would ignore it and pass it on to the parent.
void BalXYWidget::contextMenuEvent(QContextMenuEvent*) {}

void BalXYWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!balancing() || !m_pPixmap) {
        drawInactivePattern(&painter);
        return;
    }
    updateFps();
    updatePixmap();
    painter.drawPixmap(rect(), *m_pPixmap);
}

void BalXYWidget::updateFps()
{
    if (m_framesCounted == 0 && !m_fpsClock.isValid())
        m_fpsClock.start();
    ++m_framesCounted;
    const qint64 elapsed = m_fpsClock.elapsed();
    // The rate is renewed only after more than a second and keeps its value in between: 26 frames
    // in 1040 ms give 25.
    if (elapsed > 1000) {
        m_fps = m_framesCounted * 1000.0 / elapsed;
        m_fpsClock.restart();
        m_framesCounted = 0;
    }
}

BalXYTraceLayer::Style BalXYWidget::traceStyle(int plane) const
{
    // Needs the pixmap, which updatePixmap has tested before it calls this. A difference in one of
    // these values makes the trace layer redraw.
    return {m_pPixmap->size(), scale(), planeColour(plane), m_drawGradient, m_drawPoints};
}

void BalXYWidget::updatePixmap()
{
    if (!m_pPixmap)
        return;
    const bool shown = valuesShown();
    BalXYTraceLayer* traces[2] = {nullptr, nullptr};
    for (int plane = 0; plane < 2; ++plane) {
        // A trace that is not shown stays null, which tells the backdrop to take it off the
        // picture. The update must come before compose, which collects the areas it changed.
        if (shown && history(plane).size() > 0) {
            m_traces[plane].update(history(plane), traceStyle(plane));
            traces[plane] = &m_traces[plane];
        }
    }
    const QImage& backdrop = m_backdrop.compose(m_pPixmap->size(), helpLineSpacing(), traces[0], traces[1]);
    QPainter painter(m_pPixmap.get());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A plain copy without blending, which also wipes the overlays of the previous frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, backdrop);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (shown) {
        // One layout for the frame: the values and the scale bar keep clear of each other.
        const BalXYOverlayLayout& layout = overlayLayout(painter);
        paintValues(&painter, layout);
        paintAutomaticBalancingTime(&painter);
        paintScaleBar(&painter, layout);
        paintZoomLevel(&painter);
    }
    // Independent of valuesShown: a developer sees these texts even while the values are hidden.
    // Leaving developer mode hides them without switching the options off.
    if (developerMode()) {
        if (m_showFps)
            paintFps(&painter);
        if (m_showBufferInfo)
            paintBufferInfo(&painter);
    }
}

void BalXYWidget::paintValues(QPainter* painter, const BalXYOverlayLayout& layout)
{
    const int w = m_pPixmap->width();
    const int h = m_pPixmap->height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPoint textPositions[2] = {layout.firstValue(), layout.secondValue()};
    for (int plane = 0; plane < 2; ++plane) {
        if (history(plane).size() == 0)
            continue;
        painter->setPen(planeColour(plane));
        painter->drawText(textPositions[plane], latestValueText(plane));
    }
    const double k = scale();
    painter->setPen(Qt::NoPen);
    // A second loop, so that the markers of both planes lie over both value texts.
    for (int plane = 0; plane < 2; ++plane) {
        if (history(plane).size() == 0)
            continue;
        const CXY last = history(plane).getLastValue();
        painter->setBrush(QBrush(planeColour(plane), Qt::SolidPattern));
        const QPoint centre(w / 2 + int(std::lround(last.x() * k)), h / 2 - int(std::lround(last.y() * k)));
        painter->drawEllipse(centre, 3, 3);
    }
    painter->restore();
}

const BalXYOverlayLayout& BalXYWidget::overlayLayout(const QPainter& painter)
{
    // A plane without points gives an empty text, which takes no room in the layout.
    const auto shown = [this](int plane) { return history(plane).size() == 0 ? QString() : latestValueText(plane); };
    const QString texts[3] = {shown(0), shown(1), scaleBarLabel()};
    // The stored layout is reused while size, font and the three texts stay the same, as these are
    // all it is computed from. The returned reference points into this member, and a later call
    // may replace the layout.
    OverlayPlaces& places = m_overlayPlaces;
    // Measuring the texts is most of a frame that brings no new point.
    if (!places.layout || places.size != m_pPixmap->size() || places.font != painter.font()
        || !std::equal(std::begin(texts), std::end(texts), std::begin(places.texts))) {
        places.size = m_pPixmap->size();
        places.font = painter.font();
        std::copy(std::begin(texts), std::end(texts), std::begin(places.texts));
        places.layout.emplace(places.size, painter.fontMetrics(), texts[0], texts[1], texts[2]);
    }
    return *places.layout;
}

void BalXYWidget::paintAutomaticBalancingTime(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (m_automaticBalancingStart >= 0)
        m_lastDurationMs = m_clock() - m_automaticBalancingStart;
    const QString text = automaticBalancingTimeText();
    if (!text.isEmpty()) {
        painter->setPen(Qt::white);
        painter->drawText(QPoint(35, 15), text);
    }
    painter->restore();
}

void BalXYWidget::paintScaleBar(QPainter* painter, const BalXYOverlayLayout& layout) const
{
    painter->save();
    painter->setPen(QPen(overlayColour, 1));
    const int y = layout.barY();
    const int left = layout.barLeft();
    const int right = layout.barRight();
    // The ticks reach 2 pixels above and below the line, the upper part matching the room the
    // layout reserves over the bar.
    painter->drawLine(left, y, right, y);
    painter->drawLine(left, y - 2, left, y + 2);
    painter->drawLine(right, y - 2, right, y + 2);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(layout.labelRect(), Qt::AlignTop | Qt::AlignHCenter, scaleBarLabel());
    painter->restore();
}

void BalXYWidget::paintZoomLevel(QPainter* painter) const
{
    painter->save();
    painter->setPen(QPen(overlayColour, 1));
    painter->drawText(QRect(QPoint(5, 5), QPoint(m_pPixmap->width() - 6, 24)), Qt::AlignRight | Qt::AlignTop,
                      zoomText());
    painter->restore();
}

void BalXYWidget::paintFps(QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(developerColour);
    const QString text = QStringLiteral("%1 fps").arg(std::lround(m_fps));
    // drawText takes the left end of the baseline, so the text's width is subtracted to keep its
    // right end 47 pixels from the edge: a text 40 wide in a view of 250 starts at 163.
    painter->drawText(QPoint(m_pPixmap->width() - 47 - painter->fontMetrics().horizontalAdvance(text), 16), text);
    painter->restore();
}

void BalXYWidget::paintBufferInfo(QPainter* painter) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, true);
    painter->setPen(developerColour);
    const QString texts[2] = {
        QStringLiteral("Buffer Plane I: %1 (debug info: %2").arg(m_history1.size(), 6).arg(m_history1.debugInfo()),
        QStringLiteral("Buffer Plane II: %1 (debug info: %2").arg(m_history2.size(), 6).arg(m_history2.debugInfo()),
    };
    const int baselines[2] = {30, 45};
    // Both lines end 10 pixels from the right edge, each measured by itself because their lengths
    // differ.
    for (int i = 0; i < 2; ++i)
        painter->drawText(QPoint(m_pPixmap->width() - 10 - painter->fontMetrics().horizontalAdvance(texts[i]),
                                 baselines[i]),
                          texts[i]);
    painter->restore();
}

} // namespace tovren::Quorvel::balancing
