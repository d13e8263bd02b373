/*
 * Checks the masses page apart from its store commands: its look, how lists arrive, the marks for
 * changed cells, the new-entry row, and the normalisation behind the sort command. The table asks
 * the page for data through signals with reference arguments; the tests emit these signals
 * themselves and read the answer once emit returns. Normalisation is checked twice, on small
 * hand-worked rows and on random rows against normalisedAsBefore(), a slow but simple reference.
 * Most table tests begin with showHeavy(), which brings up the four known screws of list 3.
 */
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "tests/support/LogCapture.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

using namespace tovren::test;
using Page = PreBalancingMassesPageRig::Page;
using Supplier = PreBalancingMassesPageRig::Supplier;

// Lets QTest::addColumn and QFETCH carry rows in the data tables. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ScrewRows)

namespace {

// Written out here rather than taken from the rig, so the tests compare with fixed values. The
// new-entry row is not included.
const ScrewRows Heavy = {{QString(), 1.0}, {QString(), 2.0}, {QString(), 4.0}, {QString(), 8.0}};

// The normalisation as it was carried out before it took one pass per step: every removal took one
// row out, and every removal of an equal mass started the search for equal masses again.
NormalisedRows<ScrewRows> normalisedAsBefore(ScrewRows rows, ScrewRows originals, int c)
{
    // The tolerance scales with the smaller mass, so a zero equals nothing but another zero. For
    // 3.0 and 3.0000000000001 the difference of about 1e-13 is compared with 3 times
    // MassTolerance.
    const auto equal = [](double a, double b) {
        return std::abs(a - b) <= Page::MassTolerance * std::min(std::abs(a), std::abs(b));
    };
    // Rows and originals are parallel lists and must lose the same index together. When the
    // current row itself goes, the one before it becomes current; removing row 0 while it is
    // current gives -1, which the final clamp turns back into 0.
    const auto removeRow = [&](int i) {
        rows.removeAt(i);
        originals.removeAt(i);
        if (c >= i)
            --c;
    };
    // Runs backwards so that a removal does not shift rows still to be visited. It starts at size
    // - 2 because the last row is the new-entry row, which stays even at mass 0. Negative masses
    // are dropped only when they are nearly zero.
    for (int i = rows.size() - 2; i >= 0; --i) {
        if (std::abs(rows.at(i).second) <= Page::ZeroMass)
            removeRow(i);
    }
    // Ties a row to its original value and to the current mark, so that one sort moves all three.
    struct Record
    {
        tovren::Quorvel::general::Pair_String_Double row;
        tovren::Quorvel::general::Pair_String_Double original;
        bool current;
    };
    QVector<Record> records;
    // The last row is left out and so stays at the bottom, whatever mass it holds.
    for (int i = 0; i + 1 < rows.size(); ++i)
        records.append({rows.at(i), originals.at(i), i == c});
    // The sort must be stable: of equal masses the later one survives below, so their order
    // decides which designation is kept.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.row.second < b.row.second; });
    for (int i = 0; i < records.size(); ++i) {
        rows[i] = records.at(i).row;
        originals[i] = records.at(i).original;
        if (records.at(i).current)
            c = i;
    }
    if (c >= rows.size())
        c = rows.size() - 1;
    // Every removal shifts the indexes, so the search starts again from the top. The earlier row
    // of a pair goes. The inner loop reaches the last row, so a mass typed there displaces an
    // equal one above it, while the last row itself is never removed.
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 0; i < rows.size() - 1 && !removed; ++i) {
            for (int j = i + 1; j < rows.size() && !removed; ++j) {
                if (equal(rows.at(i).second, rows.at(j).second)) {
                    removeRow(i);
                    removed = true;
                }
            }
        }
    }
    // The lower bound catches the -1 left when row 0 was current and removed; the inner max keeps
    // the range valid for an empty list.
    return {rows, originals, std::clamp(c, 0, std::max(0, rows.size() - 1))};
}

} // namespace

class TestPreBalancingMassesSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig = std::make_unique<PreBalancingMassesPageRig>(); }
    void cleanup() { m_rig.reset(); }

    void form();
    void loading();
    void unrequestedListIgnored();
    void header_data();
    void header();
    void originalValuesAndMarks_data();
    void originalValuesAndMarks();
    void newEntryRule_data();
    void newEntryRule();
    void normalisation_data();
    void normalisation();
    void normalisationAsBeforeOnRandomRows_data();
    void normalisationAsBeforeOnRandomRows();
    void retranslation();

