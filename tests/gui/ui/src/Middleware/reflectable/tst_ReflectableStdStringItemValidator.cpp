/*
 * Runs a text validator, whose limits count UTF-8 bytes, against tables of limits and texts. A
 * method ending in _data declares typed columns and rows, and its partner fetches them by the same
 * names and types, once per row. Each row builds its own validator, so no limit carries over to
 * the next. The last test needs no table: it puts the validator into a line edit and types into
 * it.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using tovren::Quorvel::reflectable::ReflectableStdStringItemValidator;

namespace {

// Tells changeSignals() which of the two properties a row writes.
enum class Limit { Max, Min };

// Byte lengths are those the records store: UTF-8, so "ä" counts two.
const QString umlaut = QString::fromUtf8("\xc3\xa4");

} // namespace

// Test columns hold their values by meta-type, so both types need this declaration, at global
// scope and ahead of the first addColumn() that names them.
Q_DECLARE_METATYPE(QValidator::State)
Q_DECLARE_METATYPE(Limit)

class TestReflectableStdStringItemValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void changeSignals_data();
    void changeSignals();
    void lineEditRefusesWhatDoesNotFit();
};

void TestReflectableStdStringItemValidator::validate_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("expected");
    const QValidator::State acceptable = QValidator::Acceptable;
    const QValidator::State intermediate = QValidator::Intermediate;
    const QValidator::State invalid = QValidator::Invalid;
    QTest::newRow("start limits, empty") << 20 << 0 << QString() << acceptable;
    QTest::newRow("start limits, 20 ascii") << 20 << 0 << QString(20, 'x') << acceptable;
    QTest::newRow("start limits, 21 ascii") << 20 << 0 << QString(21, 'x') << invalid;
    QTest::newRow("10 umlauts are 20 bytes") << 20 << 0 << umlaut.repeated(10) << acceptable;
    // Only 11 characters, so a check that counted characters would let this pass under the maximum
    // of 20.
    QTest::newRow("11 umlauts are 22 bytes") << 20 << 0 << umlaut.repeated(11) << invalid;
    QTest::newRow("below the minimum") << 20 << 3 << "ab" << intermediate;
    QTest::newRow("at the minimum") << 20 << 3 << "abc" << acceptable;
    QTest::newRow("one umlaut reaches a minimum of 2") << 20 << 2 << umlaut << acceptable;
    // With maximum 3 and minimum 5 the minimum decides first: 4 bytes are over the maximum but
    // still below 5, hence intermediate. At 5 bytes the minimum is met and the maximum makes the
    // text invalid, so no length is acceptable.
    QTest::newRow("minimum above maximum, between") << 3 << 5 << "abcd" << intermediate;
    QTest::newRow("minimum above maximum, above both") << 3 << 5 << "abcdef" << invalid;
    QTest::newRow("minimum above maximum, at the maximum") << 3 << 5 << "abc" << intermediate;
    QTest::newRow("minimum above maximum, at the minimum") << 3 << 5 << "abcde" << invalid;
    // Even 0 bytes exceed a maximum of -1.
    QTest::newRow("negative maximum, empty") << -1 << 0 << QString() << invalid;
    QTest::newRow("negative maximum, text") << -1 << 0 << "a" << invalid;
}

void TestReflectableStdStringItemValidator::validate()
{
    QFETCH(int, maxLength);
    QFETCH(int, minLength);
    QFETCH(QString, text);
    QFETCH(QValidator::State, expected);
    const ReflectableStdStringItemValidator validator(maxLength, minLength);
    QString input = text;
    // validate() takes text and cursor by reference and must leave both alone; starting at 1 lets
    // a reset to 0 show up.
    int pos = 1;
    QCOMPARE(validator.validate(input, pos), expected);
    QCOMPARE(input, text);
    QCOMPARE(pos, 1);
}

void TestReflectableStdStringItemValidator::fixup_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("too long: cut at the end") << 5 << 0 << "abcdefg" << "abcde";
    QTest::newRow("within the maximum") << 5 << 0 << "abc" << "abc";
    // fixup() only shortens. Text below the minimum is left for the user to complete.
    QTest::newRow("below the minimum stays") << 5 << 3 << "ab" << "ab";
    // The text has 5 bytes and the third is the first half of the umlaut. Cutting there would
    // leave a broken character, so the result is 2 bytes long, one less than the maximum allows.
    QTest::newRow("umlaut that no longer fits goes whole") << 3 << 0 << "ab" + umlaut + "c" << "ab";
    QTest::newRow("umlauts that fit stay") << 4 << 0 << umlaut + umlaut + "c" << umlaut + umlaut;
    QTest::newRow("minimum above maximum: cut to the maximum") << 3 << 5 << "abcdef" << "abc";
    QTest::newRow("negative maximum empties") << -1 << 0 << "abc" << "";
    QTest::newRow("negative maximum, empty stays") << -1 << 0 << "" << "";
}

void TestReflectableStdStringItemValidator::fixup()
{
    QFETCH(int, maxLength);
    QFETCH(int, minLength);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const ReflectableStdStringItemValidator validator(maxLength, minLength);
    // Works in place on the row's fetched copy.
    validator.fixup(text);
    QCOMPARE(text, expected);
}

void TestReflectableStdStringItemValidator::changeSignals_data()
{
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maxSignals");
    QTest::addColumn<int>("minSignals");
    QTest::addColumn<int>("maxAfter");
    QTest::addColumn<int>("minAfter");
    // The validator starts at maximum 20, minimum 0.
    QTest::newRow("same maximum") << Limit::Max << 20 << 0 << 0 << 20 << 0;
    QTest::newRow("new maximum") << Limit::Max << 7 << 1 << 0 << 7 << 0;
    QTest::newRow("same minimum") << Limit::Min << 0 << 0 << 0 << 20 << 0;
    QTest::newRow("new minimum") << Limit::Min << 3 << 0 << 1 << 20 << 3;
}

void TestReflectableStdStringItemValidator::changeSignals()
{
    QFETCH(Limit, limit);
    QFETCH(int, value);
    QFETCH(int, maxSignals);
    QFETCH(int, minSignals);
    QFETCH(int, maxAfter);
    QFETCH(int, minAfter);
    ReflectableStdStringItemValidator validator(20, 0);
    // Both signals are watched in every row, so a write to one limit that also announces the other
    // fails.
    QSignalSpy maxChanged(&validator, &ReflectableStdStringItemValidator::maxLengthChanged);
    QSignalSpy minChanged(&validator, &ReflectableStdStringItemValidator::minLengthChanged);
    // Through the properties, the way the editors copy item attributes.
    QVERIFY(validator.setProperty(limit == Limit::Max ? "maxLength" : "minLength", value));
    QCOMPARE(maxChanged.count(), maxSignals);
    QCOMPARE(minChanged.count(), minSignals);
    QCOMPARE(validator.maxLength(), maxAfter);
    QCOMPARE(validator.minLength(), minAfter);
}

void TestReflectableStdStringItemValidator::lineEditRefusesWhatDoesNotFit()
{
    QLineEdit edit;
    // QLineEdit does not take ownership of a validator; the parent argument is what gets it
    // deleted.
    edit.setValidator(new ReflectableStdStringItemValidator(4, 0, &edit));
    QTest::keyClicks(&edit, "abc");
    edit.insert(umlaut); // would make 5 bytes
    // The "d" brings the text to exactly 4 bytes and the "e" would make 5, so it is refused. That
    // "d" still fits shows the refused umlaut left nothing behind.
    QTest::keyClicks(&edit, "de");
    QCOMPARE(edit.text(), QString("abcd"));
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QUORVEL_TEST_MAIN(TestReflectableStdStringItemValidator)
#include "tst_ReflectableStdStringItemValidator.moc"
