#include "manual_balancing/PlaneSettings.h"

#include "manual_balancing/ScrewCompensationSettings.h"
#include "manual_balancing/WeightCompensationSettings.h"

namespace manual_balancing {

PlaneSettings::PlaneSettings(const PlaneSettings& other) : m_targetUnbalance(other.m_targetUnbalance)
{
    assignCompensationSettings(other);
}

PlaneSettings& PlaneSettings::operator=(const PlaneSettings& other)
{
    if (this != &other) {
        m_targetUnbalance = other.m_targetUnbalance;
        assignCompensationSettings(other);
    }
    return *this;
}

PlaneSettings::~PlaneSettings()
{
    deleteCompensationSettings();
}

CompensationMethod PlaneSettings::getCompensationMethod() const
{
    return m_pCompensationSettings ? m_pCompensationSettings->getCompensationMethod() : CompensationMethod::None;
}

WeightCompensationSettings* PlaneSettings::getWeightCompensationSettings() const
{
    if (getCompensationMethod() != CompensationMethod::Angular)
        return nullptr;
    return static_cast<WeightCompensationSettings*>(m_pCompensationSettings);
}

ScrewCompensationSettings* PlaneSettings::getScrewCompensationSettings() const
{
    if (getCompensationMethod() != CompensationMethod::FixedPosition)
        return nullptr;
    return static_cast<ScrewCompensationSettings*>(m_pCompensationSettings);
}

WeightCompensationSettings* PlaneSettings::getOrCreateWeightCompensationSettings()
{
    if (m_pCompensationSettings && getCompensationMethod() != CompensationMethod::Angular)
        deleteCompensationSettings();
    if (!m_pCompensationSettings)
        m_pCompensationSettings = new WeightCompensationSettings;
    return static_cast<WeightCompensationSettings*>(m_pCompensationSettings);
}

ScrewCompensationSettings* PlaneSettings::getOrCreateScrewCompensationSettings()
{
    if (m_pCompensationSettings && getCompensationMethod() != CompensationMethod::FixedPosition)
        deleteCompensationSettings();
    if (!m_pCompensationSettings)
        m_pCompensationSettings = new ScrewCompensationSettings;
    return static_cast<ScrewCompensationSettings*>(m_pCompensationSettings);
}

void PlaneSettings::assignCompensationSettings(const PlaneSettings& source)
{
    if (const WeightCompensationSettings* weights = source.getWeightCompensationSettings()) {
        WeightCompensationSettings* target = getOrCreateWeightCompensationSettings();
        target->setPlaneDirection(weights->getPlaneDirection().value());
        target->setWeightSweep(weights->getWeightSweep());
        target->setListId(weights->getListId());
    } else if (const ScrewCompensationSettings* screws = source.getScrewCompensationSettings()) {
        ScrewCompensationSettings* target = getOrCreateScrewCompensationSettings();
        target->setPlaneDirection(screws->getPlaneDirection().value());
        target->setParameter1(screws->getParameter1());
        target->setParameter2(screws->getParameter2());
        target->setListId(screws->getListId());
    } else {
        deleteCompensationSettings();
    }
}

bool PlaneSettings::operator==(const PlaneSettings& other) const
{
    if (m_targetUnbalance != other.m_targetUnbalance || getCompensationMethod() != other.getCompensationMethod())
        return false;
    if (!m_pCompensationSettings && !other.m_pCompensationSettings)
        return true;
    if (!m_pCompensationSettings || !other.m_pCompensationSettings)
        return false;
    return *m_pCompensationSettings == *other.m_pCompensationSettings;
}

void PlaneSettings::deleteCompensationSettings()
{
    delete m_pCompensationSettings;
    m_pCompensationSettings = nullptr;
}

} // namespace manual_balancing
