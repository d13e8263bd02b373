/*
 * Carries one rotation speed per plane as Qt properties, so the values can be reached by name
 * through the meta-object as well as through the typed accessors. Both start at 0, and the setters
 * store the number without a range check or a change signal.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// The rotation speed the device measures at each plane's sensor, rpm.
class CRotationSpeed : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint rotationSpeedPlane1 READ getRotationSpeedPlane1 WRITE setRotationSpeedPlane1)
    Q_PROPERTY(uint rotationSpeedPlane2 READ getRotationSpeedPlane2 WRITE setRotationSpeedPlane2)

public:
    explicit CRotationSpeed(QObject* parent = nullptr);
    CRotationSpeed(const CRotationSpeed& other);
    CRotationSpeed& operator=(const CRotationSpeed& other);
    ~CRotationSpeed() override;

    uint getRotationSpeedPlane1() const { return m_rotationSpeedPlane1; }
    void setRotationSpeedPlane1(uint rpm) { m_rotationSpeedPlane1 = rpm; }
    uint getRotationSpeedPlane2() const { return m_rotationSpeedPlane2; }
    void setRotationSpeedPlane2(uint rpm) { m_rotationSpeedPlane2 = rpm; }

private:
    uint m_rotationSpeedPlane1 = 0;
    uint m_rotationSpeedPlane2 = 0;
};

} // namespace common_messages::balancing

// Holding the record by value in a QVariant needs the public default and copy constructors above.
Q_DECLARE_METATYPE(common_messages::balancing::CRotationSpeed)
Q_DECLARE_METATYPE(common_messages::balancing::CRotationSpeed*)
