/*
 * Turns mouse events and bound function keys into press, repeat, release and click reports. A key
 * becomes a synthetic mouse event at the button's centre, so both inputs run through the same
 * mouse handlers. A press is reported at once and then again by the repeat timer, while the
 * release ends in either a click or a queued release report. Reports go to an attached consumer if
 * there is one, otherwise to the plain signals. A press consumer that is a dispatcher is shared by
 * several buttons and handled apart, with connection bits kept on the dispatcher itself.
 */
#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"

#include "core/AbstractSpinTypeAcceleration.h"
#include "gui/ui/src/Middleware/controls/FunctionKeyEventFilter.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tovren::Quorvel::controls {

namespace {

// The two forms of the consumer signals: with the payload pointer and without it.
const char* const pressConsumerSignalShort =
    SIGNAL(pressConsumerAction(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
const char* const pressConsumerSignalPayload =
    SIGNAL(pressConsumerAction(bool, tovren::Quorvel::menu::CMenuActions::MenuAction, const QVariant*));
const char* const clickConsumerSignalShort =
    SIGNAL(clickConsumerReleased(tovren::Quorvel::menu::CMenuActions::MenuAction));
const char* const clickConsumerSignalPayload =
    SIGNAL(clickConsumerReleased(tovren::Quorvel::menu::CMenuActions::MenuAction, const QVariant*));

// Dynamic properties on the consumer object: the first marks it as a dispatcher, the other two are
// bit masks of the buttons connected to it, one mask for each signal form.
const char* const dispatcherProperty = "isDispatcher";
const char* const dispatcherShortBits = "menuButtonsConnected";
const char* const dispatcherPayloadBits = "menuButtonsDataConnected";

// The pointer refers to the button's own payload member, so a receiver that needs the data after
// its slot returns has to copy it.
const QVariant* payloadPointer(const QVariant& payload)
{
    return payload.isValid() ? &payload : nullptr;
}

const char* pressConsumerSignal(bool withPayload)
{
    return withPayload ? pressConsumerSignalPayload : pressConsumerSignalShort;
}

const char* clickConsumerSignal(bool withPayload)
{
    return withPayload ? clickConsumerSignalPayload : clickConsumerSignalShort;
}

const char* dispatcherBits(bool withPayload)
{
    return withPayload ? dispatcherPayloadBits : dispatcherShortBits;
}

} // namespace

FunctionKeyPushButton::FunctionKeyPushButton(QWidget* parent)
    : QPushButton(parent)
{
    // The base class's own repetition stays off, because m_repeatTimer does the repeating;
    // setAutoRepeat of this class hides the base method and sets only m_autoRepeat.
    QAbstractButton::setAutoRepeat(false);
    connect(&m_repeatTimer, &core::PushButtonRepeatTimer::pressTimeOut, this, &FunctionKeyPushButton::pressedByTimer);
    // The button queues a signal to itself, so the release report runs from the event loop, after
    // the mouse handler has returned.
    connect(this, &FunctionKeyPushButton::queuePressReleased, this, &FunctionKeyPushButton::emitPressReleased,
            Qt::QueuedConnection);
}

FunctionKeyPushButton::~FunctionKeyPushButton()
{
    // The event filter keeps plain pointers to its buttons, so the button must leave the filter's
    // list before it is gone.
    setFunctionKey(0);
}

log4cxx::LoggerPtr FunctionKeyPushButton::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.controls.FunctionKeyPushButton");
    return logger;
}

int FunctionKeyPushButton::functionKeyNumber() const
{
    return m_functionKey < 0 ? -1 : m_functionKey - Qt::Key_F1 + 1;
}

void FunctionKeyPushButton::setFunctionKey(int n)
{
    // The old key is released first, since unbind needs the old key code to find the list; a
    // button therefore holds at most one key at a time.
    if (m_functionKey >= 0) {
        if (FunctionKeyEventFilter* filter = FunctionKeyEventFilter::instance())
            filter->unbind(this, m_functionKey);
        m_functionKey = -1;
    }
    if (n < 1 || n > FunctionKeyEventFilter::functionKeyCount)
        return;
    // For n = 3 this gives Qt::Key_F3, and functionKeyNumber() turns that back into 3.
    m_functionKey = Qt::Key_F1 + n - 1;
    if (FunctionKeyEventFilter* filter = FunctionKeyEventFilter::instance())
        filter->bind(this, m_functionKey);
}

bool FunctionKeyPushButton::handleFunctionKeyEvent(QKeyEvent* event)
{
    // A bound key never reaches the focus widget, also not with modifiers or when auto-repeated:
    // the repetition comes from the button's own timer.
    if (event->type() == QEvent::KeyPress) {
        if (event->modifiers() == Qt::NoModifier && !event->isAutoRepeat())
            simulatePress();
    } else if (!event->isAutoRepeat()) {
        // Modifiers are not tested here, so a button pressed with the bare key still gets its
        // release when Shift has gone down in the meantime.
        simulateRelease();
    }
    return true;
}

void FunctionKeyPushButton::pressFunctionKey(int key, bool autoRepeat)
{
    // No event is passed in on this path, so the modifiers are read from the application's current
    // keyboard state.
    if (m_functionKey >= 0 && key == m_functionKey && QApplication::keyboardModifiers() == Qt::NoModifier
        && !autoRepeat)
        simulatePress();
}

void FunctionKeyPushButton::releaseFunctionKey(int key, bool autoRepeat)
{
    if (m_functionKey >= 0 && key == m_functionKey && !autoRepeat)
        simulateRelease();
}

void FunctionKeyPushButton::simulatePress()
{
    // Only the press depends on visibility. A button hidden while its key is held still gets the
    // release, which clears the pressed state and stops the timer.
    if (!isVisible())
        return;
    const QPoint centre(width() / 2, height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, which is why the event can live on the stack.
    QCoreApplication::sendEvent(this, &press);
}

void FunctionKeyPushButton::simulateRelease()
{
    const QPoint centre(width() / 2, height() / 2);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

// Runs for the first press and for each accepted timer tick, so a consumer gets one call with true
// per repetition but a single call with false at the end.
void FunctionKeyPushButton::reportPress()
{
    if (m_pPressConsumer)
        emit pressConsumerAction(true, m_pressAction, payloadPointer(m_pressPayload));
    else
        emit pressPressed();
}

void FunctionKeyPushButton::reportClick()
{
    if (m_pClickConsumer)
        emit clickConsumerReleased(m_clickAction, payloadPointer(m_clickPayload));
    else
        emit clickReleased();
}

void FunctionKeyPushButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QPushButton::mousePressEvent(event);
    if (!event->isAccepted())
        return;
    // Set before the report, so that a receiver asking isPressing() already gets true.
    m_pressing = true;
    reportPress();
    // The enabled state is read after the report because a receiver may have disabled the button
    // in its slot; the timer would then run without a release to stop it.
    if (isRepeating() && isEnabled())
        m_repeatTimer.start(repeatHint());
    // A receiver disabled the button: no release will come.
    if (!isEnabled())
        m_pressing = false;
}

void FunctionKeyPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // Both states are read before the base handler runs: it clears the down state and emits
    // signals whose receivers may remove the acceleration.
    const bool wasDown = isDown();
    const bool accelerated = isInSpinTypeAcceleration();
    m_pressing = false;
    QPushButton::mouseReleaseEvent(event);
    m_repeatTimer.stop(false);

    // The base handler ignores a release that is not a click, for instance with the pointer
    // outside the button. Nothing is reported to the consumers then.
    if (!event->isAccepted()) {
        if (m_autoRepeat || accelerated)
            emit released();
        return;
    }
    if (!wasDown)
        return;
    // A click is reported only for a button that neither repeats nor has a press consumer. With a
    // press consumer attached, the release goes to it as pressed = false, and a click consumer
    // hears nothing.
    if (!m_autoRepeat && !accelerated && !m_pPressConsumer)
        reportClick();
    else
        emit queuePressReleased();
}

void FunctionKeyPushButton::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only during a press this button accepted, not when the pointer arrives with the
    // left button already held.
    if (!(event->buttons() & Qt::LeftButton) || !m_pressing) {
        event->ignore();
        return;
    }
    const bool over = hitButton(event->pos());
    // Acts only when the pointer crosses the edge. Dragging off lifts the button and stops the
    // repetition; dragging back on lowers it again, but restarts the timer only in spin mode. No
    // new press is reported at the crossing itself.
    if (over != isDown()) {
        setDown(over);
        repaint();
        if (m_spin && over) {
            m_repeatTimer.start(repeatHint());
        } else if (!over) {
            m_repeatTimer.stop(false);
            emit released();
        }
        event->accept();
        return;
    }
    if (over)
        event->accept();
    else
        event->ignore();
}

