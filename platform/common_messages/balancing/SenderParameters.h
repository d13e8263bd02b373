#pragma once

#include "platform/application/Plane.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"

#include <QMetaType>

namespace common_messages::balancing {

// A motor command for the balancing head, carried inside a module-state command: which plane's two
// motors move, in which directions and for how long. The directions are values of
// tovren::Application::Enums::Direction; the record keeps any number so that the device can refuse it.
class SenderParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(EMovementCommand movementCommand READ movementCommand WRITE setMovementCommand)
    Q_PROPERTY(uint plane READ plane WRITE setPlane)
    Q_PROPERTY(int firstDirection READ firstDirection WRITE setFirstDirection)
    Q_PROPERTY(int secondDirection READ secondDirection WRITE setSecondDirection)
    Q_PROPERTY(WORD movementTime READ movementTime WRITE setMovementTime)

    // Sender commands.
    Q_PROPERTY(uint senderCommand READ getSenderCommand WRITE setSenderCommand)
    Q_PROPERTY(uint senderParameter1 READ getSenderParameter1 WRITE setSenderParameter1)
    Q_PROPERTY(uint senderParameter2 READ getSenderParameter2 WRITE setSenderParameter2)
    Q_PROPERTY(uint senderParameter3 READ getSenderParameter3 WRITE setSenderParameter3)
    Q_PROPERTY(uint senderParameter4 READ getSenderParameter4 WRITE setSenderParameter4)
    Q_PROPERTY(uint senderParameter5 READ getSenderParameter5 WRITE setSenderParameter5)
    Q_PROPERTY(uint motorPosition READ getMotorPosition WRITE setMotorPosition)

public:
    // A timed movement stops by itself after its time; a permanent one runs until the next command
    // or until its time runs out without one, so that a lost stop cannot leave the motors running.
    enum EMovementCommand : int {
        MOVEMENT_NONE = 0,
        MOVEMENT_TIMED = 1,
        MOVEMENT_PERMANENT = 2,
    };
    Q_ENUM(EMovementCommand)

    // Sender commands: a single command to the balancing head's sender with five parameters, which
    // the service view sends and the device reports back. What each parameter means depends on the
    // command; the device decides what it does with numbers it does not know.
    enum ESenderCommand : int {
        SENDER_NONE = 0,
        SENDER_INIT = 1,
        SENDER_POWER_AMPLIFIER_ON = 2,
        SENDER_POWER_AMPLIFIER_OFF = 3,
        SENDER_STOP = 9,
        // time, direction 1, direction 2, -, plane
        SENDER_MOVE_TIME = 10,
        // position 1, direction 1, position 2, direction 2, plane
        SENDER_MOVE_POSITION = 11,
        // plane; the device reports the position in getMotorPosition()
        SENDER_REQUEST_POSITION_MOTOR1 = 12,
        SENDER_REQUEST_POSITION_MOTOR2 = 13,
        // Both motors of a plane as long as the commands keep coming: time, -, -, plane, -
        SENDER_OPERATING_BACKWARDFORWARD = 100,
        SENDER_OPERATING_FORWARDBACKWARD = 101,
        SENDER_OPERATING_FORWARDFORWARD = 102,
        SENDER_OPERATING_BACKWARDBACKWARD = 103,
        // test value
        SENDER_TEST = 104,
    };
    Q_ENUM(ESenderCommand)

    explicit SenderParameters(QObject* parent = nullptr);
    SenderParameters(const SenderParameters& other);
    SenderParameters& operator=(const SenderParameters& other);
    ~SenderParameters() override;

    // The two commands the operator's keys send; the time is the movement's duration (timed) or its
    // timeout (permanent), in ms.
    void setMotorsTimeMovementCommand(tovren::Application::Plane plane, WORD timeMs, int firstDirection,
                                      int secondDirection);
    void setMotorsPermanentMovementCommand(tovren::Application::Plane plane, int firstDirection,
                                           int secondDirection, WORD timeoutMs);

    EMovementCommand movementCommand() const { return m_movementCommand; }
    void setMovementCommand(EMovementCommand movementCommand) { m_movementCommand = movementCommand; }
    // The plane as the protocol carries it (tovren::Application::Plane::toTypes()).
    uint plane() const { return m_plane; }
    void setPlane(uint plane) { m_plane = plane; }
    int firstDirection() const { return m_firstDirection; }
    void setFirstDirection(int firstDirection) { m_firstDirection = firstDirection; }
    int secondDirection() const { return m_secondDirection; }
    void setSecondDirection(int secondDirection) { m_secondDirection = secondDirection; }
    WORD movementTime() const { return m_movementTime; }
    void setMovementTime(WORD movementTime) { m_movementTime = movementTime; }

    // Sender commands.
    // The name of a command number as log lines and the service view show it; a number without a
    // name reads "UNKNOWN_<number>".
    static QString senderCommandToString(quint8 command);
    QString getSenderCommandAsString() const { return senderCommandToString(m_senderCommand); }
    quint8 getSenderCommand() const { return m_senderCommand; }
    void setSenderCommand(quint8 command) { m_senderCommand = command; }
    quint32 getSenderParameter1() const { return m_senderParameters[0]; }
    quint32 getSenderParameter2() const { return m_senderParameters[1]; }
    quint32 getSenderParameter3() const { return m_senderParameters[2]; }
    quint32 getSenderParameter4() const { return m_senderParameters[3]; }
    quint32 getSenderParameter5() const { return m_senderParameters[4]; }
    void setSenderParameter1(quint32 value) { m_senderParameters[0] = value; }
    void setSenderParameter2(quint32 value) { m_senderParameters[1] = value; }
    void setSenderParameter3(quint32 value) { m_senderParameters[2] = value; }
    void setSenderParameter4(quint32 value) { m_senderParameters[3] = value; }
    void setSenderParameter5(quint32 value) { m_senderParameters[4] = value; }
    // What the device answers to a position request: where the motor the command named stands.
    quint32 getMotorPosition() const { return m_motorPosition; }
    void setMotorPosition(quint32 position) { m_motorPosition = position; }

private:
    void setCommand(EMovementCommand command, tovren::Application::Plane plane, int firstDirection,
                    int secondDirection, WORD timeMs);

    EMovementCommand m_movementCommand = MOVEMENT_NONE;
    uint m_plane = 0;
    int m_firstDirection = 0;
    int m_secondDirection = 0;
    WORD m_movementTime = 0;

    // Sender commands.
    quint8 m_senderCommand = SENDER_NONE;
    quint32 m_senderParameters[5] = {0, 0, 0, 0, 0};
    quint32 m_motorPosition = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::SenderParameters)
Q_DECLARE_METATYPE(common_messages::balancing::SenderParameters*)
