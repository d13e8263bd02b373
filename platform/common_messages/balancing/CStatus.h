#pragma once

#include "platform/application/Plane.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <type_traits>

namespace common_messages::balancing {

// The error and warning conditions the balancing module reports, one set per plane. Displays read
// one plane's part as a Status: flags addressed by position, in the order the device sends them.
class CStatus
{
public:
    // 43 one-byte flags; a byte is 0 (clear) or 1 (set). The positions are the device's protocol.
    struct Status
    {
        enum Flag : int {
            SyncMarkerPassed = 0,
            RotationSpeedSensorFailure = 1,
            RotationSpeedOutOfLockShortTime = 2,
            RotationSpeedOutOfLock = 3,
            RotationSpeedUnstable = 4,
            RotationSpeedReserved5 = 5,
            RotationSpeedReserved6 = 6,
            UnbalanceSensorFailure = 7,
            UnbalanceSensorOverdriveShortTime = 8,
            UnbalanceSensorOverdriveLongTime = 9,
            ActiveSensorShorted = 10,
            UnbalanceReserved11 = 11,
            UnbalanceLimit2Exceeded = 12,
            TransmitterShortCircuit = 13,
            SenderPicCommunicationFailed = 14,
            ReceiverBoardCommunicationFailed = 15,
            Motor1SensingCommunicationFailed = 16,
            Motor2SensingCommunicationFailed = 17,
            MovementError = 18,
            Motor1MovementError = 19,
            Motor2MovementError = 20,
            BalancingHeadReserved21 = 21,
            BalancingHeadReserved22 = 22,
            DeterminantNull = 23,
            TestUnbalanceNull = 24,
            StrategyNotSupported = 25,
            BalancingTimeExceededWarning = 26,
            UnbalanceIncreases = 27,
            AcceptedUnbalanceEnlargementViolated = 28,
            Reserved29 = 29,
            WeightsTooLight = 30,
            Reserved31 = 31,
            Reserved32 = 32,
            RotationSpeedTooHighForNeutralPosition = 33,
            InternalRotationSpeedNotSupported = 34,
            RotationSpeedDividerNotSupported = 35,
            BalancingTimeExceededError = 36,
            UnbalanceNotReducible = 37,
            OverallError = 38,
            RotationSpeedGroupError = 39,
            UnbalanceGroupError = 40,
            BalancingHeadGroupError = 41,
            Reserved42 = 42,
        };
        static constexpr int FlagCount = 43;

        // False for a position outside the record.
        bool flag(int position) const;
        // Ignored, with a WARN, for a position outside the record.
        void setFlag(int position, bool set = true);
        // True when any flag from first to last (both included) is set.
        bool anyFlag(int first, int last) const;

        bool operator==(const Status& other) const { return flags == other.flags; }
        bool operator!=(const Status& other) const { return !(*this == other); }

        // The set positions, as "3,12,38", for log lines.
        QString debugInfo() const;

        std::array<unsigned char, FlagCount> flags{};
    };

    CStatus();

    // Plane1 and Plane2 give that plane's flags; Unknown gives both planes together (a flag set on
    // either plane is set).
    Status planeFilteredData(tovren::Application::Plane plane) const;
    // Ignored, with a WARN, for Unknown.
    void setPlaneData(tovren::Application::Plane plane, const Status& status);

    bool operator==(const CStatus& other) const;
    bool operator!=(const CStatus& other) const { return !(*this == other); }

private:
    std::array<Status, 2> m_planes{};
};

// The device sends the flags as 43 consecutive bytes; the record is copied as such.
static_assert(sizeof(CStatus::Status) == CStatus::Status::FlagCount, "one byte per flag, no padding");
static_assert(std::is_trivially_copyable_v<CStatus::Status>, "copied by value as the device's bytes");

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CStatus)
Q_DECLARE_METATYPE(common_messages::balancing::CStatus::Status)
