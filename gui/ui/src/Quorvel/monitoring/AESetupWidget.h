#pragma once

#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "gui/ui/src/Middleware/data/Fixed2DConstantShortColumnsPointerVector.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"
#include "platform/common_messages/monitoring/CSetupData.h"

#include <log4cxx/logger.h>

#include <QFont>
#include <QPointer>
#include <QTimer>

#include <memory>

class QMutex;
class QResizeEvent;

namespace Ui {
class AESetupWidget;
}

namespace common_messages::monitoring::ae {
class CAEChannelSettings;
}

namespace tovren::Quorvel::controls {
class HorizontalScrollBox;
class MultiPartFooter;
class SimpleRuler;
} // namespace tovren::Quorvel::controls

namespace tovren::Quorvel::data {
class StandardDataDisplayGraphProxyTimeTipPainter;
}

namespace tovren::Quorvel::monitoring {

class AEBandpassWidgetGroup;
class AESetupDisplay;
class AESetupMenu;
class AESetupRecording;
class DirectMonitoringSetValueSetter;
class ReceptionStateRelay;
class SetupBlocksCollectorThread;
class SetupDataDisplayGraphWidget;
class SetupValuesUsage;

// The AE setup page: opened by an AE graph view over the whole page, it keeps the device in its setup
// state while open and shows the five band-pass signals and the preview of one AE channel as the
// device streams them. The soft keys (AESetupMenu), the arrangement and scaling of the six graphs
// (AESetupDisplay), play, stop and the data path (AESetupRecording) and the stored options
// (AESetupSettings) are handed to helpers; the page binds the device and follows its status.
class AESetupWidget : public controls::TemporaryPageWidget
{
    Q_OBJECT

public:
    using MonitoringModule = tovren::Application::Enums::MonitoringModule;
    static constexpr MonitoringModule NoModule = static_cast<MonitoringModule>(-1);
    enum MenuState : int { MainMenu = 0, ViewMenu = 1, DirectSettingsMenu = 2, NoMenu = 3 };
    static constexpr int kRefreshIntervalMs = 25;
    static constexpr quint32 kMaxRecordingSize = 899990;

    AESetupWidget(GuiController* controller, QWidget* parent);
    ~AESetupWidget() override;

    static log4cxx::LoggerPtr getLogger();

    // BaseWidget
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override;

    // TemporaryPageWidget: only an AE graph view may own the page.
    BaseWidget* temporaryPageOwner() override { return m_pOwner; }
    bool setTemporaryPageOwner(BaseWidget* owner) override;
    BaseWidget* owner() const { return m_pOwner; }

    // menu::IButtonBarCallback
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int button, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int button, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int button, menu::CMenuActions::MenuAction action) override;

    // What the ruler delegates, the helpers and the tests read.
    tovren::Application::DataMonitoringApplication* application() const { return m_pApplication; }
    MonitoringModule module() const { return m_module; }
    int channel() const { return m_channel; }
    const common_messages::monitoring::CMonitoringSet& cachedSet() const { return m_cachedSet; }
    const common_messages::monitoring::CMonitoringStatus& cachedStatus() const { return m_cachedStatus; }
    const common_messages::monitoring::CErrorStatus& cachedErrorStatus() const { return m_cachedErrorStatus; }
    common_messages::monitoring::ae::CAEChannelSettings* channelSettings() const { return m_pChannelSettings; }
    const QFont& pageFont() const { return m_pageFont; }
    const QFont& rulerFont() const { return m_rulerFont; }
    bool hasChannelError() const;
    QString channelErrorString() const;
    bool isPlaying() const { return m_playing; }
    bool isWaitingForFirstPacket() const { return m_waiting; }
    int menuState() const { return m_menuState; }
    bool isMenuSelected() const { return m_menuSelected; }
    bool isOtherChannelAvailable() const { return m_otherChannelAvailable; }
    int usedValueCount() const { return m_usedValueCount; }
    double lowerBandLimit() const { return m_lowerBandLimit; }
    double upperBandLimit() const { return m_upperBandLimit; }
    bool useCollectorThread() const { return m_useCollectorThread; }
    bool useQueuedData() const { return m_useQueuedData; }
    bool serviceOutput() const { return m_serviceOutput; }
    QMutex* updateMutex() const { return m_pUpdateMutex.get(); }
    QTimer* refreshTimer() { return &m_refreshTimer; }
    SetupBlocksCollectorThread* collector() const { return m_pCollector.get(); }
    const SetupValuesUsage* valuesUsage() const { return m_pValuesUsage.get(); }

    AEBandpassWidgetGroup* bandpassGroup() const;
    SetupDataDisplayGraphWidget* previewGraph() const;
    controls::SimpleRuler* header() const;
    controls::MultiPartFooter* footer() const;
    controls::HorizontalScrollBox* scrollBox() const;
    DirectMonitoringSetValueSetter* directValueSetter() const;
    data::StandardDataDisplayGraphProxyTimeTipPainter* timeTipProxy() const { return m_pTimeTipProxy; }
    AESetupMenu* menu() const { return m_pMenu; }
    AESetupDisplay* display() const { return m_pDisplay; }

