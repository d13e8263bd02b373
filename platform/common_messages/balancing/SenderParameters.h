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

public:
    // A timed movement stops by itself after its time; a permanent one runs until the next command
    // or until its time runs out without one, so that a lost stop cannot leave the motors running.
    enum EMovementCommand : int {
        MOVEMENT_NONE = 0,
        MOVEMENT_TIMED = 1,
        MOVEMENT_PERMANENT = 2,
    };
    Q_ENUM(EMovementCommand)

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

private:
    void setCommand(EMovementCommand command, tovren::Application::Plane plane, int firstDirection,
                    int secondDirection, WORD timeMs);

    EMovementCommand m_movementCommand = MOVEMENT_NONE;
    uint m_plane = 0;
    int m_firstDirection = 0;
    int m_secondDirection = 0;
    WORD m_movementTime = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::SenderParameters)
Q_DECLARE_METATYPE(common_messages::balancing::SenderParameters*)
