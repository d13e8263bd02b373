/*
 * Runs the masses page's commands and checks three results: what the store then holds, what the
 * page shows, and which commands it offers. A test picks a list with choose(), edits rows or the
 * name, calls run() with a command and then answer(), and only then reads the store or the
 * reloaded table. Where requests are counted, forget() comes just before the command so that
 * earlier traffic is left out. Tests that forward to Scenarios share their steps through a
 * template over the rig; the others hold rules of screws, masses and designations.
 */
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingMassesPageRig.h"

#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListCommandScenarios.h"

#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "platform/application/ManualBalancingStorage.h"
#include "tests/support/LogCapture.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace tovren::test;
using Scenarios = PreBalancingListCommandScenarios<PreBalancingMassesPageRig>;
using Page = PreBalancingMassesPageRig::Page;
using Level = PreBalancingMassesPageRig::Level;

Q_DECLARE_METATYPE(ScrewRows)

namespace {

// Qt looks texts up by context and source text, the context being the full class name with its
// namespaces. If the page class is renamed or moved, this string has to follow.
constexpr const char* Context = "tovren::Quorvel::prebalancing::element::PreBalancingMassesSettings";

// Translates the page's name patterns as given.
PageTextTranslator patterns(const QString& newPattern, const QString& copyPattern)
{
    // Captured by value: the returned translator outlives the parameters, and
    // multibytePatternRefused() passes temporaries.
    return PageTextTranslator(Context, [=](const char* source) {
        if (qstrcmp(source, "new list %1") == 0)
            return newPattern;
        // A null string is Qt's sign for "no translation", so it is the answer for sources other
        // than the two patterns.
        return qstrcmp(source, "copy %1") == 0 ? copyPattern : QString();
    });
}


// The screws of list 3, without the new-entry row; comparisons with the table wrap them in
// withNewEntry(). Being a namespace constant, it is built before main() creates the application,
// so chosenContent() must not need one.
const ScrewRows Heavy = PreBalancingMassesPageRig::chosenContent();

} // namespace

class TestPreBalancingMassesCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just each function, so lists
    // stored by one row are gone for the next.
    void init() { m_rig = std::make_unique<PreBalancingMassesPageRig>(); }
    void cleanup() { m_rig.reset(); }

    void availability_data();
    void availability();
    void saveStoresNormalisedScrews();
    void designationsCutAtTwentyBytes();
    void copyKeepsTinyMassesThatSaveDrops();
    void resetAfterRowsOrName_data();
    void resetAfterRowsOrName();
    void newList_data();
    void newList() { Scenarios::newList(*m_rig); }
    void copyNames_data() { Scenarios::copyNames_data(); }
    void copyNames() { Scenarios::copyNames(*m_rig); }
    void deleteList() { Scenarios::deleteList(*m_rig); }
    void clearThenSave() { Scenarios::clearThenSave(*m_rig); }
    void renameThenSave();
    void multibytePatternRefused();
    void refusedWhileTheChosenListLoads_data() { Scenarios::refusedWhileTheChosenListLoads_data(); }
    void refusedWhileTheChosenListLoads() { Scenarios::refusedWhileTheChosenListLoads(*m_rig); }
    void patternWithoutNumberIsTriedOnce_data() { Scenarios::patternWithoutNumberIsTriedOnce_data(); }
    void patternWithoutNumberIsTriedOnce() { Scenarios::patternWithoutNumberIsTriedOnce(*m_rig); }
    void unaskedArrivalKeepsEdits_data() { Scenarios::unaskedArrivalKeepsEdits_data(); }
    void unaskedArrivalKeepsEdits() { Scenarios::unaskedArrivalKeepsEdits(*m_rig); }
    void applicationGoneOrWithoutStore() { Scenarios::applicationGoneOrWithoutStore(*m_rig); }
    void changesBelowExpertRefused_data() { Scenarios::changesBelowExpertRefused_data(); }
    void changesBelowExpertRefused() { Scenarios::changesBelowExpertRefused(*m_rig); }
    void storeRefusalShown();
    void fullListTakesNoFurtherScrew();

private:
    QString storedName(int id) const { return QString::fromStdString(m_rig->stored(id).name().str()); }

    std::unique_ptr<PreBalancingMassesPageRig> m_rig;
};

