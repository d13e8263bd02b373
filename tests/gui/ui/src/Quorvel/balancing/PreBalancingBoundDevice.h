/*
 * Sets up a simulated device with a pre-balancing adapter over its manual balancing, ready for
 * tests to drive. The constructor adds the device to the manager, looks it up again both as
 * simulation and as device, and binds the adapter before the module state is held in
 * pre-balancing. Tests then advance it step by step or through run(), which plays a short script
 * of words.
 */
#pragma once

#include "gui/ui/src/Quorvel/balancing/ManualBalancingAppPreBalancingAdapter.h"
#include "gui/ui/src/Quorvel/balancing/ManualBalancingStoragePreBalancingAdapter.h"
#include "platform/application/BalancingApplication.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "platform/sim/SimManualBalancingApplication.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingDeviceCycle.h"
#include "tests/support/SimDeviceSteps.h"

#include <QScopedPointer>
#include <QtTest>

namespace tovren::test {

// A KTR410 found through the device manager and connected, its module in pre-balancing, with the
// adapter over its manual-balancing block.
struct BoundDevice
{
    // With a store folder the device's manual-balancing store writes its file there.
    explicit BoundDevice(const QString& storeFolder = QString())
    {
        // The same number 7 is used for adding the device and for both lookups below; they have to
        // change together.
        manager.addDevice(tovren::test::connectedSimDevice(7, storeFolder));
        device = manager.simDevice(7);
        block = device->simBalancing();
        const auto found = manager.device(7);
        adapter.reset(new Quorvel::balancing::ManualBalancingAppPreBalancingAdapter(found->balancing()->manualBalancing()));
        block->holdModuleState(common_messages::balancing::CModuleState(common_messages::balancing::CModuleState::STATE_PRE_BALANCING));
        block->rotor()->setRampRate(0.0);
    }
    tovren::Application::sim::SimManualBalancingApplication* calculation() const { return block->simManualBalancing(); }
    tovren::Application::sim::SimManualBalancingStorage* store() const { return calculation()->simStorage(); }
    Quorvel::prebalancing::PreBalancingManualBalancingStorageInterface* storage() const { return adapter->storageInterface(); }
    void answerAll()
    {
        // Qualified because this member hides the free function of the same name; unqualified, the
        // call would not find it.
        if (device)
            tovren::test::answerAll(device);
    }
    // One simulation step at the given rotation speed, with what the device then says.
    void step(unsigned rpm) { stepSimRotor(device, rpm); }
    bool fill() { return fillSimMeasurement(device, *adapter); }
    void run(const QString& script)
    {
        // Words are separated by blanks and played in order: "rpm=600 next" makes one step at 600
        // and then moves the adapter on. A failing check returns from run() only, so a caller that
        // must not continue has to ask QTest::currentTestFailed().
        for (const QString& word : script.split(' ', Qt::SkipEmptyParts)) {
            if (word == "fill")
                QVERIFY2(fill(), "the measurement never became valid");
            else if (word.startsWith("rpm="))
                step(word.mid(4).toUInt());
            else if (word == "next") {
                // The adapter must agree to leave its state; only then are the device's answers
                // delivered.
                QVERIFY(adapter->nextState());
                answerAll();
            } else
                QFAIL(qPrintable("unknown word " + word));
        }
    }

    tovren::Application::sim::SimDeviceManager manager;
    tovren::Application::sim::SimDevicePtr device;
    // Borrowed from the device, not owned.
    tovren::Application::sim::SimBalancingApplication* block = nullptr;
    // Declared last and so destroyed first, while the device and the manager it works on still
    // exist.
    QScopedPointer<Quorvel::balancing::ManualBalancingAppPreBalancingAdapter> adapter;
};

} // namespace tovren::test
