/*
 * Keeps the reported motor directions as raw numbers and turns them into enum values only on
 * reading. A number outside the known range therefore survives copying and still counts as
 * movement.
 */
#include "platform/common_messages/balancing/CSenderState.h"

#include "common_system/EnumRange.h"

namespace common_messages::balancing {

using tovren::Application::Enums;

CSenderState::CSenderState(QObject* parent) : Reflectable(parent)
{
}

CSenderState::CSenderState(const CSenderState& other) : CSenderState()
{
    *this = other;
}

CSenderState& CSenderState::operator=(const CSenderState& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < MotorCount; ++i)
        m_directions[i] = other.m_directions[i];
    return *this;
}

CSenderState::~CSenderState() = default;

std::optional<Enums::Direction> CSenderState::getMotorDirection(int motorIndex) const
{
    // A wrong index gives a real answer, NoMovement, so an empty result can only come from the
    // range check below.
    if (motorIndex < 0 || motorIndex >= MotorCount)
        return Enums::NoMovement;
    return common_system::enumInRange(m_directions[motorIndex], Enums::NoMovement, Enums::Backward);
}

void CSenderState::setMotorDirection(int motorIndex, int direction)
{
    if (motorIndex >= 0 && motorIndex < MotorCount)
        m_directions[motorIndex] = direction;
}

bool CSenderState::isStop() const
{
    for (int direction : m_directions) {
        // Compares the raw number, so motor 2 with an unknown direction makes this false even
        // while getMotorDirection(1) is empty.
        if (direction != Enums::NoMovement)
            return false;
    }
    return true;
}

} // namespace common_messages::balancing
