/*
 * Copies a limit member by member and narrows the signal choices offered for it. Copy construction
 * runs through the assignment operator, so the member list there decides what either form of
 * copying carries over.
 */
#include "platform/common_messages/monitoring/CSingleLimitConfiguration.h"

namespace common_messages::monitoring {

CSingleLimitConfiguration::CSingleLimitConfiguration(QObject* parent) : Reflectable(parent)
{
}

// QObject itself cannot be copied, so the new limit is built without a parent and then takes over
// the values.
CSingleLimitConfiguration::CSingleLimitConfiguration(const CSingleLimitConfiguration& other) : CSingleLimitConfiguration()
{
    *this = other;
}

CSingleLimitConfiguration& CSingleLimitConfiguration::operator=(const CSingleLimitConfiguration& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_signalSource = other.m_signalSource;
    m_isConfigured = other.m_isConfigured;
    m_limitValue = other.m_limitValue;
    m_graphChannel = other.m_graphChannel;
    m_index = other.m_index;
    return *this;
}

CSingleLimitConfiguration::~CSingleLimitConfiguration() = default;

// A voltage channel measures voltages only, whatever else the signal enum knows.
bool CSingleLimitConfiguration::enumFillerFunction(const QString& propertyName, ReflectableEnumSequence& sequence,
                                                   QStringList& invalidKeys, QVariantList&, bool& filled)
{
    // For other properties the sequence, the invalid keys and the filled flag stay untouched.
    if (propertyName != QLatin1String("signalSource"))
        return false;
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_INVALID"), SIGNAL_SOURCE_INVALID);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_VOLTAGE"), SIGNAL_SOURCE_VOLTAGE);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_VOLTAGE_PEAK"), SIGNAL_SOURCE_VOLTAGE_PEAK);
    // The invalid entry stays in the sequence, so the value 0 still has a name, but it is also
    // listed as an invalid key.
    invalidKeys = QStringList{QStringLiteral("SIGNAL_SOURCE_INVALID")};
    filled = true;
    return true;
}

} // namespace common_messages::monitoring
