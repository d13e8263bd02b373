#pragma once

#include "platform/common_messages/ReflectableEnumSequence.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace common_messages {

// A parameter record whose fields are Qt properties. Limits, lengths and availability of a field are
// invokable methods without arguments that the record finds by the field's name and a prefix:
// "get" + prefix + field name with its first letter capitalised for limits and byte lengths
// (getMinValueSetNumber(), getMaxLengthInBytesName()), "is" + prefix + field name for availability
// (isAvailableMaxBalancingCycles()). Records copy by value; every record type of the library is
// registered with the meta-type system when the first record is made. Every enum of a record has int
// as its underlying type: a device may report a value that is none of the enum's, and the record must
// hold it so that the field check can find it.
class Reflectable : public QObject
{
    Q_OBJECT

public:
    explicit Reflectable(QObject* parent = nullptr);
    ~Reflectable() override;

    // The record's check of one field: true when the index names no readable property of the record,
    // when an enumerated value is none of its enum's values, or when the value lies outside the
    // limits or byte lengths the record gives for the field. An editor open on such a field holds a
    // value the record no longer accepts.
    virtual bool isFieldOutOfLimits(int propertyIndex) const;

    // Lets a record offer the choices of an enumerated field itself, when they depend on the record
    // rather than on the enum alone. Sets filled when it wrote the three lists; the base fills nothing.
    // The result tells whether the field is one the record fills.
    virtual bool enumFillerFunction(const QString& propertyName, ReflectableEnumSequence& sequence,
                                    QStringList& invalidKeys, QVariantList& restrictedValues, bool& filled);

    // Method indices of this record's meta-object, negative when the record offers no such method.
    // A limit getter answers int or double, a names getter (prefix "Names") the QStringList of the
    // names it offers by index, a byte-length getter int, an is-a method bool.
    int findGetterMethod(const QString& propertyName, const QString& prefix) const;
    int findLengthsInBytesMethod(const QString& propertyName, const QString& prefix) const;
    int findIsAMethod(const QString& propertyName, const QString& prefix) const;

    // The length of a text field as the record stores and checks it: its bytes in UTF-8. Editors and
    // write-backs that enforce byte lengths count with this, so they never disagree with the record.
    static int storedTextLength(const QString& text);

    // Same class and every field equal, nested records compared by their contents.
    bool operator==(const Reflectable& other) const;
    bool operator!=(const Reflectable& other) const { return !(*this == other); }

private:
    int findMethod(const char* verb, const QString& propertyName, const QString& prefix,
                   std::initializer_list<int> returnTypes) const;
    bool readLimit(const QString& propertyName, const char* prefix, double& limit) const;
    bool readLength(const QString& propertyName, const char* prefix, int& length) const;
};

} // namespace common_messages

Q_DECLARE_METATYPE(common_messages::Reflectable*)
