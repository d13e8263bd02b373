/*
 * Plots two channels of a diagnosis signal against a running sample count and starts, switches or
 * stops the stream by sending module parameters. A command does not change the view's state: the
 * reported parameters come back through updateElaborationState, which sets the flag, the combo box
 * and the button text. Incoming values are appended to three parallel buffers, trimmed to the
 * display time and handed to the curves. The buffers and the counter must be cleared together,
 * since an index stands for the same sample in all three. The amplitude axis depends on the
 * selected signal and on the sensors of the active set.
 */
#include "gui/ui/src/Quorvel/balancing/DiagnosisWidget.h"

#include "core/BaseWidgetFactory.h"
#include "platform/application/BalancingApplication.h"
#include "platform/common_messages/balancing/CUnbalanceSensor.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_DiagnosisWidget.h"

#include <qwt_legend.h>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_picker.h>

#include <QKeyEvent>

#include <algorithm>

namespace tovren::Quorvel::balancing {

using Application::BalancingApplication;
using common_messages::balancing::CDiagnosisValues;
using common_messages::balancing::CModuleParameters;

namespace {

const BaseWidgetFactory::Registrar<DiagnosisWidget> registrar(ViewHelpers::VIEW_DIAGNOSIS);

// Ties the text shown in the combo box to the configuration code sent to the device.
// getSignalSourceID looks up by name and updateElaborationState by code, so both must be unique in
// the table.
struct SignalSource
{
    const char* name;
    uint code;
};

// The combo box lists them in this order.
const SignalSource s_sources[] = {{"XYRaw", 6}, {"XYFiltered", 2}, {"UnbalanceRaw", 4}, {"UnbalanceFiltered", 0}};

// Lower bound of the amplitude scale, also used while no application is bound.
constexpr int defaultScaleValue = 500;

// These two signals get an axis that starts at zero; the XY signals get one that is symmetric
// about it.
bool isUnbalanceSignal(uint code)
{
    return code == 0 || code == 4;
}

QFont axisFont(QFont font, int pixelSize, int weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

// The order matters. The display time is read before initPlot, which scales the time axis with it.
// The combo box is filled before its signal is connected, because onSignalSourceChanged rescales
// the plot, which does not exist until initPlot has run.
DiagnosisWidget::DiagnosisWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_DIAGNOSIS)
    , m_pUi(std::make_unique<Ui::DiagnosisWidget>())
{
    m_pUi->setupUi(this);
    m_displayTime = 1000 * m_pUi->spinBox_ViewTime->value();
    for (const SignalSource& source : s_sources)
        m_signalNames << QString::fromLatin1(source.name);
    m_pUi->comboBox_signalSource->addItems(m_signalNames);
    connect(m_pUi->pushButton_Start, &QPushButton::clicked, this, &DiagnosisWidget::onStartStopClick);
    connect(m_pUi->spinBox_ViewTime, QOverload<int>::of(&QSpinBox::valueChanged), this, &DiagnosisWidget::setViewTime);
    connect(m_pUi->comboBox_signalSource, &QComboBox::currentTextChanged, this,
            &DiagnosisWidget::onSignalSourceChanged);
    connect(m_pUi->checkBox_Channel1Enable, &QCheckBox::toggled, this, &DiagnosisWidget::onChannel1Enable);
    connect(m_pUi->checkBox_Channel2Enable, &QCheckBox::toggled, this, &DiagnosisWidget::onChannel2Enable);
    // Without click focus the widget would get no key events from a click on it, and keyPressEvent
    // handles the M key.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    initPlot();
    updateStartButton();
    updateStartStopEnabled();
}

DiagnosisWidget::~DiagnosisWidget() = default;

log4cxx::LoggerPtr DiagnosisWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.DiagnosisWidget");
    return logger;
}

// The fallback 0 is also the code of UnbalanceFiltered, so the result alone does not tell an
// unknown name from that signal.
uint DiagnosisWidget::getSignalSourceID(const QString& name)
{
    for (const SignalSource& source : s_sources) {
        if (name == QLatin1String(source.name))
            return source.code;
    }
    return 0;
}

// Needs the form and the display time. The plot belongs to this widget as its child, and the
// attached curves are deleted by the plot, which is why both are held as plain pointers.
void DiagnosisWidget::initPlot()
{
    m_pPlot = new QwtPlot(this);
    m_pUi->gridLayout_5->addWidget(m_pPlot, 0, 0);
    m_pPlot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pPlot->setCanvasBackground(QBrush(Qt::black, Qt::SolidPattern));
    QwtText xTitle(tr("Time since start [ms]"));
    xTitle.setFont(axisFont(m_pPlot->axisFont(QwtPlot::yLeft), 12, 75));
    m_pPlot->setAxisTitle(QwtPlot::xBottom, xTitle);
    const QFont scaleFont = axisFont(m_pPlot->axisFont(QwtPlot::xBottom), 10, 50);
    m_pPlot->setAxisFont(QwtPlot::xBottom, scaleFont);
    m_pPlot->setAxisFont(QwtPlot::yLeft, scaleFont);

    m_pCurve1 = new QwtPlotCurve(tr("Channel 1"));
    m_pCurve1->setPen(QPen(Qt::red, 0, Qt::SolidLine));
    m_pCurve2 = new QwtPlotCurve(tr("Channel 2"));
    m_pCurve2->setPen(QPen(Qt::green, 0, Qt::SolidLine));
    for (QwtPlotCurve* curve : {m_pCurve1, m_pCurve2}) {
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, false);
        curve->attach(m_pPlot);
    }
    // The check boxes report later changes through toggled, so their initial state has to be
    // copied to the curves here.
    m_pCurve1->setVisible(m_pUi->checkBox_Channel1Enable->isChecked());
    m_pCurve2->setVisible(m_pUi->checkBox_Channel2Enable->isChecked());
    m_pPlot->insertLegend(new QwtLegend(), QwtPlot::TopLegend, 0.0);
    m_pPlot->setAxisScale(QwtPlot::xBottom, 0, m_displayTime);
    updateYAxisScale();

