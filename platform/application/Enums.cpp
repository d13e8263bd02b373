/*
 * Converts the two enums to text, to the measurement packets' module assignment and to and from a
 * data stream. Writing uses a fixed 32-bit integer, and reading maps each number outside the enum
 * to a default, so a restored value is always a valid enumerator. registerMetaTypes() must run
 * before Qt can store the enums in a QVariant stream.
 */
#include "platform/application/Enums.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QDataStream>
#include <QMetaEnum>

namespace tovren::Application {

QString Enums::toString(Direction direction)
{
    // valueToKey() gives null for a value without an enumerator, which becomes a null QString
    // here.
    return QString::fromLatin1(QMetaEnum::fromType<Direction>().valueToKey(direction));
}

QString Enums::toString(MonitoringModule module)
{
    return QString::fromLatin1(QMetaEnum::fromType<MonitoringModule>().valueToKey(module));
}

QList<Enums::MonitoringModule> Enums::validMonitoringModuleEnumValues()
{
    // Written out by hand: a new module must be added here, in mapFromLocalToTypes() and in the
    // reading operator.
    return {MonitoringModule1, MonitoringModule2};
}

common_types::monitoring::TModuleAssignment Enums::mapFromLocalToTypes(MonitoringModule module)
{
    switch (module) {
    case MonitoringModule1:
        return common_types::monitoring::MODULE_ASSIGNMENT_1;
    case MonitoringModule2:
        return common_types::monitoring::MODULE_ASSIGNMENT_2;
    }
    // Reached only by a number cast to the enum that matches no case; it maps to "not assigned"
    // rather than to a real module.
    QUORVEL_WARN_FAILED_CHECK();
    return common_types::monitoring::MODULE_NOT_ASSIGNED;
}

void Enums::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MonitoringModule>("tovren::Application::Enums::MonitoringModule");
        // Qt writes this name into a stream with a QVariant of the type, so renaming it makes
        // values stored earlier unreadable.
        qRegisterMetaTypeStreamOperators<MonitoringModule>("tovren::Application::Enums::MonitoringModule");
        qRegisterMetaType<Direction>("tovren::Application::Enums::Direction");
        qRegisterMetaTypeStreamOperators<Direction>("tovren::Application::Enums::Direction");
        return true;
    }();
    Q_UNUSED(registered);
}

QDataStream& operator<<(QDataStream& stream, Enums::MonitoringModule module)
{
    return stream << static_cast<qint32>(module);
}

QDataStream& operator>>(QDataStream& stream, Enums::MonitoringModule& module)
{
    qint32 value = 0;
    stream >> value;
    // Only 1 gives MonitoringModule2; 0, a failed read (value 0) and a foreign number such as 7
    // give MonitoringModule1.
    module = value == Enums::MonitoringModule2 ? Enums::MonitoringModule2 : Enums::MonitoringModule1;
    return stream;
}

QDataStream& operator<<(QDataStream& stream, Enums::Direction direction)
{
    return stream << static_cast<qint32>(direction);
}

QDataStream& operator>>(QDataStream& stream, Enums::Direction& direction)
{
    qint32 value = 0;
    stream >> value;
    // The range is checked before the cast: 2 becomes Backward, while 3 or a failed read becomes
    // NoMovement.
    direction = (value == Enums::Forward || value == Enums::Backward) ? static_cast<Enums::Direction>(value)
                                                                       : Enums::NoMovement;
    return stream;
}

} // namespace tovren::Application
