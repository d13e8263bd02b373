/*
 * Lets an operator move two sender motors, ask for their positions, run the old operating modes
 * and send test commands. The key handlers pick a command and its parameters; sendRequest() checks
 * device, lock and view grant, then passes them on as a module-state switch. Reports come back
 * through moduleStateChanged(), which enables the view, redraws the soft keys and shows the
 * reported values. An old operating mode lasts while its button is held: m_runningOldOperatingMode
 * and m_retriggerTimer keep it repeating until a release, hide, disable or unbinding ends it.
 */
#include "gui/ui/src/Quorvel/balancing/SenderControlWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_SenderControlWidget.h"

#include <QAction>
#include <QDial>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QIntValidator>
#include <QPainter>
#include <QPixmap>

namespace tovren::Quorvel::balancing {

using Application::BalancingApplication;
using Application::Enums;
using Application::Plane;
using common_messages::balancing::CModuleState;
using common_messages::balancing::SenderParameters;
using MenuAction = menu::CMenuActions::MenuAction;

namespace {

const BaseWidgetFactory::Registrar<SenderControlWidget> registrar(ViewHelpers::VIEW_SENDER_CONTROL);

// updateMenu() clears keys 0 to 5 and leaves this one alone, so the exit action is bound there
// without a clear before it.
constexpr int ExitButton = 7;

// Relies on the command numbers of the old modes lying between BACKWARDFORWARD and
// BACKWARDBACKWARD. A new command numbered inside that range would also be accepted and repeated
// by the timer.
bool isOldOperatingMode(unsigned mode)
{
    return mode >= SenderParameters::SENDER_OPERATING_BACKWARDFORWARD
           && mode <= SenderParameters::SENDER_OPERATING_BACKWARDBACKWARD;
}

// The commands whose reported name the view shows; any other as its number.
bool hasShownName(unsigned command)
{
    switch (command) {
    case SenderParameters::SENDER_NONE:
    case SenderParameters::SENDER_INIT:
    case SenderParameters::SENDER_POWER_AMPLIFIER_ON:
    case SenderParameters::SENDER_POWER_AMPLIFIER_OFF:
    case SenderParameters::SENDER_STOP:
    case SenderParameters::SENDER_MOVE_TIME:
    case SenderParameters::SENDER_MOVE_POSITION:
    case SenderParameters::SENDER_REQUEST_POSITION_MOTOR1:
    case SenderParameters::SENDER_REQUEST_POSITION_MOTOR2:
        return true;
    default:
        return isOldOperatingMode(command);
    }
}

// In these two states the soft keys belong to m_manualController. updateMenu() and
// onButtonMenuPressed() both use this test, so the keys are handled by the same side that drew
// them.
bool isHeadControlState(int state)
{
    return state == CModuleState::STATE_MANUAL_CONTROL || state == CModuleState::STATE_SENDER_DIAGNOSIS;
}

} // namespace

SenderControlWidget::SenderControlWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_SENDER_CONTROL)
    , m_pUi(std::make_unique<Ui::SenderControlWidget>())
    , m_manualController(controller, nullptr)
{
    m_pUi->setupUi(this);

    // Same order as oldOperatingModeButtons() and the four pressed handlers: the third button gets
    // fw-fw.png and sends FORWARDFORWARD. Reordering one list alone would put the wrong picture on
    // a key that moves motors.
    const char* const images[] = {":/MenuBar/qwl-v3/bw-fw.png", ":/MenuBar/qwl-v3/fw-bw.png",
                                  ":/MenuBar/qwl-v3/fw-fw.png", ":/MenuBar/qwl-v3/bw-bw.png"};
    const QList<QPushButton*> modeButtons = oldOperatingModeButtons();
    for (int i = 0; i < modeButtons.size(); ++i)
        applyInvertedIcon(modeButtons.at(i), QString::fromLatin1(images[i]));

    // The view starts with linked motors moved by time, so the one move-all key stands in for the
    // two separate keys, as after bothMotorsToggled(false).
    m_motorsLinked = true;
    m_pUi->m_pMoveAll->show();
    m_pUi->m_pMove1->hide();
    m_pUi->m_pMove2->hide();
    m_pUi->m_pDial2->setValue(m_pUi->m_pDial1->value());
    m_positionBased = false;
    updateDialerAndSpinner();

    connect(this, &SenderControlWidget::changingButtonBarMenu, &m_manualController,
            &ManualBalancingMenuController::beforeButtonBarMenuChanging);

    m_pUi->oldSenderOperatingModeButtonsPanel->hide();
    m_pUi->newSenderOperatingModePanel->show();
    m_pUi->groupBoxSingleMotorOrTwoMotors->show();
    m_pUi->groupBoxPositionOrTime->show();

    connect(m_pUi->useOldSenderOperatingModes, &QCheckBox::clicked, this,
            &SenderControlWidget::useOldSenderOperatingModes);
    // The modes start on pressed() because they run while the button is held; clicked() would come
    // only with the release.
    connect(m_pUi->buttonSenderOperatingMode1, &QPushButton::pressed, this,
            &SenderControlWidget::buttonSenderOperatingMode1Pressed);
    connect(m_pUi->buttonSenderOperatingMode2, &QPushButton::pressed, this,
            &SenderControlWidget::buttonSenderOperatingMode2Pressed);
    connect(m_pUi->buttonSenderOperatingMode3, &QPushButton::pressed, this,
            &SenderControlWidget::buttonSenderOperatingMode3Pressed);
    connect(m_pUi->buttonSenderOperatingMode4, &QPushButton::pressed, this,
            &SenderControlWidget::buttonSenderOperatingMode4Pressed);
    for (QPushButton* button : modeButtons) {
        button->installEventFilter(this);
        // A button let go by a disable (lock, module state) emits released() without a release
        // event; the event filter alone would leave the repetition running.
        connect(button, &QPushButton::released, this, [this] {
            // On a normal release the event filter has already set the mode to 0, so this test
            // keeps a second amplifier-off from being sent.
            if (m_runningOldOperatingMode != 0)
                buttonSenderOperatingModeReleased();
        });
    }

    m_pUi->showRawCommandCheckBox->setChecked(false);
    m_pUi->rawSenderCommandsPanel->hide();
    m_pUi->rawSenderCommandSendButton->hide();
    m_pUi->showSenderTestsCheckBox->setChecked(false);
    m_pUi->senderTestsParam->hide();
    m_pUi->senderTestsSendButton->hide();
    m_pUi->senderTestsParam->setValidator(new QIntValidator(0, 65535, this));
    connect(m_pUi->senderTestsSendButton, &QPushButton::clicked, this,
            &SenderControlWidget::buttonSendSenderTestCommandPressed);

    setAutoFillBackground(true);
    m_retriggerTimer.setInterval(RetriggerIntervalMs);
    m_retriggerTimer.setSingleShot(false);
    connect(&m_retriggerTimer, &QTimer::timeout, this, &SenderControlWidget::retriggerOldSenderOperatingMode);
}

