// The list pages with many entries: loading a list into the delta or screw list view (the model's
// setDataList) and painting the whole page, with the page's answers to the cell questions (modified,
// read-only, stored value) asked per cell, against a QStandardItemModel of the same rows in a plain
// QTableView, in the same run; the same at twice the rows, to show that no step grows faster than
// the rows; the catalogue's merge at its bound of 10 lists; and the delta lists page itself: a list
// of 500 and of 1,000 rules loaded from the supplier (rows, new-entry row, original values, marks,
// painted) against the plain fill of the same rows, and the modified-state pass after one edit; the
// same for the screw-mass lists page with 500 and 1,000 screws. Then the operator's Save on either page
// with a long list, beside the bare trip of the same list to the device's store: the page on the
// simulated device, its supplier fed by the workflow as in the program, and the store writing its
// file as the program's devices do; a save runs from the command to the page showing the saved list
// unchanged again. Delta lists of 1,000 and 10,000 rules; screw-mass lists hold at most
// ScrewList::maxScrews screws, so those are saved with half of that and with that many.

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesSettings.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingMetaDataListModel.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/storage/ScrewList.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"
#include "tests/support/PageFixture.h"
#include "tests/support/PreBalancingFixture.h"
#include "tests/support/TreeViewOwner.h"

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace tovren::Quorvel;
using general::Pair_Int_String;
using general::Pair_String_Double;
using general::Pair_Uint_Uint;
using prebalancing::element::part::PreBalancingDeltaListView;
using prebalancing::element::part::PreBalancingListView;
using prebalancing::element::part::PreBalancingScrewListView;

namespace {

const QSize s_page(320, 640);

// Counts the paint events of a viewport, so that a run shows it painted the page.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* viewport) { viewport->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void showPage(QWidget* view)
{
    view->resize(s_page);
    view->show();
    // Offscreen the window is exposed at once; elsewhere an unexposed page would be timed unpainted.
    if (!QTest::qWaitForWindowExposed(view))
        qWarning("the page was not exposed; its paints are not in the figures");
}

// Two lists of the same length that differ in their last row, so that every load replaces the rows.
QList<Pair_Uint_Uint> deltaRows(int rows, unsigned last)
{
    QList<Pair_Uint_Uint> list;
    for (int i = 0; i < rows; ++i)
        list << Pair_Uint_Uint(unsigned(i) * 10u, i + 1 == rows ? last : unsigned(i % 360));
    return list;
}

QList<Pair_String_Double> screwRows(int rows, double last)
{
    QList<Pair_String_Double> list;
    for (int i = 0; i < rows; ++i)
        list << Pair_String_Double(QString("M%1").arg(i), i + 1 == rows ? last : 0.5 + i % 7);
    return list;
}

// What the page answers: every third cell modified, the stored value the cell's own.
void answerAsThePage(PreBalancingListView* view)
{
    QObject::connect(view, &PreBalancingListView::needModified, view,
                     [](QModelIndex index, bool& modified) { modified = index.row() % 3 == 0; },
                     Qt::DirectConnection);
    QObject::connect(view, &PreBalancingListView::needOrigData, view,
                     [](QModelIndex index, QVariant& origData) { origData = index.data(Qt::EditRole); },
                     Qt::DirectConnection);
    QObject::connect(view, &PreBalancingListView::needSizeHint, view,
                     [](QModelIndex, QSize& size) { size = QSize(100, 21); }, Qt::DirectConnection);
}

// Loads one of the two lists in turn and paints the page; returns whether the rows arrived.
class ListViewRun
{
public:
    ListViewRun(bool delta, int rows)
        : m_delta(delta)
        , m_rows(rows)
    {
        if (delta) {
            auto* view = new PreBalancingDeltaListView(nullptr, 21);
            m_deltas[0] = deltaRows(rows, 1u);
            m_deltas[1] = deltaRows(rows, 2u);
            m_pView.reset(view);
        } else {
            auto* view = new PreBalancingScrewListView(nullptr, 21);
            m_screws[0] = screwRows(rows, 1.0);
            m_screws[1] = screwRows(rows, 2.0);
            m_pView.reset(view);
        }
        answerAsThePage(m_pView.get());
        showPage(m_pView.get());
        m_pPaints = std::make_unique<PaintCounter>(m_pView->viewport());
    }