private:
    // A failing QCOMPARE returns only from this helper. The calling test is marked as failed but
    // goes on with its own steps.
    void showHeavy()
    {
        m_rig->choose(3);
        QCOMPARE(m_rig->rows(), withNewEntry(Heavy));
    }

    std::unique_ptr<PreBalancingMassesPageRig> m_rig;
};

void TestPreBalancingMassesSettings::form()
{
    Page* page = m_rig->page;
    QCOMPARE(page->objectName(), QString("PreBalancingMassesSettings"));
    QCOMPARE(page->windowTitle(), QString("PreBalancingMassesSettings"));
    QCOMPARE(page->frameShape(), QFrame::StyledPanel);
    QCOMPARE(page->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page->font().family(), QString("Segoe UI"));
    QCOMPARE(m_rig->selector()->metaDataModel(),
             tovren::Quorvel::prebalancing::element::part::PreBalancingMetaDataSelector::MDM_SCREWS);
    QCOMPARE(m_rig->selector()->maximumHeight(), 57);
    QCOMPARE(m_rig->table()->horizontalHeader()->defaultSectionSize(), 140);
    QCOMPARE(m_rig->table()->horizontalHeader()->minimumSectionSize(), 140);
    QCOMPARE(m_rig->table()->verticalHeader()->defaultSectionSize(), 21);
    QCOMPARE(m_rig->table()->rowHeight(0), 21);
    QVERIFY(m_rig->table()->allowHover());
    QCOMPARE(m_rig->picker()->size(), QSize(200, 27));
    QCOMPARE(m_rig->picker()->property("noUIFrame").toBool(), true);
    // At rest the picker shows the prompt entry, not a command.
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));
    QCOMPARE(m_rig->picker()->count(), 10);
    // Row 0 is not checked for an icon, and separators are passed over.
    for (int row = 1; row < m_rig->picker()->count(); ++row) {
        if (tovren::Quorvel::controls::PopUpItemPicker::isSeparator(m_rig->picker()->model()->index(row, 0)))
            continue;
        QVERIFY(!m_rig->picker()->itemData(row, Qt::DecorationRole).value<QIcon>().isNull());
    }
    // An icon made from a path is not null even if the file is missing, so only the pixmap proves
    // that the resource is built in.
    QVERIFY(!QIcon(":/configuration/masses.png").pixmap(16, 16).isNull());
    QCOMPARE(m_rig->selector()->findChild<QLabel*>("setSelectionLabel")->text(), QString("screwlist:"));
}

void TestPreBalancingMassesSettings::loading()
{
    // The first list of the catalogue, "default" with its fourteen screws, and the new-entry row.
    QCOMPARE(m_rig->selector()->currentId(), 1);
    QCOMPARE(m_rig->page->tableListId(), 1);
    QCOMPARE(m_rig->rows().size(), 15);
    QCOMPARE(m_rig->rows().last(), (tovren::Quorvel::general::Pair_String_Double{QString(), 0.0}));

    m_rig->forget();
    m_rig->selector()->selectId(3);
    // The requested id changes at once, while the table's id is -1 until the rows arrive, so the
    // old rows cannot be taken for list 3.
    QCOMPARE(m_rig->page->requestedListId(), 3);
    QCOMPARE(m_rig->page->tableListId(), -1);
    m_rig->answer();
    QCOMPARE(m_rig->sent("requestScrewList").last(), QString("requestScrewList(3)"));
    QCOMPARE(m_rig->rows(), withNewEntry(Heavy));
    // Original and stored rows include the new-entry row too, so all three lists can be compared
    // index by index.
    QCOMPARE(m_rig->page->originalRows(), m_rig->rows());
    QCOMPARE(m_rig->page->storedRows(), m_rig->rows());
    QCOMPARE(m_rig->page->modifiedState(), 0);

    // A list the supplier holds already is shown without asking the device.
    m_rig->choose(1);
    m_rig->forget();
    // Supplier entries put the mass first, whereas ScrewRows put the designation first. There is
    // no selectId() here: the arrival itself must move the selector from list 1 to list 3.
    Supplier::setLoadedScrewList(3, {{1.0, QString()}, {2.0, QString()}, {4.0, QString()}, {8.0, QString()}});
    m_rig->answer();
    QCOMPARE(m_rig->selector()->currentId(), 3);
    QCOMPARE(m_rig->rows(), withNewEntry(Heavy));
    QVERIFY(m_rig->sent("requestScrewList").isEmpty());
}

