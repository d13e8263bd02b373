#pragma once

#include <QLocale>
#include <QVariant>

namespace tovren::Quorvel::reflectable {

class ReflectableData;
class ReflectablePropertyType;

// The texts one row of a record tree shows in its three columns, kept between the model's calls: a
// view asks for every text of every row it paints, and making them anew (translating names, keys
// and strings, cutting units out of names, formatting numbers) cost most of a paint. A kept text
// stands while the language and the row's kind are those it was made under and, for the value, while
// the record holds the same value and a number's locale is the same; the row forgets its texts when
// its attributes or its property change. The value is still read from the record for every call, so
// no path that writes the record (an edit, a device's echo, a reset, a load) can leave a stale text.
// GUI thread only, like the row.
class ReflectableRowTexts
{
public:
    // The text of column of row, the row whose texts these are.
    QVariant text(const ReflectableData& row, int column);
    void forget()
    {
        m_kept = 0;
        m_pProperty = nullptr;
    }

private:
    static constexpr int columnCount = 3;

    // The row's property, resolved when the first kept text was made.
    const ReflectablePropertyType* m_pProperty = nullptr;
    quint64 m_language = 0;
    // The flag bits that decide the row's kind, as the texts were made for.
    unsigned m_kind = 0;
    // One bit per column whose text is kept.
    unsigned m_kept = 0;
    QVariant m_texts[columnCount];
    // What the value text was made of: the value as the text reads it and, for a number with a
    // fraction, the default locale.
    QVariant m_value;
    QLocale m_locale;
};

} // namespace tovren::Quorvel::reflectable
