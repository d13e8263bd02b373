#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"
#include "platform/sim/SimManualBalancingStorage.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingOpenedContainer.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"
#include "manual_balancing/DefaultScrewMasses.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using namespace tovren::test;
using tovren::Quorvel::prebalancing::element::PreBalancingListPage;

namespace {

enum class Kind { ScrewMasses, Deltas };

// The page's requests for one list, "requestScrewList(3)" and the like, in the store's log.
QStringList listRequests(const QStringList& log, Kind kind)
{
    const QString prefix = kind == Kind::ScrewMasses ? QStringLiteral("requestScrewList(")
                                                     : QStringLiteral("requestTestUnbalanceDeltaList(");
    QStringList found;
    for (const QString& request : log) {
        if (request.startsWith(prefix))
            found << request.mid(prefix.size() - 1);
    }
    return found;
}

PreBalancingListPage* pageOf(QObject* container, Kind kind)
{
    const char* name = kind == Kind::ScrewMasses ? "tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings"
                                                 : "tovren::Quorvel::prebalancing::element::PreBalancingDeltasSettings";
    for (PreBalancingListPage* page : container->findChildren<PreBalancingListPage*>()) {
        if (qstrcmp(page->metaObject()->className(), name) == 0)
            return page;
    }
    return nullptr;
}

// The requests of the list page of the kind while the operator chooses the list, and the list it
// shows then.
template <class Rig>
QStringList requestsOnChoosing(Kind kind, int id, int& shown)
{
    Rig rig;
    const int before = rig.store()->requests().size();
    rig.choose(id);
    shown = rig.page->tableListId();
    return listRequests(rig.store()->requests().mid(before), kind);
}

// What the operator meets after deleting list 2, which stored records name, and pressing New: the
// id the new list got, and what a record naming the deleted list then runs with on the plane.
struct AfterDeleteAndNew
{
    int newId = -1;
    bool resolvedToDefault = false;
    QStringList warnings;
};

template <class Rig>
AfterDeleteAndNew deleteThenNew(int record, int plane)
{
    Rig rig;
    rig.choose(2);
    rig.run("deleteList");
    rig.answer();
    rig.run("newList");
    rig.answer();
    AfterDeleteAndNew after;
    after.newId = rig.selector()->currentId();
    tovren::test::LogCapture log(QStringLiteral("manual_balancing"));
    manual_balancing::storage::MultipleSettingsStorage& store = rig.store()->store();
    store.switchCurrentSettings(manual_balancing::SettingsId(record));
    after.warnings = log.messages(QStringLiteral("WARN"));
    if constexpr (std::is_same_v<Rig, PreBalancingMassesPageRig>)
        after.resolvedToDefault = store.getFixedWeights(plane) == manual_balancing::defaultScrewMasses();
    else
        after.resolvedToDefault = store.getTestUnbalanceDeltaList(plane).getId().value() == 1;
    return after;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// How often the two list pages ask the device's store for a list: once for each list they need,
// however often the selector, the catalogue or the device's binding name it meanwhile.
class TestPreBalancingListPageRequests : public QObject
{
    Q_OBJECT

private slots:
    void openingAsksOnce_data() { kinds(); }
    void openingAsksOnce();
    void choosingAsksOnce_data() { kinds(); }
    void choosingAsksOnce();
    void newListAfterDeleteTakesNoGivenId_data();
    void newListAfterDeleteTakesNoGivenId();

private:
    // The rows of the two pages, with a stored list besides the default one.
    static void kinds();
};

void TestPreBalancingListPageRequests::kinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("otherList");
    QTest::newRow("screw-mass lists") << Kind::ScrewMasses << 3;
    QTest::newRow("delta lists") << Kind::Deltas << 2;
}

// The page gets the device before the device's catalogue of lists has arrived: it asks for the
// default list then, and the catalogue's arrival, which makes the selector name that list, asks
// nothing more.
void TestPreBalancingListPageRequests::openingAsksOnce()
{
    QFETCH(Kind, kind);
    OpenedContainer o;
    tovren::Application::sim::SimManualBalancingStorage* store
        = o.page.device->simBalancing()->simManualBalancing()->simStorage();
    QPointer<tovren::Quorvel::prebalancing::PreBalancingContainer> container = o.open();
    QVERIFY(container);
    o.answer();
    o.answer();
    QCOMPARE(listRequests(store->requests(), kind), QStringList{QStringLiteral("(1)")});
    PreBalancingListPage* page = pageOf(container, kind);
    QVERIFY(page);
    QCOMPARE(page->tableListId(), 1);
}

void TestPreBalancingListPageRequests::choosingAsksOnce()
{
    QFETCH(Kind, kind);
    QFETCH(int, otherList);
    int shown = -1;
    const QStringList requests = kind == Kind::ScrewMasses
                                     ? requestsOnChoosing<PreBalancingMassesPageRig>(kind, otherList, shown)
                                     : requestsOnChoosing<PreBalancingDeltasPageRig>(kind, otherList, shown);
    QCOMPARE(requests, QStringList{QStringLiteral("(%1)").arg(otherList)});
    QCOMPARE(shown, otherList);
}

void TestPreBalancingListPageRequests::newListAfterDeleteTakesNoGivenId_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("largestGiven");
    QTest::addColumn<QString>("warning");
    // Record 4 takes its screws from "light" (2) on both planes, record 3 its deltas on plane 2 from
    // "fast" (2).
    QTest::newRow("screw-mass lists") << Kind::ScrewMasses << 4 << 0 << 3
                                      << "name screw list 2 on plane 1, which does not exist";
    QTest::newRow("delta lists") << Kind::Deltas << 3 << 1 << 2
                                 << "name test unbalance delta list 2 on plane 2, which does not exist";
}

// A deleted list's id is not given to the next new list: the stored records that still name it go
// on meaning the deleted list and are resolved as the store resolves a list it no longer has.
void TestPreBalancingListPageRequests::newListAfterDeleteTakesNoGivenId()
{
    QFETCH(Kind, kind);
    QFETCH(int, record);
    QFETCH(int, plane);
    QFETCH(int, largestGiven);
    QFETCH(QString, warning);
    const AfterDeleteAndNew after = kind == Kind::ScrewMasses
                                        ? deleteThenNew<PreBalancingMassesPageRig>(record, plane)
                                        : deleteThenNew<PreBalancingDeltasPageRig>(record, plane);
    QCOMPARE(after.newId, largestGiven + 1);
    QVERIFY(after.resolvedToDefault);
    QVERIFY2(!after.warnings.filter(warning).isEmpty(), qPrintable(after.warnings.join('\n')));
}

QUORVEL_TEST_MAIN(TestPreBalancingListPageRequests)
#include "tst_PreBalancingListPageRequests.moc"
