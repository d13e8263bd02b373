/*
 * Checks a spin box that takes its limits and its judgement of entered text from an attached
 * validator, and from its own range when none is attached. Attaching a validator or changing its
 * range passes the new limits on to the field, which pulls its value inside them. Text passed to
 * applyText yields a validator state, and the value changes unless that state is Invalid.
 * Detaching with a null pointer brings the field's own range back, whereas destroying the attached
 * validator leaves the last range in place.
 */
#include "gui/ui/src/Middleware/utils/SpinBoxValidator.h"
#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

using tovren::Quorvel::utils::SpinBoxValidator;
using tovren::Quorvel::utils::ValidatorSpinBox;

namespace {

// The limits that hold before a validator is attached and again after setValidator(nullptr).
constexpr int ownMinimum = -16777216;
constexpr int ownMaximum = 16777215;
// Lies inside every range in the applyText table and is not the expected value of any accepted
// text, so finding it afterwards shows that the text was refused.
constexpr int startValue = 5;

} // namespace

class TestValidatorSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void applyText_data();
    void applyText();
    void typingGoesThroughTheValidator();
    void rangeFollowsTheValidator();
    void detachingRestoresTheOwnRange();
};

void TestValidatorSpinBox::form()
{
    ValidatorSpinBox box;
    QCOMPARE(box.objectName(), QStringLiteral("ValidatorSpinBox"));
    QCOMPARE(box.size(), QSize(94, 20));
    QCOMPARE(box.windowTitle(), QStringLiteral("ValidatorSpinBox"));
    QVERIFY(box.hasFrame());
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    QCOMPARE(box.correctionMode(), QAbstractSpinBox::CorrectToNearestValue);
    QCOMPARE(box.validator(), nullptr);
    QCOMPARE(box.minimum(), ownMinimum);
    QCOMPARE(box.maximum(), ownMaximum);

    // A new validator allows the full int range, so attaching one without calling setRange would
    // not narrow the field to its own limits.
    SpinBoxValidator validator;
    QCOMPARE(validator.bottom(), std::numeric_limits<int>::min());
    QCOMPARE(validator.top(), std::numeric_limits<int>::max());
}

void TestValidatorSpinBox::applyText_data()
{
    QTest::addColumn<bool>("withValidator");
    // bottom and top are used only in rows with a validator; the rows marked "own" leave them at
    // 0.
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedState");
    QTest::addColumn<int>("expectedValue");

    // Qt Test checks the type of each value against its column, so the states are held as int to
    // match the int column.
    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;

    // Every field starts at 5. Without a validator the field's own range decides and nothing is
    // ever intermediate; with one, the integer validator's rules against its range.
    QTest::newRow("own: a number") << false << 0 << 0 << "42" << acceptable << 42;
    QTest::newRow("own: lowest") << false << 0 << 0 << "-16777216" << acceptable << ownMinimum;
    QTest::newRow("own: highest") << false << 0 << 0 << "16777215" << acceptable << ownMaximum;
    QTest::newRow("own: one above") << false << 0 << 0 << "16777216" << invalid << startValue;
    QTest::newRow("own: one below") << false << 0 << 0 << "-16777217" << invalid << startValue;
    QTest::newRow("own: a letter") << false << 0 << 0 << "x" << invalid << startValue;
    QTest::newRow("own: empty") << false << 0 << 0 << "" << invalid << startValue;

    QTest::newRow("1..999: inside") << true << 1 << 999 << "12" << acceptable << 12;
    QTest::newRow("1..999: top") << true << 1 << 999 << "999" << acceptable << 999;
    // A number below the bottom counts as unfinished input rather than wrong: it is accepted as
    // Intermediate and the value is raised to the nearest limit, here from 0 to 1.
    QTest::newRow("1..999: 0 is taken and bounded") << true << 1 << 999 << "0" << intermediate << 1;
    QTest::newRow("1..999: 1500") << true << 1 << 999 << "1500" << invalid << startValue;
    QTest::newRow("1..999: a minus sign") << true << 1 << 999 << "-5" << invalid << startValue;
    QTest::newRow("1..999: a letter") << true << 1 << 999 << "x" << invalid << startValue;
    // Empty text holds no number to bound, so it is refused and the value stays 5, unlike the 0
    // above, which is taken.
    QTest::newRow("1..999: empty is no number") << true << 1 << 999 << "" << invalid << startValue;
    QTest::newRow("3..999: 2 is taken and bounded") << true << 3 << 999 << "2" << intermediate << 3;
    QTest::newRow("-2599..2599: lowest") << true << -2599 << 2599 << "-2599" << acceptable << -2599;
    // In a range that allows a minus sign, a number below the bottom is refused outright: more
    // digits would only move -3000 further away.
    QTest::newRow("-2599..2599: below") << true << -2599 << 2599 << "-3000" << invalid << startValue;
}

