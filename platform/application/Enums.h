#pragma once

#include "platform/common_types/monitoring/TModuleAssignment.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QDataStream;

namespace tovren::Application {

// Small value types of the application core that travel in view properties and commands.
class Enums
{
    Q_GADGET

public:
    // The two AE monitoring modules of a device.
    enum MonitoringModule { MonitoringModule1 = 0, MonitoringModule2 = 1 };
    Q_ENUM(MonitoringModule)

    // Direction of a balancing-head motor movement.
    enum Direction { NoMovement = 0, Forward = 1, Backward = 2 };
    Q_ENUM(Direction)

    Enums() = delete;

    static unsigned toNumber(Direction direction) { return static_cast<unsigned>(direction); }
    static QString toString(Direction direction);
    static QString toString(MonitoringModule module);

    // The modules a device may have, in the order views look for one.
    static QList<MonitoringModule> validMonitoringModuleEnumValues();
    // The assignment value a measurement packet carries for the module's sources.
    static common_types::monitoring::TModuleAssignment mapFromLocalToTypes(MonitoringModule module);

    // Registers both enums as meta-types with stream operators so they can be stored.
    static void registerMetaTypes();
};

QDataStream& operator<<(QDataStream& stream, Enums::MonitoringModule module);
QDataStream& operator>>(QDataStream& stream, Enums::MonitoringModule& module);
QDataStream& operator<<(QDataStream& stream, Enums::Direction direction);
QDataStream& operator>>(QDataStream& stream, Enums::Direction& direction);

} // namespace tovren::Application
