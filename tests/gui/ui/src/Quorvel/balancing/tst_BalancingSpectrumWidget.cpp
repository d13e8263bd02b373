/*
 * Checks the spectrum view from the outside: module parameters, sensor sets and diagnosis samples
 * are held on the simulated device, and the results are read from the soft keys, the two curves,
 * the axis scales and the records sent back. SpectrumPage supplies both sides of this. A started
 * view gathers 1024 sample pairs, across record borders, into one spectrum of 512 points per
 * channel. The tests call the view's slots by name, so a renamed slot shows up when the test runs
 * and not when it is built.
 */
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/balancing/BalancingSpectrumWidget.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingSpectrumWidget;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;

namespace {

// A spectrum page with its view, the device streaming or not as the module parameters say.
struct SpectrumPage : BalancingPage
{
    // Configuration 6 with data rate 176 is what the view takes as started. Without it the cached
    // parameters stay as the simulated device has them, and the view counts as stopped.
    explicit SpectrumPage(bool started = true)
        : BalancingPage(ViewHelpers::VIEW_BALANCING_SPECTRUM, RightsManager::DEVELOPER)
    {
        if (started)
            holdDiagnosis(6, 176);
    }

    BalancingSpectrumWidget* spectrum() const { return qobject_cast<BalancingSpectrumWidget*>(view); }
    QwtPlot* plot() const { return view->findChild<QwtPlot*>(QStringLiteral("plotWidget")); }
    // Channels count from 1 and the list from 0, so channel 2 is entry 1. A channel without a
    // curve gives null. The cast holds because the list is filtered to curves.
    const QwtPlotCurve* curve(int channel) const
    {
        const QwtPlotItemList curves = plot()->itemList(QwtPlotItem::Rtti_PlotCurve);
        return static_cast<const QwtPlotCurve*>(curves.value(channel - 1));
    }
    // The bounds keep their order: a minimum above the maximum comes back as it was set, such as
    // (100, 50) in settingsPanel().
    QPair<double, double> scale(int axis) const
    {
        const QwtScaleDiv& div = plot()->axisScaleDiv(axis);
        return {div.lowerBound(), div.upperBound()};
    }
    // Looks the box up by its object name and gives null if the name does not match.
    QSpinBox* spinBox(const char* name) const { return view->findChild<QSpinBox*>(QLatin1String(name)); }
    // Starts from the cached parameters and changes two fields, so the rest of the record stays as
    // the device reported it.
    void holdDiagnosis(unsigned configuration, unsigned dataRate)
    {
        CModuleParameters parameters = balancing()->getCachedModuleParameters();
        parameters.setConfigurationDiagnosis(configuration);
        parameters.setDatarateDiagnosis(common_messages::WORD(dataRate));
        balancing()->holdModuleParameters(parameters);
    }
    // A factor of 0 means that the sensor is absent; its range factor is then left as it was.
    // holdSensors(0.5, 0.0) gives a set with the first sensor only.
    void holdSensors(double factor1, double factor2)
    {
        CSet set = balancing()->getCachedActiveSet();
        set.setUnbalanceSensor1Present(factor1 > 0);
        set.setUnbalanceSensor2Present(factor2 > 0);
        if (factor1 > 0)
            set.getUnbalanceSensor1()->setSensorRangeFactor(factor1);
        if (factor2 > 0)
            set.getUnbalanceSensor2()->setSensorRangeFactor(factor2);
        balancing()->holdSet(set, true);
    }
    // `pairs` samples of a sine on bin 50 (channel 1) and bin 100 (channel 2), continuing from `first`;
    // `claimed` is the count the record states.
    void feed(int pairs, int first, int claimed = -1)
    {
        CDiagnosisValues values;
        for (int i = 0; i < pairs; ++i) {
            const int n = first + i;
            values.append(qint16(std::lround(1000 * std::sin(2 * M_PI * 50 * n / 1024.0))),
                          qint16(std::lround(500 * std::sin(2 * M_PI * 100 * n / 1024.0))));
        }
        // Comes after the samples so that the stated count replaces the real one; the default of
        // -1 leaves the count alone.
        if (claimed >= 0)
            values.setNumberOfData(quint16(claimed));
        balancing()->holdDiagnosisValues(values);
    }
};

// Among equal values the lowest bin wins. An empty curve gives 0 without any sample being read.
int peakBin(const QwtPlotCurve* curve)
{
    int peak = 0;
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        if (curve->sample(i).y() > curve->sample(peak).y())
            peak = int(i);
    }
    return peak;
}

