/*
 * Draws the unbalance sensor's state as a base picture plus overlays. The constructor hands the
 * picture list and the tooltip conditions to the base class; icon() then only reads the status
 * flags and picks pictures by their enumerators. The two sides meet in the picture order, so the
 * list and the enum have to change together.
 */
#include "gui/ui/src/Quorvel/balancing/UnbalanceStatusIndicator.h"

#include <QCoreApplication>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;

namespace {

// The tooltip lines, in the order they are listed.
const QList<GroupStatusIndicator::Condition> conditions = {
        {7, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UnbalanceStatusIndicator", "- sensor failure")},
        {8, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UnbalanceStatusIndicator", "- sensor overdrive (short time)")},
        {9, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UnbalanceStatusIndicator", "- sensor overdrive (long time)")},
        {10, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UnbalanceStatusIndicator", "- active sensor shorted")},
        {12, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UnbalanceStatusIndicator", "- limit 2 exceeded")},
};

} // namespace

UnbalanceStatusIndicator::UnbalanceStatusIndicator(QWidget* parent)
    : GroupStatusIndicator(parent, pictureFiles(), 7, 12, conditions)
{
}

UnbalanceStatusIndicator::~UnbalanceStatusIndicator() = default;

// Being static, it can run in the constructor's initialiser list, before the base class exists.
// Each position is the value of a Picture enumerator: SensorOverdrive is 2, the third file.
QStringList UnbalanceStatusIndicator::pictureFiles()
{
    return {
            QStringLiteral("images:status/Unbalance_SensorOK.png"),
            QStringLiteral("images:status/Unbalance_SensorError.png"),
            QStringLiteral("images:status/Unbalance_SensorOverdrive.png"),
            QStringLiteral("images:status/Unbalance_ActiveSensorShorted.png"),
            QStringLiteral("images:status/Unbalance_Limit2Exceeded.png"),
    };
}

QPixmap UnbalanceStatusIndicator::icon() const
{
    // A shorted active sensor is a failed sensor too, and says so by its overlay.
    const bool failed = status().flag(CStatus::Status::UnbalanceSensorFailure)
                        || status().flag(CStatus::Status::ActiveSensorShorted);
    // With only the short-time overdrive set, the base stays SensorOk under the overdrive overlay;
    // with a shorted sensor, SensorError lies under the ActiveSensorShorted overlay.
    return composed(failed ? SensorError : SensorOk, {{CStatus::Status::UnbalanceSensorOverdriveShortTime, SensorOverdrive},
                                                      {CStatus::Status::ActiveSensorShorted, ActiveSensorShorted},
                                                      {CStatus::Status::UnbalanceLimit2Exceeded, Limit2Exceeded}});
}

} // namespace tovren::Quorvel::balancing
