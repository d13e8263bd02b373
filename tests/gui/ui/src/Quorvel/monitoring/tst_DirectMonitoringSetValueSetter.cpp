#include "core/GuiController.h"
#include "core/ValueSpinTypeAcceleration.h"
#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/StandardTextRulerPaintDelegate.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "gui/ui/src/Quorvel/monitoring/DirectMonitoringSetValueSetter.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/sim/SimDataMonitoringApplication.h"
#include "platform/sim/SimDataMonitoringModule.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TimerProbe.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using tovren::Application::Enums;
using tovren::Application::RightsManager;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::core::ValueSpinTypeAcceleration;
using tovren::Quorvel::data::StandardTextRulerPaintDelegate;
using tovren::Quorvel::menu::CMenuActions;
using tovren::Quorvel::monitoring::DirectMonitoringSetValueSetter;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::test::FakeApplication;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;
using Level = RightsManager::AccessLevel;

// Stand-ins of the set's channel settings the device sends the setup page, with the fields the setter
// edits. Their class names without the namespace are the real records', so the monitoring-set rules
// apply to them.
namespace standin {

// Every channel field the setter edits: an enum, an int, the record's own offset range, a bool.
class CAEChannelSettings : public common_messages::monitoring::ae::CAEChannelSettings
{
    Q_OBJECT
    Q_PROPERTY(EBand aEBandPass READ band WRITE setBand)
    Q_PROPERTY(int aEOffset READ getAEOffset WRITE setAEOffset)
    Q_PROPERTY(bool aEAmplification READ amplification WRITE setAmplification)

public:
    // The first and last values matter to the plus and minus rows, since stepping an enum stops at
    // its ends: plus at BAND_HIGH (4) and minus at BAND_LOW (0) both leave the value alone.
    enum EBand { BAND_LOW = 0, BAND_MID_LOW = 1, BAND_MID = 2, BAND_MID_HIGH = 3, BAND_HIGH = 4 };
    Q_ENUM(EBand)

    EBand band() const { return EBand(getAEBandPass()); }
    // The band is kept as an int in the base record, so the typed property and the inherited
    // getter cannot disagree. There is no second copy here.
    void setBand(EBand band) { setAEBandPass(int(band)); }
    bool amplification() const { return m_amplification; }
    void setAmplification(bool on) { m_amplification = on; }
    // Invokable so that the limits can be found by name through the meta-object. The wrap rows of
    // plusAndMinus depend on them: 50 plus one step of 1 gives -50, and -50 minus one gives 50.
    Q_INVOKABLE int getMinValueAEOffset() const { return -50; }
    Q_INVOKABLE int getMaxValueAEOffset() const { return 50; }
    Q_INVOKABLE int getMinStepSizeAEOffset() const { return 1; }

private:
    bool m_amplification = false;
};

} // namespace standin

namespace refusing {

// Fields the setter cannot edit: an offset it may only read and a band that is a nested record.
class CAEChannelSettings : public common_messages::monitoring::ae::CAEChannelSettings
{
    Q_OBJECT
    Q_PROPERTY(common_messages::monitoring::MappedCLimitConfiguration* aEBandPass READ mappedLimits WRITE setLimits)
    Q_PROPERTY(int aEOffset READ getAEOffset)
    Q_PROPERTY(bool aEAmplification READ amplification WRITE setAmplification)

public:
    // Ignores its argument. It is there to make the property writable, so that the band is refused
    // for its record type and not for lack of a setter.
    void setLimits(common_messages::monitoring::MappedCLimitConfiguration*) {}
    bool amplification() const { return m_amplification; }
    void setAmplification(bool on) { m_amplification = on; }

private:
    bool m_amplification = false;
};

} // namespace refusing

namespace texts {

// An offset kept as text, which the setter shows but never steps.
class CAEChannelSettings : public common_messages::monitoring::ae::CAEChannelSettings
{
    Q_OBJECT
    Q_PROPERTY(QString aEOffset READ offset WRITE setOffset)

public:
    // Redeclaring aEOffset hides the inherited int property of that name, so a lookup by name
    // finds the text version. The other channel fields still come from the base record.
    QString offset() const { return m_offset; }
    void setOffset(const QString& offset) { m_offset = offset; }

private:
    QString m_offset = QStringLiteral("0");
};

} // namespace texts