void TestPreBalancingMassesCommands::availability_data()
{
    // Declares the columns that availability() fetches, so it has to run before the first
    // newRow().
    Scenarios::availabilityColumns();
    QTest::newRow("unchanged") << "" << 3 << "new copy sort";
    // The count is 4 because availability() stores the extra list "few" first. With a single screw
    // there is nothing to order, and sort is not expected.
    QTest::newRow("unchanged, one screw") << "one" << 4 << "new copy";
    QTest::newRow("unchanged, two screws") << "two" << 4 << "new copy sort";
    // At ten lists new and copy disappear, while commands on the chosen list stay, as the "mass
    // changed" row with ten lists shows.
    QTest::newRow("unchanged, ten lists") << "" << 10 << "sort";
    QTest::newRow("mass changed") << "edit" << 3 << "save reset sort";
    QTest::newRow("mass changed, ten lists") << "edit" << 10 << "save reset sort";
    QTest::newRow("name edited") << "rename" << 3 << "save reset sort";
    // The page is changed, so reset is expected, but without a mass above 0 there is no screw to
    // store, so save is not.
    QTest::newRow("no mass above 0") << "zero" << 3 << "reset sort";
}

void TestPreBalancingMassesCommands::availability()
{
    QFETCH(QString, change);
    QFETCH(int, lists);
    QFETCH(QString, offers);
    if (change == "one" || change == "two") {
        m_rig->addStored("few", change == "one" ? ScrewRows{{QString(), 1.0}} : ScrewRows{{"a", 1.0}, {"b", 2.0}});
    }
    Scenarios::storeLists(*m_rig, lists);
    m_rig->choose(change == "one" || change == "two" ? m_rig->idOf("few") : 3);
    // "rename" only sets the selector's edited flag and leaves the name's text alone. "zero"
    // replaces the rows in one go, its last row standing for the new-entry row.
    if (change == "edit")
        m_rig->typeMass(0, 1.5);
    else if (change == "rename")
        m_rig->selector()->setEditIsModified(true);
    else if (change == "zero")
        m_rig->table()->setListData({{"a", 0.0}, {"b", 0.0}, {QString(), 0.0}}, m_rig->page->tableListId());
    Scenarios::compareOffers(*m_rig, offers);
}

void TestPreBalancingMassesCommands::saveStoresNormalisedScrews()
{
    // List 3 starts as 1, 2, 4, 8. The edits make it 1 (M4), 3, 4, 8 and 0.5 in row 4, which was
    // the new-entry row; the save must therefore move the last screw to the front.
    m_rig->choose(3);
    m_rig->typeMass(1, 3.0);
    m_rig->typeDesignation(0, "M4");
    m_rig->typeMass(4, 0.5);
    // The row following a filled new-entry row comes with a delay. It has to be there before row 4
    // gets its designation.
    flush();
    m_rig->typeDesignation(4, "small");
    m_rig->forget();
    m_rig->run("saveList");
    m_rig->answer();
    QCOMPARE(m_rig->sent("save").size(), 1);
    const ScrewRows saved = {{"small", 0.5}, {"M4", 1.0}, {QString(), 3.0}, {QString(), 4.0}, {QString(), 8.0}};
    QCOMPARE(screwsOf(m_rig->stored(3)), saved);
    QCOMPARE(storedName(3), QString("heavy"));
    // The saved list comes back and is shown unchanged.
    QCOMPARE(m_rig->rows(), withNewEntry(saved));
    // modifiedState() is 0 when nothing differs from the stored list; these tests meet 2 after a
    // rename.
    QCOMPARE(m_rig->page->modifiedState(), 0);

    // Nothing changed: nothing to send.
    m_rig->forget();
    m_rig->run("saveList");
    m_rig->run("resetList");
    m_rig->answer();
    QCOMPARE(m_rig->sent(""), QStringList());
}

