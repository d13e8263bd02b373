#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/manual_balancing/CScrewCompensationSettings.h"
#include "platform/common_messages/manual_balancing/CWeightCompensationSettings.h"

#include <QMetaType>

namespace manual_balancing {

class PlaneSettings;

// Pre-balancing settings of one plane, as the device records them: the target unbalance, the way
// weights are applied, and the settings of both ways (the engine keeps only the chosen one).
class CPlaneSettings : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int targetUnbalance READ targetUnbalance WRITE setTargetUnbalance)
    Q_PROPERTY(ECompensationMethod compensationMethod READ compensationMethod WRITE setCompensationMethod)
    Q_PROPERTY(CWeightCompensationSettings* weightCompensation READ weightCompensation)
    Q_PROPERTY(CScrewCompensationSettings* screwCompensation READ screwCompensation)

public:
    // The engine's numbers; drilling is known to the devices but not to the engine.
    enum ECompensationMethod : int {
        eAngularCompensation = 0,
        eScrewCompensation = 1,
        eDrillCompensation = 2,
        eNoCompensation = 3,
    };
    Q_ENUM(ECompensationMethod)

    explicit CPlaneSettings(QObject* parent = nullptr);
    CPlaneSettings(const CPlaneSettings& other);
    CPlaneSettings& operator=(const CPlaneSettings& other);
    ~CPlaneSettings() override;

    void setImpl(const PlaneSettings& settings);
    void fillImpl(PlaneSettings& settings) const;

    int targetUnbalance() const { return m_targetUnbalance; }
    void setTargetUnbalance(int targetUnbalance) { m_targetUnbalance = targetUnbalance; }
    ECompensationMethod compensationMethod() const { return m_compensationMethod; }
    void setCompensationMethod(ECompensationMethod method) { m_compensationMethod = method; }
    CWeightCompensationSettings* weightCompensation() const { return m_weightCompensation.get(); }
    CScrewCompensationSettings* screwCompensation() const { return m_screwCompensation.get(); }

    Q_INVOKABLE int getMinValueTargetUnbalance() const { return 0; }
    Q_INVOKABLE int getMaxValueTargetUnbalance() const { return 65535; }

private:
    int m_targetUnbalance = 10;
    ECompensationMethod m_compensationMethod = eNoCompensation;
    common_messages::NestedRecord<CWeightCompensationSettings> m_weightCompensation{this};
    common_messages::NestedRecord<CScrewCompensationSettings> m_screwCompensation{this};
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CPlaneSettings*)
