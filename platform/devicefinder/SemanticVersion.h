#pragma once

#include <QString>

namespace tovren::DeviceFinder {

// A version text of the form MAJOR.MINOR.PATCH[-pre-release][+build metadata] (Semantic Versioning
// 2.0.0). Text that does not parse gives an invalid version with the number 0.0.0 and empty labels.
class SemanticVersion
{
public:
    SemanticVersion() = default;

    static SemanticVersion tryParse(const QString& text);

    bool isValid() const { return m_valid; }
    QString getVersionNumberString() const;
    const QString& getPreReleaseLabel() const { return m_preRelease; }
    const QString& getBuildMetaData() const { return m_buildMetaData; }
    SemanticVersion withoutBuildMetaData() const;
    QString toString() const;

private:
    bool m_valid = false;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    QString m_preRelease;
    QString m_buildMetaData;
};

} // namespace tovren::DeviceFinder
