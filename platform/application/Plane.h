#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class QDataStream;

namespace tovren::Application {

// A plane of the balancing head: Plane1, Plane2, or Unknown, which stands for both.
class Plane
{
    Q_GADGET

public:
    enum Value { Plane1 = 0, Plane2 = 1, Unknown = 2 };
    Q_ENUM(Value)

    constexpr Plane(Value value = Unknown) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    constexpr Value value() const { return m_value; }
    // "Plane1", "Plane2" or "Unknown".
    QString toString() const;
    // The other plane; Unknown stays Unknown.
    constexpr Plane toggled() const
    {
        return m_value == Plane1 ? Plane(Plane2) : m_value == Plane2 ? Plane(Plane1) : Plane(Unknown);
    }
    // The plane as the number the device protocol carries.
    constexpr unsigned toTypes() const { return static_cast<unsigned>(m_value); }
    // 0 and 1 are the two planes; every other number is Unknown.
    static Plane fromInt(int value, bool* ok = nullptr);

    // Registers the meta-type "tovren::Application::Plane" with its stream and int conversions.
    static void registerMetaType();

private:
    Value m_value = Unknown;
};

QDataStream& operator<<(QDataStream& stream, const Plane& plane);
QDataStream& operator>>(QDataStream& stream, Plane& plane);

} // namespace tovren::Application

Q_DECLARE_METATYPE(tovren::Application::Plane)
