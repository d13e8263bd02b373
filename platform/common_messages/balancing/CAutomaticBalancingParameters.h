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
    Q_PROPERTY(bool start READ start WRITE setStart)
    Q_PROPERTY(bool clearMatrixCache READ clearMatrixCache WRITE setClearMatrixCache)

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
    // A record with the start flag clear runs no balancing: the module stays where it is and only
    // does what the other flags ask (clearing the learnt matrices). Set by default, so that a plain
    // automatic-balancing command starts a run.
    bool start() const { return m_start; }
    void setStart(bool start) { m_start = start; }
    // Forget the influence matrices learnt by earlier runs.
    bool clearMatrixCache() const { return m_clearMatrixCache; }
    void setClearMatrixCache(bool clear) { m_clearMatrixCache = clear; }

private:
    uint m_targetUnbalance = 10;
    uint m_timeout = 60000;
    bool m_start = true;
    bool m_clearMatrixCache = false;
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CAutomaticBalancingParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CAutomaticBalancingParameters*)