SenderControlWidget::~SenderControlWidget() = default;

log4cxx::LoggerPtr SenderControlWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.SenderControlWidget");
    return logger;
}

QList<QPushButton*> SenderControlWidget::oldOperatingModeButtons() const
{
    return {m_pUi->buttonSenderOperatingMode1, m_pUi->buttonSenderOperatingMode2, m_pUi->buttonSenderOperatingMode3,
            m_pUi->buttonSenderOperatingMode4};
}

// These keys follow the operator lock through updateCommandKeys(). A new key that sends to the
// device belongs here too; otherwise it would look usable under the lock although sendRequest()
// refuses it.
QList<QPushButton*> SenderControlWidget::commandKeys() const
{
    return QList<QPushButton*>{m_pUi->m_pInitButton,        m_pUi->m_pEndstufeOff,         m_pUi->m_pMove1,
                               m_pUi->m_pMove2,             m_pUi->m_pMoveAll,             m_pUi->m_pRequestPosition1,
                               m_pUi->m_pRequestPosition1_2, m_pUi->senderTestsSendButton}
           + oldOperatingModeButtons();
}

// Device binding.

void SenderControlWidget::followBalancing(BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &SenderControlWidget::moduleStateChanged);
    if (Application::Device* device = balancing->device())
        QUORVEL_BALANCING_CONNECT(device, &Application::Device::lockHMIStateChanged, this,
                                  &SenderControlWidget::onLockChanged);
}