void TestPreBalancingMassesSettings::unrequestedListIgnored()
{
    // Set before the selection, so that the request for list 3 stays unanswered and the only
    // arrival is the one made by hand below.
    m_rig->device.device->answerScript()->setAnswer(tovren::Application::sim::SimAnswerScript::StaySilent);
    m_rig->selector()->selectId(3);
    m_rig->answer();
    // The page stops waiting for list 3 as far as the table goes.
    QMetaObject::invokeMethod(m_rig->page, "tableModelDataSet", Q_ARG(int, 1));
    const ScrewRows before = m_rig->rows();
    // Opened just before the arrival, so the single warning counted at the end comes from it.
    LogCapture asserts(QStringLiteral("tovren.QtAssert"));
    Supplier::setLoadedScrewList(3, {{5.0, QString()}});
    QCoreApplication::processEvents();
    QCOMPARE(m_rig->rows(), before);
    QCOMPARE(asserts.messages("WARN").size(), 1);
}

void TestPreBalancingMassesSettings::header_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // The column holds plain ints, hence the casts of the Qt enums throughout the rows.
    const int h = Qt::Horizontal;
    QTest::newRow("designation") << h << 0 << int(Qt::DisplayRole) << QVariant("designation");
    QTest::newRow("mass") << h << 1 << int(Qt::DisplayRole) << QVariant(" mass");
    QTest::newRow("alignment") << h << 0 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    QTest::newRow("size") << h << 1 << int(Qt::SizeHintRole) << QVariant(QSize(140, 27));
    // An invalid QVariant as expected value means the page gives no answer: for a section beyond
    // the two columns, for vertical headers and for roles it does not serve.
    QTest::newRow("third section") << h << 2 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("vertical") << int(Qt::Vertical) << 0 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << h << 0 << int(Qt::ToolTipRole) << QVariant();
}

void TestPreBalancingMassesSettings::header()
{
    QFETCH(int, orientation);
    QFETCH(int, section);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QVariant result;
    // The answer comes back through the reference argument, so it can be read directly after the
    // emit.
    emit m_rig->table()->needHeaderData(section, Qt::Orientation(orientation), role, result);
    QCOMPARE(result, expected);
    QVariant font;
    emit m_rig->table()->needHeaderData(1, Qt::Horizontal, Qt::FontRole, font);
    QCOMPARE(font.value<QFont>().weight(), int(QFont::Bold));
    QSize size;
    // Cells are 21 high like the table's rows, while the header asks for 27.
    emit m_rig->table()->needSizeHint(m_rig->table()->cellIndex(0, 0), size);
    QCOMPARE(size, QSize(140, 21));
}

void TestPreBalancingMassesSettings::originalValuesAndMarks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<bool>("modified");
    // Row 0 of "heavy": mass 1, no designation.
    QTest::newRow("mass within the relative rule") << 1 << QVariant(1.0000000000000002) << false;
    // A change of a thousandth must be marked. The row above moves 1 only to the next larger
    // double, about 2.2e-16 away, and must not be.
    QTest::newRow("mass changed") << 1 << QVariant(1.001) << true;
    QTest::newRow("mass typed again") << 1 << QVariant(1.0) << false;
    QTest::newRow("designation typed") << 0 << QVariant("M4") << true;
}

void TestPreBalancingMassesSettings::originalValuesAndMarks()
{
    QFETCH(int, column);
    QFETCH(QVariant, typed);
    QFETCH(bool, modified);
    showHeavy();
    m_rig->typeValue(0, column, typed);
    const QModelIndex cell = m_rig->table()->cellIndex(0, column);
    // Starts as the opposite of what is expected, so the test fails if nobody answers the signal.
    bool marked = !modified;
    emit m_rig->table()->needModified(cell, marked);
    QCOMPARE(marked, modified);
    QVariant original;
    emit m_rig->table()->needOrigData(cell, original);
    QCOMPARE(original, column == 0 ? QVariant(QString()) : QVariant(1.0));
    // The other cells keep their marks clear.
    bool other = true;
    emit m_rig->table()->needModified(m_rig->table()->cellIndex(1, 1), other);
    QVERIFY(!other);
    // Starts with a valid value because the page has to clear it: row 9 lies beyond the five rows
    // shown.
    QVariant outside = 7;
    emit m_rig->table()->needOrigData(m_rig->table()->model()->index(9, 0), outside);
    QVERIFY(!outside.isValid());
}