    bool run()
    {
        m_turn = 1 - m_turn;
        if (m_delta)
            static_cast<PreBalancingDeltaListView*>(m_pView.get())->setListData(m_deltas[m_turn], 1);
        else
            static_cast<PreBalancingScrewListView*>(m_pView.get())->setListData(m_screws[m_turn], 1);
        const int paints = m_pPaints->paints;
        m_pView->viewport()->repaint();
        return m_pPaints->paints == paints + 1 && m_pView->model()->rowCount() == m_rows
               && m_pView->model()->index(m_rows - 1, 1).data().toInt() == m_turn + 1;
    }

private:
    bool m_delta;
    int m_rows;
    int m_turn = 0;
    std::unique_ptr<PreBalancingListView> m_pView;
    std::unique_ptr<PaintCounter> m_pPaints;
    QList<Pair_Uint_Uint> m_deltas[2];
    QList<Pair_String_Double> m_screws[2];
};

// The same rows as standard items in a plain table.
class StandardRun
{
public:
    explicit StandardRun(int rows)
        : m_rows(rows)
    {
        m_view.setModel(&m_model);
        showPage(&m_view);
    }

    bool run()
    {
        m_turn = 1 - m_turn;
        m_model.clear();
        m_model.setColumnCount(2);
        for (int i = 0; i < m_rows; ++i) {
            auto* first = new QStandardItem(QString::number(i * 10));
            auto* second = new QStandardItem(QString::number(i + 1 == m_rows ? m_turn + 1 : i % 360));
            m_model.appendRow({first, second});
        }
        const int paints = m_paints.paints;
        m_view.viewport()->repaint();
        return m_paints.paints == paints + 1 && m_model.rowCount() == m_rows
               && m_model.index(m_rows - 1, 1).data().toInt() == m_turn + 1;
    }

private:
    int m_rows;
    int m_turn = 0;
    QStandardItemModel m_model;
    QTableView m_view;
    PaintCounter m_paints{m_view.viewport()};
};

using Supplier = prebalancing::supplier::PreBalancingDataSupplier;

// What the page runs need to know of the delta lists page: its stored list of rules, how the
// supplier takes it, and the delta of a rule as the table holds it (second column).
struct DeltasPageKind
{
    using Page = prebalancing::element::PreBalancingDeltasSettings;
    using Table = PreBalancingDeltaListView;
    using Entries = Supplier::DeltaListEntries;
    static constexpr const char* title = "delta lists page";
    static constexpr const char* entryName = "rules";

    // Entry i of count, the last one with the value last.
    static Entries::value_type entry(int i, int count, int last)
    {
        return {unsigned(i) * 10u, i + 1 == count ? unsigned(last) : 1u + i % 359};
    }
    static double value(const Entries::value_type& rule) { return rule.second; }
    static QVariant cell(double delta) { return unsigned(delta); }
    static void setMetaData(const Supplier::ListMetaData& metaData) { Supplier::setDeltaListsMetaData(metaData); }
    static void setLoaded(const Entries& entries) { Supplier::setLoadedDeltaList(1, entries); }
};

// The same of the screw-mass lists page: screws with their masses, the mass in the second column.
struct MassesPageKind
{
    using Page = prebalancing::element::PreBalancingMassesSettings;
    using Table = PreBalancingScrewListView;
    using Entries = Supplier::ScrewListEntries;
    static constexpr const char* title = "screw-mass lists page";
    static constexpr const char* entryName = "screws";

    static Entries::value_type entry(int i, int count, int last)
    {
        return {i + 1 == count ? double(last) : 0.5 + i % 7, QString("M%1").arg(i)};
    }
    static double value(const Entries::value_type& screw) { return screw.first; }
    static QVariant cell(double mass) { return mass; }
    static void setMetaData(const Supplier::ListMetaData& metaData) { Supplier::setScrewListsMetaData(metaData); }
    static void setLoaded(const Entries& entries) { Supplier::setLoadedScrewList(1, entries); }
};

// A list page on an owner at the Expert level, fed as the workflow feeds it: the supplier lists one
// stored list and receives its entries, two lists of the same length in turn, so that every load
// replaces the rows.
template <class Kind>
class ListPageRun
{
public:
    using Page = typename Kind::Page;
    using Table = typename Kind::Table;