namespace {

// The logger whose WARN messages the tests count. A refused field and a step with nothing to step
// both show up there.
const QString assertLogger = QStringLiteral("tovren.QtAssert");
// The active module of the cached set, the simulated module that records sent sets and the set
// read back in returnSet must be the same one, so they all take it from here.
constexpr Enums::MonitoringModule kModule = Enums::MonitoringModule1;

// Selects the record that SetterFixture puts behind the setter. Plain creates none, which leaves
// the set's own channel settings in use.
enum class Channel { StandIn, Plain, Refusing, Text };

// The setter with the channel settings of the row in place of the set's own record.
class StandInSetter : public DirectMonitoringSetValueSetter
{
public:
    // Not owned. While it is null the base class answers alone. A test may point it at another
    // record while the setter is open, and the next rebuild then reads that one.
    common_messages::monitoring::ae::CAEChannelSettings* channelRecord = nullptr;

protected:
    common_messages::monitoring::ae::CAEChannelSettings* channelSettingsOf(int channel) const override
    {
        if (!channelRecord)
            return DirectMonitoringSetValueSetter::channelSettingsOf(channel);
        return DirectMonitoringSetValueSetter::channelSettingsOf(channel) ? channelRecord : nullptr;
    }
};

// The setup page's part: the three signals it relays to the setter and the two slots the setter
// reaches, connected as the page connects them when it opens the direct settings.
class PagePart : public QObject
{
    Q_OBJECT

public:
    // Counts menuCrementTypeChanged, by which the setter asks for new key accelerations.
    int crementTypeUpdates = 0;
    // Counts sendingActiveMonitoringSet. It can lag behind the number of sent sets, because a
    // changed time span is sent without this signal.
    int changeUpdates = 0;

signals:
    void menuButtonKeyReleased(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void menuButtonKeyPressed(int numberButton, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void monitoringSetUpdated();

public slots:
    void updateDirectSettingsMenuCrementType() { ++crementTypeUpdates; }
    void updateDirectSettingsChange() { ++changeUpdates; }
};

// A simulated KTR520, a controller whose rights manager holds the level, the page's cached set and
// the setter opened on AE channel 1 the way the page opens it.
struct SetterFixture
{
    // Prepares the records but does not open the setter. A test can therefore write start values
    // with writeValue, or install a LogCapture, before open() builds the items.
    explicit SetterFixture(Level level = RightsManager::EXPERT, Channel channel = Channel::StandIn)
    {
        fake.setAccessLevel(level);
        controller.init(false);
        set->setActiveModule(kModule);
        switch (channel) {
        case Channel::StandIn:
            channelRecord = std::make_unique<standin::CAEChannelSettings>();
            break;
        case Channel::Refusing:
            channelRecord = std::make_unique<refusing::CAEChannelSettings>();
            break;
        case Channel::Text:
            channelRecord = std::make_unique<texts::CAEChannelSettings>();
            break;
        case Channel::Plain:
            break;
        }
        // The setter gets a plain pointer while the fixture keeps ownership. For Channel::Plain
        // this is null, which selects the base class's lookup.
        setter.channelRecord = channelRecord.get();
        setter.setGuiController(&controller);
    }

    // Call once per fixture: a second call would repeat the connections, and each key signal would
    // then reach the setter twice. The result is that of setChannel, false when the channel has no
    // settings. Channels count from 0, so the default is AE channel 1.
    bool open(int channel = 0)
    {
        setter.setDataMonitoringApplication(device->dataMonitoring());
        setter.setMonitoringSet(set.get());
        QObject::connect(&page, &PagePart::menuButtonKeyReleased, &setter,
                         &DirectMonitoringSetValueSetter::releaseMenuButtonKey);
        QObject::connect(&page, &PagePart::menuButtonKeyPressed, &setter,
                         &DirectMonitoringSetValueSetter::pressMenuButtonKey);
        QObject::connect(&page, &PagePart::monitoringSetUpdated, &setter,
                         &DirectMonitoringSetValueSetter::updateMonitoringSet);
        QObject::connect(&setter, &DirectMonitoringSetValueSetter::menuCrementTypeChanged, &page,
                         &PagePart::updateDirectSettingsMenuCrementType);
        QObject::connect(&setter, &DirectMonitoringSetValueSetter::sendingActiveMonitoringSet, &page,
                         &PagePart::updateDirectSettingsChange);
        setter.setActive(true);
        return setter.setChannel(channel);
    }

    void press(CMenuActions::MenuAction action) { emit page.menuButtonKeyPressed(0, action); }
    void release(CMenuActions::MenuAction action) { emit page.menuButtonKeyReleased(0, action); }
    // The two halves do different work for plus and minus: the press steps the value and the
    // release sends the set. For up and down the move to the next item is complete after the
    // release.
    void click(CMenuActions::MenuAction action)
    {
        press(action);
        release(action);
    }

    // An item refers to its property by index within the meta-object of the record it edits, so
    // the name has to be looked up there. The index must be valid, because at() does not accept
    // the -1 that currentItem() gives when nothing is shown.
    QByteArray itemName(int index) const
    {
        const ReflectableData* item = setter.items().at(index);
        return item->dataObject()->metaObject()->property(item->dataIndex()).name();
    }
    QList<QByteArray> itemNames() const
    {
        QList<QByteArray> names;
        for (int i = 0; i < setter.items().size(); ++i)
            names.append(itemName(i));
        return names;
    }
    // value() gives a null pointer for an index out of range, so a current item of -1 reads as
    // nothing shown.
    ReflectableData* shown() const { return setter.items().value(setter.currentItem()); }
    // Empty while none is shown.
    QByteArray shownName() const { return shown() ? itemName(setter.currentItem()) : QByteArray(); }
    // Moves up to the item of the property; false when there is none.
    bool select(const QByteArray& name)
    {
        // One look per item is enough, because up wraps around. Of five items, going from index 4
        // to index 3 takes four clicks and the fifth look finds it. If the name is missing, the
        // five clicks end on the item where the search began. With no items the loop does not run
        // and the result is false.
        for (int i = 0; i < setter.items().size(); ++i) {
            if (itemName(setter.currentItem()) == name)
                return true;
            // A real key click, so it also adds to page.crementTypeUpdates. Tests that compare
            // that counter must not select first.
            click(CMenuActions::eMenuUp);
        }
        return false;
    }
    QVariant value(const QByteArray& name) const
    {
        // Reads from the record behind the item rather than from the labels, so it shows what was
        // really written. A name that no item offers gives an invalid QVariant.
        for (const ReflectableData* item : setter.items()) {
            const QMetaProperty property = item->dataObject()->metaObject()->property(item->dataIndex());
            if (property.name() == name)
                return property.read(item->dataObject());
        }
        return QVariant();
    }
    // Writes to the record directly, past the setter, so a value written before open() is the
    // unmodified start value. The result is false when the property is undeclared, read-only or
    // cannot take the value.
    bool writeValue(const QByteArray& name, const QVariant& value)
    {
        QObject* record = name == "viewTimeSpanInSeconds" ? static_cast<QObject*>(set.get()) : channelRecord.get();
        return record->setProperty(name.constData(), value);
    }
    StandardTextRulerPaintDelegate* valueDelegate() const
    {
        // Null if the label has a delegate of another type, so callers rely on the setter having
        // installed this one.
        return qobject_cast<StandardTextRulerPaintDelegate*>(setter.valueLabel->paintDelegate());
    }
    QStringList texts() const
    {
        // The order is fixed and used by position: first() is the label with its possible mark,
        // at(1) the value and the last entry the unit.
        return {setter.indicatorLabel->text(), setter.valueLabel->text(), setter.unitLabel->text()};
    }
    QList<common_messages::monitoring::CMonitoringSet> sentSets() const
    {
        // Taken from the simulated device's side, so it counts what arrived there and not what the
        // setter believes it sent.
        return device->simDataMonitoring()->simModule(kModule)->sentSets();
    }
    // The device answers the sent set, and the page re-reads it into its cached set.
    void returnSet()
    {
        // Firing the answer timer by hand avoids a real wait. A failed QVERIFY in a helper leaves
        // just the helper: the failure is recorded and the calling test goes on with its next
        // line.
        QVERIFY(TimerProbe::fire(device->answerScript()->answerTimer()));
        *set = device->dataMonitoring()->getCachedActiveSet(kModule);
        // The new content is assigned into the existing object, so the pointer the setter got in
        // open() stays valid. The signal must come after the assignment, because it makes the
        // setter read the set again.
        emit page.monitoringSetUpdated();
    }

    // The order of these members matters. The controller is built from fake's application and the
    // device is added to fake, so fake comes first. Destruction runs backwards: the setter goes
    // first, while the page, the records and the controller it was given still exist.
    FakeApplication fake;
    GuiController controller{fake.application()};
    tovren::Application::sim::SimDevicePtr device = fake.addDevice(52, QStringLiteral("KTR520"));
    std::unique_ptr<common_messages::monitoring::CMonitoringSet> set =
        std::make_unique<common_messages::monitoring::CMonitoringSet>();
    std::unique_ptr<common_messages::monitoring::ae::CAEChannelSettings> channelRecord;
    PagePart page;
    StandInSetter setter;
};

// One operator action of a row.
struct Step
{
    // Click, Press and Release use action, Select uses name, and ReturnSet uses neither.
    enum Kind { Click, Press, Release, Select, ReturnSet } kind = Click;
    CMenuActions::MenuAction action = CMenuActions::eNoAction;
    QByteArray name;
};

// These five helpers just describe a step, so a data row can list them. Nothing happens until
// run() plays the list on a fixture.
Step click(CMenuActions::MenuAction action) { return {Step::Click, action, {}}; }
Step press(CMenuActions::MenuAction action) { return {Step::Press, action, {}}; }
Step release(CMenuActions::MenuAction action) { return {Step::Release, action, {}}; }
Step select(const char* name) { return {Step::Select, CMenuActions::eNoAction, name}; }
Step returnSet() { return {Step::ReturnSet, CMenuActions::eNoAction, {}}; }

// Plays the steps in order and stops at a select() that finds no item. That failure is recorded,
// but the caller still makes its own comparisons afterwards.
void run(SetterFixture& f, const QList<Step>& steps)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Click:
            f.click(step.action);
            break;
        case Step::Press:
            f.press(step.action);
            break;
        case Step::Release:
            f.release(step.action);
            break;
        case Step::Select:
            QVERIFY(f.select(step.name));
            break;
        case Step::ReturnSet:
            f.returnSet();
            break;
        }
    }
}

