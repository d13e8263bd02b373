/*
 * Asks a record for the limits of one field by calling getters found at run time. Each public
 * function picks a prefix, a result type and one of the record's lookup functions, and passes them
 * down to invokeGetter. That one finds the method index, calls the method through Qt's meta-object
 * system and copies the answer out. A missing record, an empty name, an absent getter and a failed
 * call all end in the same false.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableLimitGetters.h"

#include "platform/common_messages/Reflectable.h"

#include <QMetaMethod>
#include <QString>

namespace tovren::Quorvel::reflectable {

namespace {

using Lookup = int (common_messages::Reflectable::*)(const QString&, const QString&) const;

// The record's lookup names the getter by method index; a typed return argument makes the call fail,
// rather than convert, when the getter answers another type.
template<typename T>
bool invokeGetter(common_messages::Reflectable* record, const QString& propertyName, Lookup lookup,
                  const char* prefix, const char* typeName, T& out)
{
    // The record is dereferenced for the lookup itself, so the null check has to come before it.
    if (!record || propertyName.isEmpty())
        return false;
    const int index = (record->*lookup)(propertyName, QString::fromLatin1(prefix));
    if (index < 0)
        return false;
    // The getter answers into a local, so out keeps the caller's default if the call fails.
    T value{};
    // With AutoConnection the getter runs directly when the record lives in the calling thread.
    // From another thread the call would be queued, which Qt refuses for a method with a return
    // value, so the answer is false.
    const bool invoked = record->metaObject()->method(index).invoke(record, Qt::AutoConnection,
                                                                     QGenericReturnArgument(typeName, &value));
    if (invoked)
        out = value;
    return invoked;
}

bool invokeIntGetter(common_messages::Reflectable* record, const QString& name, Lookup lookup, const char* prefix,
                     int& out)
{
    // The type name must match the type of out, because the call stores its result through an
    // untyped pointer to a T.
    return invokeGetter(record, name, lookup, prefix, "int", out);
}

bool invokeDoubleGetter(common_messages::Reflectable* record, const QString& name, const char* prefix, double& out)
{
    return invokeGetter(record, name, &common_messages::Reflectable::findGetterMethod, prefix, "double", out);
}

} // namespace

bool getIntMinValue(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    // The integer and double variants look up the same prefix, and the return type separates them:
    // if the getter found for "MinValue" returns double, this function answers false and
    // getDoubleMinValue succeeds.
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findGetterMethod, "MinValue", out);
}

bool getIntMaxValue(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findGetterMethod, "MaxValue", out);
}

bool getIntMinStepSize(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findGetterMethod, "MinStepSize", out);
}

bool getDecimals(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findGetterMethod, "Decimals", out);
}

bool getDoubleMinValue(common_messages::Reflectable* record, const QString& propertyName, double& out)
{
    return invokeDoubleGetter(record, propertyName, "MinValue", out);
}

bool getDoubleMaxValue(common_messages::Reflectable* record, const QString& propertyName, double& out)
{
    return invokeDoubleGetter(record, propertyName, "MaxValue", out);
}

bool getDoubleMinStepSize(common_messages::Reflectable* record, const QString& propertyName, double& out)
{
    return invokeDoubleGetter(record, propertyName, "MinStepSize", out);
}

bool getMaxLengthInBytes(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    // Byte lengths are found through a lookup of their own, not through findGetterMethod as the
    // numeric limits are.
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findLengthsInBytesMethod,
                           "MaxLengthInBytes", out);
}

bool getMinLengthInBytes(common_messages::Reflectable* record, const QString& propertyName, int& out)
{
    return invokeIntGetter(record, propertyName, &common_messages::Reflectable::findLengthsInBytesMethod,
                           "MinLengthInBytes", out);
}

bool getIsAvailable(common_messages::Reflectable* record, const QString& propertyName, bool& out)
{
    // A record without the getter leaves out alone, so a caller that presets true treats the field
    // as available unless the record says otherwise.
    return invokeGetter(record, propertyName, &common_messages::Reflectable::findIsAMethod, "Available", "bool", out);
}

} // namespace tovren::Quorvel::reflectable