    explicit ListPageRun(int entries)
        : m_entries(entries)
        , m_host(tovren::Application::RightsManager::EXPERT)
    {
        for (int turn = 0; turn < 2; ++turn) {
            for (int i = 0; i < entries; ++i)
                m_lists[turn] << Kind::entry(i, entries, turn + 1);
        }
        Kind::setMetaData({{1, QStringLiteral("bench")}});
        m_pOwner = new tovren::test::TreeViewOwner(m_host.page);
        m_pPage = new Page(m_pOwner);
        auto* layout = new QVBoxLayout(m_pOwner);
        layout->addWidget(m_pPage);
        m_pOwner->resize(s_page);
        m_host.page->resize(s_page);
        m_host.page->show();
        m_pOwner->show();
        m_exposed = QTest::qWaitForWindowExposed(m_host.page);
        m_pPage->setItemViewOwner(m_pOwner);
        m_pTable = m_pPage->template findChild<Table*>(QStringLiteral("valueTableView"));
        m_pPaints = std::make_unique<PaintCounter>(m_pTable->viewport());
    }

    // The supplier reports the other list; the page shows it, unchanged, and paints it.
    bool load()
    {
        m_turn = 1 - m_turn;
        Kind::setLoaded(m_lists[m_turn]);
        // The reselection after a load is queued.
        QCoreApplication::sendPostedEvents();
        const int paints = m_pPaints->paints;
        m_pTable->viewport()->repaint();
        const int last = m_entries - 1;
        return m_exposed && m_pPaints->paints == paints + 1 && m_pTable->model()->rowCount() == m_entries + 1
               && m_pTable->cellIndex(last, 1).data().toDouble() == Kind::value(m_lists[m_turn].at(last))
               && m_pPage->originalRows().size() == m_entries + 1 && m_pPage->modifiedState() == 0;
    }

    // One value edited, then back, in turn: each edit runs the page's modified-state pass over all
    // rows.
    bool edit()
    {
        m_edited = !m_edited;
        const int row = m_entries / 2;
        const QModelIndex cell = m_pTable->cellIndex(row, 1);
        const double original = Kind::value(m_lists[m_turn].at(row));
        return m_pTable->model()->setData(cell, Kind::cell(m_edited ? original + 1 : original), Qt::EditRole)
               && m_pPage->modifiedState() == (m_edited ? 1 : 0);
    }

private:
    int m_entries;
    int m_turn = 0;
    bool m_edited = false;
    bool m_exposed = false;
    tovren::test::PageFixture m_host;
    tovren::test::TreeViewOwner* m_pOwner = nullptr;
    Page* m_pPage = nullptr;
    Table* m_pTable = nullptr;
    std::unique_ptr<PaintCounter> m_pPaints;
    typename Kind::Entries m_lists[2];
};

// What the save runs need to know of the delta lists page: its rig, the stored list it saves (the
// device's "fast", 2) built with a number of rules, the edited cell's value and the value stored.
struct DeltasSaveKind
{
    using Rig = tovren::test::PreBalancingDeltasPageRig;
    using List = manual_balancing::TestUnbalanceDeltaList;
    static constexpr const char* title = "delta list";
    static constexpr const char* entryName = "rules";
    static constexpr int listId = 2;

    // Rule 0 and rules 10 rpm apart; the rule at index changed gets the delta value.
    static List list(int rules, int changed, unsigned value)
    {
        List list;
        list.setId(listId);
        list.setName(manual_balancing::BoundedName("fast", List::nameMaxLength));
        for (int i = 0; i < rules; ++i)
            list.addRule({unsigned(i) * 10u, i == changed ? value : 1u + unsigned(i) % 359u});
        return list;
    }
    static void store(Rig& rig, const List& list) { rig.store()->store().saveTestUnbalanceDeltaList(list); }
    static void send(tovren::Application::sim::SimManualBalancingStorage* storage, const List& list)
    {
        storage->saveTestUnbalanceDeltaList(list);
    }
    static void type(Rig& rig, int row, unsigned value) { rig.type(row, 1, value); }
    static unsigned stored(const Rig& rig, int row) { return rig.stored(listId).getRules().at(size_t(row)).second; }
};

// The same of the screw-mass lists page, saving the device's "heavy" (3); the value is a mass.
struct MassesSaveKind
{
    using Rig = tovren::test::PreBalancingMassesPageRig;
    using List = manual_balancing::storage::ScrewList;
    static constexpr const char* title = "screw-mass list";
    static constexpr const char* entryName = "screws";
    static constexpr int listId = 3;

