/*
 * Checks which function blocks a simulated device has for its family, and how these blocks answer
 * commands. A command is recorded as sent at once, while caches and signals stay as they were
 * until the device's answer timer fires; then the scripted answer decides whether the record is
 * taken, refused or never mentioned. The data tests send one command per fresh device and compare
 * the state before and after the answer. The last test sends several and relies on the one answer
 * script that the blocks of a device share.
 */
#include "platform/application/DataMonitoringModule.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

using common_messages::balancing::CModuleParameters;
using common_messages::balancing::CSet;
using common_messages::monitoring::CMonitoringSet;
using common_messages::monitoring::ae::CAEParameters;
using tovren::Application::Enums;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimDataMonitoringModule;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::test::TimerProbe;

namespace {

// What a row asks of the device block.
enum class Command { SendSet, SwitchSet, SendParameters };

// No connectDevice() is called here, and the commands in the tests below are queued all the same.
SimDevicePtr createDevice(const QString& family)
{
    return SimDeviceManager::createDevice(7, family, SimDeviceManager::protocolsOfFamily(family));
}

// One helper for CSet and CMonitoringSet. Apart from the number the record keeps its defaults; for
// a monitoring set that includes an active module of -1, so it goes out unassigned.
template <class Record>
Record numberedSet(int number)
{
    Record set;
    set.setSetNumber(number);
    return set;
}

// Recorded signal arguments are QVariants. The module is read back with its own enum type and then
// converts to the int that the data rows use.
int moduleOf(const QList<QVariant>& arguments)
{
    return arguments.at(0).value<Enums::MonitoringModule>();
}

} // namespace

// Both enums are used as data columns and have to be declared at global scope, hence after the
// unnamed namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(SimAnswerScript::Answer)

