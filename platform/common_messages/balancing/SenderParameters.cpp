/*
 * Fills and copies the motor command record and turns sender command numbers into names. The two
 * public movement methods differ only in the command they pass on to a shared private method,
 * which writes the whole movement part. Sender commands use separate fields that the movement
 * methods leave untouched.
 */
#include "platform/common_messages/balancing/SenderParameters.h"

#include <QMetaEnum>

#include <algorithm>
#include <iterator>

namespace common_messages::balancing {

SenderParameters::SenderParameters(QObject* parent) : Reflectable(parent)
{
}

SenderParameters::SenderParameters(const SenderParameters& other) : SenderParameters()
{
    *this = other;
}

SenderParameters& SenderParameters::operator=(const SenderParameters& other)
{
    if (this == &other)
        return *this;
    m_movementCommand = other.m_movementCommand;
    m_plane = other.m_plane;
    m_firstDirection = other.m_firstDirection;
    m_secondDirection = other.m_secondDirection;
    m_movementTime = other.m_movementTime;

    // Sender commands.
    m_senderCommand = other.m_senderCommand;
    // A built-in array cannot be assigned as a whole, so its five elements are copied one by one
    // into this record's own array.
    std::copy(std::begin(other.m_senderParameters), std::end(other.m_senderParameters), std::begin(m_senderParameters));
    m_motorPosition = other.m_motorPosition;
    return *this;
}

SenderParameters::~SenderParameters() = default;

void SenderParameters::setMotorsTimeMovementCommand(tovren::Application::Plane plane, WORD timeMs,
                                                    int firstDirection, int secondDirection)
{
    // The time moves from second place to last here. Time and directions are all integers, so a
    // mix-up in the order would still compile.
    setCommand(MOVEMENT_TIMED, plane, firstDirection, secondDirection, timeMs);
}

void SenderParameters::setMotorsPermanentMovementCommand(tovren::Application::Plane plane, int firstDirection,
                                                         int secondDirection, WORD timeoutMs)
{
    setCommand(MOVEMENT_PERMANENT, plane, firstDirection, secondDirection, timeoutMs);
}

void SenderParameters::setCommand(EMovementCommand command, tovren::Application::Plane plane, int firstDirection,
                                  int secondDirection, WORD timeMs)
{
    // All five movement fields are replaced together, so nothing from an earlier movement remains.
    m_movementCommand = command;
    m_plane = plane.toTypes();
    m_firstDirection = firstDirection;
    m_secondDirection = secondDirection;
    m_movementTime = timeMs;
}

// Sender commands.

QString SenderParameters::senderCommandToString(quint8 command)
{
    // The enum's own names without their prefix, so that a new command needs a name in one place only.
    static const QString prefix = QStringLiteral("SENDER_");
    // Returns null for a number without an enumerator: 5 has none and becomes "UNKNOWN_5".
    const char* key = QMetaEnum::fromType<ESenderCommand>().valueToKey(command);
    if (!key)
        return QStringLiteral("UNKNOWN_%1").arg(command);
    // Drops the seven characters of the prefix: 9 is found as "SENDER_STOP" and returned as
    // "STOP". Enumerators need that prefix, or their names would be cut wrongly.
    return QString::fromLatin1(key).mid(prefix.size());
}

} // namespace common_messages::balancing
