/*
 * Drives a pre-balancing container through awkward orders of events: leaving twice, a device
 * without manual balancing, edits with no device, a reconnect, and a device bound before the bar.
 * The tests share a helper holding a page, a simulated device and a container, where bind() hands
 * over the device and build() supplies the bar that creates the workflow. Until a device is bound
 * the workflow runs on an in-process backend; binding puts an adapter in its place. Results are
 * read from signal spies, captured logs, the states sent to the simulated device and the
 * container's children.
 */
#include "core/DeviceConnectionManager.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancing.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "platform/application/ManualBalancingApplication.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace tovren::test;
using tovren::Application::RightsManager;
using tovren::Quorvel::prebalancing::PreBalancingContainer;
using tovren::Quorvel::prebalancing::PreBalancingManualBalancing;
using Adapter = tovren::Quorvel::balancing::ManualBalancingAppPreBalancingAdapter;

namespace {

constexpr quint32 kDeviceId = 0x410;

// A container made by the factory on a page but not opened over it: no owner, the page's own bar
// handed over by the test when it wants the workflow built.
struct LooseContainer
{
    LooseContainer()
        : f(RightsManager::DEVELOPER, true)
    {
        device = f.fake.addDevice(kDeviceId);
        device->connectDevice();
        container = new PreBalancingContainer(&f.controller, f.page);
    }
    // Runs before the members are destroyed, so the container goes while the controller and page
    // it was given still exist. If something else has deleted it already, the QPointer is null and
    // the delete does nothing.
    ~LooseContainer() { delete container.data(); }
    void bind() { container->connectionManager()->assignDevice(device); }
    void build() { container->setButtonBarMenu(&f.bar); }
    // Fires the device's answer timer until the probe reports nothing left to fire, so answers
    // that lead to further requests are served too. The event pass then delivers what was posted
    // meanwhile.
    void answer()
    {
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
        QCoreApplication::processEvents();
    }
    QList<int> sentStates() const { return BalancingPage::sentStatesOf(*device->simBalancing()); }
    // Matches by the start of the file name, so "PreBalancingContainer" counts entries from any
    // source file whose name begins that way.
    int failedChecksOf(const LogCapture& asserts, const char* file) const
    {
        int count = 0;
        for (const LogCapture::Entry& entry : asserts.entries())
            count += entry.file.startsWith(QLatin1String(file)) ? 1 : 0;
        return count;
    }

    // Must stay the first member: the constructor takes the device from its fake and passes its
    // controller and page to the container.
    PageFixture f;
    tovren::Application::sim::SimDevicePtr device;
    QPointer<PreBalancingContainer> container;
};

} // namespace

class TestPreBalancingContainerFaults : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record the pointer argument of parameterChanged only when its type is known
    // to the meta-type system.
    void initTestCase() { qRegisterMetaType<tovren::Application::ManualBalancingApplication*>(); }
    void aSecondExitDoesNothing();
    void deviceWithoutManualBalancingKeepsTheInProcessBackend();
    void unboundEditsReachTheInProcessEngine();
    void aReconnectDeletesTheReplacedAdapter();
    void aDeviceBoundBeforeTheBarWaitsForTheWorkflow();
    void aDisconnectReleasesTheParametersFirst();
};

// Re-entered through its own event pass: the second call neither reports a second exit nor asks
// the device for idle again.
void TestPreBalancingContainerFaults::aSecondExitDoesNothing()
{
    LooseContainer c;
    c.build();
    c.bind();
    c.answer();
    QSignalSpy left(c.container.data(), &PreBalancingContainer::preBalancingLeft);
    bool reentered = false;
    // A zero timer fires when events are next processed. Nothing here runs the loop explicitly, so
    // reentered can become true only if exitPreBalancing() processes events itself, which puts the
    // second call inside the first.
    QTimer::singleShot(0, c.container.data(), [&] {
        reentered = true;
        c.container->exitPreBalancing();
    });
    const int sentBefore = c.sentStates().count();
    c.container->exitPreBalancing();
    QVERIFY(reentered);
    c.container->exitPreBalancing();
    QCOMPARE(left.count(), 1);
    // Skips the states sent while binding and compares the rest: one 0 from three calls to exit.
    QCOMPARE(c.sentStates().mid(sentBefore), QList<int>{0});
}