    // Shift-wheel zooms time and amplitude, Control-wheel time only.
    auto* amplitude = new QwtPlotMagnifier(m_pPlot->canvas());
    amplitude->setWheelModifiers(Qt::ShiftModifier);
    amplitude->setAxisEnabled(QwtPlot::yLeft, true);
    amplitude->setAxisEnabled(QwtPlot::yRight, false);
    auto* time = new QwtPlotMagnifier(m_pPlot->canvas());
    time->setWheelModifiers(Qt::ControlModifier);
    time->setAxisEnabled(QwtPlot::yLeft, false);
    time->setAxisEnabled(QwtPlot::yRight, true);

    // The picker is a child of the canvas but owned by the unique_ptr. Members are destroyed
    // before QWidget deletes its children, so the picker leaves the canvas first and is not
    // deleted twice.
    m_pPicker = std::make_unique<QwtPlotPicker>(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                                                QwtPicker::AlwaysOn, m_pPlot->canvas());
    m_pPicker->setRubberBandPen(QPen(Qt::cyan));
    m_pPicker->setTrackerPen(QPen(Qt::yellow));
    m_pPicker->setStateMachine(new QwtPickerTrackerMachine());
}

// The balancing signals are queued: their slots run from the event loop after the emitting code
// has returned, and read the values from the application's cache at that time.
void DiagnosisWidget::followBalancing(BalancingApplication* balancing)
{
    const auto queued = Qt::QueuedConnection;
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleParametersValueChanged, this,
                              &DiagnosisWidget::onModuleParametersChanged, queued);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::currentSetChanged, this,
                              &DiagnosisWidget::onSetSettingsChanged, queued);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::setValueChanged, this,
                              &DiagnosisWidget::onSetSettingsChanged, queued);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::diagnosisValueChanged, this,
                              &DiagnosisWidget::onDiagnosisValuesChanged, queued);
    QUORVEL_BALANCING_CONNECT(balancing, &BalancingApplication::moduleStateChanged, this,
                              &DiagnosisWidget::onModuleStateChanged, queued);
    // A locked HMI disables the Start/Stop button as a locked soft key is.
    if (Application::Device* device = balancing->device())
        QUORVEL_BALANCING_CONNECT(device, &Application::Device::lockHMIStateChanged, this,
                                  &DiagnosisWidget::updateStartStopEnabled);
}

// onModuleParametersChanged also empties the buffers, so a new binding starts with no samples of
// the previous one.
void DiagnosisWidget::refreshFromBalancing()
{
    // After unbinding the curves and the panel keep what they show under the status overlay.
    if (!balancing()) {
        updateStartStopEnabled();
        return;
    }
    onModuleParametersChanged();
    updateStartStopEnabled();
    updateYAxisScale();
}

