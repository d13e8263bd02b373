/*
 * Converts the plane value to and from text, int and QDataStream, with fromInt() as the one gate
 * through which raw numbers become planes.
 */
#include "platform/application/Plane.h"

#include <QDataStream>

namespace tovren::Application {

QString Plane::toString() const
{
    switch (m_value) {
    case Plane1:
        return QStringLiteral("Plane1");
    case Plane2:
        return QStringLiteral("Plane2");
    case Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

Plane Plane::fromInt(int value, bool* ok)
{
    // Unknown's own number 2 is not reported as known: fromInt(2) and fromInt(7) both give Unknown
    // with *ok false.
    const bool known = value == Plane1 || value == Plane2;
    if (ok)
        *ok = known;
    return known ? Plane(static_cast<Value>(value)) : Plane(Unknown);
}

void Plane::registerMetaType()
{
    // The static's initializer runs once, even with concurrent callers, so repeated calls register
    // the converters only once.
    static const bool registered = [] {
        qRegisterMetaType<Plane>("tovren::Application::Plane");
        qRegisterMetaTypeStreamOperators<Plane>("tovren::Application::Plane");
        QMetaType::registerConverter<Plane, int>([](const Plane& plane) { return static_cast<int>(plane.value()); });
        QMetaType::registerConverter<int, Plane>([](const int& value) { return Plane::fromInt(value); });
        return true;
    }();
    Q_UNUSED(registered);
}

QDataStream& operator<<(QDataStream& stream, const Plane& plane)
{
    return stream << static_cast<qint32>(plane.value());
}

QDataStream& operator>>(QDataStream& stream, Plane& plane)
{
    // The number passes through a qint32, matching what operator<< writes; changing the width on
    // one side would make stored data unreadable.
    qint32 value = Plane::Unknown;
    stream >> value;
    plane = Plane::fromInt(value);
    return stream;
}

} // namespace tovren::Application
