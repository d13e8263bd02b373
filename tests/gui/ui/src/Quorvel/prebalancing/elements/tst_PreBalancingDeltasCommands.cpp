/*
 * Drives the commands of a delta list page against a simulated device and compares three things:
 * what was sent, what the store then holds and what the page shows. A typical test chooses list 2,
 * edits cells, runs a command by its slot name and calls answer() so that the device's reply
 * reaches the page before anything is compared. Scenarios that do not depend on this kind of list
 * come from a template instantiated with the rig; the tests written out here hold the
 * delta-specific rows, names and ids. The refusal tests script a failing device or report a
 * failure through the supplier, then look at the page's label and its log.
 */
#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingDeltasPageRig.h"

#include "tests/gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListCommandScenarios.h"

#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Quorvel/prebalancing/models/PreBalancingItemDataRoles.h"
#include "platform/application/ManualBalancingStorage.h"
#include "tests/support/LogCapture.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace tovren::test;
using Scenarios = PreBalancingListCommandScenarios<PreBalancingDeltasPageRig>;
using Page = PreBalancingDeltasPageRig::Page;
using Supplier = PreBalancingDeltasPageRig::Supplier;

// QTest columns and QFETCH need the type known to the meta-type system. The macro specialises a
// template, so it stands at global scope and ahead of the first addColumn with this type.
Q_DECLARE_METATYPE(DeltaRows)

namespace {

using Answer = tovren::Application::sim::SimAnswerScript::Answer;
// Refusals are logged under the list page's name, not under the deltas page's, so a capture on
// another name would see no warnings.
const QString kPageLogger = QStringLiteral("tovren.Quorvel.prebalancing.element.PreBalancingListPage");

// What makes the store refuse the command a row runs.
using Refusing = std::function<void(PreBalancingDeltasPageRig&)>;

// The script keeps failing until its answer is set again. A test that needs a later request to
// succeed has to set Accept itself, as refusalGoesAtTheNextSendOrLoad() does.
void failNextRequests(PreBalancingDeltasPageRig& rig, const QString& reason)
{
    rig.device.device->answerScript()->setFailureReason(reason);
    rig.device.device->answerScript()->setAnswer(Answer::Fail);
}

} // namespace

// This cannot move up to the alias: the macro has to be used outside the unnamed namespace, where
// the alias is still visible by its plain name.
Q_DECLARE_METATYPE(Refusing)

class TestPreBalancingDeltasCommands : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before each data row as well as each plain test, so stored lists,
    // scripted answers and edits of one row do not reach the next.
    void init() { m_rig = std::make_unique<PreBalancingDeltasPageRig>(); }
    void cleanup() { m_rig.reset(); }

    void availability_data();
    void availability();
    void saveStoresNormalisedRows();
    void unchangedSaveAndResetSendNothing();
    void resetRestoresRows();
    void newList_data();
    void newList() { Scenarios::newList(*m_rig); }
    void copyNames_data() { Scenarios::copyNames_data(); }
    void copyNames() { Scenarios::copyNames(*m_rig); }
    void copyTakesRulesAsTheyStand();
    void deleteList() { Scenarios::deleteList(*m_rig); }
    void clearThenSave() { Scenarios::clearThenSave(*m_rig); }
    void renameThenSave();
    void zeroTypedInNewEntryRowIsNeverStored();
    void refusedWhileTheChosenListLoads_data() { Scenarios::refusedWhileTheChosenListLoads_data(); }
    void patternWithoutNumberIsTriedOnce_data() { Scenarios::patternWithoutNumberIsTriedOnce_data(); }
    void unaskedArrivalKeepsEdits_data() { Scenarios::unaskedArrivalKeepsEdits_data(); }
    void applicationGoneOrWithoutStore() { Scenarios::applicationGoneOrWithoutStore(*m_rig); }
    void changesBelowExpertRefused_data() { Scenarios::changesBelowExpertRefused_data(); }
    void changesBelowExpertRefused() { Scenarios::changesBelowExpertRefused(*m_rig); }
    void accessLevelBeforeAnyListWarnsNothing();
    void unaskedArrivalKeepsEdits() { Scenarios::unaskedArrivalKeepsEdits(*m_rig); }
    void patternWithoutNumberIsTriedOnce() { Scenarios::patternWithoutNumberIsTriedOnce(*m_rig); }
    void refusedWhileTheChosenListLoads() { Scenarios::refusedWhileTheChosenListLoads(*m_rig); }
    void refusalsShown_data();
    void refusalsShown();
    void refusalGoesAtTheNextSendOrLoad();
    void refusalsOfOthersIgnored();

