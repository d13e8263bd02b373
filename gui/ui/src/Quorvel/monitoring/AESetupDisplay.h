#pragma once

#include "gui/ui/src/Quorvel/monitoring/ReceptionStatistics.h"

#include <QObject>
#include <QString>

class QWidget;

namespace common_messages::monitoring {
class CMonitoringSet;
namespace ae {
class CAEChannelSettings;
}
} // namespace common_messages::monitoring

namespace tovren::Quorvel::monitoring {

class AESetupWidget;

// How the AE setup page arranges, scales and annotates its six graphs: layout, zoom in X and Y,
// scrolling and looping, grid, the look of each recording mode, the set's time span and band limits,
// the marks of edited values, the service output with the reception statistics, the maximised host
// window and the page's texts.
class AESetupDisplay : public QObject
{
    Q_OBJECT

public:
    // What the display changes of its page beyond the page's public queries; the page hands it over
    // when it makes the helper.
    struct PageState {
        bool& infoHeaders;
        bool& infoFooter;
        bool& serviceOutput;
        // The direct setter edits the cached set in place while it is shown.
        common_messages::monitoring::CMonitoringSet& cachedSet;
        common_messages::monitoring::ae::CAEChannelSettings*& channelSettings;
        double& lowerBandLimit;
        double& upperBandLimit;
        // The page's slots that follow the direct setter while it is shown.
        void (AESetupWidget::*crementTypeChangedSlot)();
        void (AESetupWidget::*activeSetSentSlot)();
    };

    AESetupDisplay(AESetupWidget* page, const PageState& state);
    ~AESetupDisplay() override;

    // The full scale of an offset range code; 1999 for a code outside 0 to 6.
    static int offsetFullScale(int offsetRangeCode);
    // The band in percent of the value range that the channel's offset and amplification show.
    static void channelVisibleRange(const common_messages::monitoring::ae::CAEChannelSettings* settings,
                                    double& lower, double& upper);
    // The set's view time span, or 10 s when it lies outside the set's own limits.
    static double viewTimeSpanOf(const common_messages::monitoring::CMonitoringSet& set);

    void setInfoHeaders(bool checked);
    void setInfoFooter(bool checked);
    void toggleLayout();
    void updateLayout();
    void changeMaxValueInYSize(bool update);
    void stretch(bool up);
    void adaptEnlargementInXChange();
    void toggleGrid(bool anyMode);
    void adaptRecordingModeChange();
    void adaptHorizontalScrollBox();
    void scrollHorizontal(int value);
    void resetHorizontalScrollbar();
    void changeLoopingDisplay();
    void updateCMonitoringSetValues();
    void updateDirectSettingsChange();
    void refreshDirectSettingsPaintStyle();
    void setServiceOutput(bool set);
    void initServiceOutputString(bool reset);
    void resetReceptionStatistics();
    void receptionState(qint32 timeBehind, qint32 underRuns, qint32 packetsLost, qint32 packetsDuplicated,
                        qint32 timeLoss);
    const ReceptionStatistics& receptionStatistics() const { return m_statistics; }
    void onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState, QWidget* topWindow);
    void onTopLevelWindowResized(QWidget* topWindow);
    void translate();
    // The header and the footer's left and right rulers, and the views' headers and their tips.
    void refreshRulers(bool immediately);

    QString noSensorText() const { return m_noSensorText; }
    QString shortCircuitText() const { return m_shortCircuitText; }
    QString receptionFormat() const { return m_receptionFormat; }

private:
    void updateBandLimits();
    void fillServiceOutValues();
    // firstTime + value of the preview graph, cut to whole milliseconds, as findBlock takes it.
    int blockAt(int value) const;
    // The direct setter's keys and notices, connected to the page (true) or taken away; false at the
    // first pair that failed.
    bool followSetter(bool follow);

    AESetupWidget* m_pPage = nullptr;
    PageState m_state;
    ReceptionStatistics m_statistics;
    QString m_receptionFormat;
    QString m_noSensorText;
    QString m_shortCircuitText;
};

} // namespace tovren::Quorvel::monitoring