    // Masses 1, 2, 3 ... with a designation each; the screw at index changed weighs value / 8 more.
    static List list(int screws, int changed, unsigned value)
    {
        List list;
        list.setId(listId);
        list.setName(manual_balancing::BoundedName("heavy", List::nameMaxLength));
        for (int i = 0; i < screws; ++i) {
            const double mass = 1.0 + i + (i == changed ? value / 8.0 : 0.0);
            list.setScrew(manual_balancing::storage::Screw(
                mass, manual_balancing::BoundedName(QString("M%1").arg(i).toStdString(), 20)));
        }
        return list;
    }
    static void store(Rig& rig, const List& list) { rig.store()->store().saveScrewList(list); }
    static void send(tovren::Application::sim::SimManualBalancingStorage* storage, const List& list)
    {
        storage->saveScrewList(list);
    }
    static void type(Rig& rig, int row, unsigned value) { rig.typeMass(row, 1.0 + row + value / 8.0); }
    static unsigned stored(const Rig& rig, int row)
    {
        return unsigned(std::lround((rig.stored(listId).at(unsigned(row)).getMass() - 1.0 - row) * 8.0));
    }
};

// Lets a device answer everything it owes and the queued calls run, as the rigs do.
void answerAndRunQueued(const std::function<void()>& answerDevice)
{
    for (int round = 0; round < 4; ++round) {
        answerDevice();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The page showing a stored list of entries, one cell of it edited before every save and then saved:
// the rows run through the normalisation, the record is built and sent, the device stores it and
// writes its file, the workflow reports the saved list and the page shows it unchanged.
template <class Kind>
class SaveRun
{
public:
    SaveRun(int entries, const QString& storeFolder)
        : m_entries(entries)
        , m_rig(tovren::Application::RightsManager::DEVELOPER, storeFolder)
    {
        Kind::store(m_rig, Kind::list(entries, row(), 1));
        m_rig.answer();
        m_rig.choose(Kind::listId);
    }

    // The edit, before the save (not timed): the cell takes the value the stored list does not have.
    bool edit()
    {
        m_value = m_value == 1 ? 2 : 1;
        Kind::type(m_rig, row(), m_value);
        return m_rig.page->modifiedState() == 1;
    }
    bool save()
    {
        QMetaObject::invokeMethod(m_rig.page, "saveList");
        m_rig.answer();
        return m_rig.page->modifiedState() == 0 && m_rig.page->tableListId() == Kind::listId
               && m_rig.rows().size() == m_entries + 1 && Kind::stored(m_rig, row()) == m_value;
    }

private:
    int row() const { return m_entries / 2; }

    int m_entries;
    unsigned m_value = 1;
    typename Kind::Rig m_rig;
};

// The bare trip: the same record, built beforehand, sent to a device of its own that no page or
// workflow follows; the device stores it and writes its file.
template <class Kind>
class TripRun
{
public:
    TripRun(int entries, const QString& storeFolder)
        : m_device(tovren::test::connectedSimDevice(8, storeFolder))
        , m_pStorage(m_device->simBalancing()->simManualBalancing()->simStorage())
    {
        for (unsigned value : {1u, 2u})
            m_lists[value - 1] = Kind::list(entries, entries / 2, value);
        Kind::send(m_pStorage, m_lists[0]);
        answerAndRunQueued([this] { tovren::test::answerAll(m_device); });
    }

    bool run()
    {
        m_turn = 1 - m_turn;
        const QStringList before = m_pStorage->requests();
        Kind::send(m_pStorage, m_lists[m_turn]);
        answerAndRunQueued([this] { tovren::test::answerAll(m_device); });
        return m_pStorage->requests().size() == before.size() + 1;
    }

private:
    tovren::Application::sim::SimDevicePtr m_device;
    tovren::Application::sim::SimManualBalancingStorage* m_pStorage;
    typename Kind::List m_lists[2];
    int m_turn = 0;
};

// Microseconds of one run, the best of several; negative when a run went wrong.
double bestMicroseconds(const std::function<bool()>& run, int runs)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const bool ok = run();
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        if (!ok)
            return -1.0;
        best = std::min(best, elapsed);
    }
    return best;
}

} // namespace

