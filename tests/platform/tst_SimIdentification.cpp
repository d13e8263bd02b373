#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using common_messages::general::CIdentification;
using tovren::Application::sim::SimAnswerScript;
using tovren::Application::sim::SimDeviceManager;
using tovren::Application::sim::SimDevicePtr;
using tovren::test::TimerProbe;

namespace {

using Request = std::function<bool(const SimDevicePtr&)>;

const Request ordinary = [](const SimDevicePtr& device) { return device->requestIdentification(); };
const Request additional = [](const SimDevicePtr& device) {
    return device->balancing()->requestAdditionalIdentificationData();
};

} // namespace

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(SimAnswerScript::Answer)

// The identification requests of a simulated device: answered from the event loop as the answer
// script says, the balancing block's request with the additional data filled in.
class TestSimIdentification : public QObject
{
    Q_OBJECT

private slots:
    void answeredAsScripted_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<SimAnswerScript::Answer>("answer");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("additionalFilled");
        QTest::newRow("ordinary, taken") << ordinary << SimAnswerScript::Accept << true << false;
        QTest::newRow("ordinary, refused") << ordinary << SimAnswerScript::Refuse << false << false;
        QTest::newRow("ordinary, ignored") << ordinary << SimAnswerScript::StaySilent << false << false;
        QTest::newRow("additional, taken") << additional << SimAnswerScript::Accept << true << true;
        QTest::newRow("additional, ignored") << additional << SimAnswerScript::StaySilent << false << false;
    }

    void answeredAsScripted()
    {
        QFETCH(Request, request);
        QFETCH(SimAnswerScript::Answer, answer);
        QFETCH(bool, answered);
        QFETCH(bool, additionalFilled);
        const SimDevicePtr device = SimDeviceManager::createDevice(
            9, QStringLiteral("KTR410"), SimDeviceManager::protocolsOfFamily(QStringLiteral("KTR410")));
        device->answerScript()->setAnswer(answer);
        QSignalSpy received(device.data(), &tovren::Application::Device::identificationReceived);

        QVERIFY(request(device));
        // Never from inside the request.
        QCOMPARE(received.count(), 0);
        TimerProbe::fire(device->answerScript()->answerTimer());

        QCOMPARE(received.count(), answered ? 1 : 0);
        const CIdentification cached = device->getCachedIdentification();
        QCOMPARE(cached.deviceName().isEmpty(), !answered);
        QCOMPARE(!cached.additionalInfo().isEmpty(), additionalFilled);
        QCOMPARE(cached.balAdditionalIdentification()->balancingHeadSerialNumber().isEmpty(), !additionalFilled);
    }
};

QTEST_GUILESS_MAIN(TestSimIdentification)
#include "tst_SimIdentification.moc"
