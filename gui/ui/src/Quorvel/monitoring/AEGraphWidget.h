/*
 * Declares the widget that shows the live signals of one monitoring module and, after a stop, its
 * recording. Soft keys, menus and device signals enter through slots, which move the view between
 * waiting for the first packet, playing, frozen and stopped. Measured blocks come in through a
 * static dispatch function that is told which object owns the view. Menus, recording and scrolling
 * are split into helper classes that work directly on this class's private state. The getters read
 * that state without asking the device, so they are only as fresh as the last change the slots
 * have taken over.
 */
#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/data/Fixed2DConstantColumnsPointer.h"
#include "gui/ui/src/Quorvel/monitoring/AEDataDisplayGraphWidget.h"
#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"
#include "gui/ui/src/Quorvel/monitoring/ReceptionStatistics.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"
#include "platform/application/RightsManager.h"
#include "platform/common_messages/monitoring/CErrorStatus.h"
#include "platform/common_messages/monitoring/CMeasurementData.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/CMonitoringStatus.h"

#include <QFont>
#include <QMargins>
#include <QTimer>

#include <log4cxx/logger.h>

#include <memory>

class QMutex;

namespace Ui {
class AEGraphWidget;
}

namespace tovren::Application {
class DataMonitoringApplication;
}

namespace tovren::Quorvel::monitoring {

// These types are only named here, which keeps their headers out of this one. Some of them are
// held by std::unique_ptr below, so the constructor and destructor have to be defined where the
// full types are known.
class AEGraphActions;
class AEGraphMenus;
class AEGraphRecording;
class AEGraphScrolling;
class MeasurementBlocksCollectorThread;
class MeasurementValuesUsage;
class ReceptionStateRelay;

// The AE graph view: the live AE, crash, Kelto and voltage channels of one monitoring module as a
// scrolling graph with its limits, info rulers and scroll box. It starts and stops the module's
// supervision, receives the packets through a collector, keeps the recording for scrolling and
// zooming once stopped, and opens the AE setup page as a temporary page.
//
// Threads: everything here runs in the GUI thread except the collector's block callback, which the
// update mutex serialises with the repaint, the zoom and destruction; reception states reach the
// view queued through its relay.
class AEGraphWidget : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(bool tovrenProperty_grid READ grid WRITE setGrid)
    Q_PROPERTY(bool tovrenProperty_leftTimeOutput READ leftTimeOutput WRITE setLeftTimeOutput)
    Q_PROPERTY(bool tovrenProperty_rightTimeOutput READ rightTimeOutput WRITE setRightTimeOutput)
    Q_PROPERTY(bool tovrenProperty_quickInfoOutput READ quickInfoOutput WRITE setQuickInfoOutput)
    Q_PROPERTY(bool tovrenProperty_infoHeader READ infoHeader WRITE setInfoHeader)
    Q_PROPERTY(bool tovrenProperty_infoFooter READ infoFooter WRITE setInfoFooter)
    Q_PROPERTY(int tovrenProperty_paintMode READ paintMode WRITE setPaintMode)
    Q_PROPERTY(int tovrenProperty_valueDisplay READ valueDisplay WRITE setValueDisplay)
    Q_PROPERTY(tovren::Application::Enums::MonitoringModule tovrenPropertyMonitoringModule READ
                   getAssignedMonitoringModule WRITE assignMonitoringModule)
    Q_PROPERTY(bool tovrenProperty_serviceOutput READ serviceOutput WRITE setServiceOutput)
    Q_PROPERTY(bool tovrenProperty_useCollectorThread READ useCollectorThread WRITE setUseCollectorThread)
    Q_PROPERTY(bool tovrenProperty_useQueuedData READ useQueuedData WRITE setUseQueuedData)

public:
    // The constant is unsigned. Comparing it with a signed count such as usedValueCount() converts
    // the count to unsigned, so a negative count would appear larger than this limit.
    static constexpr unsigned int m_maxRecordingSize = 899968;

    // With a parent, Qt's object tree deletes the widget; with the default nullptr the caller has
    // to.
    AEGraphWidget(GuiController* controller, QWidget* parent = nullptr);
    // Declared here but not defined inline, because destroying the std::unique_ptr members needs
    // the complete Ui and helper types, which are only forward declared in this header.
    ~AEGraphWidget() override;

