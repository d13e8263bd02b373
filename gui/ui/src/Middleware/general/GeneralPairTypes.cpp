#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"

namespace tovren::Quorvel::general {

int pairIntStringMetaTypeId()
{
    // A function-local static is initialised exactly once, also when threads race for it.
    static const int id = [] {
        const int pairId = qMetaTypeId<Pair_Int_String>();
        QMetaType::registerTypedef("Pair_Int_String", pairId);
        return pairId;
    }();
    return id;
}

} // namespace tovren::Quorvel::general
