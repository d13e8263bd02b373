/*
 * Drives the diagnosis view against a simulated balancing device and checks what it shows, buffers
 * and sends. The hold functions put values into the device and run the event loop, so that the
 * queued notification reaches the view; the read functions fetch widgets, axis ranges and the
 * module parameters sent. A test brings the device into a state, acts on the view and compares,
 * and builds its own page, so nothing held or sent passes from one data row to the next.
 */
#include "gui/ui/src/Quorvel/balancing/DiagnosisWidget.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::DiagnosisWidget;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;

namespace {

DiagnosisWidget* diagnosisView(const BalancingPage& page)
{
    return qobject_cast<DiagnosisWidget*>(page.view);
}

// Finds the widget by type and object name, so both must match what the view gives its children;
// otherwise the result is null.
template <class Child>
Child* child(const BalancingPage& page, const char* name)
{
    return page.view->findChild<Child*>(QString::fromLatin1(name));
}

QPushButton* startButton(const BalancingPage& page)
{
    return child<QPushButton>(page, "pushButton_Start");
}

QwtPlot* plot(const BalancingPage& page)
{
    return page.view->findChild<QwtPlot*>();
}

QPair<double, double> axisRange(const BalancingPage& page, int axis)
{
    const QwtScaleDiv& div = plot(page)->axisScaleDiv(axis);
    return {div.lowerBound(), div.upperBound()};
}

// The device reports module parameters with this diagnosis choice; the view hears it queued.
void holdDiagnosis(BalancingPage& page, uint configuration, int dataRate)
{
    // Starting from the parameters the device already holds leaves every field but the two
    // diagnosis ones unchanged, so a reaction of the view comes from the diagnosis choice.
    CModuleParameters parameters = page.balancing()->getCachedModuleParameters();
    parameters.setConfigurationDiagnosis(configuration);
    parameters.setDatarateDiagnosis(static_cast<common_messages::WORD>(dataRate));
    page.balancing()->holdModuleParameters(parameters);
    QCoreApplication::processEvents();
}

// A record of `count` pairs numbered from `first`: channel 1 the number, channel 2 its negative.
void holdRecord(BalancingPage& page, int first, int count)
{
    // The values are 16-bit, so the numbers must not pass 32767; the longest run in these tests
    // ends at 5249. The negated second channel lets a test tell the two curves apart by sign.
    CDiagnosisValues values;
    for (int i = 0; i < count; ++i)
        values.append(qint16(first + i), qint16(-(first + i)));
    page.balancing()->holdDiagnosisValues(values);
    QCoreApplication::processEvents();
}

void holdSensors(BalancingPage& page, double factor1, double factor2)
{
    common_messages::balancing::CSet set;
    set.getUnbalanceSensor1()->setSensorRangeFactor(factor1);
    set.getUnbalanceSensor2()->setSensorRangeFactor(factor2);
    page.balancing()->holdSet(set, true);
    QCoreApplication::processEvents();
}

// Keeps the order of sending and reduces each message to its two diagnosis fields. The data rate
// is widened to int so that the list has the type of the expected one.
QList<QPair<uint, int>> sentDiagnosis(const BalancingPage& page)
{
    QList<QPair<uint, int>> sent;
    for (const CModuleParameters& parameters : page.balancing()->sentModuleParameters())
        sent << qMakePair(parameters.configurationDiagnosis(), int(parameters.datarateDiagnosis()));
    return sent;
}

using Range = QPair<double, double>;
using Sent = QList<QPair<uint, int>>;

} // namespace

// The diagnosis view on a page, bound to a simulated KTR410: elaboration read from the module
// parameters, the sample buffers and scales, the panel, and the two faults it mends.
class TestDiagnosisWidget : public QObject
{
    Q_OBJECT

private slots:
    void elaborationFollowsTheModuleParameters_data()
    {
        // Each row must stream exactly these types, hence the u suffix on the configuration: QTest
        // asserts on a value whose type differs from its column's.
        QTest::addColumn<uint>("configuration");
        QTest::addColumn<int>("dataRate");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Range>("yRange");
        // Sensors 2.7 and 4.2: the scale value is 0.51 of 4000.
        QTest::newRow("raw unbalance") << 4u << 176 << "UnbalanceRaw" << "Stop" << Range(0, 4080);
        // The unbalance axis starts at zero and spans twice the scale value: 0.51 x 4000 = 2040,
        // so 0 to 4080. The XY rows lay the same span around zero, from -2040 to 2040.
        QTest::newRow("filtered unbalance") << 0u << 176 << "UnbalanceFiltered" << "Stop" << Range(0, 4080);
        QTest::newRow("filtered XY") << 2u << 176 << "XYFiltered" << "Stop" << Range(-2040, 2040);
        QTest::newRow("raw XY") << 6u << 176 << "XYRaw" << "Stop" << Range(-2040, 2040);
        // A configuration that belongs to no signal shows XYRaw and does not count as elaborating,
        // even at rate 176. The next row is the converse: 6 is known, but rate 100 keeps the
        // button at Start.
        QTest::newRow("unknown configuration") << 3u << 176 << "XYRaw" << "Start" << Range(-2040, 2040);
        QTest::newRow("other data rate") << 6u << 100 << "XYRaw" << "Start" << Range(-2040, 2040);
    }

