/*
 * Copies a limit's four fields between records and supplies the choices for its signal source. The
 * choices depend on the record's current state: the fast-limit flag decides whether the crest
 * factor is restricted, so a list fetched before that flag changes is out of date.
 */
#include "platform/common_messages/monitoring/AssignedCSingleLimitConfiguration.h"

namespace common_messages::monitoring {

AssignedCSingleLimitConfiguration::AssignedCSingleLimitConfiguration(QObject* parent) : Reflectable(parent)
{
}

// Delegates to the default constructor, so the copy starts without a parent, then takes the fields
// by assignment.
AssignedCSingleLimitConfiguration::AssignedCSingleLimitConfiguration(const AssignedCSingleLimitConfiguration& other) : AssignedCSingleLimitConfiguration()
{
    *this = other;
}

AssignedCSingleLimitConfiguration& AssignedCSingleLimitConfiguration::operator=(const AssignedCSingleLimitConfiguration& other)
{
    if (this == &other)
        return *this;
    // Only the fields are copied; parent and signal connections stay with each object.
    m_signalSource = other.m_signalSource;
    m_isConfigured = other.m_isConfigured;
    m_fastLimit = other.m_fastLimit;
    m_limitValue = other.m_limitValue;
    return *this;
}

AssignedCSingleLimitConfiguration::~AssignedCSingleLimitConfiguration() = default;

// An AE channel offers the acoustic signals; a fast limit is evaluated too early for a crest factor.
bool AssignedCSingleLimitConfiguration::enumFillerFunction(const QString& propertyName, ReflectableEnumSequence& sequence,
                                                           QStringList& invalidKeys, QVariantList& restrictedValues,
                                                           bool& filled)
{
    // For any other property the output arguments stay untouched.
    if (propertyName != QLatin1String("signalSource"))
        return false;
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_INVALID"), SIGNAL_SOURCE_INVALID);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_RMS"), SIGNAL_SOURCE_RMS);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_PEAK"), SIGNAL_SOURCE_PEAK);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_AVERAGE"), SIGNAL_SOURCE_AVERAGE);
    sequence.insert(QStringLiteral("SIGNAL_SOURCE_CREST_FACTOR"), SIGNAL_SOURCE_CREST_FACTOR);
    invalidKeys = QStringList{QStringLiteral("SIGNAL_SOURCE_INVALID")};
    // Cleared so that values from an earlier call cannot linger; with the fast limit on, the list
    // then holds just 4.
    restrictedValues.clear();
    if (m_fastLimit)
        restrictedValues.append(int(SIGNAL_SOURCE_CREST_FACTOR));
    filled = true;
    return true;
}

} // namespace common_messages::monitoring
