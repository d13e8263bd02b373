/*
 * Copies the components of both planes along with their validity, so a reader of the copy can
 * still tell which plane to ignore.
 */
#include "platform/common_messages/balancing/CXYValues.h"

namespace common_messages::balancing {

CXYValues::CXYValues(QObject* parent) : Reflectable(parent)
{
}

CXYValues::CXYValues(const CXYValues& other) : CXYValues()
{
    *this = other;
}

CXYValues& CXYValues::operator=(const CXYValues& other)
{
    if (this == &other)
        return *this;
    // Each flag must travel with its components; without it, a copied plane would stay marked
    // invalid.
    m_plane1Valid = other.m_plane1Valid;
    m_plane1X = other.m_plane1X;
    m_plane1Y = other.m_plane1Y;
    m_plane2Valid = other.m_plane2Valid;
    m_plane2X = other.m_plane2X;
    m_plane2Y = other.m_plane2Y;
    return *this;
}

CXYValues::~CXYValues() = default;

} // namespace common_messages::balancing
