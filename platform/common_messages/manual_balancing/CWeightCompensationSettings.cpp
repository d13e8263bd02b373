/*
 * Translates the angle-weight settings between the engine object and the form: plane direction,
 * weight sweep and the id of the delta list. CPlaneSettings calls setImpl when the engine has such
 * settings, and fillImpl when the angular method is chosen. The list catalogue goes straight to
 * m_list and takes no part in either.
 */
#include "platform/common_messages/manual_balancing/CWeightCompensationSettings.h"

#include "manual_balancing/WeightCompensationSettings.h"

namespace manual_balancing {

CWeightCompensationSettings::CWeightCompensationSettings(QObject* parent) : Reflectable(parent) {}

CWeightCompensationSettings::CWeightCompensationSettings(const CWeightCompensationSettings& other)
    : CWeightCompensationSettings()
{
    *this = other;
}

CWeightCompensationSettings& CWeightCompensationSettings::operator=(const CWeightCompensationSettings& other)
{
    m_planeDirection = other.m_planeDirection;
    m_weightSweep = other.m_weightSweep;
    m_list = other.m_list;
    return *this;
}

CWeightCompensationSettings::~CWeightCompensationSettings() = default;

void CWeightCompensationSettings::setImpl(const WeightCompensationSettings& settings)
{
    m_planeDirection = settings.getPlaneDirection().value();
    m_weightSweep = static_cast<int>(settings.getWeightSweep());
    m_list.setListId(settings.getListId());
}

void CWeightCompensationSettings::fillImpl(WeightCompensationSettings& settings) const
{
    settings.setPlaneDirection(m_planeDirection);
    // The cast is meant for values from 0 up: 90 passes unchanged, while -1 would become
    // 4294967295.
    settings.setWeightSweep(static_cast<uint32_t>(m_weightSweep));
    settings.setListId(static_cast<uint16_t>(m_list.listId()));
}

void CWeightCompensationSettings::setDeltaListsCatalogue(const CompensationListChoice::Catalogue& catalogue)
{
    m_list.setCatalogue(catalogue);
}

} // namespace manual_balancing