void FunctionKeyPushButton::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, as it would turn the space bar into a click.
    event->ignore();
}

void FunctionKeyPushButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

// The timer hands back the key code it was started with. If the button was bound to another key
// since then, the codes differ and the late tick is dropped. An unbound button uses -1 cast to
// quint32 on both sides, so its repetition still matches.
void FunctionKeyPushButton::pressedByTimer(quint32 buttonHint, bool initialDelay)
{
    Q_UNUSED(initialDelay)
    if (buttonHint != repeatHint()) {
        QUORVEL_INFO(getLogger(),
                     "pressedByTimer buttonHint F%d failed due to stop of timer repetition (clearButton)",
                     functionKeyNumber());
        return;
    }
    reportPress();
}

// The consumer is looked up when the queued call arrives, not at the release. If it was detached
// in between, pressReleased() is emitted instead.
void FunctionKeyPushButton::emitPressReleased()
{
    if (m_pPressConsumer)
        emit pressConsumerAction(false, m_pressAction, payloadPointer(m_pressPayload));
    else
        emit pressReleased();
}

void FunctionKeyPushButton::pressDispatcherDestroyed(QObject* obj)
{
    if (obj == m_pPressConsumer)
        m_pPressConsumer = nullptr;
}

void FunctionKeyPushButton::setAutoRepeat(bool on)
{
    if (on == m_autoRepeat)
        return;
    // The flag takes effect in the middle of a press too: switching it on while the button is down
    // starts the timer without waiting for the next press.
    m_autoRepeat = on;
    if (!on)
        m_repeatTimer.stop(false);
    else if (isDown())
        m_repeatTimer.start(repeatHint());
}