using Range = QPair<double, double>;

} // namespace

// The spectrum view on a page with a simulated KTR410.
class TestBalancingSpectrumWidget : public QObject
{
    Q_OBJECT

private slots:
    void softKeysPerStartedReadyAndLock_data();
    void softKeysPerStartedReadyAndLock();
    void unboundViewOffersOnlyTheExit();
    void startAndStopRecords_data();
    void startAndStopRecords();
    void oneReplotPerCompletedPair_data();
    void oneReplotPerCompletedPair();
    void unitToggleRedrawsAtOnce();
    void yRangeDefaultsFromTheSet_data();
    void yRangeDefaultsFromTheSet();
    void manualYLimitsAcrossASetChange_data();
    void manualYLimitsAcrossASetChange();
    void axisTitlesByPlotSize_data();
    void axisTitlesByPlotSize();
    void settingsPanel();
    void hiddenChannelKeepsUpdating();
};

// An entry of `keys` reads text, action and on or off, and is empty for an unused key. A lock or a
// busy module switches off the command key alone; the other keys stay usable.
void TestBalancingSpectrumWidget::softKeysPerStartedReadyAndLock_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<bool>>("locks");
    QTest::addColumn<QStringList>("keys");
    // The command key once a module-state report says ready again.
    QTest::addColumn<QString>("readyAgain");
    // The keys bind slots, so each carries the empty action 0.
    const QStringList idle = {"Start|0|on", "", "", "", "", "Settings|0|on"};
    const QStringList idleOff = {"Start|0|off", "", "", "", "", "Settings|0|on"};
    const QStringList running = {"Stop|0|on", "Hide Channel 1|0|on", "Hide Channel 2|0|on", "rpm -> f|0|on", "", "Settings|0|on"};
    QStringList runningOff = running;
    runningOff[0] = "Stop|0|off";
    QTest::newRow("not started, ready") << false << 0 << QList<bool>{} << idle << "Start|0|on";
    // Module state 1 blocks the start only while it lasts, so the next ready report switches the
    // key on again.
    QTest::newRow("not started, balancing") << false << 1 << QList<bool>{} << idleOff << "Start|0|on";
    // A lock is independent of the module state: a ready report does not lift it, and the key
    // stays off.
    QTest::newRow("not started, locked") << false << 0 << QList<bool>{true} << idleOff << "Start|0|off";
    QTest::newRow("not started, unlocked again") << false << 0 << QList<bool>{true, false} << idle << "Start|0|on";
    QTest::newRow("started, ready") << true << 0 << QList<bool>{} << running << "Stop|0|on";
    QTest::newRow("started, neutral position") << true << 3 << QList<bool>{} << runningOff << "Stop|0|on";
    QTest::newRow("started, locked") << true << 0 << QList<bool>{true} << runningOff << "Stop|0|off";
}

void TestBalancingSpectrumWidget::softKeysPerStartedReadyAndLock()
{
    QFETCH(bool, started);
    QFETCH(int, state);
    QFETCH(QList<bool>, locks);
    QFETCH(QStringList, keys);
    QFETCH(QString, readyAgain);
    SpectrumPage page(started);
    QVERIFY(page.spectrum());
    page.holdState(state);
    // The locks are applied in list order, so {true, false} ends unlocked; an empty list never
    // touches the lock.
    for (bool locked : locks)
        page.device->lockHMI(locked);
    QCOMPARE(page.f.bar.commandKeys(), keys);
    // The exit on button 7 must have an action in every row, also while the device is locked or
    // busy.
    QVERIFY(page.f.bar.button(7).clickedAction);
    // Takes back the module state but not the lock, which separates the two reasons for a key that
    // is off.
    page.holdState(0);
    QCOMPARE(page.f.bar.commandKeys().first(), readyAgain);
}

// Expects 2000 as the upper y limit, while a bound set without sensors gives 1000 in
// yRangeDefaultsFromTheSet(). The scale thus shows that the view really dropped the set.
void TestBalancingSpectrumWidget::unboundViewOffersOnlyTheExit()
{
    SpectrumPage page;
    // Losing the connection has to clear the keys of a running view, not just those of an idle
    // one.
    page.device->dropConnection();
    QCOMPARE(page.f.bar.commandKeys(), (QStringList{"", "", "", "", "", ""}));
    QVERIFY(page.f.bar.button(7).clickedAction);
    // Unbound, the y range falls back to its default without a set.
    QCOMPARE(page.scale(QwtPlot::yLeft), qMakePair(0.0, 2000.0));
}

