#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/CCompensatoryWeightStat.h"

#include <QDateTime>
#include <QMetaType>

namespace common_messages::balancing {

// What the balancing strategy reports after an automatic balancing: the compensatory weight of each
// plane and when the report was made. A record the device never sent has no valid time stamp.
class CStrategyStat : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(QDateTime creationTimestamp READ creationTimestamp WRITE setCreationTimestamp)
    Q_PROPERTY(common_messages::balancing::CCompensatoryWeightStat* compensatoryWeightPlane1 READ compensatoryWeightPlane1)
    Q_PROPERTY(common_messages::balancing::CCompensatoryWeightStat* compensatoryWeightPlane2 READ compensatoryWeightPlane2)

public:
    explicit CStrategyStat(QObject* parent = nullptr);
    CStrategyStat(const CStrategyStat& other);
    CStrategyStat& operator=(const CStrategyStat& other);
    ~CStrategyStat() override;

    QDateTime creationTimestamp() const { return m_creationTimestamp; }
    void setCreationTimestamp(const QDateTime& timestamp) { m_creationTimestamp = timestamp; }

    // Copies, for the views; the nested records themselves for the reflection.
    CCompensatoryWeightStat getCompensatoryWeightPlane1() const { return *m_plane1.get(); }
    CCompensatoryWeightStat getCompensatoryWeightPlane2() const { return *m_plane2.get(); }
    void setCompensatoryWeightPlane1(const CCompensatoryWeightStat& stat) { *m_plane1.get() = stat; }
    void setCompensatoryWeightPlane2(const CCompensatoryWeightStat& stat) { *m_plane2.get() = stat; }
    CCompensatoryWeightStat* compensatoryWeightPlane1() const { return m_plane1.get(); }
    CCompensatoryWeightStat* compensatoryWeightPlane2() const { return m_plane2.get(); }

private:
    QDateTime m_creationTimestamp;
    NestedRecord<CCompensatoryWeightStat> m_plane1{this};
    NestedRecord<CCompensatoryWeightStat> m_plane2{this};
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CStrategyStat)
Q_DECLARE_METATYPE(common_messages::balancing::CStrategyStat*)