class BenchPreBalancingLists : public QObject
{
    Q_OBJECT

private slots:
    // The save runs build the workflow's suppliers with the container they run on; the others take
    // them from the fixture.
    void init()
    {
        if (!QByteArray(QTest::currentTestFunction()).startsWith("save"))
            m_pFixture = std::make_unique<tovren::test::PreBalancingFixture>();
    }
    void cleanup() { m_pFixture.reset(); }

    void loadAndPaint_data();
    void loadAndPaint();
    void againstStandardModel();
    void catalogueMerge();
    void deltasPage();
    void massesPage();
    void saveDeltaList();
    void saveScrewList();

private:
    template <class Kind>
    void listPage();
    template <class Kind>
    void save(const int (&sizes)[2]);

    std::unique_ptr<tovren::test::PreBalancingFixture> m_pFixture;
};

void BenchPreBalancingLists::loadAndPaint_data()
{
    QTest::addColumn<bool>("delta");
    QTest::addColumn<int>("rows");
    for (int rows : {2000, 4000}) {
        QTest::addRow("delta list, %d rows", rows) << true << rows;
        QTest::addRow("screw list, %d rows", rows) << false << rows;
    }
}

void BenchPreBalancingLists::loadAndPaint()
{
    QFETCH(bool, delta);
    QFETCH(int, rows);
    ListViewRun view(delta, rows);
    bool ok = true;
    QBENCHMARK {
        ok = view.run() && ok;
    }
    QVERIFY(ok);
}

// All in one loop of runs, taking turns, so the load of a shared machine falls on each alike; the
// best run of each counts.
void BenchPreBalancingLists::againstStandardModel()
{
    const int runs = 15;
    for (bool delta : {true, false}) {
        ListViewRun view2000(delta, 2000);
        ListViewRun view4000(delta, 4000);
        StandardRun standard2000(2000);
        double list2000 = std::numeric_limits<double>::max();
        double list4000 = list2000;
        double plain2000 = list2000;
        for (int turn = 0; turn < runs; ++turn) {
            const double a = bestMicroseconds([&] { return view2000.run(); }, 1);
            const double b = bestMicroseconds([&] { return view4000.run(); }, 1);
            const double c = bestMicroseconds([&] { return standard2000.run(); }, 1);
            QVERIFY(a > 0 && b > 0 && c > 0);
            list2000 = std::min(list2000, a);
            list4000 = std::min(list4000, b);
            plain2000 = std::min(plain2000, c);
        }
        qInfo("%s list: 2000 rows %.0f us, standard model %.0f us, ratio %.2f; 4000 rows %.0f us, %.2f times 2000",
              delta ? "delta" : "screw", list2000, plain2000, list2000 / plain2000, list4000, list4000 / list2000);
    }
}

void BenchPreBalancingLists::catalogueMerge()
{
    // At its bound: 10 lists, merged in turn with a catalogue in which one list was renamed, one
    // removed and another added in the middle.
    QList<Pair_Int_String> lists[2];
    for (int id = 1; id <= 10; ++id)
        lists[0] << Pair_Int_String(id, QString("list %1").arg(id));
    lists[1] = lists[0];
    lists[1][2].second = "renamed";
    lists[1].removeAt(7);
    lists[1].insert(5, Pair_Int_String(11, "added"));
    prebalancing::models::PreBalancingMetaDataListModel model;
    int turn = 0;
    QBENCHMARK {
        turn = 1 - turn;
        model.setDataList(lists[turn]);
    }
    QCOMPARE(model.dataList(), lists[turn]);
}