void DiagnosisWidget::onModuleParametersChanged()
{
    // Runs before the buffers are emptied and takes over whether the device streams, and which
    // signal.
    updateElaborationState();
    // Every report restarts the time axis, whatever field changed.
    m_counter = 0;
    m_channel1.clear();
    m_channel2.clear();
    m_x.clear();
    m_pPlot->update();
}

void DiagnosisWidget::onSetSettingsChanged()
{
    updateYAxisScale();
}

void DiagnosisWidget::onDiagnosisValuesChanged()
{
    drawData();
}

// A call already queued can still arrive after the application is gone, hence the check.
void DiagnosisWidget::onModuleStateChanged()
{
    if (balancing())
        updateStartStopEnabled();
}

// Takes effect with the next drawData, which trims the buffers and sets the time axis; 10 seconds
// keep 10000 samples.
void DiagnosisWidget::setViewTime(int seconds)
{
    m_displayTime = 1000 * seconds;
}

// The button toggles on the reported state. Until the device reports the new parameters,
// m_elaborating stays as it is and so does the button text.
void DiagnosisWidget::onStartStopClick()
{
    if (!balancing())
        return;
    if (m_elaborating)
        sendDiagnosis(0, 0);
    else
        sendDiagnosis(getSignalSourceID(m_pUi->comboBox_signalSource->currentText()), StreamingDataRate);
}

void DiagnosisWidget::onSignalSourceChanged(const QString& name)
{
    // A running stream switches signals at once.
    if (balancing() && m_elaborating)
        sendDiagnosis(getSignalSourceID(name), StreamingDataRate);
    // Needed without a stream too, since the kind of signal decides whether the axis starts at
    // zero.
    updateYAxisScale();
}

// Needs a bound application, which both callers check before they call.
void DiagnosisWidget::sendDiagnosis(uint configuration, uint dataRate)
{
    // The button is disabled while locked; a click that still arrives must not reach the device.
    if (isDeviceHMILocked()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("diagnosis stream command while the HMI is locked");
        return;
    }
    // Nor while the level no longer shows the view: the button was enabled under a higher one.
    if (!isViewStillGranted()) {
        QUORVEL_WARN_FAILED_CHECK_MSG("diagnosis stream command refused: view not granted at this level");
        return;
    }
    // The whole parameter record is sent, so it starts as a copy of the cached one and the fields
    // that have nothing to do with the diagnosis keep their values.
    CModuleParameters parameters = balancing()->getCachedModuleParameters();
    parameters.setConfigurationDiagnosis(configuration);
    parameters.setDatarateDiagnosis(static_cast<common_messages::WORD>(dataRate));
    balancing()->sendModuleParameters(parameters);
}

void DiagnosisWidget::onChannel1Enable(bool on)
{
    m_pCurve1->setVisible(on);
}

void DiagnosisWidget::onChannel2Enable(bool on)
{
    m_pCurve2->setVisible(on);
}

// Derives the streaming flag from the cached parameters. The device counts as streaming if the
// rate equals StreamingDataRate and the code is in the table: with code 4 the index is 2 and the
// combo box moves to UnbalanceRaw. With another rate or an unknown code the index stays -1, the
// flag is cleared and the combo box keeps its entry. Without an application the flag is returned
// unchanged.
bool DiagnosisWidget::updateElaborationState()
{
    if (!balancing())
        return m_elaborating;
    const bool wasElaborating = m_elaborating;
    const CModuleParameters parameters = balancing()->getCachedModuleParameters();
    int index = -1;
    if (parameters.datarateDiagnosis() == StreamingDataRate) {
        for (int i = 0; i < int(std::size(s_sources)); ++i) {
            if (s_sources[i].code == parameters.configurationDiagnosis())
                index = i;
        }
    }
    if (index >= 0) {
        // A different entry runs onSignalSourceChanged with the old flag, so an elaborating view
        // echoes the device's new choice back once, unchanged.
        m_pUi->comboBox_signalSource->setCurrentIndex(index);
        m_elaborating = true;
    } else {
        m_elaborating = false;
    }
    // Samples are dropped on the change from idle to streaming, so that a new stream starts at
    // time 0.
    if (!wasElaborating && m_elaborating)
        clearData();
    updateStartButton();
    return m_elaborating;
}

