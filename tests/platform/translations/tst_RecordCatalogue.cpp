/*
 * Builds the parameter trees of several platform records and checks the English texts their rows
 * look up. A test row carries a factory, which makes the record, its populator and the tree only
 * once the test function calls it. collectMissing walks a whole tree and asks the translator
 * directly, so gaps show up as empty results; the other text tests compare finished texts with
 * expected ones. They depend on initTestCase, which installs the catalogue before the first of
 * them runs.
 */
#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "gui/ui/src/Middleware/reflectable/CAEParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CIdentificationReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CModuleParametersReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CMonitoringSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CSetReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/CSettingsReflectableDataTreePopulator.h"
#include "gui/ui/src/Middleware/reflectable/MappedCLimitConfigurationItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableValueTexts.h"
#include "platform/common_messages/ReflectableEnumSequence.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CSet.h"
#include "platform/common_messages/general/CIdentification.h"
#include "platform/common_messages/manual_balancing/CSettings.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"
#include "platform/common_messages/monitoring/ae/CAEParameters.h"
#include "platform/translations/RecordCatalogue.h"
#include "tests/support/RecordTree.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaProperty>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using tovren::Quorvel::general::GeneralDataClassTreeCursor;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::platform::RecordCatalogue;
using tovren::test::RecordTree;

namespace {

// One record as a parameter tree shows it, built by the record's own populator at the highest
// access level, so that every row the trees can show is there.
struct Tree
{
    virtual ~Tree() = default;
    QObject* record() const { return m_pRecord.get(); }
    ReflectableData* item(const QByteArray& path) const { return m_pTree->item(path); }
    GeneralDataClassTreeCursor* root() const { return m_pTree->root(); }

protected:
    // Declared in this order so the tree goes first, then the populator that parents its nodes.
    std::unique_ptr<QObject> m_pRecord;
    std::unique_ptr<QObject> m_pPopulator;
    std::unique_ptr<RecordTree> m_pTree;
};

template <class Record, class Populator>
struct TreeOf : Tree
{
    TreeOf()
    {
        m_pRecord = std::make_unique<Record>();
        // The typed pointer is kept for RecordTree, as m_pPopulator knows the object only as a
        // QObject. Ownership passes to the member on the next line, and record and populator must
        // both exist before the tree is built on them.
        auto* populator = new Populator;
        m_pPopulator.reset(populator);
        m_pTree = std::make_unique<RecordTree>(populator, m_pRecord.get(), RecordTree::AccessLevel::DEVELOPER);
    }
};

using MakeTree = std::function<std::shared_ptr<Tree>()>;

// Returns a function instead of a tree because the constants below are initialised before main
// runs, ahead of the application object. Calling it also gives a test row a fresh record, so a
// value written for one row can't reach the next.
template <class Record, class Populator>
MakeTree treeOf()
{
    return [] { return std::make_shared<TreeOf<Record, Populator>>(); };
}

// These constants fix which populator belongs to which record. A further record needs its pair
// here and a row in namesEveryRowOfTheTrees_data, or this test does not look at its texts.
const MakeTree balancingSet = treeOf<common_messages::balancing::CSet,
                                     tovren::Quorvel::reflectable::CSetReflectableDataTreePopulator>();
const MakeTree moduleParameters = treeOf<common_messages::balancing::CModuleParameters,
                                         tovren::Quorvel::reflectable::CModuleParametersReflectableDataTreePopulator>();
const MakeTree monitoringSet = treeOf<common_messages::monitoring::CMonitoringSet,
                                      tovren::Quorvel::reflectable::CMonitoringSetReflectableDataTreePopulator>();
const MakeTree aeParameters = treeOf<common_messages::monitoring::ae::CAEParameters,
                                     tovren::Quorvel::reflectable::CAEParametersReflectableDataTreePopulator>();
const MakeTree identification = treeOf<common_messages::general::CIdentification,
                                       tovren::Quorvel::reflectable::CIdentificationReflectableDataTreePopulator>();
const MakeTree preBalancingSettings = treeOf<manual_balancing::CSettings,
                                             tovren::Quorvel::reflectable::CSettingsReflectableDataTreePopulator>();

// Every text the rows below node look up that the catalogue lacks, as "context: source".
void collectMissing(const QTranslator& catalogue, const GeneralDataClassTreeCursor* node, QStringList& missing,
                    int& rows)
{
    // Goes depth first through the children, so the node passed in is not checked itself. A child
    // that is no ReflectableData or has no field index is not counted, but the walk still goes on
    // below it.
    for (const GeneralDataClassTreeCursor* child : node->childNodes()) {
        auto* item = qobject_cast<ReflectableData*>(child->item());
        const QObject* record = item ? item->dataObject() : nullptr;
        if (record && item->dataIndex() >= 0) {
            ++rows;
            const QMetaProperty property = record->metaObject()->property(item->dataIndex());
            // metaObject is virtual, so this is the record's actual class, with its namespaces,
            // and the property name is the source text within that context.
            const char* context = record->metaObject()->className();
            // QTranslator::translate returns an empty string for an unknown text, whereas
            // QCoreApplication::translate would hand back the source; asking the translator itself
            // is what makes a gap visible.
            if (catalogue.translate(context, property.name()).isEmpty())
                missing << QStringLiteral("%1: %2").arg(context, property.name());
            const QByteArray keyContext = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
            // A field without an enumeration yields an empty sequence here, so the loop does
            // nothing. Otherwise the first part of an entry is the key, looked up in the context
            // named by the row's translationContext attribute and not in the record's class.
            const auto sequence =
                item->attribute(QStringLiteral("enumSequence")).value<common_messages::ReflectableEnumSequence>();
            for (const auto& entry : sequence) {
                if (catalogue.translate(keyContext.constData(), entry.first.toLatin1().constData()).isEmpty())
                    missing << QStringLiteral("%1: %2").arg(QString::fromLatin1(keyContext), entry.first);
            }
        }
        collectMissing(catalogue, child, missing, rows);
    }
}

} // namespace

