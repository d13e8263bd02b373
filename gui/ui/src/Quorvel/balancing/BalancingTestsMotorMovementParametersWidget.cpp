/*
 * Keeps a motor's target position in two linked spin boxes, one in steps and one in degrees, next
 * to three direction buttons. Callers read and set the step field. A change in either field runs
 * its slot, which converts the value and writes the other field with that field's signals blocked,
 * so each edit is converted once.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingTestsMotorMovementParametersWidget.h"

#include "ui_BalancingTestsMotorMovementParametersWidget.h"

#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::balancing {

namespace {

constexpr double DegreesPerTurn = 360.0;

} // namespace

BalancingTestsMotorMovementParametersWidget::BalancingTestsMotorMovementParametersWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::BalancingTestsMotorMovementParametersWidget>())
{
    m_pUi->setupUi(this);
    // The form lets the step field reach a full turn, which is step 0 again.
    m_pUi->spinBoxPositionAbsolute->setRange(0, StepsPerTurn - 1);
    m_pUi->spinBoxPositionAbsolute->setWrapping(true);
    // The upper end is included, so 360 can be entered: its slot computes step 448, which the
    // modulo turns into step 0, while this field goes on showing 360.
    m_pUi->doubleSpinBoxPositionInDegree->setRange(0.0, DegreesPerTurn);
    m_pUi->doubleSpinBoxPositionInDegree->setWrapping(true);
}

BalancingTestsMotorMovementParametersWidget::~BalancingTestsMotorMovementParametersWidget() = default;

void BalancingTestsMotorMovementParametersWidget::setTitle(const QString& title)
{
    m_pUi->label_title->setText(title);
}

QString BalancingTestsMotorMovementParametersWidget::title() const
{
    return m_pUi->label_title->text();
}

int BalancingTestsMotorMovementParametersWidget::positionInSteps() const
{
    return m_pUi->spinBoxPositionAbsolute->value() % StepsPerTurn;
}

void BalancingTestsMotorMovementParametersWidget::setPositionInSteps(int steps)
{
    // A wrapping spin box would take a value above its maximum as its minimum: a position reported
    // beyond the last step would show as step 0, the other end of the turn.
    m_pUi->spinBoxPositionAbsolute->setValue(std::clamp(steps, 0, StepsPerTurn - 1));
}

int BalancingTestsMotorMovementParametersWidget::direction() const
{
    if (m_pUi->radioButtonMotorDirectionShortest->isChecked())
        return DirectionShortest;
    if (m_pUi->radioButtonMotorDirectionForeward->isChecked())
        return DirectionForeward;
    if (m_pUi->radioButtonMotorDirectionBackward->isChecked())
        return DirectionBackward;
    return -1;
}

void BalancingTestsMotorMovementParametersWidget::setDirection(int direction)
{
    switch (direction) {
    case DirectionShortest:
        m_pUi->radioButtonMotorDirectionShortest->setChecked(true);
        break;
    case DirectionForeward:
        m_pUi->radioButtonMotorDirectionForeward->setChecked(true);
        break;
    case DirectionBackward:
        m_pUi->radioButtonMotorDirectionBackward->setChecked(true);
        break;
    default:
        break;
    }
}

// Connected by setupUi() through its name, which joins the spin box's object name and its signal;
// renaming either side drops the link without a compile error.
void BalancingTestsMotorMovementParametersWidget::on_spinBoxPositionAbsolute_valueChanged(int steps)
{
    // Blocked, so that the degree field's own slot does not round the steps back.
    const QSignalBlocker blocker(m_pUi->doubleSpinBoxPositionInDegree);
    // DegreesPerTurn is a double, so no integer division takes place: step 112 gives 112 * 360 /
    // 448 = 90 degrees, step 1 about 0.8.
    m_pUi->doubleSpinBoxPositionInDegree->setValue((steps % StepsPerTurn) * DegreesPerTurn / StepsPerTurn);
}

void BalancingTestsMotorMovementParametersWidget::on_doubleSpinBoxPositionInDegree_valueChanged(double degrees)
{
    // Rounds to the nearest step: 45.5 degrees is 56.62 steps, plus 0.5 and floored 57. Just below
    // a full turn this reaches 448, as for 359.9 degrees, hence the modulo when the value is set.
    const int steps = int(std::floor(degrees * StepsPerTurn / DegreesPerTurn + 0.5));
    const QSignalBlocker blocker(m_pUi->spinBoxPositionAbsolute);
    m_pUi->spinBoxPositionAbsolute->setValue(steps % StepsPerTurn);
}

void BalancingTestsMotorMovementParametersWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
    QWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
