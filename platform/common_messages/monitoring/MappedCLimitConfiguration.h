/*
 * Groups three limit records under one object and tells for each whether it can be used. The
 * properties have no setter, so a limit is edited through the pointer its getter returns.
 * Availability is not stored here: it follows the record's isConfigured() at the moment of the
 * call.
 */
#pragma once

#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/AssignedCSingleLimitConfiguration.h"

#include <QMetaType>

namespace common_messages::monitoring {

// The limits an AE channel can use; a limit counts as available once it is configured.
class MappedCLimitConfiguration : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(common_messages::monitoring::AssignedCSingleLimitConfiguration* limit1 READ limit1)
    Q_PROPERTY(common_messages::monitoring::AssignedCSingleLimitConfiguration* limit2 READ limit2)
    Q_PROPERTY(common_messages::monitoring::AssignedCSingleLimitConfiguration* limit3 READ limit3)

public:
    explicit MappedCLimitConfiguration(QObject* parent = nullptr);
    MappedCLimitConfiguration(const MappedCLimitConfiguration& other);
    MappedCLimitConfiguration& operator=(const MappedCLimitConfiguration& other);
    ~MappedCLimitConfiguration() override;

    // The getter is const but the record it hands out is not, so a caller with a const set can
    // still change its limits.
    AssignedCSingleLimitConfiguration* limit1() const { return m_limit1.get(); }
    AssignedCSingleLimitConfiguration* limit2() const { return m_limit2.get(); }
    AssignedCSingleLimitConfiguration* limit3() const { return m_limit3.get(); }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE bool isAvailableLimit1() const { return m_limit1.get() && m_limit1.get()->isConfigured(); }
    // The pointer is tested first, so a missing record reads as unavailable instead of being
    // dereferenced.
    Q_INVOKABLE bool isAvailableLimit2() const { return m_limit2.get() && m_limit2.get()->isConfigured(); }
    Q_INVOKABLE bool isAvailableLimit3() const { return m_limit3.get() && m_limit3.get()->isConfigured(); }

private:
    // The copy constructor delegates to the default one, so in a copy these records receive the
    // new object and not the source.
    NestedRecord<AssignedCSingleLimitConfiguration> m_limit1{this};
    NestedRecord<AssignedCSingleLimitConfiguration> m_limit2{this};
    NestedRecord<AssignedCSingleLimitConfiguration> m_limit3{this};
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::MappedCLimitConfiguration)
Q_DECLARE_METATYPE(common_messages::monitoring::MappedCLimitConfiguration*)
