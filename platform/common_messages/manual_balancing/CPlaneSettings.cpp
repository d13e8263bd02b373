/*
 * Carries one plane's settings between the engine's PlaneSettings and the form's properties.
 * setImpl reads the engine object into the fields and the matching nested record; fillImpl builds
 * an engine object from the chosen method and its nested record. CSettings calls both for the
 * planes it holds.
 */
#include "platform/common_messages/manual_balancing/CPlaneSettings.h"

#include "manual_balancing/PlaneSettings.h"

namespace manual_balancing {

CPlaneSettings::CPlaneSettings(QObject* parent) : Reflectable(parent) {}

CPlaneSettings::CPlaneSettings(const CPlaneSettings& other) : CPlaneSettings()
{
    *this = other;
}

CPlaneSettings& CPlaneSettings::operator=(const CPlaneSettings& other)
{
    if (this == &other)
        return *this;
    m_targetUnbalance = other.m_targetUnbalance;
    m_compensationMethod = other.m_compensationMethod;
    m_weightCompensation.assign(other.m_weightCompensation);
    m_screwCompensation.assign(other.m_screwCompensation);
    return *this;
}

CPlaneSettings::~CPlaneSettings() = default;

void CPlaneSettings::setImpl(const PlaneSettings& settings)
{
    m_targetUnbalance = static_cast<int>(settings.getTargetUnbalance());
    // A method other than the two named here reads as eNoCompensation, which is 3, and not as
    // drilling.
    switch (settings.getCompensationMethod()) {
    case CompensationMethod::Angular: m_compensationMethod = eAngularCompensation; break;
    case CompensationMethod::FixedPosition: m_compensationMethod = eScrewCompensation; break;
    default: m_compensationMethod = eNoCompensation; break;
    }
    // The kind the plane does not use keeps what the operator last saw of it.
    if (const WeightCompensationSettings* weights = settings.getWeightCompensationSettings())
        m_weightCompensation.get()->setImpl(*weights);
    if (const ScrewCompensationSettings* screws = settings.getScrewCompensationSettings())
        m_screwCompensation.get()->setImpl(*screws);
}

void CPlaneSettings::fillImpl(PlaneSettings& settings) const
{
    // Starting from a fresh object drops what settings held before. CSettings::fillImpl passes the
    // same object for both planes, so filling it directly could leave plane 1's weights in plane
    // 2.
    PlaneSettings filled;
    filled.setTargetUnbalance(static_cast<uint32_t>(m_targetUnbalance));
    // The method is not written as a number; it shows in which settings object is created. For
    // eDrillCompensation and eNoCompensation neither is, and the target unbalance alone goes over.
    if (m_compensationMethod == eAngularCompensation)
        m_weightCompensation.get()->fillImpl(*filled.getOrCreateWeightCompensationSettings());
    else if (m_compensationMethod == eScrewCompensation)
        m_screwCompensation.get()->fillImpl(*filled.getOrCreateScrewCompensationSettings());
    settings = filled;
}

} // namespace manual_balancing