// The order is part of what is tested: the set's own field comes first, then the channel's. The up
// and down rows count positions in it, such as index 4 for aEAmplification.
const QList<QByteArray> kAllNames = {"viewTimeSpanInSeconds", "aEBandPass", "aEOffset", "aeOffsetRange",
                                     "aEAmplification"};

// What makes the setter build its items again while it stays open.
enum class Rebuild { ReturnedSet, LevelChange };

} // namespace

// Needed for addColumn and QFETCH to carry these types in a QVariant. The macro has to stand
// outside any namespace, which is why it follows the unnamed one.
Q_DECLARE_METATYPE(Channel)
Q_DECLARE_METATYPE(Rebuild)
Q_DECLARE_METATYPE(Step)

// The one-line editor of the AE setup page's cached monitoring set.
class TestDirectMonitoringSetValueSetter : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test function, so the enum types are registered before a fixture is
    // built.
    void initTestCase() { Enums::registerMetaTypes(); }
    void itemsPerRecord_data();
    void itemsPerRecord();
    void upAndDownWrap_data();
    void upAndDownWrap();
    void plusAndMinus_data();
    void plusAndMinus();
    void sending_data();
    void sending();
    void returnedSetClearsMarks();
    void accessLevelChange_data();
    void accessLevelChange();
    void accelerations_data();
    void accelerations();
    void withoutChannel_data();
    void withoutChannel();
    void heldKeyWhileSendingChangesNothing();
    void unchangeableItemsShownNotStepped_data();
    void unchangeableItemsShownNotStepped();
    void deviceSetOffersEveryDirectSetting_data();
    void deviceSetOffersEveryDirectSetting();
    void rebuildKeepsTheShownValue_data();
    void rebuildKeepsTheShownValue();
};

void TestDirectMonitoringSetValueSetter::itemsPerRecord_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<int>("warnings");

    QTest::newRow("every field") << Channel::StandIn << kAllNames << 0;
    // The device's own records offered only the offset range and warned of four fields on every
    // rebuild.
    QTest::newRow("the device's records") << Channel::Plain << kAllNames << 0;
    // Two of the five fields drop out, the read-only offset and the nested band. That leaves three
    // names and one warning for each refused field.
    QTest::newRow("read-only and nested refused")
        << Channel::Refusing << QList<QByteArray>{"viewTimeSpanInSeconds", "aeOffsetRange", "aEAmplification"} << 2;
}

