/*
 * Shows the state of the rotation speed sensor as one base picture with overlays. The constructor
 * hands the picture files and the table of tooltip conditions to GroupStatusIndicator. icon() then
 * reads the current status flags and names its pictures by the Picture enumerators.
 */
#include "gui/ui/src/Quorvel/balancing/RotationSpeedStatusIndicator.h"

#include <QCoreApplication>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;

namespace {

// The tooltip lines, in the order they are listed.
const QList<GroupStatusIndicator::Condition> conditions = {
        {1, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::RotationSpeedStatusIndicator", "- failure")},
        {2, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::RotationSpeedStatusIndicator", "- out of lock")},
        {0, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::RotationSpeedStatusIndicator", "- sync marker passed")},
        {4, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::RotationSpeedStatusIndicator", "- unstable rotation speed")},
};

} // namespace

RotationSpeedStatusIndicator::RotationSpeedStatusIndicator(QWidget* parent)
    : GroupStatusIndicator(parent, pictureFiles(), 0, 6, conditions)
{
}

RotationSpeedStatusIndicator::~RotationSpeedStatusIndicator() = default;

QStringList RotationSpeedStatusIndicator::pictureFiles()
{
    // The order must match the Picture enumerators: OutOfLockShortTime is 3 and stands for the
    // fourth file here. Inserting a file in one list alone would shift the later pictures.
    return {
            QStringLiteral("images:status/RotationSpeed_SensorOK.png"),
            QStringLiteral("images:status/RotationSpeed_SensorError.png"),
            QStringLiteral("images:status/RotationSpeed_SyncMarker.png"),
            QStringLiteral("images:status/RotationSpeed_OutOfLockShortTime.png"),
            QStringLiteral("images:status/RotationSpeed_Unstable.png"),
    };
}

QPixmap RotationSpeedStatusIndicator::icon() const
{
    // Failure swaps the base picture, which is why it is missing from the overlay list below.
    const bool failed = status().flag(CStatus::Status::RotationSpeedSensorFailure);
    return composed(failed ? SensorError : SensorOk, {{CStatus::Status::SyncMarkerPassed, SyncMarker},
                                                      {CStatus::Status::RotationSpeedOutOfLockShortTime, OutOfLockShortTime},
                                                      {CStatus::Status::RotationSpeedUnstable, Unstable}});
}

} // namespace tovren::Quorvel::balancing
