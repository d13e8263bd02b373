#pragma once

#include "translation/ValueItemDescriptor.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace tovren::Quorvel::translation {

// The data-label table: for each value item its default text, unit, icon, format and menu text,
// plus the general layout settings, read from a small text file and translated for the language.
class DataLabelValues : public QObject
{
    Q_OBJECT

public:
    using ValueItemId = ValueItemDescriptor::ValueItemId;

    // The value a data label passes when it has none.
    static constexpr int NoValue = -2000000000;

    explicit DataLabelValues(QObject* parent = nullptr);
    ~DataLabelValues() override;

    bool isLoaded() const { return m_loaded; }

    // Each answer empties the texts it is given first; false for an id without a row.
    bool formatValue(ValueItemId id, QString& text, QString& suffix, int value) const;
    bool menuTextAndIcon(ValueItemId id, QString& menuText, QString& icon) const;
    bool defaultIcon(ValueItemId id, QString& icon) const;

    int suffixFontDiff() const { return m_suffixFontDiff; }
    QString prefixSizeMask() const { return m_prefixSizeMask; }
    QString suffixSizeMask() const { return m_suffixSizeMask; }

    // The table from the external resource file, or from the copy compiled into the library.
    bool loadFromResource();
    bool loadFromStaticResource();
    // Parses the text read before again, so that units and menu texts follow the current language;
    // false when nothing has been read.
    bool reparse();

private:
    bool loadFrom(const QString& prefix);
    void parse();
    void applyGeneralSetting(const QString& line);
    void translateKeys();
    const ValueItemDescriptor* row(ValueItemId id) const;

    bool m_loaded = false;
    QString m_text;
    QHash<int, ValueItemDescriptor> m_rows;
    int m_suffixFontDiff = -3;
    QString m_prefixSizeMask;
    QString m_suffixSizeMask;
};

} // namespace tovren::Quorvel::translation
