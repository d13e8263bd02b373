#pragma once

namespace tovren::Quorvel::general {
class GeneralDataClass;
}

namespace tovren::Quorvel::reflectable {

// The exposed and marked bits of a value row: set while the value is one of the row's "exposeList"
// (or "markList") values, cleared when not; an absent or empty list leaves the bit as it is.
void updateExposedMark(general::GeneralDataClass* item);
void updateMarkedMark(general::GeneralDataClass* item);

} // namespace tovren::Quorvel::reflectable