void SenderControlWidget::refreshFromBalancing()
{
    // A repetition must not carry over to the next device, nor resume for this one later.
    if (!balancing())
        endOldOperatingMode(false);
    // The controller needs the new binding, null included, before updateMenu() has it draw its
    // keys.
    m_manualController.setBalancing(balancing());
    updateCommandKeys();
    updateMenu(nullptr);
}

void SenderControlWidget::onLockChanged()
{
    updateCommandKeys();
    updateMenu(nullptr);
}

bool SenderControlWidget::isLocked() const
{
    return isDeviceHMILocked();
}

void SenderControlWidget::updateCommandKeys()
{
    const bool enabled = !isLocked();
    for (QPushButton* key : commandKeys())
        key->setEnabled(enabled);
}

// Asks for the lock first and the view grant second, and logs a refusal under the name given in
// what. Callers ask right before a command goes out, since both can change after a key was drawn
// enabled.
bool SenderControlWidget::mayCommand(const char* what) const
{
    if (isLocked()) {
        QUORVEL_WARN_FAILED_CHECK_MSG(QByteArray(what).append(" refused: operator panel locked").constData());
        return false;
    }
    if (!isViewStillGranted()) {
        QUORVEL_WARN_FAILED_CHECK_MSG(QByteArray(what).append(" refused: view not granted at this level").constData());
        return false;
    }
    return true;
}

// Sending.

bool SenderControlWidget::sendRequest(unsigned char command, unsigned long parameter1, unsigned long parameter2,
                                      unsigned long parameter3, unsigned long parameter4, unsigned long parameter5)
{
    // The result is true only if the device accepts the switch; a missing device, a refusal by
    // mayCommand(), an unsuitable module state and a refused switch all give false. The first two
    // return before the raw fields are filled, so those keep the last command that got past them.
    BalancingApplication* block = balancing();
    if (!block) {
        QUORVEL_ERROR(getLogger(), "no balancing device attached!");
        return false;
    }
    // The key may be older than the lock or the level: ask again before anything reaches the device.
    if (!mayCommand("sender command"))
        return false;

    m_pUi->rawSenderCommand->setText(QString::number(command));
    m_pUi->rawSenderParam1->setText(QString::number(parameter1));
    m_pUi->rawSenderParam2->setText(QString::number(parameter2));
    m_pUi->rawSenderParam3->setText(QString::number(parameter3));
    m_pUi->rawSenderParam4->setText(QString::number(parameter4));
    m_pUi->rawSenderParam5->setText(QString::number(parameter5));

    SenderParameters* sender = nullptr;
    // An idle device is addressed in sender diagnosis, so a command sent from idle also asks it to
    // enter that state, while one sent in manual control leaves it there. Other states leave
    // sender null, and nothing is sent.
    switch (block->getCachedModuleState().getModuleState()) {
    case CModuleState::STATE_IDLE:
    case CModuleState::STATE_SENDER_DIAGNOSIS:
        m_command.setModuleState(CModuleState::STATE_SENDER_DIAGNOSIS);
        sender = m_command.getSenderDiagnosisParameters() ? m_command.getSenderDiagnosisParameters()->getSenderParameters()
                                                          : nullptr;
        break;
    case CModuleState::STATE_MANUAL_CONTROL:
        m_command.setModuleState(CModuleState::STATE_MANUAL_CONTROL);
        sender = m_command.getManualControlParameters() ? m_command.getManualControlParameters()->getSenderParameters()
                                                        : nullptr;
        break;
    default:
        break;
    }
    if (!sender) {
        QUORVEL_ERROR(getLogger(), "invalid balancing parameters (expected to have diagnosis parameters)!");
        return false;
    }
    sender->setSenderCommand(command);
    sender->setSenderParameter1(quint32(parameter1));
    sender->setSenderParameter2(quint32(parameter2));
    sender->setSenderParameter3(quint32(parameter3));
    sender->setSenderParameter4(quint32(parameter4));
    sender->setSenderParameter5(quint32(parameter5));

    const QString name = SenderParameters::senderCommandToString(command);
    const QString description = name
                                + QStringLiteral("(param1: %1, param2: %2, param3: %3, param4: %4, param5: %5)")
                                      .arg(parameter1)
                                      .arg(parameter2)
                                      .arg(parameter3)
                                      .arg(parameter4)
                                      .arg(parameter5);
    QUORVEL_DEBUG(getLogger(), "***** sending %s", description.toLatin1().constData());

    // The command travels inside a module-state switch even when the device is already in that
    // state. The result tells only whether the switch was accepted; motor positions come with
    // later module-state reports.
    const bool accepted = block->switchModuleState(m_command);
    if (accepted) {
        m_pUi->m_pLastCommandSent->setText(name);
    } else {
        // The operator must not read a refused command as sent.
        m_pUi->m_pLastCommandSent->setText(tr("%1 failed").arg(name));
        QUORVEL_WARN(getLogger(), "sending %s refused by the device", description.toLatin1().constData());
    }
    return accepted;
}