private:
    QLabel* refusalLabel() const { return m_rig->page->findChild<QLabel*>(QStringLiteral("requestFailedLabel")); }
    // isHidden() looks at the label's own state. isVisible() would also be false while a parent is
    // not on screen, and then a shown refusal would go unnoticed. A label that cannot be found
    // counts as not shown.
    bool refusalShown() const { return refusalLabel() && !refusalLabel()->isHidden(); }
    void addStored(const QString& name, const Rules& rules = {}) { m_rig->addStored(name, rules); }
    int idOf(const QString& name) const { return m_rig->idOf(name); }
    static Rules rulesOf(const manual_balancing::TestUnbalanceDeltaList& list) { return list.getRules(); }

    std::unique_ptr<PreBalancingDeltasPageRig> m_rig;
};

// The last column lists the commands expected to be offered, separated by spaces. Unsaved changes
// swap "new copy" for "save reset"; sort comes in once the list has a rule besides the first one.
void TestPreBalancingDeltasCommands::availability_data()
{
    Scenarios::availabilityColumns();
    QTest::newRow("unchanged") << "" << 2 << "new copy";
    QTest::newRow("unchanged, three rows") << "three" << 2 << "new copy sort";
    QTest::newRow("unchanged, ten lists") << "" << 10 << "";
    QTest::newRow("rows changed") << "edit" << 2 << "save reset";
    QTest::newRow("rows changed, ten lists") << "edit" << 10 << "save reset";
    QTest::newRow("name edited") << "rename" << 2 << "save reset";
    // Rows whose deltas are all zero count as changed, hence reset, but they leave nothing worth
    // storing, hence no save.
    QTest::newRow("every delta zero") << "zero" << 2 << "reset";
}

void TestPreBalancingDeltasCommands::availability()
{
    QFETCH(QString, change);
    QFETCH(int, lists);
    QFETCH(QString, offers);
    Scenarios::storeLists(*m_rig, lists);
    if (change == "three") {
        // List 2 shows (0, 30), (1000, 45) and the new-entry row, which makes the three rows.
        m_rig->choose(2);
    } else if (change == "edit") {
        m_rig->type(0, 1, 50);
    } else if (change == "rename") {
        // Sets the edited mark directly, without typing a name, because the offers depend on the
        // mark.
        m_rig->selector()->setEditIsModified(true);
    } else if (change == "zero") {
        m_rig->table()->setListData({{0, 0}, {2147483647u, 0}}, m_rig->page->tableListId());
    }
    Scenarios::compareOffers(*m_rig, offers);
    // Entries are drawn from their marks.
    const bool saveOffered = offers.split(' ', Qt::SkipEmptyParts).contains("save");
    // The row is looked up by command value, so the check does not depend on where the command
    // stands in the picker. With "save reset" the entry must be bold and black, with "reset" alone
    // normal and gray.
    const int saveRow = m_rig->picker()->findData(int(Page::eSave));
    const QFont font = m_rig->picker()->itemData(saveRow, Qt::FontRole).value<QFont>();
    QCOMPARE(font.weight(), saveOffered ? int(QFont::Bold) : int(QFont::Normal));
    QCOMPARE(m_rig->picker()->itemData(saveRow, Qt::ForegroundRole).value<QBrush>().color(),
             QColor(saveOffered ? "black" : "gray"));
}

// The edits leave the rules out of order on purpose: 1000 becomes 1500 in row 1, then 500 is typed
// into the new-entry row 2 and lands behind it. The save has to sort them to 0, 500, 1500 both in
// the store and on the page.
void TestPreBalancingDeltasCommands::saveStoresNormalisedRows()
{
    m_rig->choose(2);
    m_rig->type(1, 0, 1500);
    m_rig->type(2, 0, 500);
    flush();
    // The new rule starts with a delta taken over from a lower rule, so 20 is typed over it to
    // tell the two apart.
    m_rig->type(2, 1, 20);
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1500, 45}, {500, 20}}));
    m_rig->forget();
    m_rig->run("saveList");
    m_rig->answer();
    QCOMPARE(m_rig->sent("save").size(), 1);
    QCOMPARE(rulesOf(m_rig->stored(2)), (Rules{{0, 30}, {500, 20}, {1500, 45}}));
    QCOMPARE(QString::fromStdString(m_rig->stored(2).name().str()), QString("fast"));
    // The saved list comes back and is shown unchanged.
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {500, 20}, {1500, 45}}));
    QCOMPARE(m_rig->page->modifiedState(), 0);
    // New is not offered while changes are unsaved, so this also shows that the page regards the
    // list as saved.
    QVERIFY(m_rig->offered(Page::eNew));
}

