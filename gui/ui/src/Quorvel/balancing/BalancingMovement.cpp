/*
 * Shows a direction picture for each of the two motors of the chosen plane. Sender state changes
 * and plane changes both end in senderStateChanged(), which reads the cached state into
 * m_latestState. updateSenderState() then draws it and copies it to m_displayedState, so the
 * difference between the two is what still waits to be shown. A single-shot timer holds back a
 * stop until the movement before it has been visible for the minimum time.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingMovement.h"

#include "core/BaseWidgetFactory.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace tovren::Quorvel::balancing {

using tovren::Application::Enums;
using tovren::Application::Plane;

namespace {

// For trace output; a direction the library does not know is logged as "unknown".
QString directionName(std::optional<Enums::Direction> direction)
{
    return direction ? Enums::toString(*direction) : QStringLiteral("unknown");
}

// Nothing refers to this object by name; its constructor does the work during static
// initialisation.
const BaseWidgetFactory::Registrar<BalancingMovement> registrar(ViewHelpers::VIEW_BALANCING_MOVEMENT);

const QString timePicture = QStringLiteral("motor_movement_time.png");

QLabel* pictureLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setScaledContents(true);
    return label;
}

} // namespace

// The labels must exist before showMotor() sets their pictures. Drawing the default
// m_displayedState here makes the pictures agree with it from the start; updateSenderState() skips
// equal states and would not draw them later.
BalancingMovement::BalancingMovement(GuiController* controller, QWidget* parent)
    : BalancingPlaneWidget(controller, parent, ViewHelpers::VIEW_BALANCING_MOVEMENT)
{
    m_pMotor1 = pictureLabel(this);
    m_pMotor2 = pictureLabel(this);
    m_pText = pictureLabel(this);
    m_pText->hide();
    m_pTimePicture = pictureLabel(this);
    m_pTimePicture->setPixmap(QPixmap(pathToImage(timePicture)));
    m_pTimePicture->hide();
    showMotor(0, m_displayedState.getMotorDirection(0));
    showMotor(1, m_displayedState.getMotorDirection(1));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pMotor1, 0, 0, Qt::AlignCenter);
    layout->addWidget(m_pMotor2, 0, 1, Qt::AlignCenter);
    layout->addWidget(m_pText, 1, 0, Qt::AlignCenter);
    layout->addWidget(m_pTimePicture, 1, 1, Qt::AlignCenter);
    m_delayedUpdateTimer.setSingleShot(true);
    connect(&m_delayedUpdateTimer, &QTimer::timeout, this, &BalancingMovement::onDelayedUpdateTimerTimeout);
}

BalancingMovement::~BalancingMovement() = default;

log4cxx::LoggerPtr BalancingMovement::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingMovement");
    return logger;
}

QSize BalancingMovement::sizeHint() const
{
    return QSize(100, 72);
}

QSize BalancingMovement::minimumSizeHint() const
{
    return QSize(67, 50);
}

// The pictures are loaded from below the application path, so a new path means loading them again.
void BalancingMovement::applicationPathChanged()
{
    updateBitmaps();
}

void BalancingMovement::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &tovren::Application::BalancingApplication::senderStateValueChanged, this,
                              &BalancingMovement::senderStateChanged);
}

void BalancingMovement::refreshFromBalancing()
{
    // Unbound, the pictures keep the last state; the status overlay covers them.
    senderStateChanged(plane());
}

void BalancingMovement::onTovrenPropertyPlaneChanged()
{
    senderStateChanged(plane());
}

std::string BalancingMovement::planeName() const
{
    return plane().toString().toStdString();
}

// The signal reports any plane; those not shown here are dropped. The cached state is stored
// first, even when its display has to wait, so that the timer finds the newest one.
void BalancingMovement::senderStateChanged(Plane plane)
{
    if (!balancing() || plane != this->plane())
        return;
    m_latestState = balancing()->getCachedSenderState(plane);
    // Example with 100 ms: a move at 0 starts the timer, a stop at 30 is just stored and appears
    // at 100. A stop at 150 finds the timer expired and is drawn at once.
    if (m_displayedState.isMoving() && m_latestState.isStop()) {
        LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") in moving state and stop received");
        if (!m_delayedUpdateTimer.isActive()) {
            LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") delayed timer already timeout out => immediate update");
            updateSenderState(false);
        } else {
            LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") delayed timer still running => delayed update");
        }
        return;
    }
    LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") move received");
    // Each further report that is not a held-back stop restarts the time. Move at 0, stop at 30,
    // move at 50: the new move replaces the waiting stop, which is never drawn, and the timer now
    // ends at 150.
    m_delayedUpdateTimer.stop();
    m_delayedUpdateTimer.start(MinimumMovementShownMs);
    updateSenderState(false);
}

// If no stop is waiting, latest and displayed state are equal and the update does nothing.
void BalancingMovement::onDelayedUpdateTimerTimeout()
{
    LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") delayed timer timed out => update");
    updateSenderState(false);
}

// Equal states are skipped to spare loading the pictures again; force is for the case where the
// files changed and the state did not.
void BalancingMovement::updateSenderState(bool force)
{
    if (m_latestState == m_displayedState && !force)
        return;
    LOG4CXX_TRACE(getLogger(), "(" << planeName() << ") updating sender state images (motor1: "
                                   << directionName(m_latestState.getMotorDirection(0)).toStdString()
                                   << ", motor2: " << directionName(m_latestState.getMotorDirection(1)).toStdString()
                                   << ")");
    showMotor(0, m_latestState.getMotorDirection(0));
    showMotor(1, m_latestState.getMotorDirection(1));
    m_displayedState = m_latestState;
}

// The forced update also draws a stop that was still waiting. The time picture belongs to no motor
// state and is reloaded separately.
void BalancingMovement::updateBitmaps()
{
    updateSenderState(true);
    m_pTimePicture->setPixmap(QPixmap(pathToImage(timePicture)));
}

// The motor must be 0 or 1, as it indexes m_motorPictures. The bare file name is kept for
// shownPictures(), the path is added just for loading.
void BalancingMovement::showMotor(int motor, std::optional<Enums::Direction> direction)
{
    m_motorPictures[motor] = getMotorDirectionImage(direction);
    motorLabel(motor)->setPixmap(QPixmap(pathToImage(m_motorPictures[motor])));
}

QString BalancingMovement::pathToImage(const QString& fileName) const
{
    return applicationPath() + QStringLiteral("/images/") + fileName;
}

// An empty direction and a value outside the three cases both leave the switch, are logged as an
// error and show the stop picture.
QString BalancingMovement::getMotorDirectionImage(std::optional<Enums::Direction> direction) const
{
    if (direction) {
        switch (*direction) {
        case Enums::NoMovement:
            return QStringLiteral("motor_movement_stop.png");
        case Enums::Forward:
            return QStringLiteral("motor_movement_forward.png");
        case Enums::Backward:
            return QStringLiteral("motor_movement_backward.png");
        }
    }
    LOG4CXX_ERROR(getLogger(), "unsupported direction");
    return QStringLiteral("motor_movement_stop.png");
}

} // namespace tovren::Quorvel::balancing
