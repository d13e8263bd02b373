/*
 * Turns the error status of a monitoring set into a yes or no per value channel and into text for
 * the two AE inputs. hasChannelError maps a channel to its AE input or voltage number and reports
 * errors only for available channels. channelErrorString joins the texts that aeInputErrorText
 * makes for inputs 0 and 1.
 */
#include "gui/ui/src/Quorvel/monitoring/AEChannelErrors.h"

#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"

#include <QCoreApplication>

namespace tovren::Quorvel::monitoring {

namespace {

// Qt finds translations by context and source text together, so this string must match the context
// in the translation files, even though it names another class.
const char* const kContext = "tovren::Quorvel::monitoring::AEGraphWidget";

// The AE input behind an AE-derived value channel, or -1.
int aeInputOf(int channel)
{
    switch (channel) {
    case AE1:
    case Crash1:
    case Kelto1:
        return 0;
    case AE2:
    case Crash2:
    case Kelto2:
        return 1;
    default:
        return -1;
    }
}

} // namespace

bool AEChannelErrors::hasChannelError(const common_messages::monitoring::CMonitoringSet& set,
                                      const common_messages::monitoring::CErrorStatus& errors, int channel)
{
    const int aeInput = aeInputOf(channel);
    if (aeInput >= 0) {
        // Availability comes first: an error flag on an unavailable input does not count as an
        // error.
        if (!set.internalIsAEChannelAvaiable(aeInput))
            return false;
        return errors.isChannelSensorError(aeInput) || errors.isChannelSensorShorted(aeInput);
    }
    if (channel < Voltage1 || channel > Voltage4)
        return false;
    // Voltage1 gives 0 and Voltage4 gives 3, which relies on consecutive enumerators.
    const int voltage = channel - Voltage1;
    return set.internalIsVoltageChannelAvaiable(voltage) && errors.isVoltageError(voltage);
}

QString AEChannelErrors::aeInputErrorText(const common_messages::monitoring::CMonitoringSet& set,
                                          const common_messages::monitoring::CErrorStatus& errors, int aeInput)
{
    const auto* settings = set.internalGetAEChannel(aeInput);
    if (!settings)
        return QString();
    const int sensor = settings->getSensorSelection();
    // The error flags below are looked up by this assignment, not by aeInput. For the number
    // shown, AE input 0 with sensor 1 gives 2, and AE input 1 with sensor 0 gives 3.
    const int assignment = settings->getChannelAssignment();
    // Sensor selections from 2 on have no input of their own to name.
    const int inputNumber = sensor >= 2 ? 0 : sensor + (aeInput == 0 ? 1 : 3);
    // A missing sensor takes precedence, so at most one message results per input even if both
    // flags are set.
    if (errors.isChannelSensorError(assignment)) {
        if (inputNumber == 0)
            return QCoreApplication::translate(kContext, "no sensor detected");
        return QCoreApplication::translate(kContext, "no sensor on sensor input %1 detected")
            .arg(inputNumber, 0, 10, QLatin1Char(' '));
    }
    if (errors.isChannelSensorShorted(assignment)) {
        QString text = QCoreApplication::translate(kContext, "short circuit in active sensor");
        if (inputNumber != 0)
            text += QStringLiteral(" %1").arg(inputNumber);
        return text;
    }
    return QString();
}

QString AEChannelErrors::channelErrorString(const common_messages::monitoring::CMonitoringSet& set,
                                            const common_messages::monitoring::CErrorStatus& errors)
{
    QString text = aeInputErrorText(set, errors, 0);
    const QString second = aeInputErrorText(set, errors, 1);
    // The line break is added only between two texts, so a single error gives one line and no
    // error an empty string.
    if (!second.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += second;
    }
    return text;
}

} // namespace tovren::Quorvel::monitoring
