/*
 * Copies the sender parameters through the nested record's assign(), onto a parentless object when
 * copy-constructing and onto the existing one when assigning; the early return keeps
 * self-assignment from reaching assign().
 */
#include "platform/common_messages/balancing/CSenderControlParameters.h"

namespace common_messages::balancing {

CSenderControlParameters::CSenderControlParameters(QObject* parent) : Reflectable(parent)
{
}

CSenderControlParameters::CSenderControlParameters(const CSenderControlParameters& other)
    : CSenderControlParameters()
{
    *this = other;
}

CSenderControlParameters& CSenderControlParameters::operator=(const CSenderControlParameters& other)
{
    if (this == &other)
        return *this;
    m_senderParameters.assign(other.m_senderParameters);
    return *this;
}

CSenderControlParameters::~CSenderControlParameters() = default;

} // namespace common_messages::balancing