void TestDirectMonitoringSetValueSetter::itemsPerRecord()
{
    QFETCH(Channel, channel);
    QFETCH(QList<QByteArray>, names);
    QFETCH(int, warnings);

    SetterFixture f(RightsManager::EXPERT, channel);
    // Must exist before open(), since the warnings about refused fields come while the items are
    // built.
    LogCapture log(assertLogger);
    QVERIFY(f.open());

    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
    QCOMPARE(f.itemNames(), names);
    QCOMPARE(f.setter.currentItem(), 0);
    QVERIFY(f.setter.hasChannel());
    QVERIFY(!f.texts().first().isEmpty());
    QVERIFY(!f.valueDelegate()->isGrayed());
    for (const ReflectableData* item : f.setter.items()) {
        QVERIFY(!item->isModified());
        QVERIFY(item->parent() == nullptr);
    }
}

void TestDirectMonitoringSetValueSetter::upAndDownWrap_data()
{
    // With five items and a start at index 0, one up gives 1, one down wraps to 4, two downs give
    // 3, and five ups come back to 0.
    QTest::addColumn<QList<CMenuActions::MenuAction>>("keys");
    QTest::addColumn<QByteArray>("shown");

    using A = CMenuActions;
    QTest::newRow("up once") << QList<A::MenuAction>{A::eMenuUp} << QByteArray("aEBandPass");
    QTest::newRow("down from the first shows the last") << QList<A::MenuAction>{A::eMenuDown}
                                                        << QByteArray("aEAmplification");
    QTest::newRow("up from the last shows the first")
        << QList<A::MenuAction>{A::eMenuUp, A::eMenuUp, A::eMenuUp, A::eMenuUp, A::eMenuUp}
        << QByteArray("viewTimeSpanInSeconds");
    QTest::newRow("down twice") << QList<A::MenuAction>{A::eMenuDown, A::eMenuDown} << QByteArray("aeOffsetRange");
    QTest::newRow("up and down") << QList<A::MenuAction>{A::eMenuUp, A::eMenuDown} << QByteArray("viewTimeSpanInSeconds");
}

void TestDirectMonitoringSetValueSetter::upAndDownWrap()
{
    QFETCH(QList<CMenuActions::MenuAction>, keys);
    QFETCH(QByteArray, shown);

    SetterFixture f;
    QVERIFY(f.open());
    for (CMenuActions::MenuAction key : keys)
        f.click(key);

    QCOMPARE(f.itemName(f.setter.currentItem()), shown);
    // Each release asks the page for the new item's accelerations.
    QCOMPARE(f.page.crementTypeUpdates, keys.size());
    QCOMPARE(f.texts().at(1), f.shown() ? tovren::Quorvel::reflectable::itemDisplayText(f.shown()).toString()
                                        : QString());
}

void TestDirectMonitoringSetValueSetter::plusAndMinus_data()
{
    // The streamed values must have exactly the column's type, hence the explicit QByteArray and
    // QVariant around literals.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Level>("level");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<CMenuActions::MenuAction>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("asText");

    using A = CMenuActions;
    using Ch = standin::CAEChannelSettings;
    using Range = common_messages::monitoring::ae::CAEChannelSettings;
    const Level expert = RightsManager::EXPERT;
    const Level service = RightsManager::SERVICE;
    // fromValue keeps the enum type in the QVariant instead of turning it into an int, so start,
    // expected and the property's value are compared as the same type.
    auto band = [](Ch::EBand value) { return QVariant::fromValue(value); };
    auto range = [](Range::EAeOffsetRange value) { return QVariant::fromValue(value); };

    QTest::newRow("enum up") << QByteArray("aEBandPass") << expert << band(Ch::BAND_MID) << A::eMenuInc
                             << band(Ch::BAND_MID_HIGH) << true;
    QTest::newRow("enum down") << QByteArray("aEBandPass") << expert << band(Ch::BAND_MID) << A::eMenuDec
                               << band(Ch::BAND_MID_LOW) << true;
    QTest::newRow("enum up at the last") << QByteArray("aEBandPass") << expert << band(Ch::BAND_HIGH) << A::eMenuInc
                                         << band(Ch::BAND_HIGH) << true;
    QTest::newRow("enum down at the first") << QByteArray("aEBandPass") << expert << band(Ch::BAND_LOW)
                                            << A::eMenuDec << band(Ch::BAND_LOW) << true;
    // For an expert 30 dB is the top of the list and plus stops there. The next row makes the same
    // step at service level and reaches 40 dB, so the limit comes from the level and not from the
    // enum.
    QTest::newRow("offset range below the restricted") << QByteArray("aeOffsetRange") << expert
                                                       << range(Range::AE_OFFSET_30_DB) << A::eMenuInc
                                                       << range(Range::AE_OFFSET_30_DB) << true;
    QTest::newRow("offset range unrestricted in service") << QByteArray("aeOffsetRange") << service
                                                          << range(Range::AE_OFFSET_30_DB) << A::eMenuInc
                                                          << range(Range::AE_OFFSET_40_DB) << true;
    QTest::newRow("int up") << QByteArray("aEOffset") << expert << QVariant(3) << A::eMenuInc << QVariant(4) << true;
    QTest::newRow("int down") << QByteArray("aEOffset") << expert << QVariant(3) << A::eMenuDec << QVariant(2) << true;
    // Numbers wrap at their limits, while the enums above stop at theirs.
    QTest::newRow("int up at the maximum wraps") << QByteArray("aEOffset") << expert << QVariant(50) << A::eMenuInc
                                                 << QVariant(-50) << true;
    QTest::newRow("int down at the minimum wraps") << QByteArray("aEOffset") << expert << QVariant(-50)
                                                   << A::eMenuDec << QVariant(50) << true;
    // The step is one unit of the last shown decimal, here 0.1, so 10.0 becomes 10.1. The next row
    // shows the limits: from 120.0 the value wraps to 1.0.
    QTest::newRow("double up by its last decimal") << QByteArray("viewTimeSpanInSeconds") << expert << QVariant(10.0)
                                                   << A::eMenuInc << QVariant(10.1) << true;
    QTest::newRow("double up at the maximum wraps") << QByteArray("viewTimeSpanInSeconds") << expert
                                                    << QVariant(120.0) << A::eMenuInc << QVariant(1.0) << true;
    QTest::newRow("bool up") << QByteArray("aEAmplification") << expert << QVariant(false) << A::eMenuInc
                             << QVariant(true) << false;
    // Plus sets a bool and minus clears it. Neither toggles, so repeating the key changes nothing
    // and the value stays unmodified.
    QTest::newRow("bool up when true") << QByteArray("aEAmplification") << expert << QVariant(true) << A::eMenuInc
                                       << QVariant(true) << false;
    QTest::newRow("bool down") << QByteArray("aEAmplification") << expert << QVariant(true) << A::eMenuDec
                               << QVariant(false) << false;
    QTest::newRow("bool down when false") << QByteArray("aEAmplification") << expert << QVariant(false)
                                          << A::eMenuDec << QVariant(false) << false;
}

