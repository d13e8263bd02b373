/*
 * Checks the objects that ReflectablePropertyType::forClass hands out against Qt's own
 * QMetaProperty and QObject::property. One data-driven test walks the properties of four record
 * classes. Two more take the object first, register the property's type afterwards and ask the
 * same pointer again, so an answer fixed at first use fails. A type registration lasts for the
 * whole process, so those two use separate types and neither depends on running before the other.
 * The last test covers arguments for which there is no object.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemValue.h"
#include "gui/ui/src/Middleware/reflectable/ReflectablePropertyType.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::reflectable::itemValue;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectablePropertyType;
using tovren::Quorvel::reflectable::valueText;
using tovren::test::LogCapture;

// Known to the meta-type system only once a test registers it under this name.
using LateRegisteredNumber = int;

namespace late_types {

// A record whose property types nobody has registered when the trees first look at it.
class LateTypesRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LateRegisteredNumber number READ number WRITE setNumber)
    Q_PROPERTY(LateMode mode READ mode WRITE setMode)

public:
    enum LateMode { Off = 0, Slow = 1, Fast = 2 };
    // Q_ENUM lets qRegisterMetaType take the enum without a separate Q_DECLARE_METATYPE, but gives
    // it no type id yet, so a test can see both states.
    Q_ENUM(LateMode)

    LateRegisteredNumber number() const { return m_number; }
    void setNumber(LateRegisteredNumber number) { m_number = number; }
    LateMode mode() const { return m_mode; }
    void setMode(LateMode mode) { m_mode = mode; }

private:
    // Neither member starts at zero: the tests expect 7 and 2 (Fast) back, which a
    // default-constructed value would not give.
    LateRegisteredNumber m_number = 7;
    LateMode m_mode = Fast;
};

// Declares a property of a name its base has too: reading by name finds this one.
class ShadowingRecord : public common_messages::monitoring::ae::CAEParameters
{
    Q_OBJECT
    Q_PROPERTY(QString gain READ gainText)

public:
    // The class has two properties called gain, at different indexes. A lookup by name leads here
    // for both, so this text is expected at the base's index too.
    QString gainText() const { return QStringLiteral("shadowed"); }
};

} // namespace late_types

using late_types::LateTypesRecord;

using RecordFactory = std::function<QObject*()>;
// Lets a QVariant carry the factory, as addColumn and QFETCH need; the macro has to stand at
// global scope.
Q_DECLARE_METATYPE(RecordFactory)

class TestReflectablePropertyType : public QObject
{
    Q_OBJECT

private slots:
    void answersAsQtDoes_data();
    void answersAsQtDoes();
    void typedefRegisteredLaterIsPickedUp();
    void enumRegisteredLaterIsPickedUp();
    void outsideTheClass();
};

// Qt Test pairs this with answersAsQtDoes by the _data suffix and runs the test once per row. The
// rows hold factories, so a record is created only when its row runs, and the test owns it.
void TestReflectablePropertyType::answersAsQtDoes_data()
{
    QTest::addColumn<RecordFactory>("factory");
    QTest::newRow("AE parameters: enum, WORD, double, text, bool")
        << RecordFactory([] { return new common_messages::monitoring::ae::CAEParameters; });
    QTest::newRow("balancing set: nested record pointers")
        << RecordFactory([] { return new common_messages::balancing::CSet; });
    QTest::newRow("monitoring set") << RecordFactory([] { return new common_messages::monitoring::CMonitoringSet; });
    QTest::newRow("a property shadowing its base's")
        << RecordFactory([] { return new late_types::ShadowingRecord; });
}

// Every property of the class: the types and values the kept answers give are Qt's own, read by
// the property's name as the trees always read them.
void TestReflectablePropertyType::answersAsQtDoes()
{
    QFETCH(RecordFactory, factory);
    const std::unique_ptr<QObject> record(factory());
    const QMetaObject* metaObject = record->metaObject();
    // Starts at 0 rather than propertyOffset(), so inherited properties are compared too,
    // including a base property that is shadowed.
    for (int index = 0; index < metaObject->propertyCount(); ++index) {
        const QMetaProperty property = metaObject->property(index);
        const ReflectablePropertyType* type = ReflectablePropertyType::forClass(metaObject, index);
        QVERIFY(type);
        const QByteArray what = QByteArray(metaObject->className()) + "::" + property.name();
        // The index tells two properties of the same name apart, which the name check below
        // cannot.
        QCOMPARE(type->property().propertyIndex(), index);
        QVERIFY2(qstrcmp(type->name(), property.name()) == 0, what.constData());
        QVERIFY2(type->userType() == property.userType(), what.constData());
        QVERIFY2(type->isEnumType() == property.isEnumType(), what.constData());
        QVERIFY2(type->isWritable() == property.isWritable(), what.constData());
        QVERIFY2(type->isWord() == (property.userType() == QMetaType::type("WORD")), what.constData());
        // For a shadowed property this is the derived class's value, whose type can differ from
        // the one declared at this index. The read is therefore compared with this value's type,
        // not with type->userType().
        const QVariant expected = record->property(property.name());
        const QVariant read = type->read(record.get());
        QVERIFY2(read.userType() == expected.userType(), what.constData());
        QVERIFY2(read == expected, what.constData());
        // The same answer again from the kept table.
        QCOMPARE(ReflectablePropertyType::forClass(metaObject, index), type);
    }
}

void TestReflectablePropertyType::typedefRegisteredLaterIsPickedUp()
{
    LateTypesRecord record;
    const int index = record.metaObject()->indexOfProperty("number");
    ReflectableData item(&record, index, 0);
    // Taken before the registration and kept, so the checks after it show that this same object
    // changes its answer.
    const ReflectablePropertyType* type = ReflectablePropertyType::forClass(record.metaObject(), index);
    {
        // Unregistered: the row has no value, as before the type was known.
        LogCapture log(QStringLiteral("tovren.QtAssert"));
        QCOMPARE(type->userType(), int(QMetaType::UnknownType));
        QVERIFY(!itemValue(&item).isValid());
        QVERIFY(!valueText(&item).isValid());
        // Counts the warnings of the three queries in this block; the capture starts after the
        // item and the type object were made.
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 2);
    }
    // A typedef gets no id of its own: the name becomes an alias of Int, so userType() goes from
    // UnknownType to Int.
    QMetaType::registerTypedef("LateRegisteredNumber", QMetaType::Int);
    QCOMPARE(type->userType(), int(QMetaType::Int));
    QCOMPARE(itemValue(&item), QVariant(7));
    QCOMPARE(valueText(&item), QVariant(QStringLiteral("7")));
}

void TestReflectablePropertyType::enumRegisteredLaterIsPickedUp()
{
    LateTypesRecord record;
    const QMetaObject* metaObject = record.metaObject();
    const int index = metaObject->indexOfProperty("mode");
    // This copy also predates the registration and serves as the reference: Qt looks the enum's id
    // up on each call, so it changes along with the kept object.
    const QMetaProperty property = metaObject->property(index);
    const ReflectablePropertyType* type = ReflectablePropertyType::forClass(metaObject, index);
    // Not registered yet: Qt answers int, and reads the value as an int.
    QCOMPARE(property.userType(), int(QMetaType::Int));
    QCOMPARE(type->userType(), int(QMetaType::Int));
    QCOMPARE(type->read(&record).userType(), int(QMetaType::Int));
    QCOMPARE(type->read(&record), QVariant(2));

    // Returns a new id, different from Int, so the comparisons below cannot pass on the earlier
    // answer.
    const int enumType = qRegisterMetaType<LateTypesRecord::LateMode>();
    QCOMPARE(property.userType(), enumType);
    QCOMPARE(type->userType(), enumType);
    QCOMPARE(type->read(&record).userType(), enumType);
    // The variant now carries the enum type, so the number is compared through toInt().
    QCOMPARE(type->read(&record).toInt(), 2);
}

void TestReflectablePropertyType::outsideTheClass()
{
    LateTypesRecord record;
    QVERIFY(!ReflectablePropertyType::forClass(nullptr, 0));
    QVERIFY(!ReflectablePropertyType::forClass(record.metaObject(), -1));
    QVERIFY(!ReflectablePropertyType::forClass(record.metaObject(), record.metaObject()->propertyCount()));
    // The lowest valid index, QObject's own objectName, shows that the nulls above come from their
    // arguments and not from the class; propertyCount() is one past the last valid index.
    QVERIFY(ReflectablePropertyType::forClass(record.metaObject(), 0));
}

QUORVEL_TEST_MAIN(TestReflectablePropertyType)
#include "tst_ReflectablePropertyType.moc"