void FunctionKeyPushButton::setDisabled(bool disabled)
{
    // A disabled widget gets no mouse release, so the timer has to be stopped here.
    if (disabled)
        m_repeatTimer.stop(false);
    setEnabled(!disabled);
}

void FunctionKeyPushButton::setSpinTypeAcceleration(core::AbstractSpinTypeAcceleration* acceleration)
{
    m_repeatTimer.setAcceleration(acceleration);
}

// An object without the property yields an invalid QVariant, which toBool() reads as false, so
// ordinary consumers need no mark.
bool FunctionKeyPushButton::isDispatcher(const QObject* consumer) const
{
    return consumer && consumer->property(dispatcherProperty).toBool();
}

int FunctionKeyPushButton::dispatcherBit() const
{
    const int number = functionKeyNumber();
    // F1 gives 1, F3 gives 1 << 2 = 4 and F24 gives 1 << 23, which still fits an int. An unbound
    // button gives 0, meaning no bit.
    return number > 0 ? 1 << (number - 1) : 0;
}

bool FunctionKeyPushButton::connectClickConsumer(QObject* consumer, menu::CMenuActions::MenuAction action,
                                                 const char* slot, const QVariant& payload)
{
    if (!consumer)
        return false;
    // The previous consumer goes before the new connection is tried, so a failed connect leaves
    // the button without a click consumer.
    disconnectClickConsumer();
    const char* signal = clickConsumerSignal(payload.isValid());
    if (!connect(this, signal, consumer, slot)) {
        QUORVEL_WARN(getLogger(), "click consumer F%d connect failed", functionKeyNumber());
        return false;
    }
    m_pClickConsumer = consumer;
    m_clickAction = action;
    m_clickPayload = payload;
    return true;
}

bool FunctionKeyPushButton::disconnectClickConsumer()
{
    // A consumer that has been destroyed also counts as none, because the QPointer is null by
    // then.
    if (!m_pClickConsumer)
        return false;
    // The stored payload selects the signal form used when connecting, so it may be reset only
    // after the disconnect.
    const char* signal = clickConsumerSignal(m_clickPayload.isValid());
    const bool disconnected = disconnect(this, signal, nullptr, nullptr);
    if (!disconnected)
        QUORVEL_WARN(getLogger(), "click consumer F%d disconnect failed", functionKeyNumber());
    m_pClickConsumer = nullptr;
    m_clickAction = menu::CMenuActions::eNoAction;
    m_clickPayload = QVariant();
    return disconnected;
}