void TestPreBalancingContainerFaults::deviceWithoutManualBalancingKeepsTheInProcessBackend()
{
    LooseContainer c;
    c.build();
    auto* inProcess = c.container->stateInstructor()->application();
    QVERIFY(qobject_cast<PreBalancingManualBalancing*>(inProcess));
    // Has to come between build() and bind(): the in-process backend is already running, and the
    // container finds the capability absent when the device arrives.
    c.device->simBalancing()->setManualBalancingPresent(false);
    LogCapture asserts(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    c.bind();
    QCOMPARE(c.container->findChildren<Adapter*>().count(), 0);
    QCOMPARE(c.container->stateInstructor()->application(), inProcess);
    // The refusal is reported as one failed check, while the instructor keeps the very same
    // backend object as before.
    QCOMPARE(c.failedChecksOf(asserts, "PreBalancingContainer"), 1);
}

// Without a device the updater sends the operator's edits to the in-process engine the instructor
// runs; it used to have no backend at all then.
void TestPreBalancingContainerFaults::unboundEditsReachTheInProcessEngine()
{
    LooseContainer c;
    c.build();
    LogCapture asserts(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    c.container->weightsUpdater()->update();
    c.container->weightsUpdater()->pushPendingEdit();
    QCOMPARE(c.failedChecksOf(asserts, "PreBalancingWeightsUpdater"), 0);
}

void TestPreBalancingContainerFaults::aReconnectDeletesTheReplacedAdapter()
{
    LooseContainer c;
    c.build();
    c.bind();
    // The guarded pointer turns null when the adapter is destroyed, so the later check proves
    // deletion and not merely replacement.
    QPointer<Adapter> first = qobject_cast<Adapter*>(c.container->stateInstructor()->application());
    QVERIFY(first);
    LogCapture warnings(QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingContainer"),
                        log4cxx::Level::getWarn());
    c.device->dropConnection();
    QCoreApplication::processEvents();
    c.device->connectDevice();
    c.answer();
    QVERIFY(c.container->balancingApplication());
    QVERIFY(first.isNull());
    QCOMPARE(c.container->findChildren<Adapter*>().count(), 1);
    QCOMPARE(c.container->stateInstructor()->application(), c.container->findChild<Adapter*>());
    // The capture starts after the first bind, so this single entry belongs to the reconnect.
    QCOMPARE(warnings.texts(), QStringList{"not opened as a temporary page: module state left as it is"});
}

// A stored page naming the view makes a container that binds before any bar: it used to hand the
// adapter to an instructor not yet made. Without an owner it switches nothing on the device.
void TestPreBalancingContainerFaults::aDeviceBoundBeforeTheBarWaitsForTheWorkflow()
{
    LooseContainer c;
    LogCapture warnings(QStringLiteral("tovren.Quorvel.prebalancing.PreBalancingContainer"),
                        log4cxx::Level::getWarn());
    c.bind();
    // Binding alone creates no instructor; the adapter reaches one when build() makes the workflow
    // afterwards.
    QVERIFY(!c.container->stateInstructor());
    QCOMPARE(c.sentStates(), QList<int>{});
    QCOMPARE(warnings.entries().count(), 1);
    c.build();
    QVERIFY(qobject_cast<Adapter*>(c.container->stateInstructor()->application()));
}

void TestPreBalancingContainerFaults::aDisconnectReleasesTheParametersFirst()
{
    LooseContainer c;
    c.build();
    QSignalSpy parameters(c.container.data(), &PreBalancingContainer::parameterChanged);
    c.bind();
    // The spy is attached after build(), so the one signal counted is the one binding causes,
    // carrying a real application.
    QCOMPARE(parameters.count(), 1);
    QVERIFY(parameters.at(0).at(0).value<tovren::Application::ManualBalancingApplication*>());
    QSignalSpy entry(c.container.data(), &PreBalancingContainer::enterPreBalancingAction);
    c.device->dropConnection();
    QCoreApplication::processEvents();
    QCOMPARE(parameters.count(), 2);
    // On a disconnect the signal comes a second time with a null application and false, telling
    // receivers to let go of the pointer they were given before.
    QCOMPARE(parameters.at(1).at(0).value<tovren::Application::ManualBalancingApplication*>(), nullptr);
    QCOMPARE(parameters.at(1).at(1).toBool(), false);
    QVERIFY(!c.container->balancingApplication());
}

QUORVEL_TEST_MAIN(TestPreBalancingContainerFaults)
#include "tst_PreBalancingContainerFaults.moc"
