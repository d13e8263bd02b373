/*
 * Parses a version text into numbers and labels and joins them into text again. tryParse() fills
 * the result only after every check has passed, so each failure returns the untouched, invalid
 * default.
 */
#include "platform/devicefinder/SemanticVersion.h"

#include <QRegularExpression>

namespace tovren::DeviceFinder {

SemanticVersion SemanticVersion::tryParse(const QString& text)
{
    // The grammar of semver.org: numbers without leading zeros, dot-separated identifiers of
    // alphanumerics and hyphens, numeric pre-release identifiers without leading zeros.
    static const QRegularExpression pattern(QStringLiteral(
        "^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)"
        "(?:-((?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*)(?:\\.(?:0|[1-9]\\d*|\\d*[a-zA-Z-][0-9a-zA-Z-]*))*))?"
        "(?:\\+([0-9a-zA-Z-]+(?:\\.[0-9a-zA-Z-]+)*))?$"));
    SemanticVersion version;
    // For "1.4.0-rc.1+77" the groups hold 1, 4, 0, "rc.1" and "77", without the separators.
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return version;
    bool ok[3] = {};
    const int numbers[3] = {match.captured(1).toInt(&ok[0]), match.captured(2).toInt(&ok[1]),
                            match.captured(3).toInt(&ok[2])};
    // The pattern does not limit the size of a number: "2147483648.0.0" matches, but toInt() fails
    // because the value exceeds a 32-bit int.
    if (!ok[0] || !ok[1] || !ok[2])
        return version;
    version.m_valid = true;
    version.m_major = numbers[0];
    version.m_minor = numbers[1];
    version.m_patch = numbers[2];
    // An absent label is captured as an empty string, which toString() takes as "leave out the
    // separator too".
    version.m_preRelease = match.captured(4);
    version.m_buildMetaData = match.captured(5);
    return version;
}

QString SemanticVersion::getVersionNumberString() const
{
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

SemanticVersion SemanticVersion::withoutBuildMetaData() const
{
    // The copy keeps the valid flag and the pre-release label: "1.4.0-rc.1+77" becomes
    // "1.4.0-rc.1".
    SemanticVersion version = *this;
    version.m_buildMetaData.clear();
    return version;
}

// An invalid version also gives "0.0.0"; only isValid() tells it from a parsed one.
QString SemanticVersion::toString() const
{
    QString text = getVersionNumberString();
    if (!m_preRelease.isEmpty())
        text += QLatin1Char('-') + m_preRelease;
    if (!m_buildMetaData.isEmpty())
        text += QLatin1Char('+') + m_buildMetaData;
    return text;
}

} // namespace tovren::DeviceFinder
