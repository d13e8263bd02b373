#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableItemEditing.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "tests/support/RecordTree.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using tovren::Application::RightsManager;
using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::general::GeneralTreeDataModel;
using tovren::Quorvel::reflectable::CSetReflectableDataTreePopulator;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableTreeDataHandler;
using tovren::test::RecordTree;
using tovren::test::TableTranslator;
using tovren::test::ValueKindsRecord;

namespace reflectable = tovren::Quorvel::reflectable;

namespace {

const QByteArray recordContext = ValueKindsRecord::staticMetaObject.className();
constexpr int columns = 3;

// The record rules plus one that depends on the operator's rights, as a device's rules may write a
// number more coarsely for a lower level: below Service the factor shows three decimals.
class LevelRulesPopulator : public CSetReflectableDataTreePopulator
{
public:
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override
    {
        const bool shown = CSetReflectableDataTreePopulator::applyItemRules(accessLevel, className, item, property,
                                                                            rootRecord);
        if (accessLevel < RightsManager::SERVICE && qstrcmp(property.name(), "factor") == 0)
            item->setAttribute(QStringLiteral("decimals"), 3);
        return shown;
    }
};

// A translator that counts what it is asked.
class CountingTranslator : public TableTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        ++asked;
        return TableTranslator::translate(context, sourceText, disambiguation, n);
    }

    mutable int asked = 0;
};

// What a record tree's view shows of one row: the texts of its three columns, as the model's display
// role gives them.
QVariantList shownTexts(GeneralDataClass* row)
{
    const ReflectableTreeDataHandler handler(nullptr, nullptr);
    QVariantList texts;
    for (int column = 0; column < columns; ++column)
        texts << handler.text(row, column);
    return texts;
}

// One record shown in a tree, and everything a row's texts are made of that a test changes.
struct Scene
{
    using AccessLevel = RightsManager::AccessLevel;

    Scene() { kept = std::make_unique<RecordTree>(&populator, shown, level); }

    // A change to the rows themselves (attributes, flags): made on the shown tree's row now, and on
    // the row of every tree built later.
    void changeRows(const std::function<void(ReflectableData*)>& change)
    {
        rowChanges.push_back(change);
        change(kept->item(field));
    }

    // The shown tree refreshed from the shown record, as a view does after a load or a level change.
    void refresh() { populator.updateTree(level, 0, &receiver, kept->root(), shown, false); }

    // The row's texts in a tree built now from the shown record, under the current language.
    QVariantList freshTexts()
    {
        const RecordTree fresh(&populator, shown, level);
        ReflectableData* row = fresh.item(field);
        for (const auto& change : rowChanges)
            change(row);
        return shownTexts(row);
    }

    QByteArray field;
    ValueKindsRecord record;
    ValueKindsRecord otherRecord;
    QObject* shown = &record;
    AccessLevel level = RightsManager::SERVICE;
    std::unique_ptr<TableTranslator> translator;
    std::vector<std::function<void(ReflectableData*)>> rowChanges;
    // The tree's nodes are the populator's children: it goes after the trees let go of them.
    LevelRulesPopulator populator;
    GeneralTreeDataModel receiver{nullptr, nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<RecordTree> kept;
};

using Step = std::function<void(Scene&, ReflectableData* row)>;

// A record's tree under a language that translates a few of the record's texts.
struct TranslatedTree
{
    explicit TranslatedTree(const QList<QPair<QByteArray, QString>>& translations)
    {
        for (const auto& translation : translations)
            translator.add(recordContext, translation.first, translation.second);
    }

    CountingTranslator translator;
    ValueKindsRecord record;
    LevelRulesPopulator populator;
    RecordTree tree{&populator, &record};
};

TableTranslator* install(Scene& scene, const QByteArray& context, const QByteArray& source, const QString& text)
{
    if (!scene.translator)
        scene.translator = std::make_unique<TableTranslator>();
    scene.translator->add(context, source, text);
    return scene.translator.get();
}

} // namespace

Q_DECLARE_METATYPE(Step)

class TestReflectableRowTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followChanges_data();
    void followChanges();
    void keptBetweenReadings();
    void sameAsMadeAnew();
};