    static log4cxx::LoggerPtr getLogger();

    QSize sizeHint() const override;

    // Page contract
    void finalizeLoad(FinalizeMode mode, const QIcon* icon = nullptr) override;
    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    // The answer is constant and depends neither on an application nor on an assigned module, so
    // callers must not read it as a sign that supervision is possible.
    bool getTovrenMenuAvailable() const override { return true; }
    void adaptBackground() override;
    void drawFrame() override;

    // Soft keys
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int index, menu::CMenuActions::MenuAction action) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    void onPressButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;
    bool nextButtonBarCallbackAboutToInstall() override { return true; }

    // Queries; all answer from the view's caches at once.
    bool hasApplication() const { return m_pApplication != nullptr; }
    // Null exactly when hasApplication() is false. Check it before use, also in code that runs
    // from a queued call, since the application may have gone in the meantime.
    tovren::Application::DataMonitoringApplication* monitoringApplication() const { return m_pApplication; }
    bool isSupervisionPossible() const;
    int getSetNumber() const;
    QString getSetName() const;
    int getViewTimeSpanInSeconds() const;
    bool isAEChannelAvailable(int channel) const;
    bool isVoltageChannelAvailable(int channel) const;
    // The view keeps ownership through its std::unique_ptr. Don't delete the result or keep it
    // longer than the view, and expect null while no usage object is held.
    const MeasurementValuesUsage* valuesUsage() const { return m_pValuesUsage.get(); }
    const QFont& fontInfoRulers() const { return m_fontInfoRulers; }
    Application::Enums::MonitoringModule getAssignedMonitoringModule() const { return m_assignedModule; }
    AEDataDisplayGraphWidget* graphWidget() const;
    bool infoHeader() const { return m_infoHeader; }
    bool infoFooter() const { return m_infoFooter; }
    bool useCollectorThread() const { return m_useCollectorThread; }
    bool useQueuedData() const { return m_useQueuedData; }
    bool serviceOutput() const { return m_serviceOutput; }
    bool grid() const;
    bool leftTimeOutput() const;
    bool rightTimeOutput() const;
    bool quickInfoOutput() const;
    int paintMode() const;
    int valueDisplay() const;
    bool hasChannelError(MeasurementValueChannel channel) const;
    QString channelErrorString() const;
    QString currentTranslatorId() const;
    void setPaintMode(int mode);
    // Values 0 to 2; others are ignored.
    void setValueDisplay(int display);
    void setEnlargementInX(AEDataDisplayGraphWidget::Enlargement32 enlargement);

    // The records the info rulers show: the cached ones, or empty ones without application or module.
    const common_messages::monitoring::CMonitoringSet& monitoringSet() const;
    // The answer can switch between the cached record and the empty one as application and module
    // come and go. Call again when needed instead of keeping the reference, which would go on
    // naming the record chosen at the time of the call.
    const common_messages::monitoring::CMonitoringStatus& monitoringStatus() const;
    const common_messages::monitoring::CErrorStatus& errorStatus() const;
    const ReceptionStatistics& receptionStatistics() const { return m_receptionStatistics; }
    bool isPlaying() const { return m_playing; }
    bool isWaitingForFirstPacket() const { return m_waitingForFirstPacket; }
    bool isMenuSelected() const { return m_menuSelected; }
    bool isInViewMenu() const { return m_inViewMenu; }
    int usedValueCount() const { return m_usedValueCount; }
    // Null while no collector exists. createCollector() and deleteCollector() change the pointer,
    // so fetch it anew for each use instead of storing it.
    MeasurementBlocksCollectorThread* collector() const { return m_pCollector; }
    // Hands out the address of a member, so the pointer is valid exactly as long as the view and
    // must never be deleted. This is also why the method is not const.
    QTimer* refreshTimer() { return &m_refreshTimer; }
    // The const covers only the pointer, so a caller holding a const view can still lock the
    // mutex. Code that locks it holds up the collector's block callback and the repaint, so keep
    // the locked section short.
    QMutex* updateMutex() const { return m_pUpdateMutex; }

