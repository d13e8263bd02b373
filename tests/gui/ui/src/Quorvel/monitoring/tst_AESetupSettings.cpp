/*
 * Checks how AESetupSettings carries the page's options to and from the settings store. The tests
 * write or plant values through a GuiController on a fake application, read them back into a
 * Values and compare field by field. They cover the round trip, an empty store, stored choices out
 * of range and a controller that gives no access to a store. Values that differ from the defaults
 * are the common starting point, so that a field left alone can be told from one that was set.
 */
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/monitoring/AESetupSettings.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"

#include <QtTest>

#include <functional>

using tovren::Quorvel::GuiController;
using tovren::Quorvel::monitoring::AESetupSettings;
using tovren::test::FakeApplication;
using tovren::test::LogCapture;
using Values = AESetupSettings::Values;

namespace {

const QString kGroup = QStringLiteral("Monitoring/Setup");

// Every field away from its default, so that a field read from the wrong key shows.
Values unusualValues()
{
    Values values;
    values.channel = 1;
    values.layoutOrientation = 1;
    values.grid = false;
    values.timeT0 = false;
    values.timeT10 = false;
    values.paintMode = 0;
    values.valueDisplay = 2;
    values.useCollectorThread = false;
    values.useQueuedData = true;
    values.serviceOutput = true;
    return values;
}

// Flattens the fields into one list, so that a single QCOMPARE covers them all. The order has to
// match the key list in writtenKeysReadBack, which pairs the two by index.
QVariantList fieldsOf(const Values& v)
{
    return {v.channel, v.layoutOrientation, v.grid, v.timeT0, v.timeT10, v.paintMode, v.valueDisplay,
            v.useCollectorThread, v.useQueuedData, v.serviceOutput};
}

using Field = std::function<int(const Values&)>;

} // namespace

// Lets a test column hold the accessor, since QFETCH takes its values out of QVariants. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Field)

class TestAESetupSettings : public QObject
{
    Q_OBJECT

private slots:
    void writtenKeysReadBack();
    void emptyStoreGivesDefaults();
    void invalidStoredChoiceIsIgnored_data();
    void invalidStoredChoiceIsIgnored();
    void withoutStoreNothingIsReadOrWritten_data();
    void withoutStoreNothingIsReadOrWritten();
};

void TestAESetupSettings::writtenKeysReadBack()
{
    FakeApplication fake;
    GuiController controller(fake.application());
    // Planted before the write, so that its absence afterwards shows that old keys of the group
    // are removed.
    fake.settings()->setValue(kGroup, QStringLiteral("staleKey"), 5);

    QVERIFY(AESetupSettings::write(&controller, unusualValues()));

    // Ints stay ints and flags flags, so that another reader of the store gets the same types.
    const QStringList keys{"channelSelection", "layoutOrientation", "grid",          "timeT0",
                           "timeT10",          "paintMode",         "valueDisplay",  "useCollectorThread",
                           "useQueuedData",    "serviceOutput"};
    const QVariantList expected = fieldsOf(unusualValues());
    for (int i = 0; i < keys.size(); ++i) {
        const QVariant stored = fake.settings()->value(kGroup, keys.at(i), QVariant());
        QCOMPARE(stored, expected.at(i));
        // Comparing QVariants can convert between types, so 1 and true may count as equal. The
        // type therefore needs a check of its own.
        QCOMPARE(stored.type(), expected.at(i).type());
    }
    // The group is replaced as a whole.
    QVERIFY(!fake.settings()->value(kGroup, QStringLiteral("staleKey"), QVariant()).isValid());

    Values read;
    QVERIFY(AESetupSettings::read(&controller, read));
    QCOMPARE(fieldsOf(read), expected);
}

void TestAESetupSettings::emptyStoreGivesDefaults()
{
    FakeApplication fake;
    GuiController controller(fake.application());
    // Starting away from the defaults shows that a missing key resets its field. A stored value
    // out of range behaves differently and leaves the caller's value, as
    // invalidStoredChoiceIsIgnored expects.
    Values read = unusualValues();
    QVERIFY(AESetupSettings::read(&controller, read));
    Values expected;
    // The channel is the page's own until the store holds one.
    expected.channel = 0;
    QCOMPARE(fieldsOf(read), fieldsOf(expected));
}

void TestAESetupSettings::invalidStoredChoiceIsIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("expected");

    const Field channel = [](const Values& v) { return v.channel; };
    const Field paintMode = [](const Values& v) { return v.paintMode; };
    const Field valueDisplay = [](const Values& v) { return v.valueDisplay; };
    // The value held before reading is the unusual one; a valid stored value replaces it.
    QTest::newRow("channel 2") << "channelSelection" << QVariant(2) << channel << 1;
    QTest::newRow("channel -1") << "channelSelection" << QVariant(-1) << channel << 1;
    QTest::newRow("channel 0 taken") << "channelSelection" << QVariant(0) << channel << 0;
    QTest::newRow("paint mode 2") << "paintMode" << QVariant(2) << paintMode << 0;
    QTest::newRow("paint mode 1 taken") << "paintMode" << QVariant(1) << paintMode << 1;
    QTest::newRow("value display 3") << "valueDisplay" << QVariant(3) << valueDisplay << 2;
    QTest::newRow("value display -1") << "valueDisplay" << QVariant(-1) << valueDisplay << 2;
    QTest::newRow("value display 0 taken") << "valueDisplay" << QVariant(0) << valueDisplay << 0;
}

void TestAESetupSettings::invalidStoredChoiceIsIgnored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(Field, field);
    QFETCH(int, expected);

    FakeApplication fake;
    GuiController controller(fake.application());
    fake.settings()->setValue(kGroup, key, stored);
    Values read = unusualValues();
    // An ignored value is no failure: read() still returns true, and the one field picked by the
    // row's accessor tells whether the stored value was taken.
    QVERIFY(AESetupSettings::read(&controller, read));
    QCOMPARE(field(read), expected);
}

void TestAESetupSettings::withoutStoreNothingIsReadOrWritten_data()
{
    QTest::addColumn<bool>("withController");
    QTest::newRow("no controller") << false;
    QTest::newRow("controller without application core") << true;
}

void TestAESetupSettings::withoutStoreNothingIsReadOrWritten()
{
    QFETCH(bool, withController);
    GuiController bare(nullptr);
    GuiController* controller = withController ? &bare : nullptr;

    // Has to exist before the two calls below, which are expected to log one warning each.
    LogCapture capture(QStringLiteral("tovren.QtAssert"));
    Values read = unusualValues();
    QVERIFY(!AESetupSettings::read(controller, read));
    // A failed read must leave the caller's values as they were and not reset them to defaults.
    QCOMPARE(fieldsOf(read), fieldsOf(unusualValues()));
    QVERIFY(!AESetupSettings::write(controller, unusualValues()));
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 2);
}

QTEST_MAIN(TestAESetupSettings)
#include "tst_AESetupSettings.moc"