void SenderControlWidget::initClicked()
{
    sendRequest(SenderParameters::SENDER_INIT, 0, 0, 0, 0, 0);
}

void SenderControlWidget::endstufeOffClicked()
{
    sendRequest(SenderParameters::SENDER_POWER_AMPLIFIER_OFF, 0, 0, 0, 0, 0);
}

void SenderControlWidget::move1Clicked()
{
    // With dial 1 at 50, the position form sends (50, direction 1, 0, NoMovement, plane) and the
    // time form (50, direction 1, NoMovement, 0, plane). Parameters 3 and 4 change meaning: by
    // position they are motor 2's value and direction, by time motor 2's direction and a plain 0.
    const unsigned long value = unsigned(m_pUi->m_pDial1->value());
    if (m_positionBased)
        sendRequest(SenderParameters::SENDER_MOVE_POSITION, value, m_directionMotor1, 0, Enums::NoMovement,
                    m_plane.toTypes());
    else
        sendRequest(SenderParameters::SENDER_MOVE_TIME, value, m_directionMotor1, Enums::NoMovement, 0,
                    m_plane.toTypes());
}

void SenderControlWidget::move2Clicked()
{
    // NoMovement holds motor 1 still. By position the dial value goes into parameter 3, motor 2's
    // own place; by time there is one duration, so it goes into parameter 1.
    const unsigned long value = unsigned(m_pUi->m_pDial2->value());
    if (m_positionBased)
        sendRequest(SenderParameters::SENDER_MOVE_POSITION, 0, Enums::NoMovement, value, m_directionMotor2,
                    m_plane.toTypes());
    else
        sendRequest(SenderParameters::SENDER_MOVE_TIME, value, Enums::NoMovement, m_directionMotor2, 0,
                    m_plane.toTypes());
}

void SenderControlWidget::moveClicked()
{
    // A timed move has a single duration for both motors, taken from dial 1; dial 2 is read only
    // for a move by position.
    const unsigned long value1 = unsigned(m_pUi->m_pDial1->value());
    if (m_positionBased)
        sendRequest(SenderParameters::SENDER_MOVE_POSITION, value1, m_directionMotor1,
                    unsigned(m_pUi->m_pDial2->value()), m_directionMotor2, m_plane.toTypes());
    else
        sendRequest(SenderParameters::SENDER_MOVE_TIME, value1, m_directionMotor1, m_directionMotor2, 0,
                    m_plane.toTypes());
}

void SenderControlWidget::requestPosition1Clicked()
{
    // The placeholder stays until updateData() gets a report for this motor, so an old position
    // cannot pass for the answer; it also stays if the request is refused. The plane goes out as
    // parameter 1 here, not as parameter 5 as in the moves.
    m_pUi->m_pLabelPosition1->setText(QStringLiteral("???"));
    sendRequest(SenderParameters::SENDER_REQUEST_POSITION_MOTOR1, m_plane.toTypes(), 0, 0, 0, 0);
}

void SenderControlWidget::requestPosition2Clicked()
{
    m_pUi->m_pLabelPosition2->setText(QStringLiteral("???"));
    sendRequest(SenderParameters::SENDER_REQUEST_POSITION_MOTOR2, m_plane.toTypes(), 0, 0, 0, 0);
}