Q_DECLARE_METATYPE(MakeTree)

// The records' English catalogue as the parameter trees use it: compiled into the platform library,
// installed by one call, and naming every row, enumeration key and header the trees look up.
class TestRecordCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesEveryRowOfTheTrees_data();
    void namesEveryRowOfTheTrees();
    void textsAsTheTreesShowThem_data();
    void textsAsTheTreesShowThem();
    void textsOfTheTreeViews_data();
    void textsOfTheTreeViews();

private:
    // Set by initTestCase and used for the direct lookups; textsOfTheTreeViews goes through the
    // application instead.
    QTranslator* m_pCatalogue = nullptr;
};

// Qt Test runs this before the test functions and skips them if it fails, so they may use
// m_pCatalogue without a null check.
void TestRecordCatalogue::initTestCase()
{
    m_pCatalogue = RecordCatalogue::install(this);
    QVERIFY(m_pCatalogue);
    QVERIFY(!m_pCatalogue->isEmpty());
}

void TestRecordCatalogue::namesEveryRowOfTheTrees_data()
{
    QTest::addColumn<MakeTree>("makeTree");
    QTest::newRow("balancing set") << balancingSet;
    QTest::newRow("module parameters") << moduleParameters;
    QTest::newRow("monitoring set") << monitoringSet;
    QTest::newRow("AE parameters") << aeParameters;
    QTest::newRow("identification") << identification;
    QTest::newRow("pre-balancing settings") << preBalancingSettings;
}

void TestRecordCatalogue::namesEveryRowOfTheTrees()
{
    QFETCH(MakeTree, makeTree);
    const std::shared_ptr<Tree> tree = makeTree();
    QStringList missing;
    int rows = 0;
    collectMissing(*m_pCatalogue, tree->root(), missing, rows);
    // Without this, a tree that came out empty would leave the list of gaps empty too and pass.
    QVERIFY(rows > 1);
    // The header of a tree comes from the record at its top.
    const char* context = tree->record()->metaObject()->className();
    for (const char* key : {"Parameter", "Header_1", "Header_2"}) {
        if (m_pCatalogue->translate(context, key).isEmpty())
            missing << QStringLiteral("%1: %2").arg(context, key);
    }
    // Gaps are gathered and reported together, so one run names them all and does not stop at the
    // first.
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not in the catalogue: ") + missing.join(QStringLiteral(", "))));
}

