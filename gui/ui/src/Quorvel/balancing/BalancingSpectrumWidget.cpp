/*
 * Plots the spectra of two diagnosis channels and starts and stops the data stream they come from.
 * Start and Stop send module parameters; whether the stream runs is read back from the cached
 * parameters, not from a flag kept here. Incoming samples go to one analyzer per channel, and each
 * completed block is drawn as a curve. The soft keys are refilled whenever the state, the
 * parameters, the lock or a display option changes. Axis ranges follow the active set and the
 * chosen unit, and the settings panel can override them.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingSpectrumWidget.h"

#include "core/BaseWidgetFactory.h"
#include "gui/ui/src/Quorvel/balancing/ui_BalancingSpectrumWidget.h"
#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "platform/application/BalancingApplication.h"
#include "platform/application/Device.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cmath>

using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;
using tovren::Application::BalancingApplication;

namespace tovren::Quorvel::balancing {

namespace {

const BaseWidgetFactory::Registrar<BalancingSpectrumWidget> registrar(ViewHelpers::VIEW_BALANCING_SPECTRUM);

constexpr int SpectrumExponent = 10;
// Used until an application is bound.
constexpr int DefaultYMaximumUnbound = 2000;
// The least Y maximum with an application bound; sensors with a larger range raise it.
constexpr int DefaultYMaximumBound = 1000;
// Axis titles need room: below this the plot keeps its area for the curves.
constexpr int TitledPlotMinWidth = 291;
constexpr int TitledPlotMinHeight = 201;

// The largest of the floor and the sensors' range factors truncated, times 1000.
int sensorRangeMaximum(const CSet& set, int floor)
{
    // Example with floor 1000: factors 2.7 and 1.2 give 2000 and 1000, so the result is 2000. A
    // factor of 0.9 truncates to 0 and the floor holds.
    int result = floor;
    for (const auto* sensor : {set.getUnbalanceSensor1(), set.getUnbalanceSensor2()}) {
        // A set may lack a sensor; it then does not take part in the maximum.
        if (!sensor)
            continue;
        const int value = int(std::trunc(sensor->getSensorRangeFactor())) * 1000;
        result = std::max(result, value);
    }
    return result;
}

} // namespace

// setupUi() has to run first: initPlot() takes the plot widget from the form and sets the spin
// boxes through the scale resets.
BalancingSpectrumWidget::BalancingSpectrumWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_BALANCING_SPECTRUM)
    , m_pForm(new Ui::BalancingSpectrumWidget)
    , m_analyzer1(SpectrumExponent)
    , m_analyzer2(SpectrumExponent)
{
    m_pForm->setupUi(this);
    setMinimumSize(260, 150);
    initPlot();
    initSettings();
}

// Just the form object is deleted here; the widgets it created are children of this widget and go
// with it.
BalancingSpectrumWidget::~BalancingSpectrumWidget()
{
    delete m_pForm;
}

log4cxx::LoggerPtr BalancingSpectrumWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingSpectrumWidget");
    return logger;
}

log4cxx::LoggerPtr BalancingSpectrumWidget::viewLogger() const
{
    return getLogger();
}

QSize BalancingSpectrumWidget::sizeHint() const
{
    return QSize(350, 200);
}

QSize BalancingSpectrumWidget::minimumSizeHint() const
{
    return QSize(260, 150);
}

// Runs once from the constructor. No application is bound yet, so the Y axis starts with the
// unbound maximum of 2000.
void BalancingSpectrumWidget::initPlot()
{
    m_pPlot = m_pForm->plotWidget;
    m_pPlot->setCanvasBackground(QBrush(Qt::black, Qt::SolidPattern));
    QFont titleFont = m_pPlot->axisFont(QwtPlot::yLeft);
    titleFont.setPixelSize(12);
    titleFont.setWeight(75);
    // The titles are set empty just to give them their font. updateAxisTitles() later fetches them
    // and changes the text alone, which keeps it.
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        QwtText title;
        title.setFont(titleFont);
        m_pPlot->setAxisTitle(axis, title);
    }
    QFont scaleFont = m_pPlot->axisFont(QwtPlot::xBottom);
    scaleFont.setPixelSize(10);
    scaleFont.setWeight(50);
    m_pPlot->setAxisFont(QwtPlot::xBottom, scaleFont);
    m_pPlot->setAxisFont(QwtPlot::yLeft, scaleFont);

    m_pCurve1 = new QwtPlotCurve(QStringLiteral("Curve 1"));
    m_pCurve2 = new QwtPlotCurve(QStringLiteral("Curve 2"));
    m_pCurve1->setPen(QPen(Qt::red, 0, Qt::SolidLine));
    m_pCurve2->setPen(QPen(Qt::green, 0, Qt::SolidLine));
    for (QwtPlotCurve* curve : {m_pCurve1, m_pCurve2}) {
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, false);
        // Once attached, the curves belong to the plot, which deletes them by default when it is
        // destroyed. They must not be deleted here as well.
        curve->attach(m_pPlot);
    }
    m_pCurve1->setVisible(m_channel1Visible);
    m_pCurve2->setVisible(m_channel2Visible);

    resetXScaleRangesToDefault();
    resetYScaleRangesToDefault();
    updateAxisTitles();
}

// editingFinished comes when the entry is complete, not for each digit, and not for setValue().
// The scale resets can therefore write the boxes without calling the range updates.
void BalancingSpectrumWidget::initSettings()
{
    m_pForm->settingsGroupBox->hide();
    connect(m_pForm->xAxisMinValueSpinBox, &QSpinBox::editingFinished, this, &BalancingSpectrumWidget::updateXAxisRange);
    connect(m_pForm->xAxisMaxValueSpinBox, &QSpinBox::editingFinished, this, &BalancingSpectrumWidget::updateXAxisRange);
    connect(m_pForm->yAxisMinValueSpinBox, &QSpinBox::editingFinished, this, &BalancingSpectrumWidget::updateYAxisRange);
    connect(m_pForm->yAxisMaxValueSpinBox, &QSpinBox::editingFinished, this, &BalancingSpectrumWidget::updateYAxisRange);
    connect(m_pForm->resetScalesPushButton, &QPushButton::clicked, this,
            &BalancingSpectrumWidget::resetScaleRangesToDefault);
    connect(m_pForm->closeSettingsPushButton, &QPushButton::clicked, this, &BalancingSpectrumWidget::closeSettings);
}

// The first box gets the focus with its content selected, so typing replaces the value.
void BalancingSpectrumWidget::openSettings()
{
    m_pForm->settingsGroupBox->show();
    m_pForm->xAxisMinValueSpinBox->setFocus(Qt::OtherFocusReason);
    m_pForm->xAxisMinValueSpinBox->selectAll();
    m_pForm->closeSettingsPushButton->setDefault(true);
}

void BalancingSpectrumWidget::closeSettings()
{
    m_pForm->settingsGroupBox->hide();
}

void BalancingSpectrumWidget::toggleSettings()
{
    if (m_pForm->settingsGroupBox->isVisible())
        closeSettings();
    else
        openSettings();
}

// Also serves onSetChanged() as the value to compare with, so it must depend on nothing but the
// application and its active set.
int BalancingSpectrumWidget::getFFTYMaxScaleValue() const
{
    if (!balancing())
        return DefaultYMaximumUnbound;
    return sensorRangeMaximum(balancing()->getCachedActiveSet(), DefaultYMaximumBound);
}

// 500 per second times 60 is 30000 per minute: both units end at the same point of the spectrum.
void BalancingSpectrumWidget::resetXScaleRangesToDefault()
{
    // Half the sampling rate, the last frequency a block can show.
    const int maximum = m_xAxisUnit == spectrum::FrequencySpectrum::FREQUENCY ? 500 : 30000;
    resetScaleRange(QwtPlot::xBottom, m_pForm->xAxisMinValueSpinBox, m_pForm->xAxisMaxValueSpinBox, maximum);
}

void BalancingSpectrumWidget::resetYScaleRangesToDefault()
{
    resetScaleRange(QwtPlot::yLeft, m_pForm->yAxisMinValueSpinBox, m_pForm->yAxisMaxValueSpinBox,
                    getFFTYMaxScaleValue());
}

// Sets boxes and axis together so that they agree, and discards a range entered by the operator.
void BalancingSpectrumWidget::resetScaleRange(int axis, QSpinBox* minimumBox, QSpinBox* maximumBox, int maximum)
{
    minimumBox->setValue(0);
    // The limit has to be raised before the value, because a spin box clamps to its range: going
    // from 1000 to 3000 the other way round would leave 1000. onSetChanged() later reads this
    // limit to see which range is in force.
    maximumBox->setMaximum(maximum);
    maximumBox->setValue(maximum);
    m_pPlot->setAxisScale(axis, 0, maximum);
    m_pPlot->replot();
}

// Changes the axis alone; the limits of the boxes stay as the last reset left them.
void BalancingSpectrumWidget::updateXAxisRange()
{
    // As entered: a minimum above the maximum turns the axis round.
    m_pPlot->setAxisScale(QwtPlot::xBottom, m_pForm->xAxisMinValueSpinBox->value(),
                          m_pForm->xAxisMaxValueSpinBox->value());
    m_pPlot->replot();
}

void BalancingSpectrumWidget::updateYAxisRange()
{
    m_pPlot->setAxisScale(QwtPlot::yLeft, m_pForm->yAxisMinValueSpinBox->value(),
                          m_pForm->yAxisMaxValueSpinBox->value());
    m_pPlot->replot();
}

// Each axis takes its own default: X by the unit, Y by the active set.
void BalancingSpectrumWidget::resetScaleRangesToDefault()
{
    resetXScaleRangesToDefault();
    resetYScaleRangesToDefault();
}

// Both limits are inclusive and both must be met: a plot of 291 by 201 has titles, one of 290 by
// 400 has none. Called after a resize and after a change of unit, the two things the texts depend
// on.
void BalancingSpectrumWidget::updateAxisTitles()
{
    const bool titled = m_pPlot->width() >= TitledPlotMinWidth && m_pPlot->height() >= TitledPlotMinHeight;
    QwtText xTitle = m_pPlot->axisTitle(QwtPlot::xBottom);
    QwtText yTitle = m_pPlot->axisTitle(QwtPlot::yLeft);
    xTitle.setText(!titled ? QString()
                           : m_xAxisUnit == spectrum::FrequencySpectrum::FREQUENCY ? QStringLiteral("Frequency [1/s]")
                                                                                   : QStringLiteral("Rotation Speed [1/min]"));
    yTitle.setText(titled ? QStringLiteral("Unbalance [µm/s]") : QString());
    m_pPlot->setAxisTitle(QwtPlot::xBottom, xTitle);
    m_pPlot->setAxisTitle(QwtPlot::yLeft, yTitle);
}

// Both configuration and data rate must match. As this reads the cache, the keys change when the
// parameters do and not when Start is clicked, and a stream switched on elsewhere counts as
// started too.
bool BalancingSpectrumWidget::isStarted() const
{
    if (!balancing())
        return false;
    const CModuleParameters parameters = balancing()->getCachedModuleParameters();
    return parameters.configurationDiagnosis() == RawXYConfiguration
           && parameters.datarateDiagnosis() == StreamingDataRate;
}

// Module state 0 is the one in which Start and Stop may be enabled.
bool BalancingSpectrumWidget::isReady() const
{
    return balancing() && balancing()->getCachedModuleState().getModuleState() == 0;
}

bool BalancingSpectrumWidget::isLocked() const
{
    return isDeviceHMILocked();
}

// The caller must have made sure that an application is bound: start() tests it directly, stop()
// through isStarted(). Both refusals leave the stream as it is and log why.
void BalancingSpectrumWidget::sendDiagnosis(unsigned configuration, unsigned dataRate)
{
    // The bar may be older than the lock: the operator panel's lock holds for the stream too.
    if (isLocked()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("diagnosis stream not switched: operator panel locked");
        return;
    }
    // So may the level: a key built under a higher one can still be clicked after it dropped.
    if (!isViewStillGranted()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("diagnosis stream not switched: view not granted at this level");
        return;
    }
    // The parameters are sent as a whole. Starting from the cached ones and changing two fields
    // keeps the others at their cached values.
    CModuleParameters parameters = balancing()->getCachedModuleParameters();
    parameters.setConfigurationDiagnosis(configuration);
    parameters.setDatarateDiagnosis(common_messages::WORD(dataRate));
    balancing()->sendModuleParameters(parameters);
}

// Does nothing while the stream runs, so a repeated click sends nothing new once the cache shows
// it started.
void BalancingSpectrumWidget::start()
{
    if (!balancing() || isStarted())
        return;
    sendDiagnosis(RawXYConfiguration, StreamingDataRate);
}

void BalancingSpectrumWidget::stop()
{
    if (!isStarted())
        return;
    // Zero for both no longer matches the pair isStarted() looks for, so the keys return to
    // "Start" when the cache takes these values over.
    sendDiagnosis(0, 0);
}

// The bar is stored before updateMenu(), which fills the stored one. The repaint is needed because
// paintEvent() draws the selection marks just while there is a bar; a null bar removes them.
void BalancingSpectrumWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_pButtonBar = bar;
    updateMenu(bar);
    update();
}

void BalancingSpectrumWidget::onButtonMenuPressed(int, MenuAction) {}

void BalancingSpectrumWidget::onButtonMenuReleased(int, MenuAction) {}

void BalancingSpectrumWidget::onPressButtonMenuReleased(int, MenuAction) {}

bool BalancingSpectrumWidget::nextButtonBarCallbackAboutToInstall()
{
    return true;
}

// The argument is ignored and the stored bar filled, so slots can call this without knowing the
// bar.
void BalancingSpectrumWidget::updateMenu(menu::IButtonBar*)
{
    menu::IButtonBar* bar = m_pButtonBar;
    if (!bar)
        return;
    // The stopped state uses fewer keys than the started one; without clearing, the channel keys
    // would remain after a stop.
    for (int button = 0; button <= 5; ++button)
        bar->clearButton(button, true);
    if (QAction* exitAction = getExitAction())
        bar->setButtonActionClicked(7, exitAction);
    if (!balancing())
        return;

    // Applies to Start and Stop, which reach the device. The channel, unit and settings keys
    // change just this view and stay enabled under a lock.
    const bool commandDisabled = !isReady() || isLocked();
    const auto bind = [this, bar](int button, const char* slot, const QString& text, bool disabled) {
        bar->setButtonClickedConnection(button, this, menu::CMenuActions::eNoAction, slot, text, disabled, QIcon(),
                                        QVariant());
    };
    if (isStarted()) {
        bind(0, SLOT(stop()), tr("Stop"), commandDisabled);
        // The number is filled in after translation, so both channels share one translated text.
        bind(1, SLOT(showHideChannel1()),
             (m_channel1Visible ? tr("Hide Channel %1") : tr("Show Channel %1")).arg(1), false);
        bind(2, SLOT(showHideChannel2()),
             (m_channel2Visible ? tr("Hide Channel %1") : tr("Show Channel %1")).arg(2), false);
        // The label names the change a click makes, not the present unit: "rpm -> f" appears while
        // the axis shows rotation speed.
        bind(3, SLOT(toggleXAxisUnit()),
             m_xAxisUnit == spectrum::FrequencySpectrum::ROTATION_SPEED ? QStringLiteral("rpm -> f")
                                                                        : QStringLiteral("f -> rpm"),
             false);
    } else {
        bind(0, SLOT(start()), tr("Start"), commandDisabled);
    }
    // Offered whether or not the stream runs, but not without an application, as the method has
    // returned by then.
    bind(5, SLOT(toggleSettings()), tr("Settings"), false);
}

// Needs a non-null application, since its device is read below.
void BalancingSpectrumWidget::followBalancing(BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &BalancingSpectrumWidget::onModuleStateChanged);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleParametersValueChanged, this,
                              &BalancingSpectrumWidget::onModuleParametersChanged);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::diagnosisValueReceived, this,
                              &BalancingSpectrumWidget::onDiagnosisValueReceived);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::setValueChanged, this,
                              &BalancingSpectrumWidget::onSetChanged);
    // The Start/Stop key follows the operator panel's lock like every command key.
    if (balancing->device())
        QUORVEL_BALANCING_CONNECT(balancing->device(), &Application::Device::lockHMIStateChanged, this,
                                  [this] { updateMenu(); });
}

void BalancingSpectrumWidget::refreshFromBalancing()
{
    updateMenu();
    update();
    // Another application may have an active set with another sensor range, so the Y axis is
    // checked here and not just on the next set change.
    onSetChanged();
    updateMenu();
    update();
}

void BalancingSpectrumWidget::onModuleStateChanged()
{
    if (balancing())
        updateMenu();
}

void BalancingSpectrumWidget::onModuleParametersChanged()
{
    updateMenu();
    update();
}

// Values that arrive while the stream does not count as started are dropped and never reach the
// analyzers. One record may complete a block part way through; its remaining samples then go on to
// the next block.
void BalancingSpectrumWidget::onDiagnosisValueReceived(const CDiagnosisValues& values)
{
    if (!balancing() || !isStarted())
        return;
    // A count claiming more pairs than the record holds is read only as far as the record goes.
    const int count = values.usableNumberOfData();
    const CDiagnosisValues::ChannelData* data = values.getChannelData();
    for (int i = 0; i < count; ++i) {
        // The raw value is read as signed 16 bits: 0xFFFF becomes -1, not 65535.
        const bool completed1 = m_analyzer1.addSample(double(qint16(data[i].channel1)));
        if (completed1)
            drawFFT(m_analyzer1.spectrum(), m_pCurve1);
        const bool completed2 = m_analyzer2.addSample(double(qint16(data[i].channel2)));
        if (completed2)
            drawFFT(m_analyzer2.spectrum(), m_pCurve2);
        // Both channels may complete on the same sample, so the plot is redrawn once after both
        // instead of once for each.
        if (completed1 || completed2) {
            m_pPlot->replot();
            // Counts redraws caused by new spectra, not those from scales, units or hidden
            // channels.
            ++m_spectrumReplots;
        }
    }
}

// The spectrum is taken by value, so changing its unit leaves the one in the analyzer untouched.
void BalancingSpectrumWidget::drawFFT(spectrum::FrequencySpectrum spectrum, QwtPlotCurve* curve)
{
    // Must come before xValues is read, because the x values depend on the unit.
    spectrum.setXAxisUnit(m_xAxisUnit);
    // Both vectors get their size from the magnitudes, so there may be no more x values than
    // magnitudes.
    const int bins = int(spectrum.magnitudes.length());
    QVector<double> x(bins);
    QVector<double> y(bins);
    std::copy(spectrum.xValues.begin(), spectrum.xValues.end(), x.begin());
    std::copy(spectrum.magnitudes.begin(), spectrum.magnitudes.end(), y.begin());
    // A hidden curve is filled too, so that showing it shows the latest spectrum.
    curve->setSamples(x, y);
}

// Resets the axis just when the range really differs, so a range entered by the operator survives
// other set changes. With a limit of 1000, a factor of 3.4 gives 3000 and resets the axis to 0 to
// 3000; a factor of 1.8 gives 1000 and changes nothing.
void BalancingSpectrumWidget::onSetChanged()
{
    if (getFFTYMaxScaleValue() != m_pForm->yAxisMaxValueSpinBox->maximum())
        resetYScaleRangesToDefault();
}

// The flag is flipped first because updateMenu() takes the wording of the key from it. The channel
// goes on being analyzed while hidden.
void BalancingSpectrumWidget::showHideChannel1()
{
    m_channel1Visible = !m_channel1Visible;
    updateMenu();
    m_pCurve1->setVisible(m_channel1Visible);
    m_pPlot->replot();
}

void BalancingSpectrumWidget::showHideChannel2()
{
    m_channel2Visible = !m_channel2Visible;
    updateMenu();
    m_pCurve2->setVisible(m_channel2Visible);
    m_pPlot->replot();
}

// The unit has to change first, as the menu, the range, the titles and the curves all read it. A
// range entered for the X axis is lost, since its numbers belong to the old unit.
void BalancingSpectrumWidget::toggleXAxisUnit()
{
    m_xAxisUnit = m_xAxisUnit == spectrum::FrequencySpectrum::ROTATION_SPEED ? spectrum::FrequencySpectrum::FREQUENCY
                                                                            : spectrum::FrequencySpectrum::ROTATION_SPEED;
    updateMenu();
    resetXScaleRangesToDefault();
    updateAxisTitles();
    // The last spectra are drawn again with new x values, so the curves fit the new axis at once
    // and not just after the next block.
    drawFFT(m_analyzer1.spectrum(), m_pCurve1);
    drawFFT(m_analyzer2.spectrum(), m_pCurve2);
    m_pPlot->replot();
}

void BalancingSpectrumWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    {
        // The inner block ends this painter before drawFrame() is called: Qt allows one active
        // painter on a widget at a time.
        QPainter painter(this);
        if (!balancing())
            drawInactivePattern(&painter);
        if (m_pButtonBar)
            drawMenuSelectionMarks(&painter);
    }
    drawFrame();
}

// The titles depend on the size of the plot, so they are decided again after each resize.
void BalancingSpectrumWidget::resizeEvent(QResizeEvent* event)
{
    BalancingBaseWidget::resizeEvent(event);
    updateAxisTitles();
}

// The key texts are translated when the bar is filled, so a new language needs a refill. The axis
// titles are fixed texts and stay as they are.
void BalancingSpectrumWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        updateMenu();
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
