#pragma once

#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"
#include "platform/common_messages/balancing/CRotationSpeedSensor.h"
#include "tests/support/RecordTree.h"

#include <QStringList>

namespace tovren::test {

using common_messages::WORD;
using common_messages::balancing::CRotationSpeedSensor;

// A record with one field of every kind a tree shows, a nested record and a flag field, whose setters
// refuse every value while refusing is set, as a device's record keeps a value it does not accept.
class ValueKindsRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(uint unsignedCount READ unsignedCount WRITE setUnsignedCount)
    Q_PROPERTY(WORD word READ word WRITE setWord)
    Q_PROPERTY(double factor READ factor WRITE setFactor)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(Mode mode READ mode WRITE setMode)
    Q_PROPERTY(Options options READ options WRITE setOptions)
    Q_PROPERTY(QStringList names MEMBER m_names)
    Q_PROPERTY(int fixedCount READ fixedCount)
    Q_PROPERTY(CRotationSpeedSensor* sensor READ sensor)

public:
    enum Mode : int { MODE_OFF = 0, MODE_SLOW = 1, MODE_FAST = 2, MODE_INVALID = 3 };
    Q_ENUM(Mode)
    enum Option { OPTION_A = 0x1, OPTION_B = 0x2 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    explicit ValueKindsRecord(QObject* parent = nullptr) : Reflectable(parent) {}

    bool refusing = false;

    int count() const { return m_count; }
    void setCount(int value) { keep(m_count, value); }
    uint unsignedCount() const { return m_unsignedCount; }
    void setUnsignedCount(uint value) { keep(m_unsignedCount, value); }
    WORD word() const { return m_word; }
    void setWord(WORD value) { keep(m_word, value); }
    double factor() const { return m_factor; }
    void setFactor(double value) { keep(m_factor, value); }
    QString label() const { return m_label; }
    void setLabel(const QString& value) { keep(m_label, value); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value) { keep(m_enabled, value); }
    Mode mode() const { return m_mode; }
    void setMode(Mode value) { keep(m_mode, value); }
    Options options() const { return m_options; }
    void setOptions(Options value) { keep(m_options, value); }
    int fixedCount() const { return 7; }
    CRotationSpeedSensor* sensor() const { return m_sensor.get(); }

    // The label's byte lengths, as a device gives them.
    Q_INVOKABLE int getMinLengthInBytesLabel() const { return 2; }
    Q_INVOKABLE int getMaxLengthInBytesLabel() const { return 6; }

    QStringList m_names{QStringLiteral("a")};

private:
    template <class T>
    void keep(T& field, const T& value)
    {
        if (!refusing)
            field = value;
    }

    int m_count = 5;
    uint m_unsignedCount = 6;
    WORD m_word = 8;
    double m_factor = 1.0;
    QString m_label = QStringLiteral("ab");
    bool m_enabled = true;
    Mode m_mode = MODE_SLOW;
    Options m_options = OPTION_A;
    common_messages::NestedRecord<CRotationSpeedSensor> m_sensor{this};
};

// The tree of a ValueKindsRecord as a record source builds it.
class ValueKindsTree
{
public:
    // Null when no row stands for the path ("sensor/maxRotationSpeed" walks into the sensor).
    Quorvel::reflectable::ReflectableData* row(const QByteArray& path) const { return m_tree.item(path); }

    ValueKindsRecord record;

private:
    // The tree's nodes are the populator's children: it goes after the tree lets go of them.
    Quorvel::reflectable::CSetReflectableDataTreePopulator m_populator;
    RecordTree m_tree{&m_populator, &record};
};

} // namespace tovren::test

Q_DECLARE_OPERATORS_FOR_FLAGS(tovren::test::ValueKindsRecord::Options)