bool FunctionKeyPushButton::connectPressConsumer(QObject* consumer, menu::CMenuActions::MenuAction action,
                                                 const char* slot, const QVariant& payload)
{
    if (!consumer)
        return false;
    if (isDispatcher(consumer))
        return connectPressDispatcher(consumer, action, slot, payload);
    disconnectPressConsumer(false);
    const char* signal = pressConsumerSignal(payload.isValid());
    if (!connect(this, signal, consumer, slot)) {
        QUORVEL_WARN(getLogger(), "press consumer F%d connect failed", functionKeyNumber());
        return false;
    }
    m_pPressConsumer = consumer;
    m_pressAction = action;
    m_pressPayload = payload;
    return true;
}

bool FunctionKeyPushButton::disconnectPressConsumer(bool alsoDispatcher)
{
    if (!m_pPressConsumer)
        return false;
    // With alsoDispatcher false, a dispatcher stays attached with its action and payload, and the
    // call still returns true.
    if (isDispatcher(m_pPressConsumer))
        return disconnectPressDispatcher(alsoDispatcher);
    const char* signal = pressConsumerSignal(m_pressPayload.isValid());
    const bool disconnected = disconnect(this, signal, nullptr, nullptr);
    if (!disconnected)
        QUORVEL_WARN(getLogger(), "press consumer F%d disconnect failed", functionKeyNumber());
    m_pPressConsumer = nullptr;
    m_pressAction = menu::CMenuActions::eNoAction;
    m_pressPayload = QVariant();
    return disconnected;
}

bool FunctionKeyPushButton::connectPressDispatcher(QObject* dispatcher, menu::CMenuActions::MenuAction action,
                                                   const char* slot, const QVariant& payload)
{
    // Another consumer is removed completely, even if it is a dispatcher. The same dispatcher
    // stays connected, and usually only the action and payload below change.
    if (m_pPressConsumer && m_pPressConsumer != dispatcher)
        disconnectPressConsumer(true);

    const bool withPayload = payload.isValid();
    const char* const usedBits = dispatcherBits(withPayload);
    const char* const otherBits = dispatcherBits(!withPayload);
    const char* const usedSignal = pressConsumerSignal(withPayload);
    const char* const otherSignal = pressConsumerSignal(!withPayload);
    const int bit = dispatcherBit();

    const int otherMask = dispatcher->property(otherBits).toInt();
    // The button was last connected in the other signal form. That connection goes before the new
    // one is made, so one press does not reach the dispatcher twice. With mask 5 and F3's bit 4,
    // the mask becomes 1 and F1 stays recorded.
    if (otherMask & bit) {
        disconnect(this, otherSignal, nullptr, nullptr);
        dispatcher->setProperty(otherBits, otherMask & ~bit);
    }
    const int usedMask = dispatcher->property(usedBits).toInt();
    // A bit already set means the connection exists and is reused. Otherwise the bit is added
    // after a successful connect: mask 1 with bit 4 becomes 5.
    if (!(bit && (usedMask & bit))) {
        // Unique: an unbound button has no bit to remember its connection by.
        if (!connect(this, usedSignal, dispatcher, slot, Qt::UniqueConnection)) {
            QUORVEL_WARN(getLogger(), "press dispatcher connect failed");
            return false;
        }
        dispatcher->setProperty(usedBits, usedMask | bit);
    }
    if (m_pPressConsumer != dispatcher)
        connect(dispatcher, &QObject::destroyed, this, &FunctionKeyPushButton::pressDispatcherDestroyed,
                Qt::UniqueConnection);
    m_pPressConsumer = dispatcher;
    m_pressAction = action;
    m_pressPayload = payload;
    return true;
}

