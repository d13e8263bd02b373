#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// The X and Y components of the unbalance of each plane, as the device reports them for the XY
// diagram. A plane whose sensor gives nothing usable is marked invalid and its components mean nothing.
class CXYValues : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(bool plane1Valid READ isPlane1Valid WRITE setPlane1Valid)
    Q_PROPERTY(qint16 plane1XValue READ getPlane1XValue WRITE setPlane1XValue)
    Q_PROPERTY(qint16 plane1YValue READ getPlane1YValue WRITE setPlane1YValue)
    Q_PROPERTY(bool plane2Valid READ isPlane2Valid WRITE setPlane2Valid)
    Q_PROPERTY(qint16 plane2XValue READ getPlane2XValue WRITE setPlane2XValue)
    Q_PROPERTY(qint16 plane2YValue READ getPlane2YValue WRITE setPlane2YValue)

public:
    explicit CXYValues(QObject* parent = nullptr);
    CXYValues(const CXYValues& other);
    CXYValues& operator=(const CXYValues& other);
    ~CXYValues() override;

    bool isPlane1Valid() const { return m_plane1Valid; }
    void setPlane1Valid(bool valid) { m_plane1Valid = valid; }
    qint16 getPlane1XValue() const { return m_plane1X; }
    void setPlane1XValue(qint16 value) { m_plane1X = value; }
    qint16 getPlane1YValue() const { return m_plane1Y; }
    void setPlane1YValue(qint16 value) { m_plane1Y = value; }
    bool isPlane2Valid() const { return m_plane2Valid; }
    void setPlane2Valid(bool valid) { m_plane2Valid = valid; }
    qint16 getPlane2XValue() const { return m_plane2X; }
    void setPlane2XValue(qint16 value) { m_plane2X = value; }
    qint16 getPlane2YValue() const { return m_plane2Y; }
    void setPlane2YValue(qint16 value) { m_plane2Y = value; }

private:
    bool m_plane1Valid = false;
    qint16 m_plane1X = 0;
    qint16 m_plane1Y = 0;
    bool m_plane2Valid = false;
    qint16 m_plane2X = 0;
    qint16 m_plane2Y = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CXYValues)
Q_DECLARE_METATYPE(common_messages::balancing::CXYValues*)
