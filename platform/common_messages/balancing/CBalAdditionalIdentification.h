/*
 * Holds a head count and a serial number as Qt properties, so that code knowing only the
 * meta-object can read and write them by name. The invokable limit methods pair up with a property
 * through their name: a prefix such as getMaxValue followed by BalancingHeadCount. They report
 * limits and enforce none.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>
#include <QString>

namespace common_messages::balancing {

// Further identification of the balancing module (balancing heads).
class CBalAdditionalIdentification : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int balancingHeadCount READ balancingHeadCount WRITE setBalancingHeadCount)
    Q_PROPERTY(QString balancingHeadSerialNumber READ balancingHeadSerialNumber WRITE setBalancingHeadSerialNumber)

public:
    explicit CBalAdditionalIdentification(QObject* parent = nullptr);
    CBalAdditionalIdentification(const CBalAdditionalIdentification& other);
    CBalAdditionalIdentification& operator=(const CBalAdditionalIdentification& other);
    ~CBalAdditionalIdentification() override;

    int balancingHeadCount() const { return m_balancingHeadCount; }
    // Stores the number unchecked: 7 is kept although the reported maximum is 4.
    void setBalancingHeadCount(int balancingHeadCount) { m_balancingHeadCount = balancingHeadCount; }
    QString balancingHeadSerialNumber() const { return m_balancingHeadSerialNumber; }
    void setBalancingHeadSerialNumber(const QString& balancingHeadSerialNumber) { m_balancingHeadSerialNumber = balancingHeadSerialNumber; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueBalancingHeadCount() const { return 0; }
    Q_INVOKABLE int getMaxValueBalancingHeadCount() const { return 4; }
    Q_INVOKABLE int getMinLengthInBytesBalancingHeadSerialNumber() const { return 0; }
    // Renaming the property means renaming this method too, or a lookup by name no longer finds
    // it.
    Q_INVOKABLE int getMaxLengthInBytesBalancingHeadSerialNumber() const { return 16; }

private:
    int m_balancingHeadCount = 1;
    QString m_balancingHeadSerialNumber;
};

} // namespace common_messages::balancing

// Registration by value needs a public default constructor, copy constructor and destructor; the
// defaulted parent argument supplies the first.
Q_DECLARE_METATYPE(common_messages::balancing::CBalAdditionalIdentification)
Q_DECLARE_METATYPE(common_messages::balancing::CBalAdditionalIdentification*)
