#include "manual_balancing/storage/ScrewList.h"

#include "manual_balancing/DefaultScrewMasses.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <algorithm>
#include <cmath>

namespace manual_balancing::storage {

const Screw& ScrewList::at(unsigned index) const
{
    if (index >= m_screws.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        static const Screw none(0.0);
        return none;
    }
    return m_screws[index];
}

namespace {

// A mass a screw can have: above 0 and finite (an infinite one would make the plane's capacity
// infinite and every screw combination's point undefined).
bool isScrewMass(double mass)
{
    return mass > 0.0 && std::isfinite(mass);
}

} // namespace

std::vector<Screw>::iterator ScrewList::placeOf(double mass)
{
    // The screws stay sorted with each mass once, so the place is found by halving: a list built
    // screw by screw is not sorted anew for every screw.
    return std::lower_bound(m_screws.begin(), m_screws.end(), mass,
                            [](const Screw& screw, double value) { return screw.getMass() < value; });
}

bool ScrewList::setScrew(const Screw& screw)
{
    if (!isScrewMass(screw.getMass()))
        return false;
    const auto place = placeOf(screw.getMass());
    if (place != m_screws.end() && place->getMass() == screw.getMass()) {
        *place = screw;
        return true;
    }
    if (m_screws.size() >= maxScrews)
        return false;
    m_screws.insert(place, screw);
    return true;
}

bool ScrewList::addScrew(double mass)
{
    if (!isScrewMass(mass))
        return false;
    const auto place = placeOf(mass);
    if (place != m_screws.end() && place->getMass() == mass)
        return true;
    if (m_screws.size() >= maxScrews)
        return false;
    m_screws.emplace(place, mass);
    return true;
}

std::vector<double> ScrewList::getMasses() const
{
    std::vector<double> masses;
    masses.reserve(m_screws.size());
    for (const Screw& screw : m_screws)
        masses.push_back(screw.getMass());
    return masses;
}

bool ScrewList::operator==(const ScrewList& other) const
{
    if (m_id != other.m_id || m_name != other.m_name || m_screws.size() != other.m_screws.size())
        return false;
    for (size_t i = 0; i < m_screws.size(); ++i) {
        if (m_screws[i].getMass() != other.m_screws[i].getMass() || m_screws[i].name() != other.m_screws[i].name())
            return false;
    }
    return true;
}

const ScrewList& ScrewList::defaultScrewList()
{
    static const ScrewList list = [] {
        ScrewList built;
        built.setId(1);
        built.setName(BoundedName("default", nameMaxLength));
        for (double mass : defaultScrewMasses())
            built.addScrew(mass);
        return built;
    }();
    return list;
}

} // namespace manual_balancing::storage