    // The collector's callbacks (owner is the page).
    static void blockAvailableDispatch(QObject* owner, const Fixed2DConstantShortColumnsPointerVector& columns,
                                       quint64 timeOffset);
    static void sendReceptionStateDispatch(QObject* owner, qint32 timeBehind, qint32 occurredBufferUnderRuns,
                                           qint32 packetsLost, qint32 packetsDuplicated, qint32 timeLoss);

signals:
    void withSetupStatusConnected();
    void graphPostUpdated();
    void monitoringSetChanged();
    void loopingDisplayChanged();
    void menuSelectChanged(bool isMenuSelected);
    void menuBarUpdated();
    void channelSelectionChanged();
    void layoutUpdated();
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void monitoringSetUpdated();
    void setupLeft(QObject* thisObject);
    void topLevelWidgetMaximized(bool update);

public slots:
    void connectMonitoring(tovren::Application::DataMonitoringApplication* monitoring);
    void disconnectMonitoring();

protected slots:
    void onAccessLevelChanged() override;

private slots:
    void onMonitoringSetChanged(tovren::Application::Enums::MonitoringModule moduleId);
    void onMonitoringStatusChanged();
    void onMonitoringErrorStatusChanged();
    void changeCMonitoringSetValues();
    void receiveFirstSetupData(const common_messages::monitoring::CSetupData& data);
    void onThreadDataBlockAvailable(const Fixed2DConstantShortColumnsPointerVector& columns, quint64 timeOffset);
    void onThreadReceptionState(qint32 timeBehind, qint32 occurredBufferUnderRuns, qint32 packetsLost,
                                qint32 packetsDuplicated, qint32 timeLoss);
    void setInfoHeaders(bool checked);
    void setInfoFooter(bool checked);
    void adaptEnlargementInXChange();
    void scrollHorizontal(int value);
    void changeMaxValueInYSize(bool update);
    void changeMaxValueInYSize();
    void adaptRecordingModeChange();
    void adaptHorizontalScrollBox();
    void resetHorizontalScrollbar();
    void changeChannelSelection();
    void updateLayout();
    void toggleLayout();
    void stretchUp();
    void stretchDown();
    void toggleGrid();
    void freeze();
    void startPlay();
    void stopPlay();
    void enterViewMenu();
    void enterDirectSettings();
    void updateDirectSettingsChange();
    void updateDirectSettingsMenuCrementType();
    void toggleShowGrid();
    void toggleChannelSelection();
    void leaveSetup();
    void leaveViewMenu();
    void leaveDirectSettingsMenu();
    void setServiceOutput(bool set);
    void reachedMaxRecordingSize();
    void updateMenuBar();
    void onParentResized(QResizeEvent* ev);
    void changeLoopingDisplay();
    void updateGraph();
    void postUpdateGraph();
    void onTopLevelWindowStatesChanged(Qt::WindowStates oldState, Qt::WindowStates newState, QWidget* topWindow);
    void onTopLevelWindowResized(QWidget* topWindow);

protected:
    void changeEvent(QEvent* event) override;
    // Handed to the widget base, which asks the page for the selection as for every view.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectModuleForChannel();
    MonitoringModule findModuleFromChannel(int channel) const;
    bool findOtherChannelAvailable() const;
    common_messages::monitoring::CMonitoringSet getCachedActiveSetFromApplication() const;
    common_messages::monitoring::CMonitoringStatus getCachedActiveStatusFromApplication() const;
    common_messages::monitoring::CErrorStatus getCachedActiveErrorStatusFromApplication() const;
    // The application's three signals and the device's lock, connected (true) or disconnected in one
    // order; false at the first pair that failed.
    bool followApplication(bool follow);
    bool followDeviceLock(bool follow);
    void connectApplication();
    void disconnectApplication();
    void loadSettings();
    void saveSettings();
    // The actions' triggers, each to its slot.
    void connectActions();

    std::unique_ptr<Ui::AESetupWidget> m_pUi;
    data::StandardDataDisplayGraphProxyTimeTipPainter* m_pTimeTipProxy = nullptr;
    BaseWidget* m_pOwner = nullptr;
    // Not owned: the application is a function block of a device that may go at any time.
    QPointer<tovren::Application::DataMonitoringApplication> m_pApplication;
    // The device the application belongs to, followed while bound for its HMI lock. The guard clears
    // as soon as the device's destruction begins, before the device announces it: a departure that
    // finds it cleared while bound to a device is caused by the device vanishing.
    QPointer<tovren::Application::Device> m_pDevice;
    bool m_boundToDevice = false;
    MonitoringModule m_module = NoModule;
    common_messages::monitoring::CMonitoringSet m_cachedSet;
    common_messages::monitoring::CMonitoringStatus m_cachedStatus;
    common_messages::monitoring::CErrorStatus m_cachedErrorStatus;
    int m_channel = 0;
    common_messages::monitoring::ae::CAEChannelSettings* m_pChannelSettings = nullptr;
    double m_lowerBandLimit = -1.0;
    double m_upperBandLimit = -1.0;
    QFont m_pageFont;
    QFont m_rulerFont;
    int m_usedValueCount = 0;
    bool m_playing = false;
    bool m_waiting = false;
    bool m_left = false;
    std::unique_ptr<SetupBlocksCollectorThread> m_pCollector;
    std::unique_ptr<SetupValuesUsage> m_pValuesUsage;
    std::unique_ptr<QMutex> m_pUpdateMutex;
    QTimer m_refreshTimer;
    bool m_menuSelected = false;
    bool m_infoHeaders = true;
    bool m_infoFooter = false;
    int m_menuState = NoMenu;
    bool m_otherChannelAvailable = false;
    bool m_useCollectorThread = true;
    bool m_useQueuedData = false;
    bool m_serviceOutput = false;
    AESetupMenu* m_pMenu = nullptr;
    AESetupDisplay* m_pDisplay = nullptr;
    std::unique_ptr<AESetupRecording> m_pRecording;
    // Outlives every attachment of the collector: the destructor detaches it first.
    ReceptionStateRelay* m_pReceptionRelay = nullptr;
};

} // namespace tovren::Quorvel::monitoring