void TestDirectMonitoringSetValueSetter::plusAndMinus()
{
    QFETCH(QByteArray, name);
    QFETCH(Level, level);
    QFETCH(QVariant, start);
    QFETCH(CMenuActions::MenuAction, key);
    QFETCH(QVariant, expected);
    QFETCH(bool, asText);

    SetterFixture f(level);
    QVERIFY(f.writeValue(name, start));
    QVERIFY(f.open());
    QVERIFY(f.select(name));
    // Taken before the key press, while the value is still unmodified, so it has no mark and can
    // serve as the base for the comparison below.
    const QString label = f.texts().first();

    // A press without its release: the step is already done on the press, and leaving out the
    // release keeps sending out of this test.
    f.press(key);

    const bool changed = expected != start;
    QCOMPARE(f.value(name), expected);
    QCOMPARE(f.shown()->isModified(), changed);
    // A modified value shows its label with a mark and its value in red. A value without a text (a
    // bool, which the trees show as a check box) leaves all three empty and grey.
    if (asText) {
        QCOMPARE(f.texts().first(), changed ? label + QLatin1Char('*') : label);
        QCOMPARE(f.valueDelegate()->isMarked(), changed);
        QCOMPARE(f.texts().at(1), tovren::Quorvel::reflectable::itemDisplayText(f.shown()).toString());
    } else {
        QCOMPARE(f.texts(), (QStringList{QString(), QString(), QString()}));
        QVERIFY(f.valueDelegate()->isGrayed());
        QVERIFY(!f.valueDelegate()->isMarked());
    }
    // The record written is the page's cached set (or its channel's settings).
    if (name == "viewTimeSpanInSeconds")
        QCOMPARE(f.set->getViewTimeSpanInSeconds(), expected.toDouble());
}

void TestDirectMonitoringSetValueSetter::sending_data()
{
    // sent counts the sets the device received and announced the signals that reached the page.
    // They are separate columns because a change of the time span gives 1 and 0.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("announced");

    using A = CMenuActions;
    QTest::newRow("release without a change") << QList<Step>{select("aEOffset"), release(A::eMenuInc)} << 0 << 0;
    QTest::newRow("plus on a channel value")
        << QList<Step>{select("aEOffset"), click(A::eMenuInc)} << 1 << 1;
    QTest::newRow("minus on a channel value")
        << QList<Step>{select("aEBandPass"), click(A::eMenuDec)} << 1 << 1;
    QTest::newRow("changed time span goes unannounced")
        << QList<Step>{select("viewTimeSpanInSeconds"), click(A::eMenuInc)} << 1 << 0;
    // The first click sends the set. The next plus and minus arrive before the answer, so they
    // neither step nor send, and both counts stay at 1.
    QTest::newRow("nothing more while sending")
        << QList<Step>{select("aEOffset"), click(A::eMenuInc), click(A::eMenuInc), click(A::eMenuDec)} << 1 << 1;
    // The plus key is pressed but not released. Releasing up or down does not send the pending
    // change in its place.
    QTest::newRow("up and down send nothing")
        << QList<Step>{select("aEOffset"), press(A::eMenuInc), click(A::eMenuUp), click(A::eMenuDown)} << 0 << 0;
    QTest::newRow("again once the set returned")
        << QList<Step>{select("aEOffset"), click(A::eMenuInc), returnSet(), click(A::eMenuInc)} << 2 << 2;
    QTest::newRow("a bool pressed twice sends once")
        << QList<Step>{select("aEAmplification"), click(A::eMenuInc), returnSet(), click(A::eMenuInc)} << 1 << 1;
}

void TestDirectMonitoringSetValueSetter::sending()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, sent);
    QFETCH(int, announced);

    SetterFixture f;
    QVERIFY(f.open());
    run(f, steps);

    QCOMPARE(f.sentSets().size(), sent);
    QCOMPARE(f.page.changeUpdates, announced);
}

