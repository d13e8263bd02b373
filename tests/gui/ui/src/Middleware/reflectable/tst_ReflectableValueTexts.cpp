/*
 * Checks the texts a property row shows in its name, value and unit columns, as they result from
 * translations, enum keys, number formats and the row's flags. A translated name can carry a group
 * value in braces and a unit in brackets, and the tests verify how it is split among the columns.
 * Translators and the default locale are process-wide state, so they are set before the texts are
 * read and undone afterwards. A log capture around the reads tells silent empty results from those
 * that must warn.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QLocale>
#include <QtTest>

#include <functional>

using tovren::Quorvel::reflectable::ReflectableData;
using tovren::test::LogCapture;
using tovren::test::TableTranslator;
using tovren::test::ValueKindsRecord;
using tovren::test::ValueKindsTree;

namespace reflectable = tovren::Quorvel::reflectable;

namespace {

// Name of the logger whose messages are captured; the tests count its warnings to see which bad
// reads are reported.
const QString assertLogger = QStringLiteral("tovren.QtAssert");
// The translation context is the class name from the meta object, namespaces included. Entries
// added under another context would not be found for this record's fields.
const QByteArray recordContext = ValueKindsRecord::staticMetaObject.className();

// What a row does to the record or the row before its texts are read.
using Setup = std::function<void(ValueKindsRecord&, ReflectableData*)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

// A field of an unregistered type, which no text reads.
struct Opaque
{
    int value = 0;
};

// Gives the bad-input test a property that exists in the meta object but whose type cannot be
// turned into text.
class OpaqueRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(Opaque opaque READ opaque)

public:
    Opaque opaque() const { return {}; }
};

class TestReflectableValueTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void annotatedNames_data();
    void annotatedNames();
    void valueTexts_data();
    void valueTexts();
    void numbersUnderLocales_data();
    void numbersUnderLocales();
    void languageChanges_data();
    void languageChanges();
    void badInput();
};

// QTest calls this after every data row. The locale test changes the default for the whole
// process, and without the reset later rows would format their numbers by it.
void TestReflectableValueTexts::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// The pattern is "name {group value} [unit]". The bit 0x10000 turns the nested record's row into a
// channel group, which shows the group value in its value column.
void TestReflectableValueTexts::annotatedNames_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<uint>("addedFlags");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("unit");

    // An invalid variant means that the column has no text at all; QVariant("") is an empty text.
    // The comparisons keep the two apart.
    const QVariant none;
    // field, bits added, translation of its name: the three column texts
    QTest::newRow("untranslated")         << QByteArray("count") << 0x0u << QString() << QVariant("count") << QVariant("5") << QVariant("");
    QTest::newRow("plain, trimmed")       << QByteArray("count") << 0x0u << QString("  Count  ") << QVariant("Count") << QVariant("5") << QVariant("");
    QTest::newRow("unit")                 << QByteArray("count") << 0x0u << QString("Speed [rpm]") << QVariant("Speed") << QVariant("5") << QVariant("rpm");
    // The brackets are dropped and the text after them is kept: " dB " and " extra" join to " dB
    // extra", and trimming the ends leaves two spaces inside.
    QTest::newRow("unit with a tail")     << QByteArray("count") << 0x0u << QString("Gain [ dB ] extra") << QVariant("Gain") << QVariant("5") << QVariant("dB  extra");
    // A value row keeps its own value 5. The {AE} part is removed from the name but does not
    // replace the value.
    QTest::newRow("group value on value") << QByteArray("count") << 0x0u << QString("Gain {AE} [dB]") << QVariant("Gain") << QVariant("5") << QVariant("dB");
    QTest::newRow("channel group")        << QByteArray("sensor") << 0x10000u << QString("Channel {AE} [V]") << QVariant("Channel") << QVariant("AE") << QVariant("V");
    // Without annotations a channel group still has both columns, just with empty texts.
    QTest::newRow("channel group, bare")  << QByteArray("sensor") << 0x10000u << QString("Channel") << QVariant("Channel") << QVariant("") << QVariant("");
    // The same translation as for the channel group, but without the flag the value and unit
    // columns have no text, whatever the annotations say.
    QTest::newRow("group")                << QByteArray("sensor") << 0x0u << QString("Channel {AE} [V]") << QVariant("Channel") << none << none;
}

void TestReflectableValueTexts::annotatedNames()
{
    QFETCH(QByteArray, field);
    QFETCH(uint, addedFlags);
    QFETCH(QString, translation);
    QFETCH(QVariant, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, unit);

    TableTranslator translator;
    // A null translation marks the untranslated case: no entry is added, and the field name itself
    // must appear.
    if (!translation.isNull())
        translator.add(recordContext, field, translation);
    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    QVERIFY(item);
    item->setFlag(addedFlags, true);

    // Starts after the preparation, so that the final check covers just the reading of the texts.
    LogCapture log(assertLogger);
    QCOMPARE(reflectable::columnText(item, 0), name);
    QCOMPARE(reflectable::fieldNameText(item), name);
    QCOMPARE(reflectable::columnText(item, 1), value);
    QCOMPARE(reflectable::columnText(item, 2), unit);
    // Column 3 lies behind the three text columns and must give an invalid variant without a log
    // message.
    QCOMPARE(reflectable::columnText(item, 3), QVariant());
    QCOMPARE(log.messages(), QStringList());
}

// Each setup puts the record into the state to be shown, and the expected variant is compared with
// its validity: a bool has no text, while an invalid enum key has an empty one.
void TestReflectableValueTexts::valueTexts_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QVariant>("expected");

    // Returns a function that sets the mode later. The value is captured by copy because the
    // parameter is gone by the time the test runs it.
    const auto mode = [](ValueKindsRecord::Mode value) {
        return [value](ValueKindsRecord& record, ReflectableData*) { record.setMode(value); };
    };
    // Sets the mode and also gives the row a list of names that take precedence over the enum's
    // keys.
    const auto indexed = [](ValueKindsRecord::Mode value, const QStringList& names) {
        return [value, names](ValueKindsRecord& record, ReflectableData* item) {
            record.setMode(value);
            item->setAttribute(QStringLiteral("indexedNames"), names);
        };
    };
    const Setup nothing = [](ValueKindsRecord&, ReflectableData*) {};
    const QStringList threeNames{"first", "second", "third"};

    QTest::newRow("enum, translated key")   << QByteArray("mode") << Setup(mode(ValueKindsRecord::MODE_SLOW)) << QVariant("Slow");
    QTest::newRow("enum, untranslated key") << QByteArray("mode") << Setup(mode(ValueKindsRecord::MODE_OFF)) << QVariant("MODE_OFF");
    QTest::newRow("enum, invalid key")      << QByteArray("mode") << Setup(mode(ValueKindsRecord::MODE_INVALID)) << QVariant("");
    // MODE_SLOW picks "second", the entry at index 1, although its key has the translation "Slow".
    QTest::newRow("enum, indexed name")     << QByteArray("mode") << Setup(indexed(ValueKindsRecord::MODE_SLOW, threeNames)) << QVariant("second");
    // A value the names do not reach shows its key, as the picker offers it.
    QTest::newRow("enum, beyond the names") << QByteArray("mode") << Setup(indexed(ValueKindsRecord::MODE_FAST, {"first", "second"})) << QVariant("Fast");
    QTest::newRow("int")                    << QByteArray("count") << nothing << QVariant("5");
    QTest::newRow("unsigned")               << QByteArray("unsignedCount") << nothing << QVariant("6");
    QTest::newRow("word")                   << QByteArray("word") << nothing << QVariant("8");
    // The record's label "ab" is itself looked up as a translation key, which gives "A-B".
    QTest::newRow("text, translated")       << QByteArray("label") << nothing << QVariant("A-B");
    QTest::newRow("text, untranslated")     << QByteArray("label") << Setup([](ValueKindsRecord& r, ReflectableData*) { r.setLabel("zß"); }) << QVariant("zß");
    QTest::newRow("bool")                   << QByteArray("enabled") << nothing << QVariant();
    // Flags, lists and nested records show a fixed placeholder instead of their contents.
    QTest::newRow("flags")                  << QByteArray("options") << nothing << QVariant("{flags}");
    QTest::newRow("list")                   << QByteArray("names") << nothing << QVariant("- - -");
    QTest::newRow("nested record")          << QByteArray("sensor") << nothing << QVariant("- - -");
}

void TestReflectableValueTexts::valueTexts()
{
    QFETCH(QByteArray, field);
    QFETCH(Setup, setup);
    QFETCH(QVariant, expected);

    TableTranslator translator;
    translator.add(recordContext, "MODE_SLOW", QStringLiteral("Slow"));
    translator.add(recordContext, "MODE_FAST", QStringLiteral("Fast"));
    // An entry for a property's value rather than for a key or field name; it uses the same
    // context.
    translator.add(recordContext, "ab", QStringLiteral("A-B"));
    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    QVERIFY(item);
    // The devices' invalid keys are never offered.
    QVERIFY(item->attribute(QStringLiteral("invalidList")).toStringList().contains("MODE_INVALID")
            || field != "mode");
    setup(tree.record, item);

    LogCapture log(assertLogger);
    QCOMPARE(reflectable::itemDisplayText(item), expected);
    // None of these kinds may log, not even the bool that has no text.
    QCOMPARE(log.messages(), QStringList());
}

// With a count of decimals the number follows the default locale, including its group separators;
// the invalid variant stands for no count.
void TestReflectableValueTexts::numbersUnderLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QVariant>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English, two decimals")  << "en_US" << 1234.5 << QVariant(2) << "1,234.50";
    QTest::newRow("German, two decimals")   << "de_DE" << 1234.5 << QVariant(2) << "1.234,50";
    // Shows rounding rather than cutting: 1234.56 at one decimal becomes 1234,6.
    QTest::newRow("German, one decimal")    << "de_DE" << 1234.56 << QVariant(1) << "1.234,6";
    // Without a count of decimals the text is the same under every locale, at fifteen digits.
    QTest::newRow("English, unformatted")   << "en_US" << 1234.5 << QVariant() << "1234.5";
    QTest::newRow("German, unformatted")    << "de_DE" << 1234.5 << QVariant() << "1234.5";
    QTest::newRow("a third, unformatted")   << "en_US" << 1.0 / 3 << QVariant() << "0.333333333333333";
    // The sum is stored as slightly more than 0.3, which seventeen digits would reveal as
    // 0.30000000000000004; fifteen digits hide it.
    QTest::newRow("a binary fraction")      << "en_US" << 0.1 + 0.2 << QVariant() << "0.3";
}

void TestReflectableValueTexts::numbersUnderLocales()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QVariant, decimals);
    QFETCH(QString, expected);

    // Must come before the text is read, since the format is taken from the default locale at that
    // moment.
    QLocale::setDefault(QLocale(locale));
    ValueKindsTree tree;
    tree.record.setFactor(value);
    ReflectableData* item = tree.row("factor");
    item->setAttribute(QStringLiteral("decimals"), decimals);
    QCOMPARE(reflectable::itemDisplayText(item), QVariant(expected));
}

void TestReflectableValueTexts::languageChanges_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<uint>("addedFlags");
    QTest::newRow("value row")     << QByteArray("count") << 0x0u;
    QTest::newRow("channel group") << QByteArray("sensor") << 0x10000u;
}

// The texts a tree keeps per field follow every language change: a translator installed over
// another, removed again, and the last one removed.
void TestReflectableValueTexts::languageChanges()
{
    QFETCH(QByteArray, field);
    QFETCH(uint, addedFlags);

    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    QVERIFY(item);
    item->setFlag(addedFlags, true);
    // A value row and a channel group differ just in column 1, so the flag decides which text to
    // expect there.
    const bool channelGroup = addedFlags != 0;
    // Asks for all three texts anew on each call, so that a text kept from an earlier language
    // would show up as a mismatch. groupValueText is read directly because column 1 shows the
    // group value for channel groups alone.
    const auto texts = [item] {
        return QStringList{reflectable::columnText(item, 0).toString(), reflectable::groupValueText(item).toString(),
                           reflectable::columnText(item, 2).toString()};
    };
    // toString turns a missing text into an empty string, so one list fits both rows although
    // their variants may differ in validity.
    const QStringList untranslated{QString::fromLatin1(field), QString(), QString()};
    QCOMPARE(texts(), untranslated);
    {
        // The block limits the translator's life: when it ends, the translator goes and the texts
        // must return to the bare field name.
        TableTranslator german;
        german.add(recordContext, field, QStringLiteral("Anzahl {AE} [Stk]"));
        QCOMPARE(texts(), (QStringList{"Anzahl", "AE", "Stk"}));
        {
            // Installed later, so it wins over the German one while it exists.
            TableTranslator english;
            english.add(recordContext, field, QStringLiteral("Count {UE} [pcs]"));
            QCOMPARE(texts(), (QStringList{"Count", "UE", "pcs"}));
            QCOMPARE(reflectable::columnText(item, 1).toString(), channelGroup ? QString("UE") : QString("5"));
        }
        // The older translator is still in place, so its texts must come back and not the
        // untranslated ones.
        QCOMPARE(texts(), (QStringList{"Anzahl", "AE", "Stk"}));
        QCOMPARE(reflectable::columnText(item, 1).toString(), channelGroup ? QString("AE") : QString("5"));
    }
    QCOMPARE(texts(), untranslated);
}

// Three groups of bad reads: a deleted record, an index or row that does not exist, and an
// unreadable type. All must return an invalid variant, and the log is cleared between groups so
// that the counts stay separate.
void TestReflectableValueTexts::badInput()
{
    // Allocated on the heap so that it can be deleted while the row still refers to it. The
    // property index is taken beforehand, as it needs the living object.
    auto* record = new ValueKindsRecord;
    const int index = record->metaObject()->indexOfProperty("count");
    ReflectableData item(record, index, 0);
    delete record;

    LogCapture log(assertLogger);
    // A gone record has no name, silently: the rows of a dying tree are painted once more.
    QCOMPARE(reflectable::fieldNameText(&item), QVariant());
    QCOMPARE(log.messages(), QStringList());
    QCOMPARE(reflectable::itemDisplayText(&item), QVariant());
    QCOMPARE(reflectable::groupValueText(&item), QVariant());
    QCOMPARE(reflectable::itemUnitText(&item), QVariant());
    // One warning for each of the three reads since the silent name lookup.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 3);

    log.clear();
    ValueKindsRecord alive;
    // Valid indexes end at propertyCount() - 1, so this is the first one out of range.
    QCOMPARE(reflectable::propertyNameText(&alive, alive.metaObject()->propertyCount()), QVariant());
    QCOMPARE(reflectable::columnText(nullptr, 0), QVariant());
    // Two bad reads but a single warning, so one of the two has to stay silent.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);

    log.clear();
    OpaqueRecord opaque;
    ReflectableData opaqueItem(&opaque, opaque.metaObject()->indexOfProperty("opaque"), 0);
    QCOMPARE(reflectable::fieldNameText(&opaqueItem), QVariant());
    QCOMPARE(reflectable::itemDisplayText(&opaqueItem), QVariant());
    QCOMPARE(reflectable::columnText(&opaqueItem, 2), QVariant());
    // Name, value and unit each fail on the unreadable type, which makes three warnings.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 3);
}

// The moc output is included last because this file declares two Q_OBJECT classes of its own, and
// their definitions have to come first.
QUORVEL_TEST_MAIN(TestReflectableValueTexts)
#include "tst_ReflectableValueTexts.moc"