void TestRecordCatalogue::textsAsTheTreesShowThem_data()
{
    QTest::addColumn<MakeTree>("makeTree");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QVariant>("value"); // written into the field first when valid
    // Name, value and unit. An empty value means that the value is not compared, not that the tree
    // shows nothing there.
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("name and unit") << balancingSet << QByteArray("targetUnbalance") << QVariant()
                                   << QStringList{"Target unbalance", "", "µm"};
    // The number is written first so that the value column has a known key to translate, here
    // PLANES_INDEPENDENT to Independent.
    QTest::newRow("enumeration key") << balancingSet << QByteArray("independentPlanesMode")
                                     << QVariant(int(common_messages::balancing::CSet::PLANES_INDEPENDENT))
                                     << QStringList{"Planes", "Independent", ""};
    QTest::newRow("nested field") << balancingSet << QByteArray("unbalanceSensor/sensitivity") << QVariant()
                                  << QStringList{"Sensitivity", "", "mV/µm"};
    // Nothing is written here, yet the value column is compared: a new record must already show 2
    // for this channel.
    QTest::newRow("channel row shows its channel") << monitoringSet << QByteArray("aeChannel2") << QVariant()
                                                   << QStringList{"AE channel", "2", ""};
    QTest::newRow("field of a channel") << monitoringSet << QByteArray("voltageChannel/voltageRange") << QVariant()
                                        << QStringList{"Voltage range", "", "V"};
    QTest::newRow("AE field") << aeParameters << QByteArray("measurementInterval") << QVariant()
                              << QStringList{"Measurement interval", "", "ms"};
    QTest::newRow("pre-balancing field") << preBalancingSettings << QByteArray("measurementTime") << QVariant()
                                         << QStringList{"Measurement time", "", "ms"};
    QTest::newRow("pre-balancing enumeration key")
        << preBalancingSettings << QByteArray("plane1/compensationMethod")
        << QVariant(int(manual_balancing::CPlaneSettings::eScrewCompensation))
        << QStringList{"Compensation method", "Screws at fixed positions", ""};
}

void TestRecordCatalogue::textsAsTheTreesShowThem()
{
    QFETCH(MakeTree, makeTree);
    QFETCH(QByteArray, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, columns);
    const std::shared_ptr<Tree> tree = makeTree();
    ReflectableData* item = tree->item(path);
    QVERIFY(item);
    // Goes from the row's index to the property name, as setProperty takes a name. It returns true
    // only for a declared property that took the value, so an unsuitable value stops the test. The
    // write has to come before columnText reads the row.
    if (value.isValid())
        QVERIFY(item->dataObject()->setProperty(item->dataObject()->metaObject()->property(item->dataIndex()).name(),
                                                value));
    QStringList shown;
    for (int column = 0; column < 3; ++column)
        shown << tovren::Quorvel::reflectable::columnText(item, column).toString();
    // Numbers show themselves; only the texts the catalogue gives are compared.
    if (columns[1].isEmpty())
        shown[1].clear();
    QCOMPARE(shown, columns);
}

void TestRecordCatalogue::textsOfTheTreeViews_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("text");
    // The class name is taken from the static meta-object, so no record has to be built, and a
    // renamed class changes the context looked up here with it.
    const QByteArray set = common_messages::balancing::CSet::staticMetaObject.className();
    const QByteArray monitoring = common_messages::monitoring::CMonitoringSet::staticMetaObject.className();
    QTest::newRow("set page label, balancing") << set << QByteArray("setNumber") << "Set number";
    QTest::newRow("set page label, monitoring") << monitoring << QByteArray("setNumber") << "Set number";
    QTest::newRow("header, name column") << set << QByteArray("Parameter") << "Parameter";
    QTest::newRow("header, value column") << monitoring << QByteArray("Header_1") << "Value";
    QTest::newRow("header, unit column") << set << QByteArray("Header_2") << "Unit";
    QTest::newRow("limit picker without limits")
        << QByteArray(tovren::Quorvel::reflectable::MappedCLimitConfigurationItemDelegateItemPicker::staticMetaObject
                          .className())
        << QByteArray("no more limits available") << "No more limits available";
}

void TestRecordCatalogue::textsOfTheTreeViews()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, text);
    // Asks through the application, which searches the installed translators and falls back on the
    // source text. A catalogue that was loaded but not installed would give setNumber here instead
    // of Set number.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), text);
}

QUORVEL_TEST_MAIN(TestRecordCatalogue)
#include "tst_RecordCatalogue.moc"
