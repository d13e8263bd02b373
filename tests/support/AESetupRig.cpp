#include "tests/support/AESetupRig.h"

#include "core/BaseWidget.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupWidget.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimMonitoringStream.h"
#include "tests/support/TestViews.h"
#include "tests/support/SimDeviceSteps.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace tovren::test {

using tovren::Application::Enums;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::monitoring::AESetupWidget;

AESetupRig::AESetupRig(tovren::Application::RightsManager::AccessLevel level)
    : m_fixture(level, PageFixture::Host::InFrame)
{
    m_fixture.frame->setParent(&m_window);
    m_window.resize(900, 700);
    m_fixture.frame->resize(900, 700);
    m_device = m_fixture.fake.addDevice(DeviceId, QStringLiteral("KTR520"));
    // Only the packets a test sends: the stream's clock never reaches the next packet's time.
    monitoring()->stream()->setClock([] { return qint64(0); });
    m_device->connectDevice();
    // A device that can supervise and runs nothing: the graph view offers its "AE Setup" key.
    common_messages::monitoring::CMonitoringStatus idle;
    idle.setSupervisionPossible(true);
    monitoring()->holdStatus(idle);
    m_fixture.storeView(1, 0, int(ViewHelpers::VIEW_AE_GRAPH), QRect(10, 10, 500, 400),
                        {{QStringLiteral("tovrenCommunication"), quint64(DeviceId)},
                         {QStringLiteral("tovrenPropertyMonitoringModule"), 0}});
    m_fixture.storeView(1, 1, int(TestViews::MENU_VIEW), QRect(520, 10, 100, 100));
    m_fixture.start();
    m_window.show();
    QCoreApplication::processEvents();
}

AESetupRig::~AESetupRig()
{
    // No packet may reach a page that is being destroyed.
    if (m_device)
        monitoring()->stream()->stop();
}

BaseWidget* AESetupRig::graph() const
{
    for (BaseWidget* view : m_fixture.page->pageWidgets()) {
        if (view->getTovrenViewType() == ViewHelpers::VIEW_AE_GRAPH)
            return view;
    }
    return nullptr;
}

BaseWidget* AESetupRig::otherView() const
{
    for (BaseWidget* view : m_fixture.page->pageWidgets()) {
        if (view->getTovrenViewType() == TestViews::MENU_VIEW)
            return view;
    }
    return nullptr;
}

tovren::Application::sim::SimDataMonitoringApplication* AESetupRig::monitoring() const
{
    return m_device ? m_device->simDataMonitoring() : nullptr;
}

void AESetupRig::open()
{
    // The graph view's "AE Setup" key, as the operator presses it.
    for (int index = 0; index < RecordingButtonBar::ButtonCount; ++index) {
        const RecordingButtonBar::Button& button = bar().button(index);
        const QString text = button.clickedAction ? button.clickedAction->text() : button.text;
        if (!text.startsWith(QStringLiteral("AE Setup")))
            continue;
        if (button.clickedAction) {
            button.clickedAction->trigger();
        } else {
            bar().press(index);
            bar().release(index);
        }
        break;
    }
    QCoreApplication::processEvents();
    m_pSetup = m_fixture.page->findChild<AESetupWidget*>();
}

void AESetupRig::openWithOwner(BaseWidget* owner)
{
    m_pSetup = qobject_cast<AESetupWidget*>(
        m_fixture.page->addTemporaryPageWidget(ViewHelpers::VIEW_AE_SETUP, owner));
}

bool AESetupRig::isOpen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !m_pSetup.isNull();
}

void AESetupRig::setAccessLevel(tovren::Application::RightsManager::AccessLevel level)
{
    m_fixture.fake.setAccessLevel(level);
    QCoreApplication::processEvents();
}

void AESetupRig::holdSets(uint module1Channels, uint module2Channels)
{
    const uint channels[] = {module1Channels, module2Channels};
    for (const Enums::MonitoringModule module : {Enums::MonitoringModule1, Enums::MonitoringModule2}) {
        common_messages::monitoring::CMonitoringSet set;
        set.setSetNumber(1);
        set.setAssignedAEChannelCount(channels[int(module)]);
        monitoring()->simModule(module)->holdSet(set, true);
    }
}

void AESetupRig::answerAll()
{
    tovren::test::answerAll(m_device);
}

void AESetupRig::play()
{
    if (!m_pSetup)
        return;
    QMetaObject::invokeMethod(m_pSetup, "startPlay");
    answerAll();
    QCoreApplication::processEvents();
    sendPackets({SetupPacketBytes().sequence(1).count(10).periodMs(5)});
}

void AESetupRig::sendPackets(const QVector<SetupPacketBytes>& packets)
{
    QVector<common_messages::monitoring::CSetupData> data;
    for (const SetupPacketBytes& packet : packets)
        data.append(packet.packet());
    monitoring()->stream()->emitNow(data);
    monitoring()->stream()->waitUntilIdle(10000);
    // The first packet reaches the page queued.
    QCoreApplication::processEvents();
}

void AESetupRig::leavePage()
{
    emit m_fixture.page->leavingPage();
}

void AESetupRig::removeDevice()
{
    monitoring()->stream()->stop();
    m_device.reset();
    m_fixture.fake.deviceManager()->removeDevice(DeviceId);
}

int AESetupRig::sentSets() const
{
    return monitoring()->simModule(Enums::MonitoringModule1)->sentSets().size();
}

} // namespace tovren::test