void TestPreBalancingDeltasCommands::unchangedSaveAndResetSendNothing()
{
    m_rig->choose(2);
    m_rig->forget();
    m_rig->run("saveList");
    m_rig->run("resetList");
    m_rig->answer();
    QCOMPARE(m_rig->sent(""), QStringList());
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
}

// Both kinds of edit have to go: the changed delta 90 returns to 45, and the rule added at 3000
// disappears.
void TestPreBalancingDeltasCommands::resetRestoresRows()
{
    m_rig->choose(2);
    m_rig->type(1, 1, 90);
    m_rig->type(2, 0, 3000);
    flush();
    // Cell (1, 1) exists before and after the reset, so the current cell can be expected to stay
    // where it is.
    m_rig->table()->setCurrentIndex(m_rig->table()->cellIndex(1, 1));
    m_rig->forget();
    m_rig->run("resetList");
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    QCOMPARE(m_rig->page->modifiedState(), 0);
    QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(1, 1));
    QCOMPARE(m_rig->sent(""), QStringList());
}

// The rig starts with lists 1 and 2, so the first new list gets id 3. Names fill gaps: with "new
// list 1" and "new list 3" stored as 3 and 4, the next is "new list 2" with id 5. Ids do not fill
// gaps: with x and y stored as 3 and 4 and 3 deleted, the next is still 5.
void TestPreBalancingDeltasCommands::newList_data()
{
    Scenarios::newListColumns();
    QTest::newRow("first") << QStringList() << 0 << "new list 1" << 3;
    QTest::newRow("name gap") << QStringList{"new list 1", "new list 3"} << 0 << "new list 2" << 5;
    // A deleted list's id is not given again: stored records may still name it.
    QTest::newRow("id gap") << QStringList{"x", "y"} << 3 << "new list 1" << 5;
}

void TestPreBalancingDeltasCommands::copyTakesRulesAsTheyStand()
{
    m_rig->choose(2);
    m_rig->run("copyList");
    m_rig->answer();
    const int id = idOf("fast copy 1");
    QCOMPARE(id, 3);
    QCOMPARE(rulesOf(m_rig->stored(id)), (Rules{{0, 30}, {1000, 45}}));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    // The page moves on to the copy, so later edits concern list 3 and not the list it was copied
    // from.
    QCOMPARE(m_rig->page->tableListId(), 3);
}

void TestPreBalancingDeltasCommands::renameThenSave()
{
    m_rig->choose(2);
    m_rig->rename("slow");
    // Bit 2 of the state stands for the name and bit 1 for the rows. The mask keeps this check to
    // the name alone.
    QCOMPARE(m_rig->page->modifiedState() & 2, 2);
    m_rig->run("saveList");
    m_rig->answer();
    // Reading id 2 again shows that a rename changes the stored list in place and does not create
    // another one.
    QCOMPARE(QString::fromStdString(m_rig->stored(2).name().str()), QString("slow"));
}

void TestPreBalancingDeltasCommands::zeroTypedInNewEntryRowIsNeverStored()
{
    m_rig->choose(2);
    m_rig->type(2, 0, 0);
    flush();
    // The new-entry row stays one, its threshold cell chosen again for a real speed.
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 45}}));
    QCOMPARE(m_rig->table()->currentIndex(), m_rig->table()->cellIndex(2, 0));
    // An unchanged list is not sent, so a real edit is needed for the save to store anything. The
    // comparison below then shows that no rule came from the typed zero.
    m_rig->type(1, 1, 50);
    m_rig->run("sortList");
    m_rig->run("saveList");
    m_rig->answer();
    QCOMPARE(rulesOf(m_rig->stored(2)), (Rules{{0, 30}, {1000, 50}}));
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}, {1000, 50}}));
}

