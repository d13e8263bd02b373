#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/balancing/SenderParameters.h"

#include <QMetaType>

namespace common_messages::balancing {

// The part of a module-state command that drives the balancing head by hand: manual control and
// balancing-head diagnosis both carry one, with the motor command in its sender parameters.
class CSenderControlParameters : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(common_messages::balancing::SenderParameters* senderParameters READ getSenderParameters)

public:
    explicit CSenderControlParameters(QObject* parent = nullptr);
    CSenderControlParameters(const CSenderControlParameters& other);
    CSenderControlParameters& operator=(const CSenderControlParameters& other);
    ~CSenderControlParameters() override;

    // Null when the device reported the part without a motor command.
    SenderParameters* getSenderParameters() const { return m_senderParameters.get(); }
    void setSenderParametersPresent(bool present) { m_senderParameters.setPresent(present); }

private:
    NestedRecord<SenderParameters> m_senderParameters{this};
};

} // namespace common_messages::balancing

Q_DECLARE_METATYPE(common_messages::balancing::CSenderControlParameters)
Q_DECLARE_METATYPE(common_messages::balancing::CSenderControlParameters*)