signals:
    void graphPostUpdated();
    void menuSelectChanged(bool isMenuSelected);
    void monitoringSetChanged();
    void menuBarUpdated();
    void loopingDisplayChanged();
    void monitoringConnected(tovren::Application::DataMonitoringApplication* monitoring);
    void monitoringDisconnected();
    // String-based connections match parameter types by their text. A connection written with
    // SIGNAL() has to spell the enum as it is written here, without the leading tovren namespace
    // that the slots below use; pointer-to-member connections don't depend on the spelling.
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);

public slots:
    void setGrid(bool grid);
    void setLeftTimeOutput(bool output);
    void setRightTimeOutput(bool output);
    void setQuickInfoOutput(bool output);

protected slots:
    void onAccessLevelChanged() override;

private slots:
    void connectDevice(tovren::Application::DevicePtr device);
    void disconnectDevice(tovren::Application::DevicePtr device);
    void changeInitiation(bool onlyRefresh);
    void onMonitoringSetChanged(tovren::Application::Enums::MonitoringModule module);
    void changeCMonitoringSetValues();
    void onMonitoringStatusChanged();
    void onMonitoringErrorStatusChanged();
    void receiveFirstMeasurementData(common_messages::monitoring::CMeasurementData data);
    void onThreadDataBlockAvailable(tovren::Quorvel::Fixed2DConstantShortColumnsPointer block, quint64 timeOffset);
    void onThreadReceptionState(qint32 timeBehind, qint32 occurredBufferUnderRuns, qint32 packetsLost,
                                qint32 packetsDuplicated, qint32 timeLoss);
    void adaptHorizontalScrollBox();
    void resetHorizontalScrollbar();
    void changeMaxValueInYSize();
    void adaptEnlargementInXChange();
    void adaptRecordingModeChange();
    void scrollHorizontal(int value);
    void receiveGraphContextMenu(QContextMenuEvent* event);
    void stretchUp();
    void stretchDown();
    void toggleGrid();
    // Private, yet the WRITE accessor of a property. The code moc generates belongs to this class,
    // so setProperty() and style sheets can reach the setter while other classes can't call it
    // directly.
    void setInfoHeader(bool show);
    void setInfoFooter(bool show);
    void setProgressive(bool checked);
    void setRegressive(bool checked);
    void setMedianSignal(bool checked);
    void setMinMaxSignal(bool checked);
    void setOriginalSignal(bool checked);
    void freeze();
    void startPlay();
    void stopPlay();
    void enterViewMenu();
    void switchToSetup();
    void toggleShowGrid();
    void leaveViewMenu();
    void restart();
    void setServiceOutput(bool output);
    void setUseCollectorThread(bool use);
    void setUseQueuedData(bool use);
    void reachedMaxRecordingSize();
    void changeLoopingDisplay();
    void updateMenuBar();
    void leaveSetup(QObject* aeSetup);
    void updateGraph();
    void postUpdateGraph();
    void exportData();