void TestDirectMonitoringSetValueSetter::returnedSetClearsMarks()
{
    SetterFixture f;
    QVERIFY(f.writeValue("viewTimeSpanInSeconds", 10.0));
    QVERIFY(f.open());
    QSignalSpy updated(&f.setter, &DirectMonitoringSetValueSetter::activeMonitoringSetUpdated);
    QVERIFY(f.select("viewTimeSpanInSeconds"));
    f.click(CMenuActions::eMenuInc);
    QVERIFY(f.setter.isSending());
    QCOMPARE(f.sentSets().size(), 1);
    QCOMPARE(f.sentSets().first().getViewTimeSpanInSeconds(), 10.1);
    // Read just before the answer arrives. The returned set makes the setter build its items
    // again, so the checks after returnSet fetch them anew instead of using this pointer.
    const ReflectableData* before = f.shown();
    QVERIFY(before->isModified());
    const QString label = f.texts().first();

    f.returnSet();

    QCOMPARE(updated.size(), 1);
    QVERIFY(!f.setter.isSending());
    QCOMPARE(f.itemName(f.setter.currentItem()), QByteArray("viewTimeSpanInSeconds"));
    QCOMPARE(f.value("viewTimeSpanInSeconds"), QVariant(10.1));
    for (const ReflectableData* item : f.setter.items())
        QVERIFY(!item->isModified());
    // The earlier label was read after the step and ends with the mark, so the new label must
    // equal it once the mark is added back.
    QCOMPARE(f.texts().first() + QLatin1Char('*'), label);
    QVERIFY(!f.valueDelegate()->isMarked());
}

void TestDirectMonitoringSetValueSetter::accessLevelChange_data()
{
    QTest::addColumn<bool>("sending");
    QTest::addColumn<bool>("applied");
    QTest::newRow("applied while idle") << false << true;
    QTest::newRow("ignored while sending") << true << false;
}

void TestDirectMonitoringSetValueSetter::accessLevelChange()
{
    QFETCH(bool, sending);
    QFETCH(bool, applied);

    SetterFixture f(RightsManager::EXPERT);
    QVERIFY(f.open());
    QVERIFY(f.select("aEOffset"));
    if (sending)
        f.click(CMenuActions::eMenuInc);
    QCOMPARE(f.setter.isSending(), sending);
    // Read after the optional step, so in the sending row it already contains that step. The last
    // check then holds for both rows.
    const int offset = f.value("aEOffset").toInt();

    f.fake.setAccessLevel(RightsManager::OPERATOR);

    // Below Expert the rules leave every field read-only.
    const bool readOnly = (f.shown()->flags() & tovren::Quorvel::general::GeneralDataClass::READ_ONLY) != 0;
    QCOMPARE(readOnly, applied);
    QCOMPARE(f.itemName(f.setter.currentItem()), QByteArray("aEOffset"));
    // The returned set is read under the level then in force.
    if (sending) {
        f.returnSet();
        QVERIFY(f.shown()->flags() & tovren::Quorvel::general::GeneralDataClass::READ_ONLY);
    }
    // By now the item is read-only in both rows, at once in the idle row and after the returned
    // set in the other, so plus must leave the offset alone.
    f.click(CMenuActions::eMenuInc);
    QCOMPARE(f.value("aEOffset").toInt(), offset);
}

void TestDirectMonitoringSetValueSetter::accelerations_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<CMenuActions::MenuAction>("key");
    QTest::addColumn<int>("advance");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("expected");

    using A = CMenuActions;
    // An invalid QVariant in the expected column means that no acceleration may be created. In the
    // start column it means that nothing is written before opening.
    const QVariant none;
    QTest::newRow("int plus") << Channel::StandIn << QByteArray("aEOffset") << false << A::eMenuInc << 5 << QVariant(0)
                              << QVariant(5);
    QTest::newRow("int minus") << Channel::StandIn << QByteArray("aEOffset") << false << A::eMenuDec << 5 << QVariant(0)
                               << QVariant(-5);
    // The key gives the direction and the count gives just the size, so minus with -5 ends at -5
    // and not at 5.
    QTest::newRow("int minus, negative step counts") << Channel::StandIn << QByteArray("aEOffset") << false
                                                     << A::eMenuDec << -5 << QVariant(0) << QVariant(-5);
    // The count is in units of the last decimal: 15 steps of 0.1 take 10.0 to 11.5.
    QTest::newRow("double plus in last decimals") << Channel::StandIn << QByteArray("viewTimeSpanInSeconds") << false
                                                  << A::eMenuInc << 15 << QVariant(10.0) << QVariant(11.5);
    QTest::newRow("other key") << Channel::StandIn << QByteArray("aEOffset") << false << A::eMenuUp << 0 << none
                               << none;
    QTest::newRow("enum") << Channel::StandIn << QByteArray("aEBandPass") << false << A::eMenuInc << 0 << none << none;
    QTest::newRow("bool") << Channel::StandIn << QByteArray("aEAmplification") << false << A::eMenuInc << 0 << none
                          << none;
    QTest::newRow("text") << Channel::Text << QByteArray("aEOffset") << false << A::eMenuInc << 0 << none << none;
    QTest::newRow("waiting for a save") << Channel::StandIn << QByteArray("aEOffset") << true << A::eMenuInc << 0
                                        << none << none;
}

void TestDirectMonitoringSetValueSetter::accelerations()
{
    QFETCH(Channel, channel);
    QFETCH(QByteArray, name);
    QFETCH(bool, waiting);
    QFETCH(CMenuActions::MenuAction, key);
    QFETCH(int, advance);
    QFETCH(QVariant, start);
    QFETCH(QVariant, expected);

    SetterFixture f(RightsManager::EXPERT, channel);
    if (start.isValid())
        QVERIFY(f.writeValue(name, start));
    QVERIFY(f.open());
    QVERIFY(f.select(name));
    // The flag is set on the item after open(), as a rebuild would replace the item and lose it.
    if (waiting)
        f.shown()->setFlag(tovren::Quorvel::general::GeneralDataClass::ROOT_WAITING_FOR_CONFIRMATION, true);

    std::unique_ptr<ValueSpinTypeAcceleration> acceleration(f.setter.createAcceleration(key));

    QCOMPARE(acceleration != nullptr, expected.isValid());
    if (!acceleration)
        return;
    // Handed over without parent: the soft-key bar takes it.
    QVERIFY(!acceleration->parent());
    QVERIFY(!acceleration->steps().isEmpty());
    bool rotate = false;
    // Sends the signal that a held key would cause, so the whole path from the acceleration
    // through the setter to the record is covered.
    emit acceleration->advanced(advance, rotate);
    QCOMPARE(f.value(name), expected);
    QVERIFY(f.shown()->isModified());
    QVERIFY(f.texts().first().endsWith(QLatin1Char('*')));
}

