/*
 * Gives access to the compensation settings a plane holds in a variant: none, weights or screws.
 * The typed getters ask the variant for one kind, while the private compensationSettings() hides
 * the kind behind the common base class, which the method query and the comparison build on.
 * Pointers handed out point into the plane itself, so they last no longer than the plane or the
 * kind it currently holds.
 */
#include "manual_balancing/PlaneSettings.h"

#include <type_traits>

namespace manual_balancing {

CompensationMethod PlaneSettings::getCompensationMethod() const
{
    const CompensationSettings* settings = compensationSettings();
    return settings ? settings->getCompensationMethod() : CompensationMethod::None;
}

const WeightCompensationSettings* PlaneSettings::getWeightCompensationSettings() const
{
    return std::get_if<WeightCompensationSettings>(&m_compensationSettings);
}

WeightCompensationSettings* PlaneSettings::getWeightCompensationSettings()
{
    return std::get_if<WeightCompensationSettings>(&m_compensationSettings);
}

const ScrewCompensationSettings* PlaneSettings::getScrewCompensationSettings() const
{
    return std::get_if<ScrewCompensationSettings>(&m_compensationSettings);
}

ScrewCompensationSettings* PlaneSettings::getScrewCompensationSettings()
{
    return std::get_if<ScrewCompensationSettings>(&m_compensationSettings);
}

WeightCompensationSettings* PlaneSettings::getOrCreateWeightCompensationSettings()
{
    if (WeightCompensationSettings* settings = getWeightCompensationSettings())
        return settings;
    // emplace destroys the settings of the other kind, so their values are lost and pointers to
    // them obtained earlier dangle.
    return &m_compensationSettings.emplace<WeightCompensationSettings>();
}

ScrewCompensationSettings* PlaneSettings::getOrCreateScrewCompensationSettings()
{
    if (ScrewCompensationSettings* settings = getScrewCompensationSettings())
        return settings;
    return &m_compensationSettings.emplace<ScrewCompensationSettings>();
}

void PlaneSettings::assignCompensationSettings(const PlaneSettings& source)
{
    m_compensationSettings = source.m_compensationSettings;
}

bool PlaneSettings::operator==(const PlaneSettings& other) const
{
    // The target unbalance counts even when neither plane has compensation settings: targets of 10
    // and 20 make two such planes unequal.
    if (m_targetUnbalance != other.m_targetUnbalance || getCompensationMethod() != other.getCompensationMethod())
        return false;
    const CompensationSettings* mine = compensationSettings();
    const CompensationSettings* theirs = other.compensationSettings();
    if (!mine && !theirs)
        return true;
    if (!mine || !theirs)
        return false;
    // The comparison is virtual, so the settings' own class decides which fields count.
    return *mine == *theirs;
}

const CompensationSettings* PlaneSettings::compensationSettings() const
{
    return std::visit(
        [](const auto& settings) -> const CompensationSettings* {
            // The choice has to be made at compile time: std::monostate does not derive from
            // CompensationSettings, so returning its address would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(settings)>, std::monostate>)
                return nullptr;
            else
                return &settings;
        },
        m_compensationSettings);
}

int planeDirectionOf(const PlaneSettings* plane)
{
    if (!plane)
        return 0;
    // At most one of the two getters returns non-null, so the order of the tests does not affect
    // the result.
    if (const CompensationSettings* weights = plane->getWeightCompensationSettings())
        return weights->getPlaneDirection().value();
    if (const CompensationSettings* screws = plane->getScrewCompensationSettings())
        return screws->getPlaneDirection().value();
    return 0;
}

} // namespace manual_balancing