void TestPreBalancingDeltasCommands::accessLevelBeforeAnyListWarnsNothing()
{
    using Level = PreBalancingDeltasPageRig::Level;
    // A second page on the owner, whose list has not come yet when the operator's level changes.
    Page fresh(m_rig->owner);
    fresh.setItemViewOwner(m_rig->owner);
    // Guards the precondition: had the list already arrived, the level change would not meet an
    // empty page and the test would show nothing.
    QVERIFY(fresh.originalRows().isEmpty());
    // Failed assertions of the program are logged as warnings under this name, so the capture must
    // exist before the level changes.
    LogCapture asserts(QStringLiteral("tovren.QtAssert"));
    m_rig->setLevel(Level::OPERATOR);
    flush();
    QCOMPARE(asserts.messages("WARN"), QStringList());
    // The level still holds once the list is there.
    emit m_rig->owner->parameterChanged(m_rig->application, false);
    m_rig->answer();
    QVERIFY(!fresh.originalRows().isEmpty());
    // Starts as false, so the last check holds only if findValue() reports the entry as disabled.
    bool disabled = false;
    QVERIFY(fresh.findChild<tovren::Quorvel::general::GeneralUiEnumItemDelegateItemPicker*>("actionPicker")
                ->findValue(int(Page::eNew), disabled));
    QVERIFY(disabled);
}

// Each row brings a function that prepares the page so that the following command is refused. The
// state column is the sum of 1 for changed rows and 2 for a changed name, so an edited cell plus a
// taken name gives 3.
void TestPreBalancingDeltasCommands::refusalsShown_data()
{
    QTest::addColumn<Refusing>("refusing");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<DeltaRows>("rows");
    QTest::addColumn<int>("state");
    // No failure is scripted here: list 1 already has the name "default", and the store turns the
    // save down by itself.
    QTest::newRow("save under a name the store has")
        << Refusing([](PreBalancingDeltasPageRig& rig) {
               rig.type(1, 1, 50);
               rig.rename("default");
           })
        << QByteArray("saveList") << "test unbalance delta list name \"default\" already exists"
        << withNewEntry({{0, 30}, {1000, 50}}) << 3;
    // The expected rows are in order although 500 was typed last. The save normalises the table
    // before it sends, and a refusal does not bring the typing order back.
    QTest::newRow("save refused by the device")
        << Refusing([](PreBalancingDeltasPageRig& rig) {
               rig.type(2, 0, 500);
               flush();
               failNextRequests(rig, "flash write error");
           })
        << QByteArray("saveList") << "flash write error" << withNewEntry({{0, 30}, {500, 30}, {1000, 45}}) << 1;
    QTest::newRow("new into a full store")
        << Refusing([](PreBalancingDeltasPageRig& rig) { failNextRequests(rig, "storage is full"); })
        << QByteArray("newList") << "storage is full" << withNewEntry({{0, 30}, {1000, 45}}) << 0;
    QTest::newRow("copy into a full store")
        << Refusing([](PreBalancingDeltasPageRig& rig) { failNextRequests(rig, "storage is full"); })
        << QByteArray("copyList") << "storage is full" << withNewEntry({{0, 30}, {1000, 45}}) << 0;
    QTest::newRow("delete of the last default list")
        << Refusing([](PreBalancingDeltasPageRig& rig) {
               // The first delete removes list 2 and leaves list 1, whose deletion is then
               // refused. A failing check in this lambda is recorded but returns from the lambda
               // only, so refusalsShown() would still go on.
               QVERIFY(QMetaObject::invokeMethod(rig.page, "deleteList"));
               rig.answer();
               QCOMPARE(rig.selector()->currentId(), 1);
           })
        << QByteArray("deleteList") << "it is not allowed to delete the last remaining default"
        << withNewEntry({{0, 30}}) << 0;
}