// `sent` holds the configuration and the data rate of the one record expected, or nothing if no
// record may go out. A start sends 6 and 176, a stop sends 0 and 0.
void TestBalancingSpectrumWidget::startAndStopRecords_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("warnings");
    // The level when the key is used; the view needs Service to be shown.
    QTest::addColumn<int>("level");
    const int developer = RightsManager::DEVELOPER;
    QTest::newRow("start") << false << false << QByteArray("start") << QList<int>{6, 176} << 0 << developer;
    // Asking for what is already the case is ignored without a warning, unlike a request refused
    // for a lock or for the access level.
    QTest::newRow("start while started") << true << false << QByteArray("start") << QList<int>{} << 0 << developer;
    QTest::newRow("stop") << true << false << QByteArray("stop") << QList<int>{0, 0} << 0 << developer;
    QTest::newRow("stop while stopped") << false << false << QByteArray("stop") << QList<int>{} << 0 << developer;
    // The slot is called directly, past the key that is switched off, so the view itself has to
    // refuse the command and report it.
    QTest::newRow("start while locked") << false << true << QByteArray("start") << QList<int>{} << 1 << developer;
    QTest::newRow("stop while locked") << true << true << QByteArray("stop") << QList<int>{} << 1 << developer;
    QTest::newRow("start at Service") << false << false << QByteArray("start") << QList<int>{6, 176} << 0
                                      << int(RightsManager::SERVICE);
    // The level falls after the view was opened, so the check has to be made when the command runs
    // and not only when the page is shown.
    QTest::newRow("start after the level dropped") << false << false << QByteArray("start") << QList<int>{} << 1
                                                   << int(RightsManager::ADMINISTRATOR);
    QTest::newRow("stop after the level dropped") << true << false << QByteArray("stop") << QList<int>{} << 1
                                                  << int(RightsManager::OBSERVER);
}

void TestBalancingSpectrumWidget::startAndStopRecords()
{
    QFETCH(bool, started);
    QFETCH(bool, locked);
    QFETCH(QByteArray, slot);
    QFETCH(QList<int>, sent);
    QFETCH(int, warnings);
    QFETCH(int, level);
    SpectrumPage page(started);
    // Taken before the slot runs, as the reference for the fields that a start or stop must not
    // change.
    CModuleParameters before = page.balancing()->getCachedModuleParameters();
    page.device->lockHMI(locked);
    // The page was built at Developer level and the level of the row is set afterwards, because
    // the view could not be shown at the lower ones.
    page.f.fake.setAccessLevel(RightsManager::AccessLevel(level));
    // Lets queued effects of the lock and the level reach the keys first, so that a later
    // difference can come only from the slot.
    QCoreApplication::processEvents();
    const QStringList keysBefore = page.f.bar.commandKeys();
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    // The result only tells whether the slot was found and called. A refused command passes here
    // too and is recognised by its warning and the missing record.
    QVERIFY(QMetaObject::invokeMethod(page.view, slot.constData()));
    QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), warnings);
    const auto records = page.balancing()->sentModuleParameters();
    QCOMPARE(records.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty()) {
        QCOMPARE(int(records.first().configurationDiagnosis()), sent[0]);
        QCOMPARE(int(records.first().datarateDiagnosis()), sent[1]);
        // Everything else goes back as the device reported it.
        before.setConfigurationDiagnosis(records.first().configurationDiagnosis());
        before.setDatarateDiagnosis(records.first().datarateDiagnosis());
        QVERIFY(records.first() == before);
    }
    // The keys change only when the device answers.
    QCOMPARE(page.f.bar.commandKeys(), keysBefore);
}

