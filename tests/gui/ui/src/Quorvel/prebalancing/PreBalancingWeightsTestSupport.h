#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/PlaneSettings.h"

#include <QSettings>
#include <QString>

#include <cstdint>

namespace tovren::test {

// Plane settings with angle weights: the sweep parameter 20 makes weights of 10 degrees, which must
// stay 20 apart.
inline manual_balancing::PlaneSettings angleWeightPlane(uint32_t sweepParameter)
{
    manual_balancing::PlaneSettings plane;
    plane.getOrCreateWeightCompensationSettings()->setWeightSweep(sweepParameter);
    return plane;
}

// The supplier's weights of one plane as "w1=75, w2=100", sorted by angle as the list keeps them.
inline QString suppliedPlaneText(bool isPlane1)
{
    const manual_balancing::WeightPositions& positions =
        Quorvel::prebalancing::supplier::PreBalancingDataSupplier::weightPositions();
    return QString::fromStdString((isPlane1 ? positions.plane1() : positions.plane2()).toString());
}

// What the moderator's re-entry leaves in the supplier: a step record with the collision flag set or
// cleared.
inline void enterCollisionRecord(bool collision)
{
    Quorvel::FSMState2 record;
    record.valid = true;
    record.collision = collision ? 1 : 0;
    Quorvel::prebalancing::supplier::PreBalancingDataSupplier::setContainerState(record);
}

// Every QSettings store the code under test opens (the weights updater's among them) lives below the
// given folder, never in the user's or the system's configuration.
inline void redirectSettingsStore(const QString& folder)
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
        QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/system"));
    }
}

} // namespace tovren::test
