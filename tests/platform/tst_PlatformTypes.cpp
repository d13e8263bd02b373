/*
 * Checks that planes, module enums, device data and enum sequences keep their values when
 * converted, named or carried in a QVariant. Registration happens in initTestCase, which QtTest
 * calls before the other slots, so the lookups by type name and the variant conversions find the
 * registered types. The plane checks run from tables in both directions, plane to number and
 * number to plane.
 */
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/application/PlatformMetaTypes.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/devicefinder/DeviceInfo.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Application::Enums;
using tovren::Application::Plane;

// Needed for the table columns, which hold the bare enum value; Plane itself is the class wrapped
// around it.
Q_DECLARE_METATYPE(Plane::Value)

// The core's small value types as views and the page carry them in variants and properties.
class TestPlatformTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tovren::Application::registerPlatformMetaTypes(); }

    void planes_data()
    {
        QTest::addColumn<Plane::Value>("plane");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Plane::Value>("toggled");
        QTest::addColumn<int>("number");
        QTest::newRow("plane 1") << Plane::Plane1 << "Plane1" << Plane::Plane2 << 0;
        QTest::newRow("plane 2") << Plane::Plane2 << "Plane2" << Plane::Plane1 << 1;
        // Unknown has no opposite, so toggling must return it unchanged instead of picking a
        // plane.
        QTest::newRow("unknown") << Plane::Unknown << "Unknown" << Plane::Unknown << 2;
    }

    void planes()
    {
        QFETCH(Plane::Value, plane);
        QFETCH(QString, name);
        QFETCH(Plane::Value, toggled);
        QFETCH(int, number);
        const Plane value(plane);
        QCOMPARE(value.toString(), name);
        QCOMPARE(value.toggled().value(), toggled);
        QCOMPARE(int(value.toTypes()), number);

        // The variant holds a real Plane, as its type name shows, and still converts to the
        // plane's number, for example 1 for Plane2.
        const QVariant variant = QVariant::fromValue(value);
        QCOMPARE(variant.typeName(), "tovren::Application::Plane");
        QCOMPARE(variant.toInt(), number);
    }

    void planeFromNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Plane::Value>("plane");
        QTest::newRow("0") << 0 << Plane::Plane1;
        QTest::newRow("1") << 1 << Plane::Plane2;
        QTest::newRow("2") << 2 << Plane::Unknown;
        // Numbers outside 0 and 1 become Unknown, below the range as well as above it.
        QTest::newRow("-1") << -1 << Plane::Unknown;
    }

    void planeFromNumbers()
    {
        QFETCH(int, number);
        QFETCH(Plane::Value, plane);
        // The conversion from int must exist for out-of-range numbers too: they convert to Unknown
        // rather than fail.
        QVERIFY(QVariant(number).canConvert<Plane>());
        QCOMPARE(QVariant(number).value<Plane>().value(), plane);
    }

    void metaTypeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plane") << QByteArray("tovren::Application::Plane");
        QTest::newRow("module") << QByteArray("tovren::Application::Enums::MonitoringModule");
        QTest::newRow("device pointer") << QByteArray("tovren::Application::DevicePtr");
        QTest::newRow("connect state") << QByteArray("tovren::Application::Device::CONNECT_STATE");
        QTest::newRow("enum sequence") << QByteArray("common_messages::ReflectableEnumSequence");
    }

    void metaTypeNames()
    {
        QFETCH(QByteArray, name);
        // A lookup by name succeeds just for names registered at run time, so a type that is
        // merely declared would come back as UnknownType here.
        QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
    }

    void deviceIdentificationIsUnsigned32Bits()
    {
        // The name is an alias, so it must resolve to the id of plain unsigned int and not to a
        // type id of its own.
        QCOMPARE(QMetaType::type("tovren::DeviceFinder::DeviceIdentification"), int(QMetaType::UInt));
    }

    void enumNames()
    {
        QCOMPARE(Enums::toString(Enums::MonitoringModule2), QStringLiteral("MonitoringModule2"));
        QCOMPARE(Enums::toString(Enums::Backward), QStringLiteral("Backward"));
        QCOMPARE(Enums::toNumber(Enums::Forward), 1u);
    }

    void deviceInfoIdentifier()
    {
        using tovren::DeviceFinder::DeviceInfo;
        const DeviceInfo named(7, "Line 3", QHostAddress("10.0.0.7"), DeviceInfo::FAMILY_KTR520, 12, "KTR520 #7");
        QCOMPARE(named.getIdentifierString(), QStringLiteral("KTR520 #7"));
        QCOMPARE(named.getDeviceAddress(), quint16(12));
        const DeviceInfo unnamed(7, "Line 3", QHostAddress("10.0.0.7"), DeviceInfo::FAMILY_KTR410);
        QCOMPARE(unnamed.getIdentifierString(), QStringLiteral("KTR410 Line 3"));
        QVERIFY(unnamed.valid());
        QVERIFY(!DeviceInfo().valid());
    }

    void enumSequenceKeepsOrderAndUniqueValues()
    {
        common_messages::ReflectableEnumSequence sequence;
        QVERIFY(sequence.insert("eFirst", 5));
        QVERIFY(sequence.insert("eSecond", 1));
        // Values are unique, so a second key for 5 is refused even though the key is new, and the
        // size stays 2.
        QVERIFY(!sequence.insert("eAgain", 5));
        QCOMPARE(sequence.size(), 2);
        // Entries keep the order of insertion, 5 before 1. Note that at() takes a position while
        // key() takes a value, and an unknown value gives an empty key.
        QCOMPARE(sequence.at(0).first, QStringLiteral("eFirst"));
        QCOMPARE(sequence.key(1), QStringLiteral("eSecond"));
        QVERIFY(sequence.key(9).isEmpty());
        QVERIFY(sequence.contains(5));
        QVERIFY(!sequence.contains(9));
        const QVariant carried = QVariant::fromValue(sequence);
        QCOMPARE(carried.value<common_messages::ReflectableEnumSequence>(), sequence);
    }
};

QUORVEL_TEST_MAIN(TestPlatformTypes)
#include "tst_PlatformTypes.moc"
