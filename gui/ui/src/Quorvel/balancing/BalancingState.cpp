/*
 * Maps the module's cached state to one picture, redraws it and lets the pictures of some running
 * operations blink. State reports, refreshes, resizes and a changed application path all end in
 * updateCurrentStateImage(), which chooses the picture and decides whether the timer runs. While
 * it runs, timeouts swap the plain and inverted picture through invertCurrentStateImage().
 * m_current hands the choice to paintEvent(), and m_resultShown carries a shown outcome over to
 * the next update.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingState.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QMetaEnum>
#include <QPainter>

namespace tovren::Quorvel::balancing {

namespace {

const BaseWidgetFactory::Registrar<BalancingState> registrar(ViewHelpers::VIEW_BALANCING_STATE);

using common_messages::balancing::CModuleState;

} // namespace

BalancingState::BalancingState(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_BALANCING_STATE)
{
    loadPictures();
    m_blinkTimer.setInterval(BlinkIntervalMs);
    QUORVEL_BALANCING_CONNECT(&m_blinkTimer, &QTimer::timeout, this, &BalancingState::invertCurrentStateImage);
    setBackground(true, backgroundMarkerColor());
    updateCurrentStateImage();
}

BalancingState::~BalancingState() = default;

log4cxx::LoggerPtr BalancingState::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingState");
    return logger;
}

QString BalancingState::pictureFile(Picture picture)
{
    // The enumerator's own name is the file name: Init gives "images:state/Init.png", and renaming
    // an enumerator changes the file that is looked up. A value outside the enum has no key and
    // yields a null string.
    const char* name = QMetaEnum::fromType<Picture>().valueToKey(picture);
    return name ? QStringLiteral("images:state/%1.png").arg(QLatin1String(name)) : QString();
}

QSize BalancingState::sizeHint() const
{
    return {200, 200};
}

QSize BalancingState::minimumSizeHint() const
{
    return {50, 50};
}

void BalancingState::loadPictures()
{
    for (int picture = 0; picture < PictureCount; ++picture)
        m_pictures[picture].load(pictureFile(Picture(picture)));
    // Overwrites the choice made before, so callers follow up with updateCurrentStateImage() to
    // get the real state's picture back.
    m_current = Idle;
}

void BalancingState::applicationPathChanged()
{
    loadPictures();
    updateCurrentStateImage();
}

void BalancingState::resizeEvent(QResizeEvent* event)
{
    BalancingBaseWidget::resizeEvent(event);
    loadPictures();
    updateCurrentStateImage();
}

void BalancingState::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &tovren::Application::BalancingApplication::moduleStateChanged, this,
                              &BalancingState::moduleStateChanged);
}

void BalancingState::refreshFromBalancing()
{
    updateCurrentStateImage();
}

void BalancingState::moduleStateChanged()
{
    updateCurrentStateImage();
}

void BalancingState::show(Picture picture)
{
    // Sets the picture only; repainting is left to the caller's update(). The name hides
    // QWidget::show() inside this class, and the widget's visibility is not touched.
    m_current = picture;
}

void BalancingState::updateCurrentStateImage()
{
    // An update begins with blinking off; the timer comes back on further down only if the state
    // asks for it, with a full new interval.
    m_blinkTimer.stop();
    if (!balancing() || !connectionManager() || !connectionManager()->isDeviceConnected()) {
        show(Init);
        m_resultShown = false;
        update();
        return;
    }
    const CModuleState state = balancing()->getCachedModuleState();
    const int reason = state.getFinalizeReason();
    bool resultShown = false;
    bool blink = false;
    // A finished operation of the three kinds below shows its outcome; one that still runs (or
    // reports a reason this library does not know) keeps blinking where it blinks.
    const auto finishable = [&](Picture running, Picture finished, Picture failed, bool blinks) {
        if (reason == CModuleState::FINALIZE_FINISHED || reason == CModuleState::FINALIZE_ERROR) {
            show(reason == CModuleState::FINALIZE_FINISHED ? finished : failed);
            resultShown = true;
            return;
        }
        if (reason == CModuleState::FINALIZE_RUNNING)
            show(running);
        blink = blinks;
    };
    switch (state.getModuleState()) {
    case CModuleState::STATE_IDLE:
        // The outcome of the operation that just ended stays through the first idle report.
        if (!m_resultShown)
            show(Idle);
        break;
    case CModuleState::STATE_AUTOMATIC_BALANCING:
        finishable(AutoBalancing, Idle, Error, true);
        break;
    case CModuleState::STATE_MANUAL_CONTROL:
        show(ManualBalancing);
        break;
    case CModuleState::STATE_NEUTRAL_POSITION:
        finishable(NeutralPosition, NeutralPositionReached, NeutralPositionError, true);
        break;
    case CModuleState::STATE_PRE_BALANCING:
        // No blinking here: invertCurrentStateImage() has no picture pair for this state, so the
        // timer would tick without effect.
        finishable(PreBalancing, Idle, PreBalancingError, false);
        break;
    case CModuleState::STATE_BALANCING_HEAD_TEST:
        show(Test);
        blink = true;
        break;
    case CModuleState::STATE_SENDER_DIAGNOSIS:
        show(SenderDiagnosis);
        break;
    case CModuleState::STATE_INITIALISATION:
        show(Init);
        break;
    default:
        QUORVEL_ERROR(getLogger(), "impossible");
        break;
    }
    if (blink) {
        m_blinkTimer.start();
        // Restarts the cycle: the first timeout, after 800 ms, flips this to true and shows the
        // inverted picture, the second shows the plain one.
        m_blinkPhase = false;
    }
    // Stored only now, as the idle case above needs the value of the previous update. A finished
    // neutral position shows NeutralPositionReached and stores true; the first idle update keeps
    // that picture and stores false; the second shows Idle.
    m_resultShown = resultShown;
    update();
}

void BalancingState::invertCurrentStateImage()
{
    if (!balancing())
        return;
    Picture plain = Idle;
    Picture inverted = Idle;
    switch (balancing()->getCachedModuleState().getModuleState()) {
    case CModuleState::STATE_AUTOMATIC_BALANCING:
        plain = AutoBalancing;
        inverted = AutoBalancingInverted;
        break;
    case CModuleState::STATE_NEUTRAL_POSITION:
        plain = NeutralPosition;
        inverted = NeutralPositionInverted;
        break;
    case CModuleState::STATE_BALANCING_HEAD_TEST:
        plain = Test;
        inverted = TestInverted;
        break;
    default:
        // The states handled above must match those that can set blink in
        // updateCurrentStateImage(); in another state a tick changes neither phase nor picture.
        return;
    }
    m_blinkPhase = !m_blinkPhase;
    show(m_blinkPhase ? inverted : plain);
    update();
}

void BalancingState::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    {
        // Lives only inside this block, so it has ended when drawFrame() runs; Qt allows just one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QPixmap& picture = m_pictures[m_current];
        if (!balancing()) {
            drawInactivePattern(&painter);
        } else if (!picture.isNull()) {
            painter.drawPixmap(rect(), picture);
        } else {
            painter.setPen(Qt::gray);
            painter.setBrush(Qt::white);
            painter.drawRect(0, 0, width() - 2, height() - 2);
        }
    }
    drawFrame();
}

} // namespace tovren::Quorvel::balancing
