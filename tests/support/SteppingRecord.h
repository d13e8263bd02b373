#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/Word.h"

#include <QStringList>

namespace tovren::test {

// The records spell the type by this name alone, the one the meta-type system knows it by.
using common_messages::WORD;

// A stand-in record with one field of every kind a tree steps or shows, limits offered by getters as
// the device records offer them, and a field without a setter.
class SteppingRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(uint total MEMBER m_total)
    Q_PROPERTY(WORD word MEMBER m_word)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(QString label MEMBER m_label)
    Q_PROPERTY(Mode mode MEMBER m_mode)
    Q_PROPERTY(int fixed READ fixed)
    Q_PROPERTY(QStringList names MEMBER m_names)

public:
    // The first key is one the devices use for a value never offered.
    enum Mode { eInvalidMode = 0, Low = 1, Mid = 2, High = 3 };
    Q_ENUM(Mode)

    int fixed() const { return 7; }

    Q_INVOKABLE int getMinValueCount() const { return -20; }
    Q_INVOKABLE int getMaxValueCount() const { return 100000; }
    Q_INVOKABLE double getMinValueRatio() const { return -5.0; }
    Q_INVOKABLE double getMaxValueRatio() const { return 50.0; }

    int m_count = 0;
    uint m_total = 0;
    WORD m_word = 0;
    double m_ratio = 0.0;
    bool m_enabled = false;
    QString m_label = QStringLiteral("name");
    Mode m_mode = Low;
    QStringList m_names = {QStringLiteral("a")};
};

} // namespace tovren::test
