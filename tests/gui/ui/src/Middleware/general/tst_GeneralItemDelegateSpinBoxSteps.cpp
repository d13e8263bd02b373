/*
 * Checks rules that are static functions of two templates, so no editor is built and the order of
 * the tests does not matter. One function decides whether two values differ, exactly for int and
 * with a tolerance for double; the other decides whether a soft key is disabled, given a value, a
 * range and an action. Each test takes its input and expected answer from the table filled by its
 * _data slot.
 */
#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateSpinBoxKeys.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBoxSteps.h"

#include <QtTest>

#include <limits>

using namespace tovren::Quorvel::general;
using tovren::Quorvel::menu::CMenuActions;
using IntSteps = GeneralItemDelegateSpinBoxSteps<GeneralItemDelegateSpinBox, EditChangeSpinBox>;
using DoubleSteps = GeneralItemDelegateSpinBoxSteps<GeneralItemDelegateDoubleSpinBox, EditChangeDoubleSpinBox>;
using Keys = GeneralContentItemDelegateSpinBoxKeys<GeneralContentItemDelegateDoubleSpinBox>;

// The pure rules the integer and real-number spin editors share: when a step changed the value,
// and which stepping soft key is disabled at which end of the range.
class TestGeneralItemDelegateSpinBoxSteps : public QObject
{
    Q_OBJECT

private slots:
    void wholeNumbersDifferExactly_data();
    void wholeNumbersDifferExactly();
    void realNumbersDifferFuzzily_data();
    void realNumbersDifferFuzzily();
    void steppingKeyDisabledAtItsEnd_data();
    void steppingKeyDisabledAtItsEnd();
};

void TestGeneralItemDelegateSpinBoxSteps::wholeNumbersDifferExactly_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("differs");
    QTest::newRow("same") << 5 << 5 << false;
    QTest::newRow("one apart") << 5 << 6 << true;
    // These neighbours would become equal if they were compared as float, so the row demands a
    // comparison of the integers themselves.
    QTest::newRow("largest, one below") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() - 1
                                        << true;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << false;
}

void TestGeneralItemDelegateSpinBoxSteps::wholeNumbersDifferExactly()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, differs);
    QCOMPARE(IntSteps::differs(a, b), differs);
}

// In a double 0.1 + 0.2 gives 0.30000000000000004, which a plain comparison would tell from 0.3.
// The rows bound the tolerance from both sides: it must absorb this and still see real steps.
void TestGeneralItemDelegateSpinBoxSteps::realNumbersDifferFuzzily_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("differs");
    QTest::newRow("same") << 1.25 << 1.25 << false;
    // A value that only went through a conversion is no step.
    QTest::newRow("rounding only") << 0.3 << 0.1 + 0.2 << false;
    QTest::newRow("one hundredth") << 1.25 << 1.26 << true;
    // One apart is a relative difference of about 5e-10 here, and it must still count as a step at
    // the top of the int range.
    QTest::newRow("large, one apart") << 2147483646.0 << 2147483647.0 << true;
}

void TestGeneralItemDelegateSpinBoxSteps::realNumbersDifferFuzzily()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, differs);
    QCOMPARE(DoubleSteps::differs(a, b), differs);
}

void TestGeneralItemDelegateSpinBoxSteps::steppingKeyDisabledAtItsEnd_data()
{
    QTest::addColumn<double>("value");
    // The action is stored as an int and cast back in the test, so the enum needs no metatype
    // declaration.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("disabled");
    // The range is 0 to 10.
    QTest::newRow("up inside") << 5.0 << int(CMenuActions::eMenuInc) << false;
    QTest::newRow("up at the top") << 10.0 << int(CMenuActions::eMenuInc) << true;
    // A value beyond the range disables the key as well, so a test for equality with the maximum
    // would not be enough.
    QTest::newRow("up above the top") << 11.0 << int(CMenuActions::eMenuInc) << true;
    QTest::newRow("down inside") << 5.0 << int(CMenuActions::eMenuDec) << false;
    QTest::newRow("down at the bottom") << 0.0 << int(CMenuActions::eMenuDec) << true;
    // Keys that do not step stay enabled even where a stepping key would be disabled.
    QTest::newRow("other key at the top") << 10.0 << int(CMenuActions::eMenuUp) << false;
    QTest::newRow("other key at the bottom") << 0.0 << int(CMenuActions::eMenuDown) << false;
}

void TestGeneralItemDelegateSpinBoxSteps::steppingKeyDisabledAtItsEnd()
{
    QFETCH(double, value);
    QFETCH(int, action);
    QFETCH(bool, disabled);
    // Starts as the opposite of the expected answer, so the test passes only if the call writes
    // the flag.
    bool isDisabled = !disabled;
    bool handled = false;
    Keys::menuButtonDisabled(value, 0.0, 10.0, CMenuActions::MenuAction(action), isDisabled, handled);
    QCOMPARE(isDisabled, disabled);
    // The call reports the question as handled for each action in the table, including those that
    // do not step.
    QVERIFY(handled);
}

QTEST_MAIN(TestGeneralItemDelegateSpinBoxSteps)
#include "tst_GeneralItemDelegateSpinBoxSteps.moc"
