#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/TimerProbe.h"

#include <QMetaProperty>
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
        QCOMPARE(!cached.additionalInfo().isEmpty(), additionalFilled);
        // The additional text tells of the head the record holds.
        const QString head = cached.balAdditionalIdentification()->balancingHeadSerialNumber();
        QVERIFY(!head.isEmpty());
        QCOMPARE(cached.additionalInfo().contains(head), additionalFilled);
    }

    // What the identification views show of a device is filled from its delivery on, before anyone
    // asked: only the additional text waits for its own request. Each family has the records of its
    // modules and no other.
    void filledFromTheStart_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("KTR410") << QStringLiteral("KTR410")
                                << QStringList{"moduleIdentification", "balIdentification",
                                               "balAdditionalIdentification"};
        QTest::newRow("KTR520") << QStringLiteral("KTR520")
                                << QStringList{"moduleIdentification", "aeIdentification"};
    }

    void filledFromTheStart()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, records);
        const SimDevicePtr device = SimDeviceManager::createDevice(0x41, family, SimDeviceManager::protocolsOfFamily(family));
        const SimDevicePtr other = SimDeviceManager::createDevice(0x42, family, SimDeviceManager::protocolsOfFamily(family));
        const CIdentification cached = device->getCachedIdentification();

        QStringList present;
        QStringList empty;
        collectFields(cached, QString(), present, empty);
        QCOMPARE(present, records);
        QCOMPARE(empty, QStringList{"additionalInfo"});
        QCOMPARE(cached.deviceName(), device->deviceName());
        QCOMPARE(cached.deviceIdentification(), tovren::DeviceFinder::DeviceIdentification(0x41));
        // Two devices of a family are told apart by their serial numbers.
        QVERIFY(cached.moduleIdentification()->moduleSerialNumber()
                != other->getCachedIdentification().moduleIdentification()->moduleSerialNumber());
        // An answered request reports the same record.
        device->answerScript()->setAnswer(SimAnswerScript::Accept);
        QVERIFY(device->requestIdentification());
        TimerProbe::fire(device->answerScript()->answerTimer());
        QVERIFY(device->getCachedIdentification().moduleIdentification()->firmwareVersion()
                == cached.moduleIdentification()->firmwareVersion());
    }

private:
    // Walks the record's fields through its nested records: the nested records present, and every
    // text that is empty or number that is 0, by its path.
    static void collectFields(const QObject& record, const QString& prefix, QStringList& present, QStringList& empty)
    {
        const QMetaObject* meta = record.metaObject();
        for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
            const QMetaProperty property = meta->property(index);
            const QString name = prefix + QLatin1String(property.name());
            const QVariant value = property.read(&record);
            if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject) {
                if (const QObject* nested = qvariant_cast<QObject*>(value)) {
                    present << name;
                    collectFields(*nested, name + QLatin1Char('/'), present, empty);
                }
                continue;
            }
            const bool filled = value.userType() == QMetaType::QString ? !value.toString().isEmpty()
                                                                        : value.toDouble() != 0.0;
            if (!filled)
                empty << name;
        }
    }
};

QTEST_GUILESS_MAIN(TestSimIdentification)
#include "tst_SimIdentification.moc"