    void elaborationFollowsTheModuleParameters()
    {
        QFETCH(uint, configuration);
        QFETCH(int, dataRate);
        QFETCH(QString, signal);
        QFETCH(QString, button);
        // The alias is needed here: the comma in QPair<double, double> would split the macro's
        // arguments.
        QFETCH(Range, yRange);
        // The device holds its choice before the page binds the view.
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        holdSensors(page, 2.7, 4.2);
        holdDiagnosis(page, configuration, dataRate);
        // Unbinding with 0 and binding again makes the view read the held values afresh, so the
        // checks below cover the reading at binding and not just the notifications that came
        // before.
        page.view->setTovrenCommunication(0);
        page.view->setTovrenCommunication(BalancingPage::DeviceId);
        QCoreApplication::processEvents();

        QCOMPARE(child<QComboBox>(page, "comboBox_signalSource")->currentText(), signal);
        QCOMPARE(startButton(page)->text(), button);
        QCOMPARE(diagnosisView(page)->isElaborating(), button == "Stop");
        QCOMPARE(axisRange(page, QwtPlot::yLeft), yRange);
        // Binding reads, it never sends.
        QCOMPARE(sentDiagnosis(page), Sent());
    }

    void startStopAndSignalChoiceSend_data()
    {
        QTest::addColumn<bool>("elaborating");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<bool>("click");
        QTest::addColumn<Sent>("sent");
        QTest::newRow("start the chosen signal") << false << "UnbalanceRaw" << true << Sent{{4u, 176}};
        // Stopping sends 0 for both fields. The configuration alone would not say stop, because 0
        // at rate 176 is the filtered unbalance.
        QTest::newRow("stop") << true << "" << true << Sent{{0u, 0}};
        QTest::newRow("a choice while idle sends nothing") << false << "XYFiltered" << false << Sent();
        QTest::newRow("a choice while streaming switches") << true << "XYFiltered" << false << Sent{{2u, 176}};
    }

