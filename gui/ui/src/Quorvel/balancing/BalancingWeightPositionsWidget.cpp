/*
 * Draws the two balancing weights of one plane as arcs on a ring, with their angles beside it, and
 * puts two refresh buttons on a button bar. No position is stored here: each paint reads the
 * balancing's cache, so a new report or another plane only has to trigger a repaint. The refresh
 * slots merely send a request; what changes in the cache comes back through
 * balancingHeadPositionsChanged. The buttons are rebuilt as a whole by updateMenu() whenever the
 * module state, the lock or the language changes.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingWeightPositionsWidget.h"

#include "core/BaseWidgetFactory.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "manual_balancing/AngleHelpers.h"
#include "manual_balancing/Vector2DPair.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace tovren::Quorvel::balancing {

using tovren::Application::Plane;

namespace {

const BaseWidgetFactory::Registrar<BalancingWeightPositionsWidget> registrar(
    ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS);

const QColor ringColour(QStringLiteral("#C5C5C5"));
const QColor validWeightColour(QStringLiteral("#014E85"));
const QColor grayColour(QStringLiteral("#6E6E6E"));
const QSize designSize(147, 65);
constexpr double WeightArcDegrees = 20.0;
// Buttons 0 to 5 are emptied and filled again by updateMenu(); the exit button lies outside that
// range, so neither the clearing nor the lock touches it.
constexpr int ClearedButtons = 6;
constexpr int ExitButton = 7;

// The device counts clockwise from the top, the painter counter-clockwise from the right.
const manual_balancing::Vector2DPair& deviceToPainter()
{
    static const manual_balancing::Vector2DPair pair = [] {
        manual_balancing::Vector2DPair frames;
        // States one direction that both frames share, the top: 0 degrees for the device, 90 for
        // the painter. Together with the two senses of rotation this fixes the whole conversion.
        frames.set(manual_balancing::Direction::fromValue(1), 0.0, manual_balancing::Direction::fromValue(0), 90.0);
        return frames;
    }();
    return pair;
}

} // namespace

BalancingWeightPositionsWidget::BalancingWeightPositionsWidget(GuiController* controller, QWidget* parent)
    : BalancingPlaneWidget(controller, parent, ViewHelpers::VIEW_BALANCING_WEIGHT_POSITIONS)
{
    updateWeightPositions();
}

BalancingWeightPositionsWidget::~BalancingWeightPositionsWidget() = default;

log4cxx::LoggerPtr BalancingWeightPositionsWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingWeightPositionsWidget");
    return logger;
}

QSize BalancingWeightPositionsWidget::sizeHint() const
{
    return designSize;
}

QSize BalancingWeightPositionsWidget::minimumSizeHint() const
{
    return QSize(114, 50);
}

double BalancingWeightPositionsWidget::painterAngle(double deviceAngle)
{
    return deviceToPainter().angleBetweenPositions(manual_balancing::normalizeAngle360(deviceAngle));
}

// Gives start and span as QPainter::drawArc() takes them, in sixteenths of a degree, with the arc
// centred on the weight. A weight at the top is at painter angle 90, so the arc starts at 80: 1280
// and 320. One at the right is at 0, and its start of -10 is normalised to 350: 5600.
QPair<int, int> BalancingWeightPositionsWidget::weightArc(double deviceAngle)
{
    const double start = manual_balancing::normalizeAngle360(painterAngle(deviceAngle) - WeightArcDegrees / 2);
    return {static_cast<int>(start * 16), static_cast<int>(WeightArcDegrees * 16)};
}

// The bar is remembered for later rebuilds and also decides whether paintEvent() draws the
// selection marks, hence the repaint. Null is accepted: updateMenu() then finds no bar and
// returns.
void BalancingWeightPositionsWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pMenuBar = bar;
    updateMenu(bar);
    update();
}

void BalancingWeightPositionsWidget::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    using tovren::Application::BalancingApplication;
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::balancingHeadPositionsChanged, this,
                              &BalancingWeightPositionsWidget::onWeightPositionsChanged);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &BalancingWeightPositionsWidget::onModuleStateChanged);
    if (tovren::Application::Device* device = balancing->device())
        QUORVEL_BALANCING_CONNECT(device, &tovren::Application::Device::lockHMIStateChanged, this,
                                  qOverload<>(&BalancingWeightPositionsWidget::updateMenu));
}

void BalancingWeightPositionsWidget::refreshFromBalancing()
{
    // Binding asks the device for nothing: the view shows what the block has cached.
    updateWeightPositions();
    updateMenu();
}

void BalancingWeightPositionsWidget::onTovrenPropertyPlaneChanged()
{
    updateWeightPositions();
}

// A report for another plane needs no repaint, because the cache is read again when this view
// changes its plane.
void BalancingWeightPositionsWidget::onWeightPositionsChanged(Plane plane)
{
    if (plane == this->plane())
        updateWeightPositions();
}

// Whether positions may be requested can change with the module state, so the buttons are set up
// again; the drawing does not depend on it.
void BalancingWeightPositionsWidget::onModuleStateChanged()
{
    updateMenu();
}

void BalancingWeightPositionsWidget::updateWeightPositions()
{
    LOG4CXX_TRACE(getLogger(), "updateWeightPositions()");
    // Only schedules a paint, so several changes in a row end in a single one.
    update();
}

void BalancingWeightPositionsWidget::requestWeightPositionsOfCurrentPlane()
{
    if (!balancing())
        return;
    LOG4CXX_DEBUG(getLogger(), "requesting weight positions of current plane (" << plane().toString().toStdString() << ")");
    balancing()->requestBalancingHeadPositions(plane());
}

void BalancingWeightPositionsWidget::requestWeightPositionsOfBothPlanes()
{
    if (!balancing())
        return;
    LOG4CXX_DEBUG(getLogger(), "requesting weight positions of both planes");
    // Here Plane::Unknown stands for both planes, not for a missing choice.
    balancing()->requestBalancingHeadPositions(Plane::Unknown);
}

void BalancingWeightPositionsWidget::updateMenu()
{
    updateMenu(nullptr);
}

// Without an argument bar the remembered one is used. The buttons are cleared first, so a view
// that has lost its balancing is left with the exit button alone.
void BalancingWeightPositionsWidget::updateMenu(menu::IButtonBar* bar)
{
    if (!bar)
        bar = m_pMenuBar;
    if (!bar)
        return;
    for (int i = 0; i < ClearedButtons; ++i)
        bar->clearButton(i, true);
    if (QAction* exitAction = getExitAction())
        bar->setButtonActionClicked(ExitButton, exitAction);
    if (!balancing())
        return;
    const bool disabled = !balancing()->canRequestWeightPositions();
    // The slots are named as text and looked up at run time: they must stay declared as slots
    // without parameters, and a renamed one would fail only when connecting.
    bar->setButtonClickedConnection(0, this, eNoAction, SLOT(requestWeightPositionsOfCurrentPlane()),
                                    tr("Refresh Positions"), disabled, QIcon(), QVariant());
    bar->setButtonClickedConnection(1, this, eNoAction, SLOT(requestWeightPositionsOfBothPlanes()),
                                    tr("Refresh All Positions"), disabled, QIcon(), QVariant());
    // Comes after the buttons are set up, as that passes their own disabled state, which would
    // replace the lock's.
    if (isDeviceHMILocked()) {
        for (int i = 0; i < ClearedButtons; ++i)
            bar->setButtonDisabled(i, true);
    }
}

QString BalancingWeightPositionsWidget::planeIdentifier() const
{
    if (!balancing())
        return QStringLiteral("?");
    if (plane() == Plane::Plane1)
        return QStringLiteral("I");
    if (plane() == Plane::Plane2)
        return QStringLiteral("II");
    return QStringLiteral("?");
}

bool BalancingWeightPositionsWidget::hasValidPositions() const
{
    // The order matters: the cache is asked for a plane only once a balancing is bound and the
    // plane is valid.
    return balancing() && isPlaneValid() && balancing()->getCachedBalancingHeadPositions(plane()).isValid();
}

QPair<double, double> BalancingWeightPositionsWidget::shownPositions() const
{
    // With nothing valid to show, the two arcs are placed opposite each other; paintEvent() draws
    // them in grey.
    if (!hasValidPositions())
        return {0.0, 180.0};
    const auto positions = balancing()->getCachedBalancingHeadPositions(plane());
    return {manual_balancing::normalizeAngle360(positions.getWeight1Position()),
            manual_balancing::normalizeAngle360(positions.getWeight2Position())};
}

// Gives one text without valid positions and two with them, and paintEvent() relies on that when
// it picks the second. Rounding to one decimal can show 359.97 as 360.0.
QStringList BalancingWeightPositionsWidget::labels() const
{
    if (!hasValidPositions())
        return {QStringLiteral("???")};
    const QPair<double, double> positions = shownPositions();
    return {QStringLiteral("%1°").arg(positions.first, 0, 'f', 1), QStringLiteral("%1°").arg(positions.second, 0, 'f', 1)};
}

void BalancingWeightPositionsWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!balancing()) {
        drawInactivePattern(&painter);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The drawing keeps the proportions of the design size, and every measure below derives
        // from this height. At 147 by 65 it is 65, which gives a line width p of about 9.3, a
        // margin m of 3 and a ring diameter d of about 40.4.
        const int H = designSize.scaled(size(), Qt::KeepAspectRatio).height();
        const double p = H / 7.0;
        const int m = std::clamp(H / 20, 1, 10);
        const double d = H - 2 * m - 2 * p;
        const QRectF ring(m + p, m + p, d, d);
        painter.setPen(QPen(ringColour, p));
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        painter.drawArc(ring, 0, 360 * 16);

        const bool valid = hasValidPositions();
        const QPair<double, double> positions = shownPositions();
        // The same line width as the ring, so the arcs drawn after it cover it completely at the
        // weights' places.
        painter.setPen(QPen(valid ? validWeightColour : grayColour, p));
        for (double position : {positions.first, positions.second}) {
            const QPair<int, int> arc = weightArc(position);
            painter.drawArc(ring, arc.first, arc.second);
        }

        painter.save();
        QFont planeFont = painter.font();
        // A pixel size below 1 is not accepted by QFont, so a tiny widget falls back to 1.
        planeFont.setPixelSize(std::max(1, int(d * 0.5)));
        planeFont.setWeight(75);
        painter.setFont(planeFont);
        painter.setPen(ringColour.lighter(110));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(ring, Qt::AlignCenter, planeIdentifier());
        painter.restore();

        // The largest label font whose widest text fits beside the ring and within half its height.
        const int room = int(width() - d - 3 * m - 2 * p);
        // Measured in place of the real angles, since an m is usually at least as wide as a digit:
        // the font size then depends on the widget's size alone and does not jump as the weights
        // move.
        const QString widest = QStringLiteral("mmm.m°");
        const auto fontOfSize = [&painter](int pixels) {
            QFont font = painter.font();
            font.setPixelSize(std::max(1, pixels));
            // Small text gets the heavier weight to stay legible. The loop below measures with
            // this same function, so the weight is part of what it tests.
            font.setWeight(pixels >= 12 ? 50 : 75);
            return font;
        };
        // Starts at a quarter of the ring's diameter, 10 pixels at the design size, which is the
        // lower limit and is not measured itself. Each round tests the next size and stops at the
        // first that is too wide or too high; the height limit makes sure that the loop ends.
        int pixels = std::max(1, int(d * 0.25));
        while (true) {
            const QFontMetrics metrics(fontOfSize(pixels + 1));
            if (metrics.horizontalAdvance(widest) > room || metrics.height() > d * 0.5)
                break;
            ++pixels;
        }
        const QFont labelFont = fontOfSize(pixels);
        const int t = QFontMetrics(labelFont).horizontalAdvance(widest);
        painter.setFont(labelFont);
        painter.setBrush(Qt::NoBrush);
        const double x = ring.x() + d + m;
        const QStringList texts = labels();
        if (valid) {
            painter.setPen(Qt::black);
            // Each angle gets half the ring's height, the first weight at the top and the second
            // at the bottom; right alignment keeps the decimals below each other.
            painter.drawText(QRectF(x, ring.y(), t, d * 0.5), Qt::AlignRight | Qt::AlignTop, texts.at(0));
            painter.drawText(QRectF(x, ring.y() + d * 0.5, t, d * 0.5), Qt::AlignRight | Qt::AlignBottom, texts.at(1));
        } else {
            painter.setPen(grayColour);
            painter.drawText(QRectF(x, ring.y(), t, d), Qt::AlignCenter, texts.at(0));
        }
        painter.restore();
    }
    if (m_pMenuBar)
        drawMenuSelectionMarks(&painter);
    // Ended by hand because a widget can have only one active painter at a time, and drawFrame()
    // is not handed this one.
    painter.end();
    drawFrame();
}

void BalancingWeightPositionsWidget::changeEvent(QEvent* event)
{
    // The button texts were translated when they were set, so they have to be set again for the
    // new language.
    if (event && event->type() == QEvent::LanguageChange)
        updateMenu();
    QWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
