#pragma once

#include "gui/ui/src/Quorvel/balancing/GroupStatusIndicator.h"

namespace tovren::Quorvel::balancing {

// The unbalance sensor: its base icon with an overlay per active condition.
class UnbalanceStatusIndicator : public GroupStatusIndicator
{
    Q_OBJECT

public:
    // The pictures, in the order of pictureFiles().
    enum Picture { SensorOk, SensorError, SensorOverdrive, ActiveSensorShorted, Limit2Exceeded };

    explicit UnbalanceStatusIndicator(QWidget* parent = nullptr);
    ~UnbalanceStatusIndicator() override;

    static QStringList pictureFiles();

protected:
    QPixmap icon() const override;
};

} // namespace tovren::Quorvel::balancing