void TestPreBalancingMassesSettings::newEntryRule_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<ScrewRows>("rows");
    QTest::addColumn<int>("state");
    // The new screw stays where it was typed, 2.5 below 8; typing does not sort.
    QTest::newRow("mass adds a row") << 1 << QVariant(2.5) << withNewEntry(Heavy + ScrewRows{{QString(), 2.5}}) << 1;
    // Without a mass the row remains the new-entry row and no further one follows, yet the page
    // counts as changed.
    QTest::newRow("designation alone adds none")
        << 0 << QVariant("M6") << (Heavy + ScrewRows{{QString("M6"), 0.0}}) << 1;
}

void TestPreBalancingMassesSettings::newEntryRule()
{
    QFETCH(int, column);
    QFETCH(QVariant, typed);
    QFETCH(ScrewRows, rows);
    QFETCH(int, state);
    showHeavy();
    m_rig->typeValue(4, column, typed);
    flush();
    QCOMPARE(m_rig->rows(), rows);
    // The originals grow together with the rows, or later lookups by row index would miss.
    QCOMPARE(m_rig->page->originalRows().size(), rows.size());
    QCOMPARE(m_rig->page->modifiedState(), state);
    if (column == 1) {
        // The filled row's mass is current, no editor open.
        QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(4, 1));
        QVERIFY(!m_rig->editing());
    }
}

void TestPreBalancingMassesSettings::normalisation_data()
{
    QTest::addColumn<ScrewRows>("rows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<ScrewRows>("normalised");
    QTest::addColumn<int>("normalisedRow");
    // B goes first, moving the current row C from 2 to 1. Sorting gives C, A, D with C at 0. A and
    // D are equal within the rule, so the earlier A is dropped and C stays at 0.
    QTest::newRow("zero dropped, equal masses keep the later")
        << withNewEntry({{"A", 3.0}, {"B", 0.0}, {"C", 1.0}, {"D", 3.0000000000001}}) << 2
        << withNewEntry({{"C", 1.0}, {"D", 3.0000000000001}}) << 0;
    QTest::newRow("near-zero dropped") << withNewEntry({{"A", 1e-13}, {"B", 2.0}}) << 1 << withNewEntry({{"B", 2.0}})
                                       << 0;
    // Sorted as x, first, second, the current row is 1. Dropping "first" moves it to the row
    // before, x at 0.
    QTest::newRow("exactly equal, later kept") << withNewEntry({{"first", 2.0}, {"second", 2.0}, {"x", 1.0}}) << 0
                                               << withNewEntry({{"x", 1.0}, {"second", 2.0}}) << 0;
    QTest::newRow("sorted, current follows its row")
        << withNewEntry({{"big", 8.0}, {"small", 0.5}, {"mid", 2.0}}) << 0
        << withNewEntry({{"small", 0.5}, {"mid", 2.0}, {"big", 8.0}}) << 2;
    QTest::newRow("masses apart by more than the rule stay")
        << withNewEntry({{"a", 1.0}, {"b", 1.000001}}) << 1 << withNewEntry({{"a", 1.0}, {"b", 1.000001}}) << 1;
    // Row 2 is the new-entry row. Dropping "a" shifts it to 1, and the sort does not touch it.
    QTest::newRow("current on the new-entry row stays there")
        << withNewEntry({{"a", 0.0}, {"b", 1.0}}) << 2 << withNewEntry({{"b", 1.0}}) << 1;
}

void TestPreBalancingMassesSettings::normalisation()
{
    QFETCH(ScrewRows, rows);
    QFETCH(int, currentRow);
    QFETCH(ScrewRows, normalised);
    QFETCH(int, normalisedRow);
    showHeavy();
    m_rig->table()->setListData(rows, m_rig->page->tableListId());
    flush();
    // Set after the flush, so that late table updates cannot move the current cell before the
    // sort.
    m_rig->table()->setCurrentIndex(m_rig->table()->cellIndex(currentRow, 1));
    // Goes through the picker, as a user's choice does, instead of calling the sort directly.
    m_rig->picker()->setUserValue(int(Page::eSort));
    QCOMPARE(m_rig->rows(), normalised);
    QCOMPARE(m_rig->page->originalRows().size(), normalised.size());
    QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(normalisedRow, 1));
    // The picker falls back to its prompt, so the same command can be chosen twice running.
    QCOMPARE(m_rig->picker()->userValue().toInt(), int(Page::eChooseCommand));
}