void TestDirectMonitoringSetValueSetter::withoutChannel_data()
{
    QTest::addColumn<bool>("withApplication");
    QTest::addColumn<bool>("withSet");
    QTest::addColumn<int>("channel");
    QTest::newRow("channel the set does not assign") << true << true << 1;
    QTest::newRow("no channel") << true << true << 2;
    QTest::newRow("no application") << false << true << 0;
    QTest::newRow("no set") << true << false << 0;
}

void TestDirectMonitoringSetValueSetter::withoutChannel()
{
    QFETCH(bool, withApplication);
    QFETCH(bool, withSet);
    QFETCH(int, channel);

    SetterFixture f;
    // With one assigned channel, channel 0 opens and channels 1 and 2 are refused. It has to be
    // set before open(), which looks the channel up.
    f.set->setAssignedAEChannelCount(1);
    // Shown first on a channel, so that the texts were there before.
    QVERIFY(f.open(0));
    QVERIFY(!f.texts().first().isEmpty());
    if (!withApplication)
        f.setter.setDataMonitoringApplication(nullptr);
    if (!withSet)
        f.setter.setMonitoringSet(nullptr);

    QVERIFY(!f.setter.setChannel(channel));

    QVERIFY(!f.setter.hasChannel());
    QCOMPARE(f.texts(), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(f.setter.currentItem(), -1);
    QVERIFY(f.setter.items().isEmpty());
    QVERIFY(f.valueDelegate()->isGrayed());
    // A step with no value to step is refused, and says so.
    LogCapture log(assertLogger);
    // The capture starts after setChannel, so it counts just the two refused steps: the plus click
    // and the decrementAdvanced call.
    f.click(CMenuActions::eMenuInc);
    bool rotate = false;
    f.setter.decrementAdvanced(3, rotate);
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 2);
    QVERIFY(f.sentSets().isEmpty());
    QVERIFY(!f.setter.createAcceleration(CMenuActions::eMenuInc));
}

// A held key stepped the cached set while a sent set was awaited; the device's answer then replaced
// the set and the step was lost.
void TestDirectMonitoringSetValueSetter::heldKeyWhileSendingChangesNothing()
{
    SetterFixture f;
    QVERIFY(f.writeValue("aEOffset", 0));
    QVERIFY(f.open());
    QVERIFY(f.select("aEOffset"));
    // Both are created before anything is sent, since the case tested is a key already held when
    // the sending begins.
    std::unique_ptr<ValueSpinTypeAcceleration> up(f.setter.createAcceleration(CMenuActions::eMenuInc));
    std::unique_ptr<ValueSpinTypeAcceleration> down(f.setter.createAcceleration(CMenuActions::eMenuDec));
    QVERIFY(up && down);
    f.click(CMenuActions::eMenuInc);
    QVERIFY(f.setter.isSending());
    const QStringList shown = f.texts();

    bool rotate = false;
    // The counts are chosen not to cancel out. Starting from 1, steps of +4, -2 and +3 would end
    // at 6 if they were let through, so a value of 1 shows that they were ignored.
    emit up->advanced(4, rotate);
    emit down->advanced(2, rotate);
    f.setter.incrementAdvanced(3, rotate);

    QCOMPARE(f.value("aEOffset"), QVariant(1));
    QCOMPARE(f.texts(), shown);
    f.release(CMenuActions::eMenuInc);
    QCOMPARE(f.sentSets().size(), 1);
}

// The setter stepped and sent every field, whatever the monitoring-set rules allowed at the level.
void TestDirectMonitoringSetValueSetter::unchangeableItemsShownNotStepped_data()
{
    QTest::addColumn<Level>("level");
    // The column is unsigned, so the rows stream 0u or a converted flag. Setting 0u changes no
    // flag, which leaves the operator row to the rules alone.
    QTest::addColumn<unsigned>("ruleFlags");
    // Below Expert the rules make every field read-only; a rule may also hide a field it keeps.
    QTest::newRow("read-only for an operator") << Level(RightsManager::OPERATOR) << 0u;
    QTest::newRow("hidden by a rule") << Level(RightsManager::EXPERT)
                                      << unsigned(tovren::Quorvel::general::GeneralDataClass::HIDDEN_BY_RULE);
}

void TestDirectMonitoringSetValueSetter::unchangeableItemsShownNotStepped()
{
    QFETCH(Level, level);
    QFETCH(unsigned, ruleFlags);

    SetterFixture f(level);
    // Both start values leave room for a step, so an unchanged value means that the step was
    // refused and not that a limit was reached.
    QVERIFY(f.writeValue("aEOffset", 0));
    QVERIFY(f.writeValue("aEAmplification", false));
    QVERIFY(f.open());
    QCOMPARE(f.itemNames(), kAllNames);
    for (ReflectableData* item : f.setter.items())
        item->setFlag(ruleFlags, true);

    for (const QByteArray& name : kAllNames) {
        QVERIFY(f.select(name));
        const QVariant before = f.value(name);
        // Shown as the others are; a bool has no value text.
        QCOMPARE(f.texts().first().isEmpty(), name == "aEAmplification");
        QVERIFY(!f.setter.createAcceleration(CMenuActions::eMenuInc));
        QVERIFY(!f.setter.createAcceleration(CMenuActions::eMenuDec));
        // A plus and a minus on the offset would cancel out, so the value alone could hide them.
        // The advance of five below has no counterpart, and the check after the loop that nothing
        // was sent covers the clicks.
        f.click(CMenuActions::eMenuInc);
        f.click(CMenuActions::eMenuDec);
        bool rotate = false;
        f.setter.incrementAdvanced(5, rotate);
        QCOMPARE(f.value(name), before);
        QVERIFY(!f.shown()->isModified());
    }
    QVERIFY(f.sentSets().isEmpty());
    QCOMPARE(f.page.changeUpdates, 0);
}

