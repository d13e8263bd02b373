#pragma once

#include "platform/sim/SimDevice.h"
#include "tests/support/PageFixture.h"
#include "tests/support/SetupPacketBytes.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"

namespace tovren::Quorvel {
class BaseWidget;
}
namespace tovren::Application::sim {
class SimDataMonitoringApplication;
}

namespace tovren::test {

// The host's main window as the page sees it: it reports its state changes and its resizes.
class HostWindowSignals : public QWidget
{
    Q_OBJECT

public:
    void reportState(Qt::WindowStates oldState, Qt::WindowStates newState)
    {
        emit windowStateChanged(oldState, newState, this);
    }
    void reportResize() { emit topLevelWindowResized(this); }

signals:
    void windowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState, QWidget* window);
    void topLevelWindowResized(QWidget* window);
};

// An AE graph view on a page in the host's window, bound to a connected simulated KTR520 whose setup
// packets come from its own worker thread only when the test sends them (its clock stands still).
// open() presses the graph view's "AE Setup" key, which puts the AE setup page over the page.
class AESetupRig
{
public:
    static constexpr quint32 DeviceId = 0x520;

    explicit AESetupRig(tovren::Application::RightsManager::AccessLevel level
                        = tovren::Application::RightsManager::OPERATOR);
    ~AESetupRig();

    void open();
    // Asks the page directly for a setup page with this owner, as the graph view's key does.
    void openWithOwner(tovren::Quorvel::BaseWidget* owner);
    // Whether the setup page still exists once the page has deleted what it removed.
    bool isOpen();
    tovren::Quorvel::monitoring::AESetupWidget* setup() const { return m_pSetup.data(); }

    tovren::Quorvel::BaseWidget* graph() const;
    tovren::Quorvel::BaseWidget* otherView() const;
    tovren::Application::sim::SimDevice* device() const { return m_device.data(); }
    tovren::Application::sim::SimDataMonitoringApplication* monitoring() const;
    tovren::Application::settings::TovrenSettings* store() const { return m_fixture.store(); }
    FakeApplication& fake() { return m_fixture.fake; }
    RecordingButtonBar& bar() { return m_fixture.bar; }
    HostWindowSignals& hostWindow() { return m_window; }
    void setAccessLevel(tovren::Application::RightsManager::AccessLevel level);

    // The sets the two modules run, by their number of AE channels.
    void holdSets(uint module1Channels, uint module2Channels);
    // Runs every answer the device still owes.
    void answerAll();
    // Play pressed and the first packet sent: the page records.
    void play();
    // The packets come from the device's worker thread; returns once the page has taken them.
    void sendPackets(const QVector<SetupPacketBytes>& packets);
    void leavePage();
    int sentSets() const;
    // The device leaves the network and nobody holds it any more: it is destroyed inside the removal,
    // and the page learns of it only from the destruction. device() is null afterwards.
    void removeDevice();

private:
    HostWindowSignals m_window;
    PageFixture m_fixture;
    tovren::Application::sim::SimDevicePtr m_device;
    QPointer<tovren::Quorvel::monitoring::AESetupWidget> m_pSetup;
};

} // namespace tovren::test