// The function blocks of the simulated devices: the records a new device holds, and each command
// kept for the test and answered, after the scripted delay, as scripted.
class TestSimFunctionBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the other tests. A QSignalSpy can record an enum argument
    // only when its type is known to the meta type system, so the registration has to come first.
    void initTestCase() { Enums::registerMetaTypes(); }

    void blocksByFamily()
    {
        const SimDevicePtr ktr410 = createDevice(QStringLiteral("KTR410"));
        QVERIFY(ktr410->balancing());
        // Both accessors lead to the same object, so a command given through one is visible
        // through the other.
        QCOMPARE(ktr410->balancing(), ktr410->simBalancing());
        QVERIFY(!ktr410->dataMonitoring());
        QCOMPARE(ktr410->balancing()->cachedSetNumbers(), QList<int>({1, 2, 3, 4}));
        QCOMPARE(int(ktr410->balancing()->getCachedActiveSet().setNumber()), 1);

        const SimDevicePtr ktr520 = createDevice(QStringLiteral("KTR520"));
        QVERIFY(!ktr520->balancing());
        QVERIFY(ktr520->dataMonitoring());
        // The two modules have the values 0 and 1, and each starts with its own sets 1 to 3, of
        // which set 1 is active.
        for (const Enums::MonitoringModule id : {Enums::MonitoringModule1, Enums::MonitoringModule2}) {
            const tovren::Application::DataMonitoringModule* module = ktr520->dataMonitoring()->moduleById(id);
            QVERIFY(module);
            QCOMPARE(module->moduleId(), id);
            QCOMPARE(module->cachedSetNumbers(), QList<int>({1, 2, 3}));
            QCOMPARE(int(module->getCachedActiveSet().setNumber()), 1);
        }
        // 2 is the first value past the two modules; it must give null and not one of the existing
        // modules.
        QVERIFY(!ktr520->dataMonitoring()->moduleById(static_cast<Enums::MonitoringModule>(2)));

        // A family with neither block is still a valid device, so callers have to expect null from
        // both accessors.
        const SimDevicePtr other = createDevice(QStringLiteral("KTR300"));
        QVERIFY(!other->balancing() && !other->dataMonitoring());
    }

    // A set signal reports that the device answered, and a switch signal that the active number
    // changed. So a refused set still gives one set signal but no switch signal, and a silent
    // device gives neither.
    void balancingAnswers_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("number");
        QTest::addColumn<SimAnswerScript::Answer>("answer");
        QTest::addColumn<int>("activeAfter");
        QTest::addColumn<int>("setSignals");
        QTest::addColumn<int>("switchSignals");
        QTest::addColumn<int>("parameterSignals");
        const auto A = SimAnswerScript::Accept;
        const auto R = SimAnswerScript::Refuse;
        const auto S = SimAnswerScript::StaySilent;
        QTest::newRow("send set 3, taken") << Command::SendSet << 3 << A << 3 << 1 << 1 << 0;
        // Set 1 is already active, so the answer is reported while no switch is.
        QTest::newRow("send the running set") << Command::SendSet << 1 << A << 1 << 1 << 0 << 0;
        // Sending a set both stores it and activates it, so a number the device did not hold
        // before is fine here. Compare the switch to set 7 below: it can only pick a held set, so
        // it leaves set 1 active even though the script accepts.
        QTest::newRow("send a new set number") << Command::SendSet << 9 << A << 9 << 1 << 1 << 0;
        QTest::newRow("send set 3, refused") << Command::SendSet << 3 << R << 1 << 1 << 0 << 0;
        QTest::newRow("send set 3, silent") << Command::SendSet << 3 << S << 1 << 0 << 0 << 0;
        QTest::newRow("switch to 2, taken") << Command::SwitchSet << 2 << A << 2 << 1 << 1 << 0;
        QTest::newRow("switch to the running set") << Command::SwitchSet << 1 << A << 1 << 1 << 0 << 0;
        QTest::newRow("switch to a set not held") << Command::SwitchSet << 7 << A << 1 << 1 << 0 << 0;
        QTest::newRow("switch to 2, refused") << Command::SwitchSet << 2 << R << 1 << 1 << 0 << 0;
        QTest::newRow("switch to 2, silent") << Command::SwitchSet << 2 << S << 1 << 0 << 0 << 0;
        // Taken and refused parameters raise the same single signal, so the signal alone does not
        // tell which it was. The active set stays at 1 throughout.
        QTest::newRow("module parameters, taken") << Command::SendParameters << 0 << A << 1 << 0 << 0 << 1;
        QTest::newRow("module parameters, refused") << Command::SendParameters << 0 << R << 1 << 0 << 0 << 1;
        QTest::newRow("module parameters, silent") << Command::SendParameters << 0 << S << 1 << 0 << 0 << 0;
    }

    void balancingAnswers()
    {
        QFETCH(Command, command);
        QFETCH(int, number);
        QFETCH(SimAnswerScript::Answer, answer);
        QFETCH(int, activeAfter);
        QFETCH(int, setSignals);
        QFETCH(int, switchSignals);
        QFETCH(int, parameterSignals);
        const SimDevicePtr device = createDevice(QStringLiteral("KTR410"));
        auto* balancing = device->simBalancing();
        // Answer and delay are scripted before the command, because the timer is checked right
        // after it, before the answer is due.
        device->answerScript()->setAnswer(answer);
        device->answerScript()->setDelay(400);
        QSignalSpy setSpy(balancing, &tovren::Application::BalancingApplication::setValueChanged);
        QSignalSpy switchSpy(balancing, &tovren::Application::BalancingApplication::currentSetChanged);
        QSignalSpy parameterSpy(balancing, &tovren::Application::BalancingApplication::moduleParametersValueChanged);

        bool queued = false;
        switch (command) {
        case Command::SendSet:
            // The command returns true and is recorded in all rows, also where the device will
            // refuse or stay silent: queued means sent, not taken.
            queued = balancing->sendActiveSet(numberedSet<CSet>(number));
            QCOMPARE(balancing->sentSets().size(), 1);
            QCOMPARE(int(balancing->sentSets().first().setNumber()), number);
            break;
        case Command::SwitchSet:
            queued = balancing->switchActiveSet(static_cast<unsigned char>(number));
            QCOMPARE(balancing->switchRequests(), QList<int>{number});
            break;
        case Command::SendParameters:
            queued = balancing->sendModuleParameters(CModuleParameters());
            QCOMPARE(balancing->sentModuleParameters().size(), 1);
            break;
        }
        QVERIFY(queued);
        // The device answers later: until then the cache and the signals are as before.
        QCOMPARE(int(balancing->getCachedActiveSet().setNumber()), 1);
        QCOMPARE(setSpy.count() + switchSpy.count() + parameterSpy.count(), 0);
        // Silence means that no answer is scheduled at all, so the timer never starts. Otherwise
        // it is armed once with the scripted 400 ms.
        QCOMPARE(TimerProbe::schedule(device->answerScript()->answerTimer()),
                 answer == SimAnswerScript::StaySilent ? QString("stopped") : QString("single shot 400 ms"));

        // One command has one answer, so one firing is enough. The result is ignored on purpose,
        // since in the silent rows there is no running timer to fire.
        TimerProbe::fire(device->answerScript()->answerTimer());
        QCOMPARE(int(balancing->getCachedActiveSet().setNumber()), activeAfter);
        QCOMPARE(setSpy.count(), setSignals);
        QCOMPARE(switchSpy.count(), switchSignals);
        QCOMPARE(parameterSpy.count(), parameterSignals);
        // Nothing is left over in any row; a silent command does not stay behind as pending.
        QCOMPARE(device->answerScript()->pendingCount(), 0);
    }

    // The module column holds the enum value, so module 1 is 0 and module 2 is 1. The expected set
    // signals are listed by the module they name, which checks their number and their origin
    // together.
    void monitoringAnswers_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("number");
        QTest::addColumn<SimAnswerScript::Answer>("answer");
        QTest::addColumn<int>("activeAfter");
        QTest::addColumn<QList<int>>("setSignals");
        QTest::addColumn<int>("parameterSignals");
        const auto A = SimAnswerScript::Accept;
        const auto R = SimAnswerScript::Refuse;
        const auto S = SimAnswerScript::StaySilent;
        QTest::newRow("module 2: send set 3, taken") << Command::SendSet << 1 << 3 << A << 3 << QList<int>{1} << 0;
        QTest::newRow("module 1: send set 2, taken") << Command::SendSet << 0 << 2 << A << 2 << QList<int>{0} << 0;
        QTest::newRow("module 2: send set 3, refused") << Command::SendSet << 1 << 3 << R << 1 << QList<int>{1} << 0;
        QTest::newRow("module 2: send set 3, silent") << Command::SendSet << 1 << 3 << S << 1 << QList<int>{} << 0;
        QTest::newRow("module 2: switch to 2, taken") << Command::SwitchSet << 1 << 2 << A << 2 << QList<int>{1} << 0;
        QTest::newRow("module 2: switch to a set not held")
            << Command::SwitchSet << 1 << 8 << A << 1 << QList<int>{1} << 0;
        QTest::newRow("module 1: switch to 2, refused") << Command::SwitchSet << 0 << 2 << R << 1 << QList<int>{0} << 0;
        QTest::newRow("module 1: switch to 2, silent") << Command::SwitchSet << 0 << 2 << S << 1 << QList<int>{} << 0;
        // The AE parameters go to the whole monitoring block and not to one module. The 0 in the
        // module column only picks the module whose active set must still be 1 afterwards.
        QTest::newRow("AE parameters, taken") << Command::SendParameters << 0 << 0 << A << 1 << QList<int>{} << 1;
        QTest::newRow("AE parameters, refused") << Command::SendParameters << 0 << 0 << R << 1 << QList<int>{} << 1;
        QTest::newRow("AE parameters, silent") << Command::SendParameters << 0 << 0 << S << 1 << QList<int>{} << 0;
    }

    void monitoringAnswers()
    {
        QFETCH(Command, command);
        QFETCH(int, module);
        QFETCH(int, number);
        QFETCH(SimAnswerScript::Answer, answer);
        QFETCH(int, activeAfter);
        QFETCH(QList<int>, setSignals);
        QFETCH(int, parameterSignals);
        const SimDevicePtr device = createDevice(QStringLiteral("KTR520"));
        auto* monitoring = device->simDataMonitoring();
        const auto id = static_cast<Enums::MonitoringModule>(module);
        // With the values 0 and 1, 1 - module is the other one: 0 gives 1 and 1 gives 0.
        const auto otherId = static_cast<Enums::MonitoringModule>(1 - module);
        SimDataMonitoringModule* target = monitoring->simModule(id);
        // No delay is set here, since the timer is fired by hand and its length does not matter.
        device->answerScript()->setAnswer(answer);
        QSignalSpy setSpy(monitoring, &tovren::Application::DataMonitoringApplication::activeSetChanged);
        QSignalSpy parameterSpy(monitoring, &tovren::Application::DataMonitoringApplication::parametersChanged);

        switch (command) {
        case Command::SendSet: {
            QVERIFY(target->sendActiveSet(numberedSet<CMonitoringSet>(number)));
            QCOMPARE(target->sentSets().size(), 1);
            QCOMPARE(int(target->sentSets().first().setNumber()), number);
            // The record of sent sets shows the set as it went out, with no module assigned. The
            // module number appears only in the cached active set, which is checked after the
            // answer.
            QCOMPARE(target->sentSets().first().getActiveModule(), -1);
            break;
        }
        case Command::SwitchSet:
            QVERIFY(target->switchActiveSet(static_cast<unsigned char>(number)));
            QCOMPARE(target->switchRequests(), QList<int>{number});
            break;
        case Command::SendParameters:
            QVERIFY(monitoring->sendParameters(CAEParameters()));
            QCOMPARE(monitoring->sentParameters().size(), 1);
            break;
        }
        // Nothing may be signalled from within the call, in the accepted rows either.
        QCOMPARE(setSpy.count() + parameterSpy.count(), 0);

        TimerProbe::fire(device->answerScript()->answerTimer());
        QCOMPARE(int(target->getCachedActiveSet().setNumber()), activeAfter);
        // Held and taken sets alike belong to the module that reports them, also one sent unassigned.
        QCOMPARE(target->getCachedActiveSet().getActiveModule(), module);
        QCOMPARE(monitoring->moduleById(otherId)->getCachedActiveSet().getActiveModule(), int(otherId));
        // An answer credited to the wrong module would show here as {0} instead of {1}, which a
        // mere count would miss.
        QList<int> heard;
        for (const QList<QVariant>& arguments : setSpy)
            heard << moduleOf(arguments);
        QCOMPARE(heard, setSignals);
        QCOMPARE(parameterSpy.count(), parameterSignals);
        // The other module is not touched.
        QCOMPARE(int(monitoring->moduleById(otherId)->getCachedActiveSet().setNumber()), 1);
        // Also checks the sending side: a set given to one module must not be recorded by the
        // other.
        QVERIFY(monitoring->simModule(otherId)->sentSets().isEmpty());
    }

    // Both modules and the parameters queue their answers in the device's one script, so the
    // answers come in the order of the commands, whichever block they belong to.
    void answersFollowTheCommandsAcrossBlocks()
    {
        const SimDevicePtr device = createDevice(QStringLiteral("KTR520"));
        auto* monitoring = device->simDataMonitoring();
        QStringList heard;
        connect(monitoring, &tovren::Application::DataMonitoringApplication::activeSetChanged, this,
                [&](Enums::MonitoringModule module) { heard << QStringLiteral("set %1").arg(int(module)); });
        connect(monitoring, &tovren::Application::DataMonitoringApplication::parametersChanged, this,
                [&] { heard << QStringLiteral("parameters"); });
        // Module 2 goes first and module 1 last on purpose: answers sorted by module would come
        // out in a different order and fail the comparison.
        monitoring->simModule(Enums::MonitoringModule2)->switchActiveSet(3);
        monitoring->sendParameters(CAEParameters());
        monitoring->simModule(Enums::MonitoringModule1)->switchActiveSet(2);
        while (TimerProbe::fire(device->answerScript()->answerTimer())) {
        }
        // The numbers are enum values: "set 1" is module 2, which was switched to set 3, and "set
        // 0" is module 1, switched to set 2.
        QCOMPARE(heard, QStringList({"set 1", "parameters", "set 0"}));
        QCOMPARE(int(monitoring->moduleById(Enums::MonitoringModule1)->getCachedActiveSet().setNumber()), 2);
        QCOMPARE(int(monitoring->moduleById(Enums::MonitoringModule2)->getCachedActiveSet().setNumber()), 3);
    }
};

QUORVEL_TEST_MAIN(TestSimFunctionBlocks)
#include "tst_SimFunctionBlocks.moc"