void TestDirectMonitoringSetValueSetter::deviceSetOffersEveryDirectSetting_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const QByteArray& name : kAllNames)
        QTest::newRow(name.constData()) << name;
}

// The device's own set and channel records offered only the offset range; the other four were
// refused with a warning on every rebuild, so the setup page could not change them.
void TestDirectMonitoringSetValueSetter::deviceSetOffersEveryDirectSetting()
{
    QFETCH(QByteArray, name);

    SetterFixture f(RightsManager::EXPERT, Channel::Plain);
    *f.set = f.device->dataMonitoring()->getCachedActiveSet(kModule);
    LogCapture log(assertLogger);
    QVERIFY(f.open());
    QCOMPARE(f.itemNames(), kAllNames);
    QVERIFY(f.select(name));
    const QVariant before = f.value(name);

    f.click(CMenuActions::eMenuInc);
    const QVariant stepped = f.value(name);
    // The comparison after returnSet means something only if the step changed the value, so that
    // is checked first.
    QVERIFY(stepped != before);
    QCOMPARE(f.sentSets().size(), 1);
    f.returnSet();

    // The device took the value over, and the setter shows it as the device's.
    QCOMPARE(f.value(name), stepped);
    QCOMPARE(f.shownName(), name);
    QVERIFY(!f.shown()->isModified());
    QVERIFY(log.messages(QStringLiteral("WARN")).isEmpty());
}

void TestDirectMonitoringSetValueSetter::rebuildKeepsTheShownValue_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<bool>("replaceChannel"); // the rebuild finds a record that refuses the offset
    QTest::addColumn<Rebuild>("rebuild");
    QTest::addColumn<QByteArray>("shownBefore");
    QTest::addColumn<QByteArray>("shownAfter");

    QTest::newRow("returned set, record with refused fields")
        << Channel::Refusing << false << Rebuild::ReturnedSet << QByteArray("aeOffsetRange") << QByteArray("aeOffsetRange");
    QTest::newRow("level change, record with refused fields")
        << Channel::Refusing << false << Rebuild::LevelChange << QByteArray("aeOffsetRange") << QByteArray("aeOffsetRange");
    QTest::newRow("returned set, the device's records")
        << Channel::Plain << false << Rebuild::ReturnedSet << QByteArray("aEOffset") << QByteArray("aEOffset");
    QTest::newRow("level change, the device's records")
        << Channel::Plain << false << Rebuild::LevelChange << QByteArray("aEBandPass") << QByteArray("aEBandPass");
    // The shown offset is writable in the first record and read-only in the replacement, so the
    // rebuild drops it. The setter then falls back to the first item, the time span, instead of
    // showing nothing.
    QTest::newRow("level change, shown value no longer offered")
        << Channel::StandIn << true << Rebuild::LevelChange << QByteArray("aEOffset")
        << QByteArray("viewTimeSpanInSeconds");
}

// A rebuild after the device returned the set, or after a level change, left the setter without a
// value to show wherever a field was refused, and every later step was ignored without a word.
void TestDirectMonitoringSetValueSetter::rebuildKeepsTheShownValue()
{
    QFETCH(Channel, channel);
    QFETCH(bool, replaceChannel);
    QFETCH(Rebuild, rebuild);
    QFETCH(QByteArray, shownBefore);
    QFETCH(QByteArray, shownAfter);

    SetterFixture f(RightsManager::EXPERT, channel);
    refusing::CAEChannelSettings replacement;
    QVERIFY(f.open());
    QVERIFY(f.select(shownBefore));
    if (replaceChannel)
        f.setter.channelRecord = &replacement;
    switch (rebuild) {
    case Rebuild::ReturnedSet:
        // The rows with a returned set step the value here and once more below, so their start
        // values must leave room for two steps up.
        f.click(CMenuActions::eMenuInc);
        QCOMPARE(f.sentSets().size(), 1);
        f.returnSet();
        break;
    case Rebuild::LevelChange:
        f.fake.setAccessLevel(RightsManager::SERVICE);
        break;
    }
    // shownName() gives an empty name when nothing is shown, so a setter left without an item
    // fails this comparison cleanly.
    QCOMPARE(f.shownName(), shownAfter);
    // Already 1 after a returned set and 0 after a level change, so the final check counts from
    // here.
    const int sent = f.sentSets().size();
    const QVariant before = f.value(shownAfter);

    // Started after the rebuild, which may itself warn of refused fields. Just the step that
    // follows has to be free of warnings.
    LogCapture log(assertLogger);
    f.click(CMenuActions::eMenuInc);

    QVERIFY(f.value(shownAfter) != before);
    QVERIFY(f.shown()->isModified());
    QCOMPARE(f.sentSets().size(), sent + 1);
    QVERIFY(log.messages(QStringLiteral("WARN")).isEmpty());
}

// The moc output is included below because the Q_OBJECT classes are defined in this source file,
// and it has to come after their definitions.
QTEST_MAIN(TestDirectMonitoringSetValueSetter)
#include "tst_DirectMonitoringSetValueSetter.moc"