void DiagnosisWidget::updateStartButton()
{
    m_pUi->pushButton_Start->setText(m_elaborating ? QStringLiteral("Stop") : QStringLiteral("Start"));
}

// Enabled needs a bound application, module state 0 and an unlocked HMI. It is called on changes
// of either state and after binding or unbinding, because the button keeps no condition of its
// own.
void DiagnosisWidget::updateStartStopEnabled()
{
    const BalancingApplication* block = balancing();
    m_ready = block && block->getCachedModuleState().getModuleState() == 0;
    m_pUi->pushButton_Start->setEnabled(m_ready && !isDeviceHMILocked());
}

void DiagnosisWidget::clearData()
{
    m_counter = 0;
    m_channel1.clear();
    m_channel2.clear();
    m_x.clear();
}

// Appends one batch from the cache, trims the front of the buffers and redraws. The counter goes
// on across batches and gives each sample its place on the time axis, one unit per sample.
void DiagnosisWidget::drawData()
{
    if (!balancing())
        return;
    const CDiagnosisValues values = balancing()->getCachedDiagnosisValues();
    const int count = values.usableNumberOfData();
    const CDiagnosisValues::ChannelData* data = values.getChannelData();
    for (int i = 0; i < count; ++i) {
        m_channel1.append(data[i].channel1);
        m_channel2.append(data[i].channel2);
        m_x.append(m_counter);
        ++m_counter;
    }
    // All three buffers lose the same number of oldest samples. With a display time of 10000 and
    // 10200 samples held, the first 200 go.
    const int surplus = m_x.size() - m_displayTime;
    if (surplus > 0) {
        m_channel1.remove(0, surplus);
        m_channel2.remove(0, surplus);
        m_x.remove(0, surplus);
    }
    // The axis stays at 0 to the display time until the counter passes it, then moves along: with
    // 10000, a counter of 3000 gives 0 to 10000 and one of 12000 gives 2000 to 12000.
    m_pPlot->setAxisScale(QwtPlot::xBottom, std::max(0, m_counter - m_displayTime), std::max(m_displayTime, m_counter));
    m_pCurve1->setSamples(m_x, m_channel1);
    m_pCurve2->setSamples(m_x, m_channel2);
    m_pPlot->replot();
}

// Both kinds of signal get the same span: a scale value of 510 gives 0 to 1020 for the unbalance
// signals and -510 to 510 for the others.
void DiagnosisWidget::updateYAxisScale()
{
    const double s = getScaleValue();
    if (isUnbalanceSignal(getSignalSourceID(m_pUi->comboBox_signalSource->currentText())))
        m_pPlot->setAxisScale(QwtPlot::yLeft, 0, 2 * s);
    else
        m_pPlot->setAxisScale(QwtPlot::yLeft, -s, s);
    m_pPlot->replot();
}

// Takes the largest of the default and the values of the sensors present, so one axis fits both
// channels and does not shrink below the default.
int DiagnosisWidget::getScaleValue() const
{
    int result = defaultScaleValue;
    if (!balancing())
        return result;
    const common_messages::balancing::CSet set = balancing()->getCachedActiveSet();
    for (const common_messages::balancing::CUnbalanceSensor* sensor :
         {set.getUnbalanceSensor1(), set.getUnbalanceSensor2()}) {
        if (!sensor)
            continue;
        const int range = static_cast<int>(sensor->getSensorRangeFactor()) * 1000;
        // Half the range plus one percent of it as margin: a factor of 1 gives a range of 1000 and
        // 10 + 500 = 510, while a factor of 0 gives 0 and leaves the default.
        const int value = static_cast<int>(0.01 * range + 0.5 * range);
        result = std::max(result, value);
    }
    return result;
}

void DiagnosisWidget::keyPressEvent(QKeyEvent* event)
{
    // Every key is taken here; only M shows or hides the panel.
    if (event->key() == Qt::Key_M) {
        m_panelVisible = !m_panelVisible;
        m_pUi->groupBox_Channel->setVisible(m_panelVisible);
        m_pUi->groupBox_Time->setVisible(m_panelVisible);
    }
    event->accept();
}

void DiagnosisWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        // retranslateUi puts the form's own text back on the button, so the text for the current
        // state has to be set again after it.
        updateStartButton();
    }
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
