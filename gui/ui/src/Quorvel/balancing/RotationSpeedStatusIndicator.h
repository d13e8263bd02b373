#pragma once

#include "gui/ui/src/Quorvel/balancing/GroupStatusIndicator.h"

namespace tovren::Quorvel::balancing {

// The rotation-speed sensor: its base icon with an overlay per active condition.
class RotationSpeedStatusIndicator : public GroupStatusIndicator
{
    Q_OBJECT

public:
    // The pictures, in the order of pictureFiles().
    enum Picture { SensorOk, SensorError, SyncMarker, OutOfLockShortTime, Unstable };

    explicit RotationSpeedStatusIndicator(QWidget* parent = nullptr);
    ~RotationSpeedStatusIndicator() override;

    static QStringList pictureFiles();

protected:
    QPixmap icon() const override;
};

} // namespace tovren::Quorvel::balancing