void TestPreBalancingMassesCommands::designationsCutAtTwentyBytes()
{
    m_rig->choose(3);
    // 22 bytes, 11 characters: the record keeps the first ten (20 bytes).
    m_rig->typeDesignation(0, QString::fromUtf8("ääääääääääx"));
    // One byte per letter here: of the 23 letters a to w, the 20 from a to t remain.
    m_rig->typeDesignation(1, "abcdefghijklmnopqrstuvw");
    m_rig->run("saveList");
    m_rig->answer();
    // Only designations were typed, so the masses 1 and 2 keep their places through the sort and
    // rows 0 and 1 can be compared by index.
    const ScrewRows stored = screwsOf(m_rig->stored(3));
    QCOMPARE(stored.at(0).first, QString::fromUtf8("ääääääääää"));
    QCOMPARE(stored.at(1).first, QString("abcdefghijklmnopqrst"));
}

void TestPreBalancingMassesCommands::copyKeepsTinyMassesThatSaveDrops()
{
    m_rig->choose(3);
    // Replaces the mass 1 of the first screw. 1e-13 counts as zero when saving, so three of the
    // four screws are left.
    m_rig->typeMass(0, 1e-13);
    flush();
    m_rig->run("saveList");
    m_rig->answer();
    QCOMPARE(screwsOf(m_rig->stored(3)), (ScrewRows{{QString(), 2.0}, {QString(), 4.0}, {QString(), 8.0}}));

    m_rig->typeMass(0, 1e-13);
    flush();
    m_rig->run("resetList");
    QCOMPARE(m_rig->page->modifiedState(), 0);
    // Copy takes the rows as they stand, the tiny mass above 0 included.
    m_rig->table()->setListData(withNewEntry({{"t", 1e-13}, {"u", 2.0}}), m_rig->page->tableListId());
    // The availability rows offer copy only while nothing is changed. The rows were put straight
    // into the table, so the commands are worked out again for state 0 before copying.
    m_rig->page->updateCommandAvailability(0);
    m_rig->run("copyList");
    m_rig->answer();
    const int id = m_rig->idOf("heavy copy 1");
    // Ids 1 to 3 belong to the lists present from the start; a larger one shows that the copy is a
    // list of its own.
    QVERIFY(id > 3);
    QCOMPARE(screwsOf(m_rig->stored(id)), (ScrewRows{{"t", 1e-13}, {"u", 2.0}}));
}

void TestPreBalancingMassesCommands::resetAfterRowsOrName_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("rows only") << false;
    QTest::newRow("name edited") << true;
}

void TestPreBalancingMassesCommands::resetAfterRowsOrName()
{
    QFETCH(bool, rename);
    m_rig->choose(3);
    m_rig->typeMass(2, 5.0);
    // Filling row 4 adds a sixth row, so the reset has to take a row away as well as restore the
    // mass 4 in row 2.
    m_rig->typeMass(4, 9.0);
    flush();
    if (rename)
        m_rig->selector()->setEditIsModified(true);
    // This cell exists both before and after the reset, so the current cell can be kept.
    m_rig->table()->setCurrentIndex(m_rig->table()->cellIndex(2, 1));
    m_rig->forget();
    m_rig->run("resetList");
    m_rig->answer();
    QCOMPARE(m_rig->rows(), withNewEntry(Heavy));
    QCOMPARE(m_rig->page->modifiedState(), 0);
    QVERIFY(!m_rig->selector()->editIsModified());
    // Rows only: the supplier's rows come back without asking the device, the cell kept.
    if (!rename) {
        QCOMPARE(m_rig->sent(""), QStringList());
        QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(2, 1));
    }
}

void TestPreBalancingMassesCommands::newList_data()
{
    Scenarios::newListColumns();
    QTest::newRow("first") << QStringList() << 0 << "new list 1" << 4;
    // The two taken names use up ids 4 and 5, hence 6. The number in the name counts up
    // separately, until 3 gives a free name.
    QTest::newRow("names taken") << QStringList{"new list 1", "new list 2"} << 0 << "new list 3" << 6;
    // A deleted list's id is not given again: stored records may still name it.
    QTest::newRow("id gap") << QStringList() << 2 << "new list 1" << 4;
}

void TestPreBalancingMassesCommands::renameThenSave()
{
    m_rig->choose(3);
    m_rig->rename("weighty");
    // A changed name alone is enough to offer save, even though no row differs.
    QCOMPARE(m_rig->page->modifiedState(), 2);
    QVERIFY(m_rig->offered(Page::eSave));
    m_rig->run("saveList");
    m_rig->answer();
    // The new name with the screws unchanged.
    QCOMPARE(storedName(3), QString("weighty"));
    QCOMPARE(screwsOf(m_rig->stored(3)), Heavy);
    QCOMPARE(m_rig->selector()->currentName(), QString("weighty"));
    QCOMPARE(m_rig->page->modifiedState(), 0);
}

