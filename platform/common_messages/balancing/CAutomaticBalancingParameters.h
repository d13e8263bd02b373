#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace common_messages::balancing {

// The part of a module-state command that starts automatic balancing: the unbalance at which the
// run counts as finished and how long the device may try before it gives up with an error.
class CAutomaticBalancingParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(uint targetUnbalance READ targetUnbalance WRITE setTargetUnbalance)
    Q_PROPERTY(uint timeout READ timeout WRITE setTimeout)

public:
    explicit CAutomaticBalancingParameters(QObject* parent = nullptr);
    CAutomaticBalancingParameters(const CAutomaticBalancingParameters& other);
    CAutomaticBalancingParameters& operator=(const CAutomaticBalancingParameters& other);
    ~CAutomaticBalancingParameters() override;

    // µm/s, on every plane.
    uint targetUnbalance() const { return m_targetUnbalance; }
    void setTargetUnbalance(uint targetUnbalance) { m_targetUnbalance = targetUnbalance; }
    // ms.
    uint timeout() const { return m_timeout; }
    void setTimeout(uint timeout) { m_timeout = timeout; }

private:
    uint m_targetUnbalance = 10;
    uint m_timeout = 60000;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CAutomaticBalancingParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CAutomaticBalancingParameters*)
