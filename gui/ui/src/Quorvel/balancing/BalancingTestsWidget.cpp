/*
 * Turns the form into a module-state record to start a balancing head test, and turns reported
 * module states back into the form. A start fills the record with the chosen test, its parameters
 * and the plane; a cancel sends an idle record; both leave through sendModuleState(). Neither
 * changes the form itself: moduleStateChanged leads to onModuleStateChanged(), which reads the
 * cached state and sets what is enabled, the button text and the fields. The test list and m_tests
 * share one index, so they must be filled in the same order.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingTestsWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "platform/application/BalancingApplication.h"
#include "platform/common_types/balancing/CircleTestParameter.h"
#include "platform/common_types/balancing/HomePositionTestParameter.h"
#include "platform/common_types/balancing/MotorMovementParameter.h"
#include "platform/common_types/balancing/MotorPositionRequestTestParameter.h"
#include "platform/common_types/balancing/MotorTestParameter.h"
#include "platform/common_types/balancing/NeutralPositionTestParameter.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_BalancingTestsWidget.h"

#include <QCoreApplication>
#include <QEvent>

namespace tovren::Quorvel::balancing {

using Application::BalancingApplication;
using common_messages::balancing::CModuleState;
using common_types::balancing::CircleTestParameter;
using common_types::balancing::HomePositionTestParameter;
using common_types::balancing::MotorMovementParameter;
using common_types::balancing::MotorPositionRequestTestParameter;
using common_types::balancing::MotorTestParameter;
using common_types::balancing::NeutralPositionTestParameter;
using common_types::balancing::TestParameterBase;
using common_types::balancing::TestParameters;
using common_types::balancing::TestResponse;

namespace {

// Constructed with the program's other static objects, which ties this class to its view id
// without a call from anywhere else in the code below.
const BaseWidgetFactory::Registrar<BalancingTestsWidget> registrar(ViewHelpers::VIEW_BALANCING_TESTS);

// The form's own context, so that one catalogue section holds every text of the view.
const char* const TranslationContext = "BalancingTestsWidget";

// Takes a text at run time, which Qt's text extraction cannot see; each literal therefore has to
// be marked with QT_TRANSLATE_NOOP where it is written, under the same context.
QString translated(const char* text)
{
    return QCoreApplication::translate(TranslationContext, text);
}

// The test parameters a record carries, or null.
TestParameters* testParametersOf(const CModuleState& state)
{
    // The result points into the record, so the caller has to keep the record alive for as long as
    // it uses the pointer.
    return state.getTestParameters() ? state.getTestParameters()->getTestParameters() : nullptr;
}

} // namespace

BalancingTestsWidget::BalancingTestsWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_BALANCING_TESTS)
    , m_pUi(std::make_unique<Ui::BalancingTestsWidget>())
{
    m_pUi->setupUi(this);
    // Nothing can be operated until onModuleStateChanged() finds an idle module or a running test.
    setEnabled(false);
    // The index in this table is the index in the test list.
    m_tests = {
        {CircleTestParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Circle Test")},
        {HomePositionTestParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Home Position")},
        {MotorTestParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Motor Test")},
        {MotorMovementParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Motor Position Movement")},
        {MotorPositionRequestTestParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Request Motor Position")},
        {NeutralPositionTestParameter::TEST_NAME, QT_TRANSLATE_NOOP("BalancingTestsWidget", "Neutral Position")},
    };
    // Filled before the list's signal is connected, so that adding the first item does not yet run
    // onTestTypeChanged(); the call at the end of the constructor does that once, when everything
    // is set up. m_tests has to be complete by now.
    fillTestList(false);
    connect(m_pUi->startPushButton, &QPushButton::clicked, this, &BalancingTestsWidget::onStartCancelButtonClicked);
    connect(m_pUi->testTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BalancingTestsWidget::onTestTypeChanged);
    m_pUi->parametersMotor1Movement->setTitle(translated(QT_TRANSLATE_NOOP("BalancingTestsWidget", "Motor 1")));
    m_pUi->parametersMotor2Movement->setTitle(translated(QT_TRANSLATE_NOOP("BalancingTestsWidget", "Motor 2")));
    m_pUi->parametersMotorTestResolutionStep->hide();
    m_pUi->parametersMotorTestResolutionStepLabel->hide();
    onTestTypeChanged();
}

BalancingTestsWidget::~BalancingTestsWidget() = default;

// The logger is created on the first call and then kept, so the function can be used at any time,
// also while other static objects are still being constructed.
log4cxx::LoggerPtr BalancingTestsWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger =
        log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingTestsWidget");
    return logger;
}

// Needs a non-null balancing, as its device is asked for directly. The device itself may be null;
// then only module states are followed.
void BalancingTestsWidget::followBalancing(BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &BalancingTestsWidget::onModuleStateChanged);
    // A locked HMI disables the button; the device's lock is no module state, so it is followed apart.
    if (Application::Device* device = balancing->device())
        QUORVEL_BALANCING_CONNECT(device, &Application::Device::lockHMIStateChanged, this,
                                  &BalancingTestsWidget::updateStartButton);
}

// Takes the same path as a report from the device, so the view shows the cached state without
// waiting for the next change.
void BalancingTestsWidget::refreshFromBalancing()
{
    onModuleStateChanged();
}

void BalancingTestsWidget::onTestTypeChanged()
{
    // The index is -1 while the list is empty, as in the middle of fillTestList(); the range check
    // keeps at() within the table then.
    const int index = m_pUi->testTypeComboBox->currentIndex();
    const QByteArray name = index >= 0 && index < m_tests.size() ? m_tests.at(index).testName : QByteArray();
    const bool circle = name == CircleTestParameter::TEST_NAME;
    const bool movement = name == MotorMovementParameter::TEST_NAME;
    const bool motor = name == MotorTestParameter::TEST_NAME;
    m_pUi->parametersResolutionStepsToMoveLabel->setVisible(circle);
    m_pUi->parametersResolutionStepsToMoveComboBox->setVisible(circle);
    m_pUi->parametersMotor1Movement->setVisible(movement);
    m_pUi->parametersMotor2Movement->setVisible(movement);
    m_pUi->parametersMotorTestResolutionStepLabel->setVisible(motor);
    m_pUi->parametersMotorTestResolutionStep->setVisible(motor);
    clearTestResult();
}

void BalancingTestsWidget::clearTestResult()
{
    m_pUi->testResultExitCodeLabel->setText(QString());
    m_pUi->testResultDurationLabel->setText(QString());
    m_pUi->testResultsPlainTextEdit->clear();
}

// One button serves both actions. Which one is meant is decided by the cached module state at the
// moment of the click, not by the text on the button.
void BalancingTestsWidget::onStartCancelButtonClicked()
{
    if (!balancing())
        return;
    if (isTestRunning())
        cancelTest();
    else
        startTest();
}

// The order matters: the connection manager is tested for null before it is asked for the
// connection. The module state is left out, as starting and cancelling need different ones.
bool BalancingTestsWidget::commandAllowed() const
{
    return balancing() && connectionManager() && connectionManager()->isDeviceConnected() && !isDeviceHMILocked()
        && isViewStillGranted();
}

void BalancingTestsWidget::startTest()
{
    if (!balancing())
        return;
    // The button's state may lag behind the device (a queued report, a lock in between), and a click
    // can be synthesised on a hidden view: the conditions are asked again here.
    if (!commandAllowed() || balancing()->getCachedModuleState().getModuleState() != CModuleState::STATE_IDLE) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const int index = m_pUi->testTypeComboBox->currentIndex();
    // An empty list gives index -1; without this check the table access further down would be out
    // of bounds.
    if (index < 0 || index >= m_tests.size()) {
        QUORVEL_ERROR(getLogger(), "could not start test with number %d", index);
        return;
    }
    CModuleState record(CModuleState::STATE_BALANCING_HEAD_TEST);
    // Points into the record, so everything set through it below is part of what sendModuleState()
    // sends.
    TestParameters* parameters = testParametersOf(record);
    if (!parameters) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    QString logText = QStringLiteral("starting test \"%1\" on plane %2");
    const QByteArray& name = m_tests.at(index).testName;
    if (name == CircleTestParameter::TEST_NAME) {
        // The kind of test is selected first and its parameter object fetched afterwards; the same
        // order holds in the branches below. The object is filled only if it is not null.
        parameters->setCircleTest();
        // The number is taken from the item's text, so the items have to be plain numbers: toInt()
        // gives 0 for any other text. restoreForm() looks the item up by the same text.
        const int steps = m_pUi->parametersResolutionStepsToMoveComboBox->currentText().toInt();
        if (CircleTestParameter* circle = parameters->getCircleTestParameter())
            circle->setRangeInResolution(steps);
        // The number is put in before the text is appended. Left open, this second %1 would be
        // replaced together with the first one by the test's name further down.
        logText += QStringLiteral("(resolutionSteps=%1)").arg(steps);
    } else if (name == HomePositionTestParameter::TEST_NAME) {
        parameters->setHomePositionTest();
    } else if (name == MotorTestParameter::TEST_NAME) {
        parameters->setMotorTest();
        // The field's value goes out as a driving time in milliseconds, and restoreForm() writes
        // it back from there.
        if (MotorTestParameter* motor = parameters->getMotorTestParameter())
            motor->setDrivingTimeInMs(m_pUi->parametersMotorTestResolutionStep->value());
    } else if (name == MotorMovementParameter::TEST_NAME) {
        parameters->setMotorMovement();
        if (MotorMovementParameter* movement = parameters->getMotorMovementParameter()) {
            // Positions go out in steps, 0 to 447, whichever of the two fields the operator typed
            // into.
            movement->setPositionMotor1(m_pUi->parametersMotor1Movement->positionInSteps());
            movement->setPositionMotor2(m_pUi->parametersMotor2Movement->positionInSteps());
            const int direction1 = m_pUi->parametersMotor1Movement->direction();
            const int direction2 = m_pUi->parametersMotor2Movement->direction();
            // With no button checked the direction is -1, which is not sent; the record then keeps
            // the value it was created with.
            if (direction1 >= 0)
                movement->setDirectionMotor1(direction1);
            if (direction2 >= 0)
                movement->setDirectionMotor2(direction2);
        }
    } else if (name == MotorPositionRequestTestParameter::TEST_NAME) {
        parameters->setMotorPositionRequest();
    } else if (name == NeutralPositionTestParameter::TEST_NAME) {
        parameters->setNeutralPosition();
    }
    // Planes count from 0 in the record and from 1 for the reader: with the second button checked,
    // 1 is sent and the log says plane 2.
    const int plane = m_pUi->parametersPlane1RadioButton->isChecked() ? 0 : 1;
    // Done once after the branches, through the base type, because the plane belongs to whichever
    // test was selected above.
    if (TestParameterBase* test = parameters->getTestParameter())
        test->setPlane(plane);
    logText = logText.arg(m_pUi->testTypeComboBox->currentText()).arg(plane + 1);
    QUORVEL_INFO(getLogger(), "%s", qPrintable(logText));
    sendModuleState(record);
}

// There is no cancel command as such: the device is asked to switch its module state back to idle.
void BalancingTestsWidget::cancelTest()
{
    if (!balancing())
        return;
    // The module state is not asked again here, as onStartCancelButtonClicked() has just found the
    // test running.
    if (!commandAllowed()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    const CModuleState record(CModuleState::STATE_IDLE);
    QUORVEL_INFO(getLogger(), "about to cancel currently running balancing test");
    sendModuleState(record);
}

// Requires a bound balancing, which is used without a check; startTest() and cancelTest() both
// return early when there is none.
void BalancingTestsWidget::sendModuleState(const CModuleState& record)
{
    // What the view shows next comes from the module-state report; a refusal leaves nothing to show.
    if (!balancing()->switchModuleState(record))
        QUORVEL_WARN(getLogger(), "the device refused the module state %d", int(record.getModuleState()));
}

// Answers from the cached state, so it follows the device's last report and not the last click;
// false when nothing is bound.
bool BalancingTestsWidget::isTestRunning() const
{
    return balancing()
        && balancing()->getCachedModuleState().getModuleState() == CModuleState::STATE_BALANCING_HEAD_TEST;
}

bool BalancingTestsWidget::currentModuleStateHasTestResponse() const
{
    if (!balancing())
        return false;
    // The cache hands out a copy, which must outlive the look into it.
    const CModuleState state = balancing()->getCachedModuleState();
    const TestParameters* parameters = testParametersOf(state);
    return parameters && parameters->getTestResponse();
}

void BalancingTestsWidget::onModuleStateChanged()
{
    // Without a bound balancing there is no state to read, so the view is disabled and the button
    // goes back to its resting text.
    if (!balancing()) {
        setEnabled(false);
        m_pUi->startPushButton->setText(translated(QT_TRANSLATE_NOOP("BalancingTestsWidget", "Start")));
        return;
    }
    // Kept as a local copy for the whole method, because the parameters and the response used
    // below are pointers into it.
    const CModuleState state = balancing()->getCachedModuleState();
    const bool idle = state.getModuleState() == CModuleState::STATE_IDLE;
    // In a module state other than idle or the head test the whole view is disabled, the button
    // included.
    setEnabled(idle || isTestRunning());
    // During a test the view as a whole stays enabled, but its inputs are locked so that the
    // running test's parameters cannot be edited. Qt keeps a child that was disabled on its own
    // disabled when its parent is enabled, so these three calls have to be repeated for each
    // state.
    m_pUi->testTypeComboBox->setEnabled(idle);
    m_pUi->parametersGroupBox->setEnabled(idle);
    m_pUi->testResultsGroupBox->setEnabled(idle);
    updateStartButton();

    const TestParameters* parameters = testParametersOf(state);
    if (currentModuleStateHasTestResponse()) {
        const TestResponse* response = parameters->getTestResponse();
        m_pUi->testResultDurationLabel->setText(getHumanReadableDuration(response->getDurationInMs()));
        m_pUi->testResultExitCodeLabel->setText(QString::number(response->getResult()));
        const std::string& log = response->getTestLog();
        // The length is passed along, so the log is not cut at a zero byte inside it.
        m_pUi->testResultsPlainTextEdit->setPlainText(QString::fromUtf8(log.data(), int(log.size())));
    }
    // Only a state that carries a test overwrites the form; after other reports the operator's own
    // input stays.
    if (parameters && parameters->getTestParameter())
        restoreForm(*parameters);
}

void BalancingTestsWidget::updateStartButton()
{
    const bool running = balancing()
        && balancing()->getCachedModuleState().getModuleState() == CModuleState::STATE_BALANCING_HEAD_TEST;
    m_pUi->startPushButton->setText(running ? translated(QT_TRANSLATE_NOOP("BalancingTestsWidget", "Cancel"))
                                            : translated(QT_TRANSLATE_NOOP("BalancingTestsWidget", "Start")));
    // Only the lock counts here. The module state acts through the enabling of the whole view, and
    // connection and grant are asked when the button is pressed.
    m_pUi->startPushButton->setEnabled(!isDeviceHMILocked());
}

// The caller must have checked that the parameters hold a test, as it is used here without a null
// check.
void BalancingTestsWidget::restoreForm(const TestParameters& parameters)
{
    const TestParameterBase* test = parameters.getTestParameter();
    onTestTypeChanged();
    (test->getPlane() == 0 ? m_pUi->parametersPlane1RadioButton : m_pUi->parametersPlane2RadioButton)->setChecked(true);
    const QByteArray name = QByteArray::fromStdString(test->getTestName());
    int found = -1;
    for (int i = 0; i < m_tests.size(); ++i) {
        if (m_tests.at(i).testName == name)
            found = i;
    }
    // If this changes the index, the list's signal runs onTestTypeChanged(), which shows the rows
    // for the restored test. A name missing from the table leaves the selection alone and is
    // logged.
    if (found >= 0)
        m_pUi->testTypeComboBox->setCurrentIndex(found);
    else
        QUORVEL_ERROR(getLogger(), "test \"%s\" is unknown to widget", name.constData());
    if (const CircleTestParameter* circle = parameters.getCircleTestParameter()) {
        // A range that is not among the items finds nothing, -1, and the current choice stays.
        const int item = m_pUi->parametersResolutionStepsToMoveComboBox->findText(
            QString::number(circle->getRangeInResolution()), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0)
            m_pUi->parametersResolutionStepsToMoveComboBox->setCurrentIndex(item);
    }
    if (const MotorMovementParameter* movement = parameters.getMotorMovementParameter()) {
        // The setters absorb odd values from the device: a position outside the turn is limited,
        // 500 becoming 447, and an unknown direction changes no button.
        m_pUi->parametersMotor1Movement->setPositionInSteps(movement->getPositionMotor1());
        m_pUi->parametersMotor2Movement->setPositionInSteps(movement->getPositionMotor2());
        m_pUi->parametersMotor1Movement->setDirection(movement->getDirectionMotor1());
        m_pUi->parametersMotor2Movement->setDirection(movement->getDirectionMotor2());
    }
    if (const MotorTestParameter* motor = parameters.getMotorTestParameter())
        m_pUi->parametersMotorTestResolutionStep->setValue(motor->getDrivingTimeInMs());
}

QString BalancingTestsWidget::getHumanReadableDuration(unsigned long milliseconds)
{
    double value = double(milliseconds);
    QString unit = QStringLiteral("ms");
    // Both limits are exclusive: 1000 ms stays "1000.0 ms" and 1001 ms becomes "1.0 s"; 300000 ms
    // is still "300.0 s", while 330000 ms becomes "5.5 m".
    if (value > 1000.0) {
        value /= 1000.0;
        unit = QStringLiteral("s");
        if (value > 300.0) {
            value /= 60.0;
            unit = QStringLiteral("m");
        }
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(unit);
}

void BalancingTestsWidget::fillTestList(bool translate)
{
    // Once the list is connected, emptying it reports index -1 and the first added item reports
    // index 0, so onTestTypeChanged() runs for both and the earlier selection is lost.
    m_pUi->testTypeComboBox->clear();
    for (const TestEntry& entry : qAsConst(m_tests))
        m_pUi->testTypeComboBox->addItem(translate ? translated(entry.label) : QString::fromLatin1(entry.label));
}

void BalancingTestsWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange) {
        // The button reads "Start" again until the next module state, also while a test runs; a
        // press then still cancels, as it asks the cached state, not the text.
        m_pUi->retranslateUi(this);
        // Makes the first test current, which sets the parameter rows for it.
        fillTestList(true);
    }
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
