/*
 * Joins the lists of both planes into one value; comparison and validity are passed on to the
 * planes and hold only if both agree.
 */
#include "manual_balancing/WeightPositions.h"

#include "manual_balancing/EngineLogger.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace manual_balancing {

WeightPositions::WeightPositions(const PlaneWeightPositions& plane1, const PlaneWeightPositions& plane2)
    : m_plane1(plane1), m_plane2(plane2)
{
}

// Takes whole degrees in the order first and second weight of plane 1, then of plane 2.
WeightPositions::WeightPositions(uint32_t plane1First, uint32_t plane1Second, uint32_t plane2First,
                                 uint32_t plane2Second)
    : m_plane1(PlaneWeightPositions::setAngles(plane1First, plane1Second))
    , m_plane2(PlaneWeightPositions::setAngles(plane2First, plane2Second))
{
}

bool WeightPositions::operator==(const WeightPositions& other) const
{
    return m_plane1 == other.m_plane1 && m_plane2 == other.m_plane2;
}

bool WeightPositions::isValid() const
{
    return m_plane1.isValid() && m_plane2.isValid();
}

void WeightPositions::log() const
{
    QUORVEL_TRACE(getLogger(), "WeightPositions");
    // Has to be a named local: it covers the lines up to the end of the function, which are to
    // appear below the heading.
    log4cxx::helpers::BlockScope block;
    QUORVEL_TRACE(getLogger(), "Plane1: %s", m_plane1.toString().c_str());
    QUORVEL_TRACE(getLogger(), "Plane2: %s", m_plane2.toString().c_str());
}

log4cxx::LoggerPtr WeightPositions::getLogger()
{
    return engineLogger();
}

} // namespace manual_balancing
