#pragma once

#include "platform/application/Enums.h"
#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

#include <optional>

namespace common_messages::balancing {

// What the two motors of one plane of the balancing head are doing, as the device reports it. The
// directions are values of tovren::Application::Enums::Direction; the record keeps any number, since a
// device may report one this library does not know.
class CSenderState : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int motor1Direction READ motor1Direction WRITE setMotor1Direction)
    Q_PROPERTY(int motor2Direction READ motor2Direction WRITE setMotor2Direction)

public:
    static constexpr int MotorCount = 2;

    explicit CSenderState(QObject* parent = nullptr);
    CSenderState(const CSenderState& other);
    CSenderState& operator=(const CSenderState& other);
    ~CSenderState() override;

    // Motor index 0 is motor 1, 1 motor 2; any other index answers NoMovement. A direction this library
    // does not know answers nothing: the reported number is no Direction.
    std::optional<tovren::Application::Enums::Direction> getMotorDirection(int motorIndex) const;
    void setMotorDirection(int motorIndex, int direction);

    // A stop is every motor standing; anything else counts as moving, an unknown direction too.
    bool isStop() const;
    bool isMoving() const { return !isStop(); }

    int motor1Direction() const { return m_directions[0]; }
    void setMotor1Direction(int direction) { m_directions[0] = direction; }
    int motor2Direction() const { return m_directions[1]; }
    void setMotor2Direction(int direction) { m_directions[1] = direction; }

private:
    int m_directions[MotorCount] = {tovren::Application::Enums::NoMovement, tovren::Application::Enums::NoMovement};
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSenderState)
Q_DECLARE_METATYPE(common_messages::balancing::CSenderState*)