void TestValidatorSpinBox::applyText()
{
    QFETCH(bool, withValidator);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, expectedState);
    QFETCH(int, expectedValue);

    ValidatorSpinBox box;
    // Declared after the field and so destroyed before it, while still attached. The field has to
    // cope with that, as detachingRestoresTheOwnRange checks.
    SpinBoxValidator validator;
    if (withValidator) {
        validator.setRange(bottom, top);
        box.setValidator(&validator);
    }
    // Set after the range, because attaching a validator may already move the value; the
    // comparison below confirms that 5 was taken.
    box.setValue(startValue);
    QCOMPARE(box.value(), startValue);

    QCOMPARE(int(box.applyText(text)), expectedState);
    QCOMPARE(box.value(), expectedValue);
}

void TestValidatorSpinBox::typingGoesThroughTheValidator()
{
    ValidatorSpinBox box;
    SpinBoxValidator validator;
    validator.setRange(1, 999);
    box.setValidator(&validator);
    // Selects the text already in the editor, so the first key replaces it instead of adding a
    // digit to it.
    box.selectAll();

    // The last digit would make 1500, which the validator rejects, so the editor refuses it.
    QTest::keyClicks(&box, QStringLiteral("1500"));
    QCOMPARE(box.text(), QStringLiteral("150"));
}

void TestValidatorSpinBox::rangeFollowsTheValidator()
{
    ValidatorSpinBox box;
    // Allowed by the field's own range but above the validator's 999, so attaching has to bring
    // the value down to 999.
    box.setValue(2000);
    SpinBoxValidator validator;
    validator.setRange(1, 999);
    QSignalSpy changed(&box, &ValidatorSpinBox::validatorChanged);

    box.setValidator(&validator);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.validator(), &validator);
    QCOMPARE(box.minimum(), 1);
    QCOMPARE(box.maximum(), 999);
    QCOMPARE(box.value(), 999);

    // Created after setRange(1, 999), so it counts only the two calls that follow.
    QSignalSpy rangeChanged(&validator, &SpinBoxValidator::rangeChanged);
    validator.setRange(10, 20);
    QCOMPARE(box.minimum(), 10);
    QCOMPARE(box.maximum(), 20);
    // The value was 999 and moves to the nearest limit of 10..20.
    QCOMPARE(box.value(), 20);

    // The same range again still bounds the field again.
    box.setRange(-5, 5000);
    validator.setRange(10, 20);
    // The second call counts too, although its limits equal the validator's current ones. Without
    // that signal the field would have nothing to bring it back from -5..5000.
    QCOMPARE(rangeChanged.count(), 2);
    QCOMPARE(box.minimum(), 10);
    QCOMPARE(box.maximum(), 20);
}

void TestValidatorSpinBox::detachingRestoresTheOwnRange()
{
    ValidatorSpinBox box;
    SpinBoxValidator first;
    first.setRange(1, 999);
    box.setValidator(&first);

    // A second validator replaces the first, whose range changes no longer reach the field.
    SpinBoxValidator second;
    second.setRange(-10, 10);
    box.setValidator(&second);
    first.setRange(100, 200);
    QCOMPARE(box.minimum(), -10);
    QCOMPARE(box.maximum(), 10);

    // Starts after both validators were attached, so the single signal expected is the one for
    // detaching.
    QSignalSpy changed(&box, &ValidatorSpinBox::validatorChanged);
    box.setValidator(nullptr);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.validator(), nullptr);
    QCOMPARE(box.minimum(), ownMinimum);
    QCOMPARE(box.maximum(), ownMaximum);
    // After detaching, a range change in the old validator must no longer reach the field.
    second.setRange(3, 4);
    QCOMPARE(box.minimum(), ownMinimum);
    QCOMPARE(box.maximum(), ownMaximum);

    // A validator destroyed while attached is no longer asked; the field keeps the range it had.
    auto* shortLived = new SpinBoxValidator;
    shortLived->setRange(1, 50);
    box.setValidator(shortLived);
    delete shortLived;
    QCOMPARE(box.validator(), nullptr);
    // 60 lies inside the field's own range, so its refusal shows that 1..50 is still in force. The
    // state is Invalid and not Intermediate, and 40 is accepted below.
    QCOMPARE(int(box.applyText(QStringLiteral("60"))), int(QValidator::Invalid));
    QCOMPARE(int(box.applyText(QStringLiteral("40"))), int(QValidator::Acceptable));
    QCOMPARE(box.value(), 40);
}

QUORVEL_TEST_MAIN(TestValidatorSpinBox)
#include "tst_validatorspinbox.moc"
