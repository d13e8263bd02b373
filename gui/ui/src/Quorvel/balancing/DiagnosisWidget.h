#pragma once

#include "gui/ui/src/Quorvel/balancing/BalancingBaseWidget.h"

#include <QStringList>
#include <QVector>

#include <memory>

class QwtPlot;
class QwtPlotCurve;
class QwtPlotPicker;

namespace Ui {
class DiagnosisWidget;
}

namespace tovren::Quorvel::balancing {

// Lets the operator have the bound device stream one diagnosis signal of the two balancing channels
// and shows both channels as curves over the last seconds. Whether the device streams is never the
// view's own state: it follows the module parameters the device reports, so a stream started
// elsewhere shows here too.
class DiagnosisWidget : public BalancingBaseWidget
{
    Q_OBJECT

public:
    // The configuration codes of the four signals, and the data rate that makes the device stream.
    static constexpr uint StreamingDataRate = 176;

    DiagnosisWidget(GuiController* controller, QWidget* parent = nullptr);
    ~DiagnosisWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override { return QSize(500, 450); }

    // The code of a signal name; 0 for any other text.
    static uint getSignalSourceID(const QString& name);
    // The device streams a signal this view knows.
    bool isElaborating() const { return m_elaborating; }
    // Samples kept: 1000 per second of display time.
    int displayTime() const { return m_displayTime; }
    int sampleCounter() const { return m_counter; }

public slots:
    void onModuleParametersChanged();
    void onSetSettingsChanged();
    void onDiagnosisValuesChanged();
    void onModuleStateChanged();
    void setViewTime(int seconds);
    void onStartStopClick();
    void onSignalSourceChanged(const QString& name);
    void onChannel1Enable(bool on);
    void onChannel2Enable(bool on);

protected:
    log4cxx::LoggerPtr viewLogger() const override { return getLogger(); }
    void followBalancing(tovren::Application::BalancingApplication* balancing) override;
    void refreshFromBalancing() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initPlot();
    void drawData();
    void clearData();
    bool updateElaborationState();
    void updateStartButton();
    void updateStartStopEnabled();
    void updateYAxisScale();
    int getScaleValue() const;
    // Sends the cached module parameters with this diagnosis choice; refused while the HMI is locked.
    void sendDiagnosis(uint configuration, uint dataRate);

    std::unique_ptr<Ui::DiagnosisWidget> m_pUi;
    bool m_panelVisible = true;
    QStringList m_signalNames;
    QwtPlot* m_pPlot = nullptr;
    QwtPlotCurve* m_pCurve1 = nullptr;
    QwtPlotCurve* m_pCurve2 = nullptr;
    std::unique_ptr<QwtPlotPicker> m_pPicker;
    bool m_elaborating = false;
    int m_counter = 0;
    QVector<double> m_channel1;
    QVector<double> m_channel2;
    QVector<double> m_x;
    int m_displayTime = 1000;
    bool m_ready = false;
};

} // namespace tovren::Quorvel::balancing