void SenderControlWidget::buttonSendSenderTestCommandPressed()
{
    bool ok = false;
    // toUInt() fails on an empty field, and the command then carries 0. The mask keeps 16 bits:
    // 65535 passes unchanged, while 65537 would become 1.
    const unsigned value = m_pUi->senderTestsParam->text().toUInt(&ok, 10);
    sendRequest(SenderParameters::SENDER_TEST, ok ? (value & 0xFFFFu) : 0, 0, 0, 0, 0);
}

// Directions, linked controls and panels.

void SenderControlWidget::direction1Clicked()
{
    if (!m_pUi->m_pDirection1) {
        QUORVEL_ERROR(getLogger(), "impossible");
        return;
    }
    // The button's text decides the turn: >> stands for forward, so a click gives << and Backward,
    // and the next click >> and Forward.
    const bool forward = m_pUi->m_pDirection1->text() == QLatin1String(">>");
    m_pUi->m_pDirection1->setText(forward ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_directionMotor1 = forward ? Enums::Backward : Enums::Forward;
}

void SenderControlWidget::direction2Clicked()
{
    if (!m_pUi->m_pDirection2) {
        QUORVEL_ERROR(getLogger(), "impossible");
        return;
    }
    const bool forward = m_pUi->m_pDirection2->text() == QLatin1String(">>");
    m_pUi->m_pDirection2->setText(forward ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_directionMotor2 = forward ? Enums::Backward : Enums::Forward;
}

void SenderControlWidget::value1Changed(int value)
{
    // Mirroring applies to linked motors moved by time; positions stay independent. The echo from
    // dial 2 back to dial 1 ends by itself, because setValue() with an unchanged value emits no
    // signal.
    if (!m_motorsLinked || m_positionBased)
        return;
    m_pUi->m_pDial2->setValue(value);
    m_pUi->m_pSpinBox2->setValue(value);
}

void SenderControlWidget::value2Changed(int value)
{
    if (!m_motorsLinked || m_positionBased)
        return;
    m_pUi->m_pDial1->setValue(value);
    m_pUi->m_pSpinBox1->setValue(value);
}

void SenderControlWidget::bothMotorsToggled(bool disabled)
{
    // The argument is inverted: true separates the motors. Linking them again copies dial 1 over
    // dial 2, so a different setting for motor 2 is lost.
    m_motorsLinked = !disabled;
    m_pUi->m_pMoveAll->setVisible(m_motorsLinked);
    m_pUi->m_pMove1->setVisible(!m_motorsLinked);
    m_pUi->m_pMove2->setVisible(!m_motorsLinked);
    if (m_motorsLinked)
        m_pUi->m_pDial2->setValue(m_pUi->m_pDial1->value());
}

void SenderControlWidget::moveOptionToggled(bool positionBased)
{
    m_positionBased = positionBased;
    updateDialerAndSpinner();
}

void SenderControlWidget::updateDialerAndSpinner()
{
    const int maximum = m_positionBased ? MaximumPosition : MaximumTime;
    // Clamped before the ranges narrow: a wrapping dial or spin box would wrap a value that falls
    // off its new range instead. The dials' links carry the clamped values to the spin boxes.
    for (QDial* dial : {m_pUi->m_pDial1, m_pUi->m_pDial2}) {
        if (dial->value() > maximum)
            dial->setValue(maximum);
    }
    m_pUi->m_pDial1->setRange(0, maximum);
    m_pUi->m_pDial2->setRange(0, maximum);
    m_pUi->m_pSpinBox1->setRange(0, maximum);
    m_pUi->m_pSpinBox2->setRange(0, maximum);
}

void SenderControlWidget::planeToggled(bool plane1)
{
    // updateData() sets this flag while it writes reported values; a toggle during that time does
    // not count as the operator's choice.
    if (m_updatingFromDevice)
        return;
    m_plane = plane1 ? Plane::Plane1 : Plane::Plane2;
    // The shown positions belong to the plane just left and must not be read as those of the new
    // one.
    m_pUi->m_pLabelPosition1->clear();
    m_pUi->m_pLabelPosition2->clear();
}

void SenderControlWidget::useOldSenderOperatingModes(bool enabled)
{
    m_pUi->oldSenderOperatingModeButtonsPanel->setVisible(enabled);
    m_pUi->newSenderOperatingModePanel->setVisible(!enabled);
    m_pUi->groupBoxSingleMotorOrTwoMotors->setVisible(!enabled);
    m_pUi->groupBoxPositionOrTime->setVisible(!enabled);
}

// Old operating modes.

void SenderControlWidget::buttonSenderOperatingMode1Pressed()
{
    QUORVEL_TRACE(getLogger(),
                  "buttonSenderOperatingMode1Pressed() called - running command OPERATING_BACKWARDFORWARD");
    sendOldOperatingModeRequest(SenderParameters::SENDER_OPERATING_BACKWARDFORWARD, false);
}

void SenderControlWidget::buttonSenderOperatingMode2Pressed()
{
    QUORVEL_TRACE(getLogger(),
                  "buttonSenderOperatingMode2Pressed() called - running command OPERATING_FORWARDBACKWARD");
    sendOldOperatingModeRequest(SenderParameters::SENDER_OPERATING_FORWARDBACKWARD, false);
}

void SenderControlWidget::buttonSenderOperatingMode3Pressed()
{
    QUORVEL_TRACE(getLogger(),
                  "buttonSenderOperatingMode3Pressed() called - running command OPERATING_FORWARDFORWARD");
    sendOldOperatingModeRequest(SenderParameters::SENDER_OPERATING_FORWARDFORWARD, false);
}

void SenderControlWidget::buttonSenderOperatingMode4Pressed()
{
    QUORVEL_TRACE(getLogger(),
                  "buttonSenderOperatingMode4Pressed() called - running command OPERATING_BACKWARDBACKWARD");
    sendOldOperatingModeRequest(SenderParameters::SENDER_OPERATING_BACKWARDBACKWARD, false);
}

bool SenderControlWidget::sendOldOperatingModeRequest(unsigned char mode, bool retriggered)
{
    QUORVEL_TRACE(getLogger(), "sendOldOperatingModeRequest(mode=%s, retriggered=%d) called",
                  SenderParameters::senderCommandToString(mode).toLatin1().constData(), int(retriggered));
    // A second mode button pressed while one is held is turned away here, and the first mode goes
    // on repeating. Repeats from the timer pass because of their flag.
    if (m_runningOldOperatingMode != 0 && !retriggered) {
        QUORVEL_TRACE(getLogger(),
                      "already running an old sender operating mode command and retriggering flag was not set");
        return false;
    }
    if (!isOldOperatingMode(mode)) {
        QUORVEL_WARN(getLogger(), "mode parameter is not a valid old sender operating mode command");
        return false;
    }
    QUORVEL_TRACE(getLogger(), "sending command and (re-)starting retrigger-timer");
    // Recorded before the send, so a refused command is tried again at the next timeout while the
    // button stays down. start() on a running timer begins its interval anew.
    m_runningOldOperatingMode = mode;
    m_retriggerTimer.start();
    // The plane is parameter 4 here, unlike in the moves, which carry it as parameter 5.
    return sendRequest(mode, OldOperatingModeTime, 0, 0, m_plane.toTypes(), 0);
}

void SenderControlWidget::retriggerOldSenderOperatingMode()
{
    QUORVEL_TRACE(getLogger(), "retriggerOldSenderOperatingMode() called");
    if (m_runningOldOperatingMode != 0) {
        QUORVEL_TRACE(getLogger(), "... retriggering command %s",
                      SenderParameters::senderCommandToString(quint8(m_runningOldOperatingMode)).toLatin1().constData());
        sendOldOperatingModeRequest(quint8(m_runningOldOperatingMode), true);
        return;
    }
    QUORVEL_TRACE(getLogger(), "... stopping timer (because command is %s)",
                  SenderParameters::senderCommandToString(SenderParameters::SENDER_NONE).toLatin1().constData());
    m_retriggerTimer.stop();
}

void SenderControlWidget::buttonSenderOperatingModeReleased()
{
    QUORVEL_TRACE(getLogger(),
                  "buttonSenderOperatingModeReleased() called - stopping timer and running command POWER_AMPLIFIER_OFF");
    // Mode and timer are cleared before the command goes out. If the send leads to the view being
    // disabled, endOldOperatingMode() finds nothing running and sends no second amplifier-off.
    m_runningOldOperatingMode = 0;
    m_retriggerTimer.stop();
    sendRequest(SenderParameters::SENDER_POWER_AMPLIFIER_OFF, 0, 0, 0, 0, 0);
}

void SenderControlWidget::endOldOperatingMode(bool sendAmplifierOff)
{
    // hideEvent() and changeEvent() come here on every hide and disable; without this return each
    // would send an amplifier-off although no mode was running.
    if (m_runningOldOperatingMode == 0 && !m_retriggerTimer.isActive())
        return;
    if (sendAmplifierOff && balancing()) {
        buttonSenderOperatingModeReleased();
        return;
    }
    m_runningOldOperatingMode = 0;
    m_retriggerTimer.stop();
}

bool SenderControlWidget::eventFilter(QObject* object, QEvent* event)
{
    // Installed on the old-mode buttons. It runs before the button sees the event and passes the
    // event on afterwards, so the button still comes up and emits released().
    if (event && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)) {
        QUORVEL_TRACE(getLogger(), "calling buttonSenderOperatingModeReleased() from event filter");
        buttonSenderOperatingModeReleased();
    }
    return BalancingBaseWidget::eventFilter(object, event);
}

void SenderControlWidget::hideEvent(QHideEvent* event)
{
    // A page switch hides the view under a held button: its release goes nowhere.
    endOldOperatingMode(true);
    BalancingBaseWidget::hideEvent(event);
}

// Module-state reports.

void SenderControlWidget::moduleStateChanged()
{
    BalancingApplication* block = balancing();
    if (!block) {
        // Disabling raises EnabledChange, through which changeEvent() ends a running old mode;
        // without a device that happens without a command.
        setEnabled(false);
        updateMenu(nullptr);
        return;
    }
    const int state = block->getCachedModuleState().getModuleState();
    // These are the three states that sendRequest() handles; in any other the whole view is
    // disabled.
    setEnabled(state == CModuleState::STATE_IDLE || isHeadControlState(state));
    updateMenu(nullptr);
    updateData();
}

void SenderControlWidget::updateData()
{
    BalancingApplication* block = balancing();
    if (!block)
        return;
    const CModuleState state = block->getCachedModuleState();
    const SenderParameters* reported = state.senderParameters();
    if (!reported)
        return;
    const SenderParameters parameters = *reported;
    m_updatingFromDevice = true;
    const unsigned command = parameters.getSenderCommand();
    m_pUi->m_pSenderState->setText(hasShownName(command) ? parameters.getSenderCommandAsString()
                                                         : QString::number(command));
    if (command == SenderParameters::SENDER_REQUEST_POSITION_MOTOR1)
        m_pUi->m_pLabelPosition1->setText(QString::number(parameters.getMotorPosition()));
    else if (command == SenderParameters::SENDER_REQUEST_POSITION_MOTOR2)
        m_pUi->m_pLabelPosition2->setText(QString::number(parameters.getMotorPosition()));
    m_updatingFromDevice = false;
}

// Soft keys.

void SenderControlWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    // The controller gets the bar before updateMenu() lets it draw there. The -1 makes the next
    // changingButtonBarMenu carry no earlier state. With a null bar updateMenu() returns early and
    // nothing is drawn.
    m_manualController.setButtonBarMenu(bar);
    m_pButtonBar = bar;
    m_lastModuleState = -1;
    updateMenu(bar);
    update();
}