// Shows that a spectrum depends on the number of pairs and not on the number of records: 256 + 256
// + 256 + 255 is one pair short, and a further record with a single pair completes the block.
void TestBalancingSpectrumWidget::oneReplotPerCompletedPair_data()
{
    QTest::addColumn<bool>("started");
    // Pairs per record; a negative entry claims 300 pairs in a full record of 256.
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<int>("replots");
    QTest::addColumn<int>("warnings");
    QTest::newRow("1024 pairs: once, at the last") << true << QList<int>{256, 256, 256, 256} << 1 << 0;
    QTest::newRow("1023 pairs: nothing") << true << QList<int>{256, 256, 256, 255} << 0 << 0;
    QTest::newRow("the next record's first pair completes") << true << QList<int>{256, 256, 256, 255, 1} << 1 << 0;
    QTest::newRow("two blocks") << true << QList<int>{256, 256, 256, 256, 256, 256, 256, 256} << 2 << 0;
    QTest::newRow("empty records") << true << QList<int>{0, 0} << 0 << 0;
    QTest::newRow("not started") << false << QList<int>{256, 256, 256, 256} << 0 << 0;
    // The first record claims 300 pairs but holds 256. Only the real ones count, so the fourth
    // record still completes the block at exactly 1024, with one warning for the wrong count.
    QTest::newRow("count beyond the record") << true << QList<int>{-1, 256, 256, 256} << 1 << 1;
}

void TestBalancingSpectrumWidget::oneReplotPerCompletedPair()
{
    QFETCH(bool, started);
    QFETCH(QList<int>, records);
    QFETCH(int, replots);
    QFETCH(int, warnings);
    SpectrumPage page(started);
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    int first = 0;
    for (int pairs : records) {
        page.feed(pairs < 0 ? CDiagnosisValues::MaxData : pairs, first, pairs < 0 ? 300 : -1);
        // Moves on by the pairs really fed, not by the claimed 300; otherwise the sine would jump
        // and its peak would smear over neighbouring bins.
        first += pairs < 0 ? CDiagnosisValues::MaxData : pairs;
    }
    QCOMPARE(page.spectrum()->spectrumReplots(), replots);
    QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), warnings);
    // Until a block is complete the curves stay empty; there is no partial spectrum.
    for (int channel : {1, 2})
        QCOMPARE(int(page.curve(channel)->dataSize()), replots > 0 ? 512 : 0);
    if (replots > 0) {
        QCOMPARE(peakBin(page.curve(1)), 50);
        QCOMPARE(peakBin(page.curve(2)), 100);
        // One bin is 0.9765625 Hz wide, which is 500 Hz over 512 bins. Times 60 this makes
        // 58.59375 rpm, so bin 50 lies at 2929.6875 rpm.
        QCOMPARE(page.curve(1)->sample(50).x(), 50 * 58.59375);
        // The amplitude of 1000 appears as 2000 with the set the page starts with. The tolerance
        // is needed because the samples were rounded to whole numbers.
        QVERIFY(std::abs(page.curve(1)->sample(50).y() - 2000.0) < 1.0);
    }
}

// The key names the change it offers: "rpm -> f" stands there while rpm is shown. The range
// follows the unit, with 30000 rpm equal to 500 Hz.
void TestBalancingSpectrumWidget::unitToggleRedrawsAtOnce()
{
    SpectrumPage page;
    for (int first = 0; first < 1024; first += 256)
        page.feed(256, first);
    QCOMPARE(page.scale(QwtPlot::xBottom), qMakePair(0.0, 30000.0));
    QCOMPARE(page.f.bar.button(3).text, QStringLiteral("rpm -> f"));

    const int replots = page.spectrum()->spectrumReplots();
    QVERIFY(QMetaObject::invokeMethod(page.view, "toggleXAxisUnit"));
    QCOMPARE(page.spectrum()->xAxisUnit(), 1);
    QCOMPARE(page.f.bar.button(3).text, QStringLiteral("f -> rpm"));
    QCOMPARE(page.scale(QwtPlot::xBottom), qMakePair(0.0, 500.0));
    // The last of the 512 points is bin 511, one bin short of the 500 Hz limit: 511 * 0.9765625 =
    // 499.0234375.
    for (int channel : {1, 2})
        QCOMPARE(page.curve(channel)->sample(511).x(), 499.0234375);
    QCOMPARE(page.curve(1)->sample(50).x(), 50 * 0.9765625);
    // The toggle converts the points already there. It needs no new samples and does not count as
    // another spectrum.
    QCOMPARE(page.spectrum()->spectrumReplots(), replots);

    QVERIFY(QMetaObject::invokeMethod(page.view, "toggleXAxisUnit"));
    QCOMPARE(page.spectrum()->xAxisUnit(), 0);
    QCOMPARE(page.f.bar.button(3).text, QStringLiteral("rpm -> f"));
    QCOMPARE(page.scale(QwtPlot::xBottom), qMakePair(0.0, 30000.0));
    QCOMPARE(page.curve(2)->sample(511).x(), 511 * 58.59375);
}

