#include "gui/ui/src/Middleware/data/DataBlockMetaTypes.h"

#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"
#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"

namespace tovren::Quorvel {

namespace {

template <class T>
void registerUnderNames(const char* name, const char* qualifiedName)
{
    const int id = qRegisterMetaType<T>(name);
    QMetaType::registerTypedef(qualifiedName, id);
}

} // namespace

void registerDataBlockMetaTypes()
{
    // A function-local static is initialised exactly once, also when threads race for it.
    static const bool registered = [] {
        registerUnderNames<Fixed2DConstantShortColumnsPointer>(
            "Fixed2DConstantShortColumnsPointer", "tovren::Quorvel::Fixed2DConstantShortColumnsPointer");
        registerUnderNames<Fixed2DConstantShortColumnsPointerVector>(
            "Fixed2DConstantShortColumnsPointerVector",
            "tovren::Quorvel::Fixed2DConstantShortColumnsPointerVector");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace tovren::Quorvel