void TestPreBalancingDeltasCommands::refusalsShown()
{
    QFETCH(Refusing, refusing);
    QFETCH(QByteArray, command);
    QFETCH(QString, reason);
    QFETCH(DeltaRows, rows);
    QFETCH(int, state);
    m_rig->choose(2);
    refusing(*m_rig);
    QVERIFY(!refusalShown());
    // The comparison values are taken after the preparation, because that may itself delete a list
    // or move the selector.
    const int lists = m_rig->storedCount();
    const int shownId = m_rig->selector()->currentId();
    const Rules storedBefore = rulesOf(m_rig->stored(shownId));
    m_rig->forget();
    LogCapture warnings(kPageLogger);
    m_rig->run(command.constData());
    m_rig->answer();
    QCOMPARE(m_rig->sent("").size(), 1);
    // The device's reason under the table, and in the log.
    QVERIFY(refusalShown());
    // The label may put its own words around the reason, so the text is searched and not compared
    // as a whole.
    QVERIFY2(refusalLabel()->text().contains(reason), qPrintable(refusalLabel()->text()));
    QCOMPARE(refusalLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(warnings.messages("WARN").size(), 1);
    QVERIFY(warnings.messages("WARN").first().contains(reason));
    // Nothing changed in the store or on the page: changed rows stay changed, with their marks.
    QCOMPARE(m_rig->storedCount(), lists);
    QCOMPARE(rulesOf(m_rig->stored(shownId)), storedBefore);
    QCOMPARE(m_rig->selector()->currentId(), shownId);
    QCOMPARE(m_rig->rows(), rows);
    QCOMPARE(m_rig->page->modifiedState(), state);
    // The rows bit must rest on a visible difference. An added rule need not mark a cell, but it
    // makes the original rows one longer than the stored ones, which is why either condition will
    // do.
    if (state & 1)
        QVERIFY(m_rig->table()->isModified() || m_rig->page->storedRows() != m_rig->page->originalRows());
    // A refused new or copy must not leave a list id behind in the selector.
    QCOMPARE(m_rig->selector()->newListId, -1);
    QCOMPARE(m_rig->selector()->copiedListId, -1);
}

void TestPreBalancingDeltasCommands::refusalGoesAtTheNextSendOrLoad()
{
    m_rig->choose(2);
    failNextRequests(*m_rig, "storage is full");
    m_rig->run("newList");
    m_rig->answer();
    QVERIFY(refusalShown());
    // The next request takes it away at once, before its answer.
    m_rig->device.device->answerScript()->setAnswer(Answer::Accept);
    m_rig->run("newList");
    QVERIFY(!refusalShown());
    m_rig->answer();
    // The id is 3 and not 4, so the refused request before it used up no id.
    QCOMPARE(m_rig->selector()->currentId(), 3);

    // A refused save, then the stored list shown again by Reset.
    m_rig->type(0, 1, 40);
    failNextRequests(*m_rig, "flash write error");
    m_rig->run("saveList");
    m_rig->answer();
    QVERIFY(refusalShown());
    QCOMPARE(m_rig->page->modifiedState(), 1);
    m_rig->device.device->answerScript()->setAnswer(Answer::Accept);
    // Reset shows the stored rows again without waiting for the device, so the refusal must be
    // gone before any answer() call.
    m_rig->run("resetList");
    QVERIFY(!refusalShown());
    QCOMPARE(m_rig->rows(), withNewEntry({{0, 30}}));
    QCOMPARE(m_rig->page->modifiedState(), 0);
}

void TestPreBalancingDeltasCommands::refusalsOfOthersIgnored()
{
    m_rig->choose(2);
    LogCapture warnings(kPageLogger);
    QObject* supplier = nullptr;
    const char* signal = nullptr;
    // Fills in the sender and the signal, which the spy on the next lines needs to connect.
    QVERIFY(Supplier::listRequestFailedSignal(supplier, signal));
    QSignalSpy relayed(supplier, signal);
    // Another sender's refused save of the shown list.
    manual_balancing::TestUnbalanceDeltaList other = m_rig->stored(2);
    // List 1 already has this name, so the store refuses the save, which goes to the storage
    // directly and not through the page.
    other.setName(manual_balancing::BoundedName("default", 20));
    m_rig->application->storage()->saveTestUnbalanceDeltaList(other);
    m_rig->answer();
    // Proves that the refusal did reach the supplier; without it, a hidden label could merely mean
    // that nothing was reported.
    QCOMPARE(relayed.count(), 1);
    QVERIFY(!refusalShown());
    // The page's own delete, whose answer has not come; refusals of another kind or list pass by.
    m_rig->device.device->answerScript()->setAnswer(Answer::StaySilent);
    m_rig->run("deleteList");
    // Kind and id must both match the pending delete: this report has the right id 2 but another
    // kind, the next one the right kind but id 5.
    Supplier::reportListRequestFailed(Supplier::SCREW_LIST, 2, QStringLiteral("screws"));
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, 5, QStringLiteral("other list"));
    QVERIFY(!refusalShown());
    QCOMPARE(warnings.messages("WARN").size(), 0);
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, 2, QStringLiteral("busy"));
    QVERIFY(refusalShown());
    // Each request is refused once.
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, 2, QStringLiteral("again"));
    // The first matching report ended the wait for the delete, so the second finds no open
    // request: the text stays and the log keeps one warning.
    QVERIFY(!refusalLabel()->text().contains("again"));
    QCOMPARE(warnings.messages("WARN").size(), 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included below it for the
// signals and slots to link.
QTEST_MAIN(TestPreBalancingDeltasCommands)
#include "tst_PreBalancingDeltasCommands.moc"