void TestPreBalancingMassesSettings::normalisationAsBeforeOnRandomRows_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("screws");
    QTest::addColumn<int>("distinctMasses");
    QTest::addColumn<double>("newEntryMass");
    // Few masses: long runs of equal ones, exactly or within the relative rule, zeros and negative
    // masses among them. A mass typed into the new-entry row whose new row has not come yet takes part
    // as the last row.
    QTest::newRow("few masses") << 1u << 40 << 4 << 0.0;
    QTest::newRow("few masses, other seed") << 2u << 99 << 12 << 0.0;
    QTest::newRow("many masses") << 3u << 99 << 200 << 0.0;
    // With 6 as the top step the masses run from -0.5 to 3.0, so 1.5 is among them and rows equal
    // to the new-entry mass are likely.
    QTest::newRow("mass in the new-entry row") << 4u << 60 << 6 << 1.5;
}

// Random loaded screws, random edits of them and a random current cell: the sort leaves the rows,
// their original values and the current row as the normalisation did before, the order of equal
// masses included.
void TestPreBalancingMassesSettings::normalisationAsBeforeOnRandomRows()
{
    QFETCH(uint, seed);
    QFETCH(int, screws);
    QFETCH(int, distinctMasses);
    QFETCH(double, newEntryMass);
    // A fixed seed makes a failure repeatable with the same standard library. Another library may
    // draw other numbers, since the standard leaves the distributions' algorithm open.
    std::mt19937 random(seed);
    // Both bounds are included: with 4 the steps -1 to 4 give masses from -0.5 to 2.0.
    std::uniform_int_distribution<int> step(-1, distinctMasses);
    std::uniform_int_distribution<int> coin(0, 2);
    // Steps of 0.5, a third of them moved within the relative rule of equal masses, some to nearly 0.
    const auto mass = [&] {
        const double value = 0.5 * step(random);
        // For a step of 1 the result is 0.5 or 0.5 times (1 + 1e-13), which count as equal. For a
        // step of 0 it is 0 or 1e-13, both to be dropped.
        switch (coin(random)) {
        case 0:
            return value * (1.0 + 1e-13);
        case 1:
            return value == 0.0 ? 1e-13 : value;
        default:
            return value;
        }
    };
    showHeavy();
    // Each screw gets its own designation, S0, S1 and so on, so that a wrong choice or order among
    // equal masses shows up.
    Supplier::ScrewListEntries loaded;
    for (int i = 0; i < screws; ++i)
        loaded.append({mass(), QString("S%1").arg(i)});
    Supplier::setLoadedScrewList(3, loaded);
    flush();
    QCOMPARE(m_rig->rows().size(), screws + 1);
    ScrewRows edited = m_rig->rows();
    // About a third of the screws are replaced, with E in the designation. Their originals still
    // say S, which shows whether originals travel with their rows. The last row is left out and
    // gets only its mass.
    for (int i = 0; i + 1 < edited.size(); ++i) {
        if (coin(random) == 0)
            edited[i] = {QString("E%1").arg(i), mass()};
    }
    edited.last().second = newEntryMass;
    m_rig->table()->setListData(edited, m_rig->page->tableListId());
    flush();
    // The upper bound is included, so the new-entry row can be the current one as well.
    const int current = std::uniform_int_distribution<int>(0, edited.size() - 1)(random);
    m_rig->compareSortWith(current, normalisedAsBefore);
}

void TestPreBalancingMassesSettings::retranslation()
{
    PageTextTranslator translator(
        "tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings",
        [](const char* source) { return QString::fromUtf8(source).toUpper(); });
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts the language change to the windows; the page changes its texts
    // only once that event is delivered.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_rig->selector()->findChild<QLabel*>("setSelectionLabel")->text(), QString("SCREWLIST:"));
    QCOMPARE(m_rig->picker()->popupTitle(), QString("SELECT A COMMAND"));
    QVariant header;
    // Header texts are asked for on demand, so the new language shows in the next answer.
    emit m_rig->table()->needHeaderData(1, Qt::Horizontal, Qt::DisplayRole, header);
    QCOMPARE(header.toString(), QString(" MASS"));
    // Removing the translator posts the same event again, and the page must return to its source
    // texts.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_rig->selector()->findChild<QLabel*>("setSelectionLabel")->text(), QString("screwlist:"));
}

QTEST_MAIN(TestPreBalancingMassesSettings)
#include "tst_PreBalancingMassesSettings.moc"