void TestReflectableRowTexts::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestReflectableRowTexts::followChanges_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("change");

    const Step nothing = [](Scene&, ReflectableData*) {};
    const auto record = [](const std::function<void(ValueKindsRecord&)>& write) {
        return Step([write](Scene& scene, ReflectableData*) { write(scene.record); });
    };
    const auto rows = [](const std::function<void(ReflectableData*)>& change) {
        return Step([change](Scene& scene, ReflectableData*) { scene.changeRows(change); });
    };
    const auto attribute = [rows](const QString& name, const QVariant& value) {
        return rows([name, value](ReflectableData* row) { row->setAttribute(name, value); });
    };
    const auto translation = [](const QByteArray& context, const QByteArray& source, const QString& text) {
        return Step([=](Scene& scene, ReflectableData*) { install(scene, context, source, text); });
    };
    const Step third = record([](ValueKindsRecord& r) { r.setFactor(1.0 / 3); });

    // The value, by every path that writes it.
    QTest::newRow("value edited")        << QByteArray("count") << nothing
                                         << Step([](Scene&, ReflectableData* row) { QVERIFY(reflectable::setItemValue(row, 9)); });
    QTest::newRow("value from device")   << QByteArray("count") << nothing << record([](ValueKindsRecord& r) { r.setCount(12); });
    QTest::newRow("value reset")         << QByteArray("count") << record([](ValueKindsRecord& r) { r.setCount(9); })
                                         << Step([](Scene&, ReflectableData* row) {
                                                QVERIFY(reflectable::setItemValue(row, row->fixedAttribute("originalValue")));
                                            });
    QTest::newRow("other record loaded") << QByteArray("count") << nothing
                                         << Step([](Scene& scene, ReflectableData*) {
                                                scene.otherRecord.setCount(3);
                                                scene.shown = &scene.otherRecord;
                                                scene.refresh();
                                            });
    QTest::newRow("unsigned")            << QByteArray("unsignedCount") << nothing << record([](ValueKindsRecord& r) { r.setUnsignedCount(60); });
    QTest::newRow("word")                << QByteArray("word") << nothing << record([](ValueKindsRecord& r) { r.setWord(80); });
    QTest::newRow("double")              << QByteArray("factor") << nothing << record([](ValueKindsRecord& r) { r.setFactor(2.5); });
    // Equal but for rounding, different as texts.
    QTest::newRow("double, nearly equal") << QByteArray("factor") << nothing << record([](ValueKindsRecord& r) { r.setFactor(1.0 + 1e-14); });
    QTest::newRow("text")                << QByteArray("label") << nothing << record([](ValueKindsRecord& r) { r.setLabel("cd"); });
    QTest::newRow("enum")                << QByteArray("mode") << nothing << record([](ValueKindsRecord& r) { r.setMode(ValueKindsRecord::MODE_FAST); });

    // What the value is written with.
    QTest::newRow("decimals")            << QByteArray("factor") << third << attribute("decimals", 2);
    QTest::newRow("locale")              << QByteArray("factor")
                                         << Step([attribute](Scene& scene, ReflectableData* row) {
                                                scene.record.setFactor(1234.5);
                                                attribute("decimals", 2)(scene, row);
                                            })
                                         << Step([](Scene&, ReflectableData*) { QLocale::setDefault(QLocale(QLocale::German)); });
    QTest::newRow("enum, invalid keys")  << QByteArray("mode") << nothing << attribute("invalidList", QStringList{"MODE_SLOW"});
    QTest::newRow("enum, indexed names") << QByteArray("mode") << nothing << attribute("indexedNames", QStringList{"a", "b", "c"});
    QTest::newRow("access level")        << QByteArray("factor") << third
                                         << Step([](Scene& scene, ReflectableData*) {
                                                scene.level = RightsManager::OPERATOR;
                                                scene.refresh();
                                            });

    // The language, and the contexts the texts are translated in.
    QTest::newRow("name and unit translated") << QByteArray("count") << nothing << translation(recordContext, "count", "Anzahl [Stk]");
    QTest::newRow("language removed")    << QByteArray("count") << translation(recordContext, "count", "Anzahl [Stk]")
                                         << Step([](Scene& scene, ReflectableData*) { scene.translator.reset(); });
    QTest::newRow("text translated")     << QByteArray("label") << nothing << translation(recordContext, "ab", "A-B");
    QTest::newRow("enum key translated") << QByteArray("mode") << nothing << translation(recordContext, "MODE_SLOW", "Langsam");
    QTest::newRow("unit context")        << QByteArray("count") << translation("OtherRecord", "count", "Count [pcs]")
                                         << rows([](ReflectableData* row) { row->setFixedAttribute("translationContext", QByteArray("OtherRecord")); });

    // The row's kind: a header becomes a channel group, which shows a group value and a unit.
    QTest::newRow("channel group")       << QByteArray("sensor") << translation(recordContext, "sensor", "Channel {AE} [V]")
                                         << rows([](ReflectableData* row) { row->setFlag(GeneralDataClass::CHANNEL_SETTINGS, true); });
}