void SenderControlWidget::updateMenu(menu::IButtonBar* bar)
{
    // Null means the bar already in use, so lock and state changes can redraw without knowing it.
    if (!bar)
        bar = m_pButtonBar;
    if (!bar)
        return;
    const auto clearAndBindExit = [this, bar] {
        for (int button = 0; button <= 5; ++button)
            bar->clearButton(button, true);
        if (QAction* exitAction = getExitAction())
            bar->setButtonActionClicked(ExitButton, exitAction);
    };
    BalancingApplication* block = balancing();
    if (!block) {
        clearAndBindExit();
        return;
    }
    const int state = block->getCachedModuleState().getModuleState();
    // Emitted before the keys are cleared, so the controller hears of the change while the old
    // keys are still on the bar. The first call for a new bar in idle passes -1 and STATE_IDLE; a
    // later redraw in idle passes STATE_IDLE twice.
    emit changingButtonBarMenu(m_lastModuleState, state, bar);
    m_lastModuleState = state;
    clearAndBindExit();

    using A = menu::CMenuActions;
    const bool disabled = isLocked();
    if (state == CModuleState::STATE_IDLE) {
        bar->setButtonText(0, A::eMenuBalancing_SwitchTo_Diagnosis, tr("Diagnosis"), disabled);
        bar->setButtonText(1, A::eMenuBalancing_SwitchTo_Manual, tr("Manual Control"), disabled);
    } else if (isHeadControlState(state)) {
        m_manualController.updateMenu(bar);
    } else {
        bar->setButtonText(0, A::eMenuBalancing_SwitchTo_Idle, tr("Cancel"), disabled);
    }
}

