/*
 * Checks and compares records purely through Qt's meta-object, so a derived class only declares
 * properties and invokable methods. isFieldOutOfLimits() reads a field, picks the check by its
 * type and asks readLimit() or readLength(), which find the getter through findMethod() and invoke
 * it. A getter that does not exist means no limit, not an error. operator== reads the properties
 * in the same way and descends into nested records.
 */
#include "platform/common_messages/Reflectable.h"

#include "platform/common_messages/RecordMetaTypes.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>

namespace common_messages {

namespace {

// The record held by a nested-record field, or null when the value holds no QObject pointer.
const Reflectable* nestedRecord(const QVariant& value)
{
    if (!(QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject))
        return nullptr;
    // The cast yields null for a null pointer and for a QObject that is no Reflectable.
    return qobject_cast<const Reflectable*>(*static_cast<QObject* const*>(value.constData()));
}

} // namespace

Reflectable::Reflectable(QObject* parent) : QObject(parent)
{
    // Runs before the body of any derived constructor, so the type ids exist before a field is
    // read.
    registerRecordMetaTypes();
}

Reflectable::~Reflectable() = default;

bool Reflectable::isFieldOutOfLimits(int propertyIndex) const
{
    const QMetaProperty property = metaObject()->property(propertyIndex);
    if (propertyIndex < 0 || !property.isValid() || !property.isReadable())
        return true;
    const QVariant value = property.read(this);
    const QString name = QString::fromLatin1(property.name());
    if (property.isEnumType())
        return !property.enumerator().valueToKey(value.toInt());
    const int type = property.userType();
    if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double
        || type == QMetaType::type("WORD")) {
        // Limits are inclusive: a filterOrder of 8 with a maximum of 8 passes, 9 is out. A double
        // holds every 32-bit integer exactly, so the conversion loses nothing.
        const double number = value.toDouble();
        double limit = 0;
        if (readLimit(name, "MinValue", limit) && number < limit)
            return true;
        return readLimit(name, "MaxValue", limit) && number > limit;
    }
    if (type == QMetaType::QString) {
        // Counts UTF-8 bytes, not characters: "µm" is 2 characters but 3 bytes.
        const int bytes = storedTextLength(value.toString());
        int length = 0;
        if (readLength(name, "MinLengthInBytes", length) && bytes < length)
            return true;
        return readLength(name, "MaxLengthInBytes", length) && bytes > length;
    }
    return false;
}

int Reflectable::storedTextLength(const QString& text)
{
    return text.toUtf8().size();
}

bool Reflectable::enumFillerFunction(const QString&, ReflectableEnumSequence&, QStringList&, QVariantList&, bool&)
{
    return false;
}

int Reflectable::findGetterMethod(const QString& propertyName, const QString& prefix) const
{
    return findMethod("get", propertyName, prefix, {QMetaType::Int, QMetaType::Double, QMetaType::QStringList});
}

int Reflectable::findLengthsInBytesMethod(const QString& propertyName, const QString& prefix) const
{
    return findMethod("get", propertyName, prefix, {QMetaType::Int});
}

int Reflectable::findIsAMethod(const QString& propertyName, const QString& prefix) const
{
    return findMethod("is", propertyName, prefix, {QMetaType::Bool});
}

bool Reflectable::operator==(const Reflectable& other) const
{
    const QMetaObject* meta = metaObject();
    if (meta != other.metaObject())
        return false;
    // Starting after Reflectable's own properties leaves out QObject's objectName, so records that
    // differ only in that name are equal.
    for (int i = staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant mine = property.read(this);
        const QVariant theirs = property.read(&other);
        const Reflectable* myNested = nestedRecord(mine);
        const Reflectable* theirNested = nestedRecord(theirs);
        // One null side means the records differ. Two nulls mean an ordinary field or two absent
        // records, and the variants are compared instead.
        if (myNested || theirNested) {
            if (!myNested || !theirNested || *myNested != *theirNested)
                return false;
        } else if (mine != theirs) {
            return false;
        }
    }
    return true;
}

int Reflectable::findMethod(const char* verb, const QString& propertyName, const QString& prefix,
                            std::initializer_list<int> returnTypes) const
{
    if (propertyName.isEmpty() || prefix.isEmpty())
        return -1;
    // "get", "MaxValue" and "filterOrder" make getMaxValueFilterOrder; the rest of the field name
    // keeps its case.
    const QString name = QLatin1String(verb) + prefix + propertyName.at(0).toUpper() + propertyName.mid(1);
    const int index = metaObject()->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(name + "()")));
    if (index < 0)
        return -1;
    const int returnType = metaObject()->method(index).returnType();
    for (int accepted : returnTypes) {
        if (returnType == accepted)
            return index;
    }
    return -1;
}

bool Reflectable::readLimit(const QString& propertyName, const char* prefix, double& limit) const
{
    const int index = findGetterMethod(propertyName, QLatin1String(prefix));
    if (index < 0)
        return false;
    const QMetaMethod method = metaObject()->method(index);
    // invoke() takes a non-const object, hence the cast. The direct connection runs the getter at
    // once in this thread, so its result is there on return.
    Reflectable* self = const_cast<Reflectable*>(this);
    // invoke() fails when the return type does not match, so an int getter is read into an int
    // first.
    if (method.returnType() == QMetaType::Double)
        return method.invoke(self, Qt::DirectConnection, Q_RETURN_ARG(double, limit));
    int value = 0;
    if (!method.invoke(self, Qt::DirectConnection, Q_RETURN_ARG(int, value)))
        return false;
    limit = value;
    return true;
}

bool Reflectable::readLength(const QString& propertyName, const char* prefix, int& length) const
{
    const int index = findLengthsInBytesMethod(propertyName, QLatin1String(prefix));
    if (index < 0)
        return false;
    return metaObject()->method(index).invoke(const_cast<Reflectable*>(this), Qt::DirectConnection,
                                              Q_RETURN_ARG(int, length));
}

} // namespace common_messages