// A tree's texts, once read, follow every change of what they are made of: after the change the row
// shows what a tree built anew shows.
void TestReflectableRowTexts::followChanges()
{
    QFETCH(QByteArray, field);
    QFETCH(Step, before);
    QFETCH(Step, change);

    Scene scene;
    scene.field = field;
    ReflectableData* row = scene.kept->item(field);
    QVERIFY(row);
    before(scene, row);
    const QVariantList first = shownTexts(row);
    QCOMPARE(shownTexts(row), first);

    change(scene, row);
    QCOMPARE(scene.kept->item(field), row);
    const QVariantList expected = scene.freshTexts();
    QVERIFY2(expected != first, "the change shows in a new tree");
    QCOMPARE(shownTexts(row), expected);
}

// A repaint makes no text again: the second reading of every row asks the translator nothing.
void TestReflectableRowTexts::keptBetweenReadings()
{
    TranslatedTree shown({{"MODE_SLOW", "Langsam"}, {"count", "Anzahl [Stk]"}});
    CountingTranslator& translator = shown.translator;
    QList<ReflectableData*> rows;
    for (const QByteArray field : {"count", "unsignedCount", "word", "factor", "label", "enabled", "mode", "options",
                                   "names", "fixedCount", "sensor", "sensor/maxRotationSpeed"})
        rows << shown.tree.item(field);
    QVERIFY(!rows.contains(nullptr));

    QList<QVariantList> first;
    for (ReflectableData* row : rows)
        first << shownTexts(row);
    QCOMPARE(first.at(0), (QVariantList{"Anzahl", "5", "Stk"}));
    QCOMPARE(first.at(6).at(1), QVariant("Langsam"));
    QVERIFY(translator.asked > 0);

    translator.asked = 0;
    QList<QVariantList> second;
    for (ReflectableData* row : rows)
        second << shownTexts(row);
    QCOMPARE(second, first);
    QCOMPARE(translator.asked, 0);
}

// The kept texts against texts made anew, over random values of every kind of field and the values
// at the edges of each type.
void TestReflectableRowTexts::sameAsMadeAnew()
{
    TranslatedTree shown({{"MODE_FAST", "Schnell"}, {"ab", "A-B"}});
    ValueKindsRecord& record = shown.record;
    const RecordTree& tree = shown.tree;
    ReflectableData* factorWithDecimals = tree.item("factor");
    const QList<QByteArray> fields{"count", "unsignedCount", "word", "factor", "label", "mode"};

    const double infinity = std::numeric_limits<double>::infinity();
    const QList<double> edgeDoubles{0.0, -0.0, 1e-300, -1e300, infinity, -infinity, std::nan(""), 0.1 + 0.2, 1.0 + 1e-15};
    const QStringList edgeTexts{"", "ab", "AB", "ab ", "zß", QString(300, QChar('x'))};
    const QList<int> edgeInts{0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    QRandomGenerator random(76);
    for (int round = 0; round < 400; ++round) {
        const bool edge = round % 2 == 0;
        const int pick = int(random.bounded(1000));
        record.setCount(edge ? edgeInts.at(pick % edgeInts.size()) : int(random.generate()));
        record.setUnsignedCount(edge ? uint(edgeInts.at(pick % edgeInts.size())) : random.generate());
        record.setWord(edge ? common_messages::WORD(edgeInts.at(pick % edgeInts.size())) : common_messages::WORD(random.bounded(65536)));
        record.setFactor(edge ? edgeDoubles.at(pick % edgeDoubles.size()) : (random.generateDouble() - 0.5) * 1e6);
        record.setLabel(edge ? edgeTexts.at(pick % edgeTexts.size()) : QString::number(random.bounded(3)));
        // Beyond the enum's values too: a device may report any int.
        record.setMode(ValueKindsRecord::Mode(int(random.bounded(6)) - 1));
        if (round % 7 == 0)
            factorWithDecimals->setAttribute(QStringLiteral("decimals"), int(random.bounded(4)));
        if (round % 11 == 0)
            QLocale::setDefault(random.bounded(2) == 0 ? QLocale(QLocale::German) : QLocale::c());
        for (const QByteArray& field : fields) {
            ReflectableData* row = tree.item(field);
            for (int column = 0; column < columns; ++column) {
                QCOMPARE(reflectable::columnText(row, column), reflectable::freshColumnText(row, column));
            }
        }
    }
}

QUORVEL_TEST_MAIN(TestReflectableRowTexts)
#include "tst_ReflectableRowTexts.moc"
