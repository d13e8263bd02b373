/*
 * Works the steps box, the degrees box and the direction buttons of one motor panel and checks
 * that they agree with the panel's own getters. The table rows carry actions, which the test runs
 * on a panel it has just created, so a row depends on nothing an earlier one did. Child widgets
 * are found by object name, which ties these tests to the names in the form.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingTestsMotorMovementParametersWidget.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/TestEnvironment.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using tovren::Quorvel::balancing::BalancingTestsMotorMovementParametersWidget;
using tovren::test::CapitalsTranslator;

namespace {

// Both pointers belong to the panel and are valid as long as it lives. They are null if the form
// has no child of that name and type, so the test checks them before it runs the action.
struct Fields
{
    explicit Fields(BalancingTestsMotorMovementParametersWidget& widget)
        : steps(widget.findChild<QSpinBox*>(QStringLiteral("spinBoxPositionAbsolute")))
        , degrees(widget.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxPositionInDegree")))
    {
    }
    QSpinBox* steps;
    QDoubleSpinBox* degrees;
};

} // namespace

using FieldAction = std::function<void(BalancingTestsMotorMovementParametersWidget&, Fields&)>;
// QtTest needs the type registered to store it in a data column, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(FieldAction)

// The motor panel of the movement test: steps and degrees follow each other round the turn of 448
// steps, wrapping at both ends, and the direction buttons map to the test's values.
class TestBalancingTestsMotorMovementParametersWidget : public QObject
{
    Q_OBJECT

private slots:
    // One step is 360 / 448, about 0.804 degrees. Typed degrees are divided by that and rounded:
    // 0.41 gives 0.51 and so step 1, while 0.40 gives 0.498 and so step 0. The typed value stays
    // as it is and is not moved to the exact angle of the step.
    void stepsAndDegreesFollowEachOther_data()
    {
        QTest::addColumn<FieldAction>("action");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("degrees");
        const auto typeDegrees = [](double value) {
            return FieldAction([value](auto&, Fields& f) { f.degrees->setValue(value); });
        };
        const auto setPosition = [](int value) {
            return FieldAction([value](auto& w, Fields&) { w.setPositionInSteps(value); });
        };
        // Wrapping belongs to stepping, so the box is first set to the end value and then stepped
        // across it.
        const auto stepBy = [](int from, int by) {
            return FieldAction([from, by](auto&, Fields& f) { f.steps->setValue(from); f.steps->stepBy(by); });
        };
        QTest::newRow("0.8 degrees is one step") << typeDegrees(0.8) << 1 << 0.8;
        QTest::newRow("halves round up: 0.41 degrees") << typeDegrees(0.41) << 1 << 0.41;
        QTest::newRow("just below half a step") << typeDegrees(0.40) << 0 << 0.40;
        QTest::newRow("359.2 degrees is step 447") << typeDegrees(359.2) << 447 << 359.2;
        // 360 degrees would be step 448, one past the last, and so counts as step 0, while the
        // degrees box keeps showing 360.
        QTest::newRow("360 degrees is step 0") << typeDegrees(360.0) << 0 << 360.0;
        QTest::newRow("step 224 is half a turn") << setPosition(224) << 224 << 180.0;
        // A position set from code is cut to the last step and does not wrap: 450 becomes 447, not
        // 2.
        QTest::newRow("a position beyond the turn is limited") << setPosition(450) << 447 << 359.2;
        QTest::newRow("up from 447 wraps to 0") << stepBy(447, 1) << 0 << 0.0;
        QTest::newRow("down from 0 wraps to 447") << stepBy(0, -1) << 447 << 359.2;
        QTest::newRow("degrees wrap up from 360") << FieldAction([](auto&, Fields& f) {
            f.degrees->setValue(360.0);
            f.degrees->stepBy(1);
        }) << 0 << 0.0;
    }

    void stepsAndDegreesFollowEachOther()
    {
        QFETCH(FieldAction, action);
        QFETCH(int, steps);
        QFETCH(double, degrees);
        BalancingTestsMotorMovementParametersWidget widget;
        Fields fields(widget);
        QVERIFY(fields.steps && fields.degrees);
        QCOMPARE(fields.steps->maximum(), 447);
        action(widget, fields);
        QCOMPARE(widget.positionInSteps(), steps);
        QCOMPARE(fields.steps->value(), steps);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 has to be met
        // exactly.
        QCOMPARE(fields.degrees->value(), degrees);
    }

    void directionsAreTheTestsValues_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("direction");
        QTest::newRow("shortest") << "radioButtonMotorDirectionShortest" << 0;
        QTest::newRow("forward") << "radioButtonMotorDirectionForeward" << 1;
        QTest::newRow("backward") << "radioButtonMotorDirectionBackward" << 2;
    }

    void directionsAreTheTestsValues()
    {
        QFETCH(QString, button);
        QFETCH(int, direction);
        BalancingTestsMotorMovementParametersWidget widget;
        // A new panel starts with the shortest way, so the first row clicks a button that is
        // already chosen and expects no change.
        QCOMPARE(widget.direction(), 0);
        auto* radio = widget.findChild<QRadioButton*>(button);
        QVERIFY(radio);
        // A radio button reacts on its indicator and text, not over its whole width. The click
        // goes near the left edge, because the middle of a wide button could miss.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
        QCOMPARE(widget.direction(), direction);

        // Set from outside; a value the test does not know changes nothing.
        BalancingTestsMotorMovementParametersWidget other;
        other.setDirection(direction);
        QVERIFY(other.findChild<QRadioButton*>(button)->isChecked());
        // 7 belongs to no button, so the direction set just before must survive.
        other.setDirection(7);
        QCOMPARE(other.direction(), direction);
    }

    // A language change writes the form's own texts again. A title set from code, here "Motor 2",
    // is lost, so whoever sets one has to set it again afterwards.
    void languageChangeRestoresTheFormsTitle()
    {
        BalancingTestsMotorMovementParametersWidget widget;
        widget.setTitle(QStringLiteral("Motor 2"));
        CapitalsTranslator translator("BalancingTestsMotorMovementParametersWidget");
        translator.switchTo(true);
        QCOMPARE(widget.title(), QStringLiteral("MOTOR"));
        QCOMPARE(widget.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("DEGREE"));
        translator.switchTo(false);
        QCOMPARE(widget.title(), QStringLiteral("Motor"));
    }
};

QUORVEL_TEST_MAIN(TestBalancingTestsMotorMovementParametersWidget)
#include "tst_BalancingTestsMotorMovementParametersWidget.moc"
