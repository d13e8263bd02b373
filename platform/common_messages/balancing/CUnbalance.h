/*
 * Carries four readings, a filtered and a raw one for each of two planes, between whoever fills
 * the record and whoever reads it. The class derives nothing: a raw value is not filtered on the
 * way in, and setting one reading leaves the other three as they were. A caller that wants a
 * consistent set must therefore write all four.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"

#include <QMetaType>

namespace common_messages::balancing {

// The unbalance the device measures on each plane, µm/s: filtered for display and balancing, and
// raw as the sensor gives it.
class CUnbalance : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(WORD unbalancePlane1 READ getUnbalancePlane1 WRITE setUnbalancePlane1)
    Q_PROPERTY(WORD unbalancePlane2 READ getUnbalancePlane2 WRITE setUnbalancePlane2)
    Q_PROPERTY(WORD rawUnbalancePlane1 READ getRawUnbalancePlane1 WRITE setRawUnbalancePlane1)
    Q_PROPERTY(WORD rawUnbalancePlane2 READ getRawUnbalancePlane2 WRITE setRawUnbalancePlane2)

public:
    explicit CUnbalance(QObject* parent = nullptr);
    CUnbalance(const CUnbalance& other);
    CUnbalance& operator=(const CUnbalance& other);
    ~CUnbalance() override;

    // The property's READ entry names this getter, so the two must be renamed together.
    WORD getUnbalancePlane1() const { return m_unbalancePlane1; }
    void setUnbalancePlane1(WORD unbalance) { m_unbalancePlane1 = unbalance; }
    WORD getUnbalancePlane2() const { return m_unbalancePlane2; }
    void setUnbalancePlane2(WORD unbalance) { m_unbalancePlane2 = unbalance; }
    WORD getRawUnbalancePlane1() const { return m_rawUnbalancePlane1; }
    void setRawUnbalancePlane1(WORD unbalance) { m_rawUnbalancePlane1 = unbalance; }
    WORD getRawUnbalancePlane2() const { return m_rawUnbalancePlane2; }
    void setRawUnbalancePlane2(WORD unbalance) { m_rawUnbalancePlane2 = unbalance; }

private:
    // Zero is also a possible reading, so a record that was never filled cannot be told from one
    // that reports no unbalance.
    WORD m_unbalancePlane1 = 0;
    WORD m_unbalancePlane2 = 0;
    WORD m_rawUnbalancePlane1 = 0;
    WORD m_rawUnbalancePlane2 = 0;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CUnbalance)
Q_DECLARE_METATYPE(common_messages::balancing::CUnbalance*)
