#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// Where the two compensating weights of one plane of the balancing head stand, in degrees counted
// clockwise from the head's top, as the device answered a request. Invalid until it answered.
class CBalancingHeadPositions : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid WRITE setValid)
    Q_PROPERTY(double weight1Position READ getWeight1Position WRITE setWeight1Position)
    Q_PROPERTY(double weight2Position READ getWeight2Position WRITE setWeight2Position)

public:
    explicit CBalancingHeadPositions(QObject* parent = nullptr);
    CBalancingHeadPositions(const CBalancingHeadPositions& other);
    CBalancingHeadPositions& operator=(const CBalancingHeadPositions& other);
    ~CBalancingHeadPositions() override;

    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    double getWeight1Position() const { return m_weight1Position; }
    void setWeight1Position(double degrees) { m_weight1Position = degrees; }
    double getWeight2Position() const { return m_weight2Position; }
    void setWeight2Position(double degrees) { m_weight2Position = degrees; }

private:
    bool m_valid = false;
    double m_weight1Position = 0.0;
    double m_weight2Position = 0.0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CBalancingHeadPositions)
Q_DECLARE_METATYPE(common_messages::balancing::CBalancingHeadPositions*)
