#pragma once

class QObject;

namespace tovren::Quorvel::general {

// Names one property of one object: the object and the index of the property in its meta-object.
// The default value (null, -1) names no property.
struct GeneralDataLocation
{
    QObject* object = nullptr;
    int propertyIndex = -1;

    bool operator==(const GeneralDataLocation& other) const
    {
        return object == other.object && propertyIndex == other.propertyIndex;
    }
    bool operator!=(const GeneralDataLocation& other) const { return !(*this == other); }
};

} // namespace tovren::Quorvel::general