    void startStopAndSignalChoiceSend()
    {
        QFETCH(bool, elaborating);
        QFETCH(QString, choose);
        QFETCH(bool, click);
        QFETCH(Sent, sent);
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::DEVELOPER);
        // 6 at 176 is XYRaw, which the box shows from the start, so this setup sends nothing and
        // the expected list holds the tested action alone.
        if (elaborating)
            holdDiagnosis(page, 6, 176);
        if (!choose.isEmpty())
            child<QComboBox>(page, "comboBox_signalSource")->setCurrentText(choose);
        if (click)
            startButton(page)->click();
        // The event loop has not run since the action, so the command must have gone out within
        // the click or the choice itself, while a queued answer is still pending.
        QCOMPARE(sentDiagnosis(page), sent);
        // The view's state follows the device's answer only.
        QCOMPARE(diagnosisView(page)->isElaborating(), elaborating);
    }

    // The view is shown from the Developer level on; a click or a choice that arrives after the
    // level dropped is refused like one on a locked panel.
    void commandsRefusedAfterTheLevelDropped_data()
    {
        QTest::addColumn<bool>("elaborating");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<int>("level");
        QTest::addColumn<Sent>("sent");
        QTest::addColumn<int>("refusals");
        // Nothing is chosen here, so the start sends 6, the configuration of the box's initial
        // entry XYRaw. This is the permitted case that the refused rows are measured against.
        QTest::newRow("start at Developer") << false << "" << int(RightsManager::DEVELOPER) << Sent{{6u, 176}} << 0;
        QTest::newRow("start at Service") << false << "" << int(RightsManager::SERVICE) << Sent() << 1;
        QTest::newRow("stop at Operator") << true << "" << int(RightsManager::OPERATOR) << Sent() << 1;
        QTest::newRow("a choice while streaming, at Service")
            << true << "XYFiltered" << int(RightsManager::SERVICE) << Sent() << 1;
    }

    void commandsRefusedAfterTheLevelDropped()
    {
        QFETCH(bool, elaborating);
        QFETCH(QString, choose);
        QFETCH(int, level);
        QFETCH(Sent, sent);
        QFETCH(int, refusals);
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::DEVELOPER);
        if (elaborating)
            holdDiagnosis(page, 6, 176);
        page.f.fake.setAccessLevel(RightsManager::AccessLevel(level));
        QCoreApplication::processEvents();
        // Capturing begins after the level change is delivered, so the count covers the tested
        // command alone.
        LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        // The slot is called directly because QAbstractButton::click() does nothing on a disabled
        // button, and the refusal inside the slot would then not be reached.
        if (choose.isEmpty())
            diagnosisView(page)->onStartStopClick();
        else
            child<QComboBox>(page, "comboBox_signalSource")->setCurrentText(choose);
        QCOMPARE(sentDiagnosis(page), sent);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), refusals);
    }

    // The first choice matches the box and sends nothing. The second moves the box to UnbalanceRaw
    // while streaming, which counts as a choice and goes back to the device, once and not in a
    // loop.
    void deviceChoiceIsEchoedOnce()
    {
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::DEVELOPER);
        holdDiagnosis(page, 6, 176);
        holdDiagnosis(page, 4, 176);
        QCOMPARE(sentDiagnosis(page), (Sent{{4u, 176}}));
        QCOMPARE(child<QComboBox>(page, "comboBox_signalSource")->currentText(), QString("UnbalanceRaw"));
    }

    void buffersKeepTheDisplayTime_data()
    {
        QTest::addColumn<int>("secondsBefore");
        QTest::addColumn<int>("recordsBefore");
        QTest::addColumn<int>("secondsAfter");
        QTest::addColumn<int>("recordsAfter");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("kept");
        QTest::addColumn<Range>("xRange");
        // One second holds 1000 pairs, so four records of 250 just fill it and the axis still
        // starts at 0. The fifth record in the next row pushes the oldest 250 out and moves the
        // axis to 250 to 1250.
        QTest::newRow("one second, fourth record") << 1 << 3 << 1 << 1 << 250 << 1000 << Range(0, 1000);
        QTest::newRow("one second, fifth record") << 1 << 4 << 1 << 1 << 250 << 1000 << Range(250, 1250);
        QTest::newRow("shorter at the next record") << 5 << 20 << 1 << 1 << 250 << 1000 << Range(4250, 5250);
        // After eight records at one second only pairs 1000 to 1999 are left. Four more at three
        // seconds make 2000 kept, while the axis already spans the full 3000: a longer time does
        // not bring dropped samples back.
        QTest::newRow("longer: grows") << 1 << 8 << 3 << 4 << 250 << 2000 << Range(0, 3000);
        QTest::newRow("empty record: scale only") << 1 << 0 << 1 << 1 << 0 << 0 << Range(0, 1000);
    }

    void buffersKeepTheDisplayTime()
    {
        QFETCH(int, secondsBefore);
        QFETCH(int, recordsBefore);
        QFETCH(int, secondsAfter);
        QFETCH(int, recordsAfter);
        QFETCH(int, pairs);
        QFETCH(int, kept);
        QFETCH(Range, xRange);
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        auto* time = child<QSpinBox>(page, "spinBox_ViewTime");
        time->setValue(secondsBefore);
        int next = 0;
        for (int i = 0; i < recordsBefore; ++i, next += pairs)
            holdRecord(page, next, pairs);
        time->setValue(secondsAfter);
        for (int i = 0; i < recordsAfter; ++i, next += pairs)
            holdRecord(page, next, pairs);

        // The counter runs over the pairs received, not those kept: after the fifth record it is
        // 1250 with 1000 in the buffer.
        QCOMPARE(diagnosisView(page)->sampleCounter(), next);
        // The filter by Rtti_PlotCurve is what permits the static_cast below. The first curve in
        // the list is taken as channel 1.
        const QList<QwtPlotItem*> curves = plot(page)->itemList(QwtPlotItem::Rtti_PlotCurve);
        QCOMPARE(curves.size(), 2);
        for (QwtPlotItem* item : curves) {
            const auto* curve = static_cast<QwtPlotCurve*>(item);
            QCOMPARE(int(curve->dataSize()), kept);
            // An empty curve has no sample 0 to read, so the row without pairs ends here.
            if (kept == 0)
                continue;
            // The newest samples, each at its own number on the time axis.
            const double sign = curve == curves.first() ? 1.0 : -1.0;
            // After five records next is 1250 and kept 1000: the first sample lies at 250 and the
            // last at 1249, with the value negated on channel 2.
            QCOMPARE(curve->sample(0), QPointF(next - kept, sign * (next - kept)));
            QCOMPARE(curve->sample(kept - 1), QPointF(next - 1, sign * (next - 1)));
        }
        QCOMPARE(axisRange(page, QwtPlot::xBottom), xRange);
    }

    void moduleParametersRestartTheTimeAxis()
    {
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        holdRecord(page, 0, 200);
        CModuleParameters parameters = page.balancing()->getCachedModuleParameters();
        // A field unrelated to the diagnosis is changed on purpose: a new set of module parameters
        // resets the counter whatever differs in it. Without the reset the ten pairs below would
        // bring it to 210.
        parameters.setAveragingCount(parameters.averagingCount() + 1);
        page.balancing()->holdModuleParameters(parameters);
        QCoreApplication::processEvents();
        QCOMPARE(diagnosisView(page)->sampleCounter(), 0);
        holdRecord(page, 0, 10);
        QCOMPARE(diagnosisView(page)->sampleCounter(), 10);
        QCOMPARE(static_cast<QwtPlotCurve*>(plot(page)->itemList(QwtPlotItem::Rtti_PlotCurve).first())->sample(0).x(), 0.0);
    }

    void countBeyondTheRecordIsCut()
    {
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        CDiagnosisValues values;
        for (int i = 0; i < CDiagnosisValues::MaxData; ++i)
            values.append(1, 2);
        // The record is completely filled, then claims 100 pairs more than it can hold. The view
        // must stop at MaxData, since the surplus has no values behind it, and warn once per
        // record.
        values.setNumberOfData(CDiagnosisValues::MaxData + 100);
        page.balancing()->holdDiagnosisValues(values);
        QCoreApplication::processEvents();
        QCOMPARE(diagnosisView(page)->sampleCounter(), CDiagnosisValues::MaxData);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), 1);
    }

    // Ready is module state 0; a locked HMI disables the button too, and a click that still
    // arrives is refused.
    void startStopEnabledByStateAndLock_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("idle") << 0 << false << true;
        QTest::newRow("automatic balancing") << 1 << false << false;
        QTest::newRow("initialisation") << 7 << false << false;
        QTest::newRow("idle, locked") << 0 << true << false;
    }

    void startStopEnabledByStateAndLock()
    {
        QFETCH(int, state);
        QFETCH(bool, locked);
        QFETCH(bool, enabled);
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::DEVELOPER);
        page.holdState(state);
        page.device->lockHMI(locked);
        QCoreApplication::processEvents();
        QCOMPARE(startButton(page)->isEnabled(), enabled);

        LogCapture capture(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        diagnosisView(page)->onStartStopClick();
        // The refusal depends on the lock and not on the state: in automatic balancing the button
        // is disabled, yet a direct call of the slot still sends once and logs no warning.
        QCOMPARE(sentDiagnosis(page).size(), locked ? 0 : 1);
        QCOMPARE(capture.messages(QStringLiteral("WARN")).size(), locked ? 1 : 0);

        // Releasing the lock must update the button at once, as no events are processed before the
        // check. It becomes enabled only if the state is 0 as well.
        page.device->lockHMI(false);
        QCOMPARE(startButton(page)->isEnabled(), state == 0);
    }

    void keyMTogglesThePanel()
    {
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        auto* channels = child<QGroupBox>(page, "groupBox_Channel");
        auto* time = child<QGroupBox>(page, "groupBox_Time");
        // isHidden() tells whether the box itself was hidden, whereas isVisible() would also be
        // false while a parent is not shown.
        QVERIFY(!channels->isHidden() && !time->isHidden());
        QTest::keyClick(page.view, Qt::Key_M);
        QVERIFY(channels->isHidden() && time->isHidden());
        QTest::keyClick(page.view, Qt::Key_M, Qt::ShiftModifier);
        QVERIFY(!channels->isHidden() && !time->isHidden());
        QTest::keyClick(page.view, Qt::Key_X);
        QVERIFY(!channels->isHidden());
    }

    void unboundViewKeepsItsCurves()
    {
        BalancingPage page(ViewHelpers::VIEW_DIAGNOSIS, RightsManager::OPERATOR);
        holdRecord(page, 0, 100);
        page.view->setTovrenCommunication(0);
        QCoreApplication::processEvents();
        // Held while no device is bound, this record must not be counted: the counter stays at the
        // 100 pairs of the first one, which also shows that unbinding does not clear it.
        holdRecord(page, 100, 100);
        QCOMPARE(diagnosisView(page)->sampleCounter(), 100);
        QVERIFY(!startButton(page)->isEnabled());
        startButton(page)->click();
        QCOMPARE(sentDiagnosis(page), Sent());
    }
};

// The test class is declared in this source file, so the moc output has to be included below it
// for its slots to be found.
QUORVEL_TEST_MAIN(TestDiagnosisWidget)
#include "tst_DiagnosisWidget.moc"