void SenderControlWidget::onButtonMenuPressed(int index, MenuAction action)
{
    BalancingApplication* block = balancing();
    if (!block)
        return;
    // Chooses by the state at the press, with the same three branches as updateMenu(). If the
    // state changed after the keys were drawn, idleStateHandler() and defaultStateHandler() drop
    // an action that is not theirs.
    const int state = block->getCachedModuleState().getModuleState();
    if (state == CModuleState::STATE_IDLE)
        idleStateHandler(action);
    else if (isHeadControlState(state))
        m_manualController.onButtonMenuPressed(index, action);
    else
        defaultStateHandler(action);
}

void SenderControlWidget::onButtonMenuReleased(int index, MenuAction action)
{
    // Passed on in every state, so the controller also hears the release of a key pressed before
    // the state changed.
    m_manualController.onButtonMenuReleased(index, action);
}

void SenderControlWidget::onPressButtonMenuReleased(int, MenuAction)
{
}

void SenderControlWidget::idleStateHandler(MenuAction action)
{
    BalancingApplication* block = balancing();
    if (!block) {
        QUORVEL_WARN(getLogger(), "idle state handler needs a balancing app");
        return;
    }
    int target = -1;
    if (action == menu::CMenuActions::eMenuBalancing_SwitchTo_Diagnosis)
        target = CModuleState::STATE_SENDER_DIAGNOSIS;
    else if (action == menu::CMenuActions::eMenuBalancing_SwitchTo_Manual)
        target = CModuleState::STATE_MANUAL_CONTROL;
    // An unknown action leaves target at -1 and returns before mayCommand() is asked, so it logs
    // no refusal.
    if (target < 0 || !mayCommand("idle soft key"))
        return;
    if (!block->switchModuleState(CModuleState(target, nullptr)))
        QUORVEL_WARN(getLogger(), "switch to module state %d refused by the device", target);
}

