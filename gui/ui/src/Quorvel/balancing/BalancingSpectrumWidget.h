#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/FrequencySpectrum.h"
#include "gui/ui/src/Quorvel/balancing/spectrum/SpectrumAnalyzer.h"
#include "platform/common_messages/balancing/CDiagnosisValues.h"

class QSpinBox;
class QwtPlot;
class QwtPlotCurve;

namespace Ui {
class BalancingSpectrumWidget;
}

namespace tovren::Quorvel::balancing {

// The magnitude spectra of both balancing channels while the operator has the device stream its raw
// XY signal: red channel 1, green channel 2, over rotation speed or frequency. The soft keys start
// and stop the stream, show or hide each channel, switch the unit and open the axis-range panel.
// Whether the stream runs is read back from the device's module parameters, never kept here.
class BalancingSpectrumWidget : public BalancingBaseWidget
{
    Q_OBJECT

public:
    // The module parameters' codes that make the device stream the raw XY signal.
    static constexpr unsigned RawXYConfiguration = 6;
    static constexpr unsigned StreamingDataRate = 176;

    BalancingSpectrumWidget(GuiController* controller, QWidget* parent = nullptr);
    ~BalancingSpectrumWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int button, MenuAction action) override;
    void onButtonMenuReleased(int button, MenuAction action) override;
    void onPressButtonMenuReleased(int button, MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override;

    // 0 rotation speed in 1/min, 1 frequency in Hz.
    int xAxisUnit() const { return m_xAxisUnit; }
    bool isChannel1Visible() const { return m_channel1Visible; }
    bool isChannel2Visible() const { return m_channel2Visible; }
    // How often completed spectra were put on the plot: once per sample pair that completed a block.
    int spectrumReplots() const { return m_spectrumReplots; }

public slots:
    void start();
    void stop();
    void onModuleStateChanged();
    void onModuleParametersChanged();
    void onDiagnosisValueReceived(const common_messages::balancing::CDiagnosisValues& values);
    void onSetChanged();
    void showHideChannel1();
    void showHideChannel2();
    void toggleXAxisUnit();
    void updateXAxisRange();
    void updateYAxisRange();
    void resetScaleRangesToDefault();
    void openSettings();
    void closeSettings();
    void toggleSettings();

protected:
    log4cxx::LoggerPtr viewLogger() const override;
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMenu(menu::IButtonBar* bar = nullptr);
    bool isStarted() const;
    bool isReady() const;
    bool isLocked() const;
    // Sends the module parameters with these diagnosis codes; refused while the panel is locked.
    void sendDiagnosis(unsigned configuration, unsigned dataRate);
    int getFFTYMaxScaleValue() const;
    void resetXScaleRangesToDefault();
    void resetYScaleRangesToDefault();
    // The panel's boxes to 0 and the maximum, which also bounds the maximum's box; the axis to match.
    void resetScaleRange(int axis, QSpinBox* minimumBox, QSpinBox* maximumBox, int maximum);
    void updateAxisTitles();
    void drawFFT(spectrum::FrequencySpectrum spectrum, QwtPlotCurve* curve);
    void initPlot();
    void initSettings();

    Ui::BalancingSpectrumWidget* m_pForm = nullptr;
    spectrum::SpectrumAnalyzer m_analyzer1{10};
    spectrum::SpectrumAnalyzer m_analyzer2{10};
    QwtPlot* m_pPlot = nullptr;
    QwtPlotCurve* m_pCurve1 = nullptr;
    QwtPlotCurve* m_pCurve2 = nullptr;
    int m_xAxisUnit = spectrum::FrequencySpectrum::ROTATION_SPEED;
    bool m_channel1Visible = true;
    bool m_channel2Visible = true;
    int m_spectrumReplots = 0;
};

} // namespace tovren::Quorvel::balancing
