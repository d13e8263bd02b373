#pragma once

#include "core/PushButtonRepeatTimer.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"

#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include <log4cxx/logger.h>

class QKeyEvent;

namespace tovren::Quorvel::core {
class AbstractSpinTypeAcceleration;
}

namespace tovren::Quorvel::controls {

class FunctionKeyEventFilter;

// The push button behind every soft key: bound to a function key F1..F24 it takes that key's press
// and release anywhere in the application as a press at its centre, repeats while held, and reports
// to an attached consumer with the key's menu action and an optional payload.
class FunctionKeyPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(int autoRepeatDelay READ autoRepeatDelay WRITE setAutoRepeatDelay)
    Q_PROPERTY(int autoRepeatInterval READ autoRepeatInterval WRITE setAutoRepeatInterval)
    Q_PROPERTY(bool disabled READ isDisabled WRITE setDisabled)
    Q_PROPERTY(bool connected READ isConnected)
    Q_PROPERTY(int standardAutoRepeatDelay READ standardAutoRepeatDelay WRITE setStandardAutoRepeatDelay)
    Q_PROPERTY(int standardAutoRepeatInterval READ standardAutoRepeatInterval WRITE setStandardAutoRepeatInterval)

public:
    explicit FunctionKeyPushButton(QWidget* parent = nullptr);
    ~FunctionKeyPushButton() override;

    static log4cxx::LoggerPtr getLogger();

    // Binds the button to Fn for 1 <= n <= 24; any other n unbinds it.
    void setFunctionKey(int n);
    // The Qt key code of the bound key, -1 when unbound.
    int functionKey() const { return m_functionKey; }
    // n of Fn, -1 when unbound.
    int functionKeyNumber() const;

    // The host's path for keys it forwards itself.
    void pressFunctionKey(int key, bool autoRepeat);
    void releaseFunctionKey(int key, bool autoRepeat);

    bool autoRepeat() const { return m_autoRepeat; }
    void setAutoRepeat(bool on);
    int autoRepeatDelay() const { return m_repeatTimer.initialDelay(); }
    void setAutoRepeatDelay(int delay) { m_repeatTimer.setInitialDelay(delay); }
    int autoRepeatInterval() const { return m_repeatTimer.repeatInterval(); }
    void setAutoRepeatInterval(int interval) { m_repeatTimer.setRepeatInterval(interval); }
    int standardAutoRepeatDelay() const { return m_repeatTimer.normalDelay(); }
    void setStandardAutoRepeatDelay(int delay) { m_repeatTimer.setNormalDelay(delay); }
    int standardAutoRepeatInterval() const { return m_repeatTimer.normalInterval(); }
    void setStandardAutoRepeatInterval(int interval) { m_repeatTimer.setNormalInterval(interval); }

    bool isDisabled() const { return !isEnabled(); }
    // Disabling also stops the repetition.
    void setDisabled(bool disabled);

    bool isConnected() const { return m_pPressConsumer || m_pClickConsumer; }
    bool hasPressConsumer() const { return m_pPressConsumer; }
    bool hasClickConsumer() const { return m_pClickConsumer; }
    // A left press was accepted and its release has not come yet.
    bool isPressing() const { return m_pressing; }
    bool isRepeatTimerActive() const { return m_repeatTimer.isActive(); }
    const core::PushButtonRepeatTimer& repeatTimer() const { return m_repeatTimer; }

    // Hands the acceleration to the repeat timer, which owns it from then on; null removes it.
    void setSpinTypeAcceleration(core::AbstractSpinTypeAcceleration* acceleration);
    bool isInSpinTypeAcceleration() const { return m_repeatTimer.isInAcceleration(); }

    // slot in the form QObject::connect takes (SLOT(...)); the consumer's slot names the action type
    // tovren::Quorvel::menu::CMenuActions::MenuAction, and with a valid payload a const QVariant*.
    bool connectPressConsumer(QObject* consumer, menu::CMenuActions::MenuAction action, const char* slot,
                              const QVariant& payload = QVariant());
    bool connectClickConsumer(QObject* consumer, menu::CMenuActions::MenuAction action, const char* slot,
                              const QVariant& payload = QVariant());
    // alsoDispatcher matters only for a dispatcher consumer, which stays attached without it.
    bool disconnectPressConsumer(bool alsoDispatcher);
    bool disconnectClickConsumer();

    void setButtonType(menu::IButtonBar::MenuButtonType type);
    menu::IButtonBar::MenuButtonType buttonType() const;

    // Strips acceleration and consumers (a dispatcher stays), leaves spin mode and normal timing;
    // full also ends repetition.
    void clearButton(bool full);

signals:
    void clickReleased();
    void pressPressed();
    void pressReleased();
    void pressConsumerAction(bool pressed, tovren::Quorvel::menu::CMenuActions::MenuAction action,
                             const QVariant* data = nullptr);
    void clickConsumerReleased(tovren::Quorvel::menu::CMenuActions::MenuAction action,
                               const QVariant* data = nullptr);
    void queuePressReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Keys go on to the parent: the button reacts to no key itself.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void pressedByTimer(quint32 buttonHint, bool initialDelay);
    void emitPressReleased();
    void pressDispatcherDestroyed(QObject* obj);

private:
    friend class FunctionKeyEventFilter;

    // A press or release of the bound key seen by the application filter; always swallowed.
    bool handleFunctionKeyEvent(QKeyEvent* event);
    void simulatePress();
    void simulateRelease();
    void reportPress();
    void reportClick();
    quint32 repeatHint() const { return static_cast<quint32>(m_functionKey); }
    bool isRepeating() const { return m_autoRepeat || isInSpinTypeAcceleration(); }
    int dispatcherBit() const;
    bool isDispatcher(const QObject* consumer) const;
    bool connectPressDispatcher(QObject* dispatcher, menu::CMenuActions::MenuAction action, const char* slot,
                                const QVariant& payload);
    bool disconnectPressDispatcher(bool really);

    core::PushButtonRepeatTimer m_repeatTimer;
    bool m_autoRepeat = false;
    int m_functionKey = -1;
    bool m_pressing = false;
    bool m_spin = false;
    QPointer<QObject> m_pPressConsumer;
    menu::CMenuActions::MenuAction m_pressAction = menu::CMenuActions::eNoAction;
    QVariant m_pressPayload;
    QPointer<QObject> m_pClickConsumer;
    menu::CMenuActions::MenuAction m_clickAction = menu::CMenuActions::eNoAction;
    QVariant m_clickPayload;
};

} // namespace tovren::Quorvel::controls