void SenderControlWidget::defaultStateHandler(MenuAction action)
{
    BalancingApplication* block = balancing();
    if (!block) {
        QUORVEL_ERROR(getLogger(), "impossible");
        return;
    }
    if (action != menu::CMenuActions::eMenuBalancing_SwitchTo_Idle || !mayCommand("cancel soft key"))
        return;
    if (!block->switchModuleState(CModuleState(CModuleState::STATE_IDLE, nullptr)))
        QUORVEL_WARN(getLogger(), "switch to idle refused by the device");
}

// Looks.

void SenderControlWidget::applyInvertedIcon(QPushButton* button, const QString& imagePath)
{
    QImage image(imagePath);
    // The default mode of invertPixels() inverts the colours and leaves the alpha channel alone,
    // so transparent areas stay transparent.
    image.invertPixels();
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
}

void SenderControlWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    drawFrame();
    if (m_pButtonBar) {
        QPainter painter(this);
        drawMenuSelectionMarks(&painter);
    }
}

void SenderControlWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        // retranslateUi() covers the texts of the form; the soft-key texts come from tr() in
        // updateMenu() and need their own redraw.
        m_pUi->retranslateUi(this);
        updateMenu(m_pButtonBar);
    }
    // EnabledChange comes for enabling as well as disabling, and isEnabled() tells them apart.
    if (event && event->type() == QEvent::EnabledChange && !isEnabled())
        endOldOperatingMode(true);
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