void BenchPreBalancingLists::deltasPage()
{
    listPage<DeltasPageKind>();
}

void BenchPreBalancingLists::massesPage()
{
    listPage<MassesPageKind>();
}

// Loading into the page and its pass after one edit, against the plain fill of the rows and the
// new-entry row, taking turns as above. One page at a time: every page follows the one supplier.
// Targets: the load at most 3 times the plain fill; the pass after one edit linear in the rows
// (1,000 entries at most 2.2 times 500).
template <class Kind>
void BenchPreBalancingLists::listPage()
{
    const int runs = 15;
    double edit[2] = {0.0, 0.0};
    const int sizes[2] = {500, 1000};
    for (int size = 0; size < 2; ++size) {
        const int entries = sizes[size];
        ListPageRun<Kind> page(entries);
        StandardRun plain(entries + 1);
        double load = std::numeric_limits<double>::max();
        double fill = load;
        edit[size] = load;
        for (int turn = 0; turn < runs; ++turn) {
            const double a = bestMicroseconds([&] { return page.load(); }, 1);
            const double b = bestMicroseconds([&] { return plain.run(); }, 1);
            // Edited and edited back: the page is unchanged for the next load.
            const double c = bestMicroseconds([&] { return page.edit(); }, 2);
            QVERIFY(a > 0 && b > 0 && c > 0);
            load = std::min(load, a);
            fill = std::min(fill, b);
            edit[size] = std::min(edit[size], c);
        }
        qInfo("%s: load of %d %s %.0f us, plain fill %.0f us, ratio %.2f (target 3)", Kind::title, entries,
              Kind::entryName, load, fill, load / fill);
    }
    qInfo("%s: pass after one edit, 500 %s %.0f us, 1000 %s %.0f us, %.2f times 500 (target 2.2)", Kind::title,
          Kind::entryName, edit[0], Kind::entryName, edit[1], edit[1] / edit[0]);
}

void BenchPreBalancingLists::saveDeltaList()
{
    save<DeltasSaveKind>({1000, 10000});
}

void BenchPreBalancingLists::saveScrewList()
{
    const int most = int(manual_balancing::storage::ScrewList::maxScrews);
    save<MassesSaveKind>({most / 2, most});
}

// A save of each size against the bare trip of the same list to the store, taking turns as above.
// Targets: the larger save within 50 ms, and linear in the rows (the larger save at most the ratio of
// the sizes times the smaller, with 10 % to spare).
template <class Kind>
void BenchPreBalancingLists::save(const int (&sizes)[2])
{
    const int runs = 15;
    double saves[2] = {0.0, 0.0};
    for (int size = 0; size < 2; ++size) {
        const int entries = sizes[size];
        QTemporaryDir pageFolder;
        QTemporaryDir tripFolder;
        QVERIFY(pageFolder.isValid() && tripFolder.isValid());
        SaveRun<Kind> page(entries, pageFolder.path());
        TripRun<Kind> trip(entries, tripFolder.path());
        double saved = std::numeric_limits<double>::max();
        double tripped = saved;
        for (int turn = 0; turn < runs; ++turn) {
            QVERIFY(page.edit());
            const double a = bestMicroseconds([&] { return page.save(); }, 1);
            const double b = bestMicroseconds([&] { return trip.run(); }, 1);
            QVERIFY(a > 0 && b > 0);
            saved = std::min(saved, a);
            tripped = std::min(tripped, b);
        }
        saves[size] = saved;
        qInfo("%s: save of %d %s %.2f ms, bare trip to the store %.2f ms, the page's share %.2f ms", Kind::title,
              entries, Kind::entryName, saved / 1000.0, tripped / 1000.0, (saved - tripped) / 1000.0);
    }
    qInfo("%s: save of %d %s %.2f times %d (linear: %.1f; target: %d %s within 50 ms)", Kind::title, sizes[1],
          Kind::entryName, saves[1] / saves[0], sizes[0], double(sizes[1]) / sizes[0], sizes[1], Kind::entryName);
}

QTEST_MAIN(BenchPreBalancingLists)
#include "bench_prebalancing_lists.moc"