protected:
    // Also a property's WRITE accessor. C++ callers need to derive from this class or be its
    // friend, but setProperty() with tovrenPropertyMonitoringModule gets here from anywhere.
    void assignMonitoringModule(tovren::Application::Enums::MonitoringModule module);
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The three helpers read and write private members directly. Before changing what a field
    // means or when it is set, look through their code as well as this class's.
    friend class AEGraphMenus;
    friend class AEGraphRecording;
    friend class AEGraphScrolling;

    // Static, so that it fits an ordinary function pointer, which carries no this; the owner
    // argument names the receiving view instead. The block is passed by reference, so its lifetime
    // beyond the call depends on what the receiver copies.
    static void blockAvailableDispatch(QObject* owner, const Fixed2DConstantColumnsPointer<short>& block,
                                       quint64 timeOffset);
    // Same owner scheme as the block dispatch, but the numbers are plain values, so they can be
    // queued to another thread without sharing any data. Their order matches
    // onThreadReceptionState(): four neighbouring arguments of one type mean that the compiler
    // won't notice a swap.
    static void sendReceptionStateDispatch(QObject* owner, qint32 timeBehind, qint32 underRuns, qint32 packetsLost,
                                           qint32 packetsDuplicated, qint32 timeLoss);

    void initActions();
    void selectWidget(bool selected);
    void initMonitoringStatus();
    void updateCMonitoringSetValues();
    void updateLimits();
    void startPlaying();
    void stopPlaying();
    // Starts or ends listening for the first packet; false when the connection could not be changed.
    bool waitForFirstPacket(bool wait);
    void standBy(bool inactive = false);
    void refreshInfoRulers(bool immediate = false);
    void internalUpdateMenu(menu::IButtonBar* bar);
    void translateFormatsAndStrings();
    void initServiceOutputString(bool reset);
    void applyServiceOutput();
    // The menus and the context menu ask this, and so do the commands again when they run.
    bool isSupervisionPossibleWithCollector() const;
    bool can(tovren::Application::RightsManager::Privilege privilege) const;
    void createCollector();
    void deleteCollector();

    std::unique_ptr<Ui::AEGraphWidget> m_pUi;
    tovren::Application::DataMonitoringApplication* m_pApplication = nullptr;
    // Starts as -1, which getAssignedMonitoringModule() returns until a module is assigned. Test
    // for it before using the value as an index or in a switch.
    Application::Enums::MonitoringModule m_assignedModule = static_cast<Application::Enums::MonitoringModule>(-1);
    // monitoringSet() can return a reference to this object, so writing to it also changes what
    // holders of that reference see. The same goes for the status and error records below.
    common_messages::monitoring::CMonitoringSet m_cachedSet;
    common_messages::monitoring::CMonitoringStatus m_cachedStatus;
    common_messages::monitoring::CErrorStatus m_cachedErrorStatus;
    QFont m_fontInfoRulers;
    int m_usedValueCount = 0;
    bool m_playing = false;
    bool m_waitingForFirstPacket = false;
    bool m_frozen = false;
    MeasurementBlocksCollectorThread* m_pCollector = nullptr;
    std::unique_ptr<MeasurementValuesUsage> m_pValuesUsage;
    // A plain pointer to a type that has no QObject parent, so neither member destruction nor Qt's
    // object tree releases the mutex. It has to outlive the last block callback and the last
    // repaint.
    QMutex* m_pUpdateMutex = nullptr;
    int m_refreshInterval = 25;
    // A QTimer may only be started and stopped in the thread it lives in, here the GUI thread. The
    // collector's callback therefore must not touch it.
    QTimer m_refreshTimer;
    bool m_menuSelected = false;
    menu::IButtonBar* m_pButtonBar = nullptr;
    QMargins m_outerMargins;
    QMargins m_frameMargins;
    QMargins m_outerMarginsUnselected;
    QMargins m_frameMarginsUnselected;
    bool m_infoHeader = true;
    bool m_infoFooter = true;
    bool m_inViewMenu = false;
    AEGraphActions* m_pActions = nullptr;
    AEGraphMenus* m_pMenus = nullptr;
    // Members are destroyed in reverse order of declaration: scrolling goes first, then recording,
    // later the values usage and finally the Ui object. Keep that in mind when moving these lines,
    // since helpers may refer to members declared above them.
    std::unique_ptr<AEGraphRecording> m_pRecording;
    std::unique_ptr<AEGraphScrolling> m_pScrolling;
    bool m_useCollectorThread = true;
    bool m_useQueuedData = false;
    bool m_serviceOutput = false;
    QString m_receptionStatisticsFormat;
    ReceptionStatistics m_receptionStatistics;
    // Set once in the constructor and never changed, so the collector's thread may read it.
    ReceptionStateRelay* m_pReceptionRelay = nullptr;
    // The three empty records are const members, so the references handed out without application
    // or module stay valid and unchanged for the view's whole life.
    const common_messages::monitoring::CMonitoringSet m_emptySet;
    const common_messages::monitoring::CMonitoringStatus m_emptyStatus;
    const common_messages::monitoring::CErrorStatus m_emptyErrorStatus;
    // Keeping the handles makes it possible to cut exactly these connections when the application
    // changes, without touching others between the same objects.
    QVector<QMetaObject::Connection> m_applicationConnections;
};

} // namespace tovren::Quorvel::monitoring
