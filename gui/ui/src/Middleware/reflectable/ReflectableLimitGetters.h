#pragma once

class QString;

namespace common_messages {
class Reflectable;
}

namespace tovren::Quorvel::reflectable {

// The limits a record offers for one of its fields through getter methods of its own. Each answers
// true when the record has the getter and the call succeeded; only then is out written, so the
// caller's value stands for "no limit offered".
bool getIntMinValue(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getIntMaxValue(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getIntMinStepSize(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getDecimals(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getDoubleMinValue(common_messages::Reflectable* record, const QString& propertyName, double& out);
bool getDoubleMaxValue(common_messages::Reflectable* record, const QString& propertyName, double& out);
bool getDoubleMinStepSize(common_messages::Reflectable* record, const QString& propertyName, double& out);
bool getMaxLengthInBytes(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getMinLengthInBytes(common_messages::Reflectable* record, const QString& propertyName, int& out);
bool getIsAvailable(common_messages::Reflectable* record, const QString& propertyName, bool& out);

} // namespace tovren::Quorvel::reflectable
