/*
 * Translates the fixed-position settings between the engine object and the form's integers, and
 * hands the list catalogue on to the list choice. setImpl and fillImpl mirror each other field by
 * field, so a field added to one needs its counterpart in the other. The copy constructor relies
 * on operator=, which must list new fields as well.
 */
#include "platform/common_messages/manual_balancing/CScrewCompensationSettings.h"

#include "manual_balancing/ScrewCompensationSettings.h"

namespace manual_balancing {

CScrewCompensationSettings::CScrewCompensationSettings(QObject* parent) : Reflectable(parent) {}

CScrewCompensationSettings::CScrewCompensationSettings(const CScrewCompensationSettings& other)
    : CScrewCompensationSettings()
{
    *this = other;
}

CScrewCompensationSettings& CScrewCompensationSettings::operator=(const CScrewCompensationSettings& other)
{
    m_planeDirection = other.m_planeDirection;
    m_screwPositions = other.m_screwPositions;
    m_screwCount = other.m_screwCount;
    m_list = other.m_list;
    return *this;
}

CScrewCompensationSettings::~CScrewCompensationSettings() = default;

void CScrewCompensationSettings::setImpl(const ScrewCompensationSettings& settings)
{
    m_planeDirection = settings.getPlaneDirection().value();
    // The engine names these by position: parameter 1 is the number of screw holes, parameter 2
    // the number of screws.
    m_screwPositions = settings.getParameter1();
    m_screwCount = settings.getParameter2();
    m_list.setListId(settings.getListId());
}

void CScrewCompensationSettings::fillImpl(ScrewCompensationSettings& settings) const
{
    settings.setPlaneDirection(m_planeDirection);
    // The casts keep the low 16 bits: 60 holes pass unchanged, while 65536 would arrive as 0, so
    // values must be in range before this call.
    settings.setParameter1(static_cast<uint16_t>(m_screwPositions));
    settings.setParameter2(static_cast<uint16_t>(m_screwCount));
    settings.setListId(static_cast<uint16_t>(m_list.listId()));
}

void CScrewCompensationSettings::setScrewListsCatalogue(const CompensationListChoice::Catalogue& catalogue)
{
    m_list.setCatalogue(catalogue);
}

} // namespace manual_balancing