void TestBalancingSpectrumWidget::yRangeDefaultsFromTheSet_data()
{
    QTest::addColumn<double>("factor1");
    QTest::addColumn<double>("factor2");
    QTest::addColumn<double>("maximum");
    QTest::newRow("2.7 and 5.0") << 2.7 << 5.0 << 5000.0;
    // 0.5 is cut to 0, which would leave no range at all; the view uses 1000 instead, as it does
    // without sensors.
    QTest::newRow("0.5, no second sensor") << 0.5 << 0.0 << 1000.0;
    QTest::newRow("no sensors") << 0.0 << 0.0 << 1000.0;
    QTest::newRow("3.9 truncated") << 3.9 << 0.0 << 3000.0;
    QTest::newRow("second sensor only") << 0.0 << 7.0 << 7000.0;
}

void TestBalancingSpectrumWidget::yRangeDefaultsFromTheSet()
{
    QFETCH(double, factor1);
    QFETCH(double, factor2);
    QFETCH(double, maximum);
    SpectrumPage page;
    page.holdSensors(factor1, factor2);
    QCOMPARE(page.scale(QwtPlot::yLeft), qMakePair(0.0, maximum));
    // The default is also the highest value the box accepts, so a limit typed by hand cannot go
    // beyond the range of the sensors.
    QCOMPARE(page.spinBox("yAxisMaxValueSpinBox")->maximum(), int(maximum));
    QCOMPARE(page.spinBox("yAxisMaxValueSpinBox")->value(), int(maximum));
}

void TestBalancingSpectrumWidget::manualYLimitsAcrossASetChange_data()
{
    QTest::addColumn<double>("factor1");
    QTest::addColumn<double>("factor2");
    QTest::addColumn<Range>("range");
    QTest::newRow("same ranges: kept") << 2.7 << 5.0 << qMakePair(100.0, 800.0);
    // 2.2 and 5.9 are cut to 2 and 5 just like 2.7 and 5.0. The range is therefore the same, and
    // the limits set by hand survive.
    QTest::newRow("same truncated range: kept") << 2.2 << 5.9 << qMakePair(100.0, 800.0);
    // 6.0 raises the range from 5000 to 6000, which discards both manual limits, the minimum
    // included.
    QTest::newRow("other range: reset") << 2.7 << 6.0 << qMakePair(0.0, 6000.0);
}

void TestBalancingSpectrumWidget::manualYLimitsAcrossASetChange()
{
    QFETCH(double, factor1);
    QFETCH(double, factor2);
    QFETCH(Range, range);
    SpectrumPage page;
    page.holdSensors(2.7, 5.0);
    page.spinBox("yAxisMinValueSpinBox")->setValue(100);
    page.spinBox("yAxisMaxValueSpinBox")->setValue(800);
    // setValue() does not emit editingFinished(), and the view takes over the limits on that
    // signal. One signal is enough for both boxes, so the minimum of 100 is applied as well.
    emit page.spinBox("yAxisMaxValueSpinBox")->editingFinished();
    QCOMPARE(page.scale(QwtPlot::yLeft), qMakePair(100.0, 800.0));
    page.holdSensors(factor1, factor2);
    QCOMPARE(page.scale(QwtPlot::yLeft), range);
}

// The rows sit on either side of the limits: titles appear from 291 wide and 201 high, and both
// conditions must hold. At 291 x 200 the x title is missing too, although the width would do.
void TestBalancingSpectrumWidget::axisTitlesByPlotSize_data()
{
    QTest::addColumn<QSize>("plotSize");
    QTest::addColumn<int>("unitToggles");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::newRow("290 wide") << QSize(290, 250) << 0 << QString() << QString();
    QTest::newRow("291 wide, 201 high") << QSize(291, 201) << 0 << "Rotation Speed [1/min]" << "Unbalance [µm/s]";
    QTest::newRow("291 wide, 200 high") << QSize(291, 200) << 0 << QString() << QString();
    QTest::newRow("in Hz") << QSize(400, 300) << 1 << "Frequency [1/s]" << "Unbalance [µm/s]";
}