bool FunctionKeyPushButton::disconnectPressDispatcher(bool really)
{
    if (!really)
        return true;
    QObject* dispatcher = m_pPressConsumer;
    const bool withPayload = m_pressPayload.isValid();
    const char* const usedBits = dispatcherBits(withPayload);
    const char* const usedSignal = pressConsumerSignal(withPayload);
    const int bit = dispatcherBit();

    const bool disconnected = disconnect(this, usedSignal, nullptr, nullptr);
    const int mask = dispatcher->property(usedBits).toInt();
    // True needs both a connection that was cut and this button's bit in the mask.
    const bool result = disconnected && bit && (mask & bit);
    // Clears this button's bit only, as the mask is shared: 7 without F3's bit 4 leaves 3 for F1
    // and F2.
    dispatcher->setProperty(usedBits, mask & ~bit);
    if (!result)
        QUORVEL_WARN(getLogger(), "press dispatcher F%d disconnect failed", functionKeyNumber());
    disconnect(dispatcher, &QObject::destroyed, this, &FunctionKeyPushButton::pressDispatcherDestroyed);
    m_pPressConsumer = nullptr;
    m_pressAction = menu::CMenuActions::eNoAction;
    m_pressPayload = QVariant();
    return result;
}

void FunctionKeyPushButton::setButtonType(menu::IButtonBar::MenuButtonType type)
{
    // CLEAR is carried out each time, even on a button already cleared. Other types are skipped
    // when out of range or equal to the current type.
    if (type == menu::IButtonBar::MENU_BUTTON_CLEAR) {
        if (isInSpinTypeAcceleration())
            setSpinTypeAcceleration(nullptr);
        disconnectClickConsumer();
        disconnectPressConsumer(false);
    } else if (type > menu::IButtonBar::MENU_BUTTON_CLEAR || type < menu::IButtonBar::MENU_BUTTON_SINGLE
               || type == buttonType()) {
        return;
    }

    switch (type) {
    case menu::IButtonBar::MENU_BUTTON_SINGLE:
    case menu::IButtonBar::MENU_BUTTON_CLEAR:
        m_spin = false;
        m_repeatTimer.resetToNormalPair();
        m_autoRepeat = false;
        m_repeatTimer.stop(false);
        break;
    case menu::IButtonBar::MENU_BUTTON_REPEAT:
        m_spin = false;
        m_repeatTimer.resetToNormalPair();
        m_autoRepeat = true;
        break;
    case menu::IButtonBar::MENU_BUTTON_SPIN:
        // The timer's timing is what tells SPIN from SPIN_FAST, since buttonType() reads it back
        // and the type itself is not stored.
        m_repeatTimer.useNormalTiming();
        m_autoRepeat = true;
        m_spin = true;
        break;
    case menu::IButtonBar::MENU_BUTTON_SPIN_FAST:
        m_repeatTimer.useSpinTiming();
        m_autoRepeat = true;
        m_spin = true;
        break;
    }
}

// Works the type out from the spin flag, the timer and the repeat flag, in that order. An
// accelerated button outside spin mode counts as SINGLE even when auto-repeat is on.
menu::IButtonBar::MenuButtonType FunctionKeyPushButton::buttonType() const
{
    if (m_spin) {
        if (m_repeatTimer.isSpinTiming())
            return menu::IButtonBar::MENU_BUTTON_SPIN_FAST;
        // Spin mode with neither known timing is logged and then treated as SPIN.
        if (!m_repeatTimer.isNormalTiming())
            QUORVEL_WARN_FAILED_CHECK();
        return menu::IButtonBar::MENU_BUTTON_SPIN;
    }
    if (isInSpinTypeAcceleration())
        return menu::IButtonBar::MENU_BUTTON_SINGLE;
    return m_autoRepeat ? menu::IButtonBar::MENU_BUTTON_REPEAT : menu::IButtonBar::MENU_BUTTON_SINGLE;
}

void FunctionKeyPushButton::clearButton(bool full)
{
    if (isInSpinTypeAcceleration())
        setSpinTypeAcceleration(nullptr);
    disconnectClickConsumer();
    disconnectPressConsumer(false);
    m_spin = false;
    m_repeatTimer.resetToNormalPair();
    // Without full, a key held down keeps repeating. Once its ordinary press consumer is gone, the
    // next ticks come out as pressPressed().
    if (full) {
        m_autoRepeat = false;
        m_repeatTimer.stop(false);
    }
}

} // namespace tovren::Quorvel::controls
