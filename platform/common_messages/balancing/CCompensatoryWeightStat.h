#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// The compensatory weight the balancing strategy found for one plane: its normed absolute value (200
// stands for no weight, every 2 above it for one percent of the head's capacity) and its central angle
// in hundredths of a degree.
class CCompensatoryWeightStat : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(bool validData READ hasValidData WRITE setValidData)
    Q_PROPERTY(int normedAbsoluteValue READ getNormedAbsoluteValue WRITE setNormedAbsoluteValue)
    Q_PROPERTY(int centralAngle READ getCentralAngle WRITE setCentralAngle)

public:
    explicit CCompensatoryWeightStat(QObject* parent = nullptr);
    CCompensatoryWeightStat(const CCompensatoryWeightStat& other);
    CCompensatoryWeightStat& operator=(const CCompensatoryWeightStat& other);
    ~CCompensatoryWeightStat() override;

    bool hasValidData() const { return m_validData; }
    void setValidData(bool valid) { m_validData = valid; }
    int getNormedAbsoluteValue() const { return m_normedAbsoluteValue; }
    void setNormedAbsoluteValue(int value) { m_normedAbsoluteValue = value; }
    int getCentralAngle() const { return m_centralAngle; }
    void setCentralAngle(int hundredthsOfDegree) { m_centralAngle = hundredthsOfDegree; }

private:
    bool m_validData = false;
    int m_normedAbsoluteValue = 0;
    int m_centralAngle = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CCompensatoryWeightStat)
Q_DECLARE_METATYPE(common_messages::balancing::CCompensatoryWeightStat*)