void TestBalancingSpectrumWidget::axisTitlesByPlotSize()
{
    QFETCH(QSize, plotSize);
    QFETCH(int, unitToggles);
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    SpectrumPage page;
    // The window has to be visible, since the layout gives the plot its real size only then.
    page.view->window()->show();
    // The layout's margins lie around the plot: grow the view until the plot has the size asked for.
    QSize viewSize(plotSize.width() + 40, plotSize.height() + 40);
    // Each pass corrects the view by the remaining difference: if the plot came out 10 pixels too
    // wide, the next view is 10 pixels narrower.
    for (int step = 0; step < 3; ++step) {
        page.view->resize(viewSize);
        QCoreApplication::processEvents();
        viewSize += plotSize - page.plot()->size();
    }
    // The size must match exactly, because a single pixel decides whether the titles are shown.
    QCOMPARE(page.plot()->size(), plotSize);
    for (int i = 0; i < unitToggles; ++i)
        QVERIFY(QMetaObject::invokeMethod(page.view, "toggleXAxisUnit"));
    QCOMPARE(page.plot()->axisTitle(QwtPlot::xBottom).text(), xTitle);
    QCOMPARE(page.plot()->axisTitle(QwtPlot::yLeft).text(), yTitle);
}

void TestBalancingSpectrumWidget::settingsPanel()
{
    SpectrumPage page;
    // isVisible() is false for a child of a hidden window, so the checks of the panel would mean
    // nothing without this.
    page.view->window()->show();
    auto* panel = page.view->findChild<QGroupBox*>(QStringLiteral("settingsGroupBox"));
    auto* close = page.view->findChild<QPushButton*>(QStringLiteral("closeSettingsPushButton"));
    auto* reset = page.view->findChild<QPushButton*>(QStringLiteral("resetScalesPushButton"));
    QVERIFY(panel && close && reset);
    QVERIFY(!panel->isVisible());
    QVERIFY(QMetaObject::invokeMethod(page.view, "toggleSettings"));
    QVERIFY(panel->isVisible());
    QVERIFY(close->isDefault());

    QSpinBox* xMin = page.spinBox("xAxisMinValueSpinBox");
    QSpinBox* xMax = page.spinBox("xAxisMaxValueSpinBox");
    // A minimum above the maximum is taken as entered and turns the axis round; the view neither
    // swaps nor rejects the values.
    xMin->setValue(100);
    xMax->setValue(50);
    emit xMin->editingFinished();
    QCOMPARE(page.scale(QwtPlot::xBottom), qMakePair(100.0, 50.0));
    page.spinBox("yAxisMinValueSpinBox")->setValue(10);
    emit page.spinBox("yAxisMinValueSpinBox")->editingFinished();
    // The maximum of 1000 is the default that was never edited: applying one box keeps the value
    // of the other.
    QCOMPARE(page.scale(QwtPlot::yLeft), qMakePair(10.0, 1000.0));

    // Must restore the scales and the boxes together, or the next edit would bring old limits
    // back.
    reset->click();
    QCOMPARE(page.scale(QwtPlot::xBottom), qMakePair(0.0, 30000.0));
    QCOMPARE(page.scale(QwtPlot::yLeft), qMakePair(0.0, 1000.0));
    QCOMPARE(xMin->value(), 0);
    QCOMPARE(xMax->value(), 30000);

    close->click();
    QVERIFY(!panel->isVisible());
    // The panel is hidden at this point, so the first call opens it and the second closes it
    // again.
    QVERIFY(QMetaObject::invokeMethod(page.view, "toggleSettings"));
    QVERIFY(QMetaObject::invokeMethod(page.view, "toggleSettings"));
    QVERIFY(!panel->isVisible());
}

void TestBalancingSpectrumWidget::hiddenChannelKeepsUpdating()
{
    SpectrumPage page;
    // Channel 1 is hidden before any sample arrives, so the points found later can only have been
    // stored while it was hidden.
    QVERIFY(QMetaObject::invokeMethod(page.view, "showHideChannel1"));
    QVERIFY(!page.curve(1)->isVisible());
    QVERIFY(page.curve(2)->isVisible());
    QCOMPARE(page.f.bar.button(1).text, QStringLiteral("Show Channel 1"));
    QCOMPARE(page.f.bar.button(2).text, QStringLiteral("Hide Channel 2"));
    for (int first = 0; first < 1024; first += 256)
        page.feed(256, first);
    QCOMPARE(int(page.curve(1)->dataSize()), 512);
    QVERIFY(QMetaObject::invokeMethod(page.view, "showHideChannel1"));
    // The curve comes back with its data at once, without waiting for another block.
    QVERIFY(page.curve(1)->isVisible());
    QCOMPARE(page.f.bar.button(1).text, QStringLiteral("Hide Channel 1"));
}

QTEST_MAIN(TestBalancingSpectrumWidget)
#include "tst_BalancingSpectrumWidget.moc"