void TestPreBalancingMassesCommands::multibytePatternRefused()
{
    // Thirteen characters, but 23 bytes before the number: too long for a stored name.
    PageTextTranslator translator = patterns(QString::fromUtf8("ääääääääää %1"), QStringLiteral("copy %1"));
    QCoreApplication::installTranslator(&translator);
    m_rig->forget();
    // Has to exist before the command runs, or the refusal would be logged unseen.
    LogCapture asserts(QStringLiteral("tovren.QtAssert"));
    m_rig->run("newList");
    m_rig->answer();
    // Done before the checks, because a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    // The name is refused on the page itself, before any request goes out.
    QCOMPARE(m_rig->sent(""), QStringList());
    const QStringList refusals = asserts.messages("WARN").filter("PreBalancingMassesSettings::newList");
    QCOMPARE(refusals.size(), 1);
    QVERIFY(refusals.first().contains("new list base name character length exceeds 18"));
}

// A save the store refuses (the name is another list's) shows the store's reason under the table
// and leaves the rows changed; the next load clears it.
void TestPreBalancingMassesCommands::storeRefusalShown()
{
    m_rig->choose(3);
    m_rig->rename("light");
    auto* label = m_rig->page->findChild<QLabel*>("requestFailedLabel");
    QVERIFY(label);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false
    // whenever a parent is not on screen.
    QVERIFY(label->isHidden());
    LogCapture warnings(QStringLiteral("tovren.Quorvel.prebalancing.element.PreBalancingListPage"));
    m_rig->run("saveList");
    m_rig->answer();
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains("screw list name \"light\" already exists"), qPrintable(label->text()));
    QCOMPARE(warnings.messages("WARN").size(), 1);
    QCOMPARE(storedName(3), QString("heavy"));
    // The rename stays pending, so the user can correct the name and save again.
    QCOMPARE(m_rig->page->modifiedState(), 2);
    QVERIFY(m_rig->offered(Page::eSave));
    m_rig->choose(2);
    QVERIFY(label->isHidden());
}

// A plane's screw search takes at most a list's worth of masses in an operator command's time: the
// page does not build a longer list than the device and the engine take.
void TestPreBalancingMassesCommands::fullListTakesNoFurtherScrew()
{
    // Masses 0.01, 0.02 and so on are distinct, ascending and well above zero, so normalisation
    // neither drops nor moves a screw of the full list.
    ScrewRows full;
    for (unsigned i = 1; i <= manual_balancing::storage::ScrewList::maxScrews; ++i)
        full.append({QString(), 0.01 * i});
    m_rig->addStored("full", full);
    const int id = m_rig->idOf("full");
    QVERIFY(id > 0);
    m_rig->choose(id);
    QCOMPARE(m_rig->rows(), withNewEntry(full));
    auto* label = m_rig->page->findChild<QLabel*>("requestFailedLabel");
    QVERIFY(label);
    QVERIFY(label->isHidden());

    // With the screws in rows 0 to size - 1, this index is the new-entry row. The typed mass must
    // be taken back, not just left without a following row.
    m_rig->typeMass(full.size(), 5.0);
    QCOMPARE(m_rig->rows(), withNewEntry(full));
    QVERIFY(!label->isHidden());
    QVERIFY2(label->text().contains(QString::number(manual_balancing::storage::ScrewList::maxScrews)), qPrintable(label->text()));
    // A screw the list holds still takes a new mass.
    m_rig->typeMass(0, 5.0);
    flush();
    m_rig->run("saveList");
    m_rig->answer();
    const ScrewRows saved = screwsOf(m_rig->stored(id));
    QCOMPARE(saved.size(), full.size());
    // The 5.0 typed into row 0 is sorted to the end as the largest mass. This holds while
    // maxScrews is below 500, since the last mass generated is 0.01 times that number.
    QCOMPARE(saved.last().second, 5.0);
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestPreBalancingMassesCommands)
#include "tst_PreBalancingMassesCommands.moc"

