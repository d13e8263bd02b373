#pragma once

class QMetaProperty;
class QObject;
class QVariant;

namespace tovren::Quorvel::reflectable {

// The questions the tree building asks about property type names and record classes. Names are
// compared byte for byte, case-sensitive; a null or empty name never matches.

// A property of one of these types is a header row with a sub-tree of its own.
bool isNestedRecordTypeName(const char* typeName);
// Only a pointer type can hold a record: a by-value type, even a nested one, is a header without
// a record behind it.
bool isRecordPointerTypeName(const char* typeName);
// The channel-group bit for the AE and voltage channel settings, else 0.
unsigned channelSettingsFlag(const char* typeName);
bool isStrategySelectorProperty(const char* className, const char* propertyName);
// The property that numbers the set of a set record.
bool isSetNumberProperty(const char* className, const char* propertyName);

// The nested record held in value, read from property: null when the property's type is not a
// record pointer or the value holds no object. Never reads a by-value number as an address.
QObject* nestedRecord(const QMetaProperty& property, const QVariant& value);

} // namespace tovren::Quorvel::reflectable
