/*
 * Drives one selector widget at a time through its public calls, its signals and the child widgets
 * found by object name. Catalogues of id and name pairs go in through static setters of
 * PreBalancingDataSupplier, and a selector follows the catalogue picked with setMetaDataModel.
 * QtTest calls init() and cleanup() around each test function and each data row, so a fresh
 * fixture stands behind every run and each test sets the catalogues it needs. Order matters in the
 * tests: spies are attached after setMetaDataModel where its own first report must not be counted,
 * and a second catalogue is set only once the selector follows the first.
 */
#include "gui/ui/src/Middleware/controls/EditableEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/controls/PopUpItemPicker.h"
#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingMetaDataSelector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PreBalancingFixture.h"

#include <QIcon>
#include <QLabel>
#include <QTransform>
#include <QtTest>

#include <memory>

using namespace tovren::Quorvel;
using general::Pair_Int_String;
using prebalancing::element::part::PreBalancingMetaDataSelector;
using prebalancing::supplier::PreBalancingDataSupplier;
using Catalogue = QList<Pair_Int_String>;

namespace {

// Each id is one above its row, so row 1 holds id 2 and a mix-up of rows and ids shows up as a
// failed comparison.
const Catalogue s_abc = {{1, "a"}, {2, "b"}, {3, "c"}};

// The lookup needs both the type and the object name to match and gives null otherwise, so the
// name here must stay in step with the one the selector gives its child.
controls::EditableEnumItemDelegateItemPicker* picker(PreBalancingMetaDataSelector* selector)
{
    return selector->findChild<controls::EditableEnumItemDelegateItemPicker*>("setSelectionItemPicker");
}

// findChild searches the whole tree below the selector, so the popup picker is found even if it
// sits inside another child.
controls::PopUpItemPicker* innerPicker(PreBalancingMetaDataSelector* selector)
{
    return selector->findChild<controls::PopUpItemPicker*>("picker");
}

// Builds the expected picture from the resource file. The result is a QImage because images
// compare pixel by pixel, which pixmaps do not offer.
QImage stateIcon(const char* path, bool mirrored)
{
    QPixmap pixmap = QIcon(QString::fromLatin1(path)).pixmap(16, 16);
    // Scaling x by -1 swaps left and right. The fast transformation does no smoothing, so the
    // pixels stay exact and can be compared for equality.
    if (mirrored)
        pixmap = pixmap.transformed(QTransform().scale(-1.0, 1.0), Qt::FastTransformation);
    return pixmap.toImage();
}

QImage shownIcon(PreBalancingMetaDataSelector* selector)
{
    // This overload returns a pointer that is null while the label has no pixmap; the helper then
    // gives a null image, which fails the comparison instead of crashing.
    const QPixmap* pixmap = selector->findChild<QLabel*>("modifiedLabel")->pixmap();
    return pixmap ? pixmap->toImage() : QImage();
}

} // namespace

class TestPreBalancingMetaDataSelector : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_pFixture = std::make_unique<tovren::test::PreBalancingFixture>(); }
    void cleanup() { m_pFixture.reset(); }

    void form();
    void catalogues();
    void withoutSupplier();
    void merges_data();
    void merges();
    void newOrCopiedList_data();
    void newOrCopiedList();
    void eachChoiceReportedOnce_data();
    void eachChoiceReportedOnce();
    void modifiedStates_data();
    void modifiedStates();
    void statePicturesAreReadOnce();
    void popupTitles_data();
    void popupTitles();
    void nameEditing();

private:
    std::unique_ptr<tovren::test::PreBalancingFixture> m_pFixture;
};

void TestPreBalancingMetaDataSelector::form()
{
    PreBalancingMetaDataSelector selector;
    QCOMPARE(selector.objectName(), QString("PreBalancingMetaDataSelector"));
    QCOMPARE(selector.size(), QSize(339, 57));
    QCOMPARE(selector.focusPolicy(), Qt::NoFocus);
    auto* label = selector.findChild<QLabel*>("setSelectionLabel");
    QCOMPARE(label->text(), QString("screwList:"));
    QCOMPARE(label->minimumWidth(), 140);
    QCOMPARE(label->maximumWidth(), 140);
    QCOMPARE(picker(&selector)->minimumSize(), QSize(160, 25));
    QCOMPARE(picker(&selector)->maximumSize(), QSize(160, 25));
    QCOMPARE(selector.findChild<QLabel*>("modifiedLabel")->maximumWidth(), 22);
    // No state has been set yet, so a new selector must already show the picture of state 0.
    QCOMPARE(shownIcon(&selector), stateIcon(":/calibration/green_green.png", false));
    QCOMPARE(selector.maxCount(), 10);
    selector.setLabelText("deltaList:");
    QCOMPARE(label->text(), QString("deltaList:"));
    QFont font = selector.font();
    font.setWeight(QFont::Bold);
    selector.setLabelFont(font);
    QCOMPARE(label->font().weight(), int(QFont::Bold));
    // The bold font goes to the label alone; the picker inside the same selector keeps its normal
    // weight.
    QCOMPARE(innerPicker(&selector)->font().weight(), int(QFont::Normal));
}

void TestPreBalancingMetaDataSelector::catalogues()
{
    // Both catalogues exist before the selector does, so it has to fetch the current one when a
    // kind is chosen and cannot rely on a later change. The two share no ids, which tells them
    // apart.
    PreBalancingDataSupplier::setScrewListsMetaData({{1, "s1"}, {2, "s2"}});
    PreBalancingDataSupplier::setDeltaListsMetaData({{5, "d5"}});
    PreBalancingMetaDataSelector selector;
    QSignalSpy kindChanged(&selector, &PreBalancingMetaDataSelector::metaDataModelChanged);
    QSignalSpy idChanged(&selector, &PreBalancingMetaDataSelector::metaDataIdChanged);

    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    QCOMPARE(kindChanged.count(), 1);
    QCOMPARE(selector.count(), 2);
    // Choosing a kind selects the first row by itself, and the last idChanged checked below
    // carries that same id 1.
    QCOMPARE(selector.currentId(), 1);
    QCOMPARE(selector.currentName(), QString("s1"));
    QVERIFY(selector.hasId(2));
    QVERIFY(selector.hasName("s2"));
    // Names are matched with regard to case.
    QVERIFY(!selector.hasName("S2"));
    QCOMPARE(idChanged.last().first().toInt(), 1);

    // Choosing the kind already in use is no change and must not be signalled again.
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    QCOMPARE(kindChanged.count(), 1);

    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_DELTAS);
    QCOMPARE(kindChanged.count(), 2);
    QCOMPARE(selector.count(), 1);
    QCOMPARE(selector.currentId(), 5);
    QVERIFY(!selector.hasId(1));

    // Only the catalogue of the chosen kind is followed.
    PreBalancingDataSupplier::setScrewListsMetaData({{1, "s1"}, {2, "s2"}, {3, "s3"}});
    QCOMPARE(selector.count(), 1);
    PreBalancingDataSupplier::setDeltaListsMetaData({{5, "d5"}, {6, "d6"}});
    QCOMPARE(selector.count(), 2);
    QVERIFY(selector.selectId(6));
    QCOMPARE(selector.currentId(), 6);
    // An id that is not in the catalogue makes selectId return false; 6 was accepted just before
    // because the delta catalogue had grown to include it.
    QVERIFY(!selector.selectId(7));

    // With no kind chosen the rows are dropped, and the delta catalogue set next must not bring
    // them back.
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_NONE);
    QCOMPARE(selector.count(), 0);
    PreBalancingDataSupplier::setDeltaListsMetaData({{5, "d5"}});
    QCOMPARE(selector.count(), 0);
}

void TestPreBalancingMetaDataSelector::withoutSupplier()
{
    // Takes the fixture away before the selector is made. cleanup() later resets a pointer that is
    // already empty, which does nothing.
    m_pFixture.reset();
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    // The chosen kind is kept even though there is no catalogue to show for it.
    QCOMPARE(selector.metaDataModel(), PreBalancingMetaDataSelector::MDM_SCREWS);
    QCOMPARE(selector.count(), 0);
    QVERIFY(!selector.selectId(1));
    // With nothing listed, a null name must not count as found either.
    QVERIFY(!selector.hasName(QString()));
    // Emitting the picker's own signal stands in for opening the popup, which is when the title is
    // filled in.
    emit picker(&selector)->createdPopupWidget();
    QCOMPARE(innerPicker(&selector)->popupTitle(), QString("no list available"));
}

void TestPreBalancingMetaDataSelector::merges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // Row and id both stay, so the only thing to change is the name shown.
    QTest::newRow("renamed, same row") << 1 << Catalogue{{1, "a"}, {2, "B"}, {3, "c"}} << 2 << "B";
    // Id 2 on row 1 is gone. Row 1 still exists and now holds id 3, so that becomes the current
    // list.
    QTest::newRow("current removed, row kept") << 1 << Catalogue{{1, "a"}, {3, "c"}} << 3 << "c";
    // Row 2 no longer exists in a catalogue of two, so the selection falls back to row 0 with id
    // 1, not to the nearest remaining row.
    QTest::newRow("current removed, row gone") << 2 << Catalogue{{1, "a"}, {2, "b"}} << 1 << "a";
    // The row wins over the id: id 2 is still listed, now on row 2, but the selection stays on row
    // 1, where id 4 has moved in.
    QTest::newRow("inserted before, row kept") << 1 << Catalogue{{1, "a"}, {4, "d"}, {2, "b"}, {3, "c"}} << 4
                                               << "d";
    QTest::newRow("other list changed") << 2 << Catalogue{{1, "x"}, {2, "b"}, {3, "c"}} << 3 << "c";
}

void TestPreBalancingMetaDataSelector::merges()
{
    QFETCH(int, row);
    QFETCH(Catalogue, catalogue);
    QFETCH(int, id);
    QFETCH(QString, name);
    PreBalancingDataSupplier::setScrewListsMetaData(s_abc);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    selector.selectRow(row);
    // Makes sure the wanted row really is current before the merge; without this a failed
    // selection could look like a merge result.
    QCOMPARE(selector.currentId(), s_abc.at(row).first);
    PreBalancingDataSupplier::setScrewListsMetaData(catalogue);
    QCOMPARE(selector.count(), catalogue.size());
    QCOMPARE(selector.currentId(), id);
    QCOMPARE(selector.currentName(), name);
}

void TestPreBalancingMetaDataSelector::newOrCopiedList_data()
{
    QTest::addColumn<Catalogue>("start");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<int>("listId");
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<int>("id");
    // The number of metaDataIdSetToNewList or metaDataIdSetToCopiedList signals expected, not of
    // the ordinary id reports.
    QTest::addColumn<int>("reported");
    const Catalogue withD = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    QTest::newRow("new list") << s_abc << false << 4 << withD << 4 << 1;
    QTest::newRow("copied list") << s_abc << true << 4 << withD << 4 << 1;
    // The selector waits for id 5, but the catalogue brings only id 4. The selection stays on id 1
    // and no new list is announced.
    QTest::newRow("new list not yet stored") << s_abc << false << 5 << withD << 1 << 0;
    // Id 1 does arrive, on row 2, and was named as the new list, yet the selection stays on row 0
    // with id 2.
    QTest::newRow("id 1 is never new") << Catalogue{{2, "b"}, {3, "c"}} << false << 1
                                       << Catalogue{{2, "b"}, {3, "c"}, {1, "a"}} << 2 << 0;
}

void TestPreBalancingMetaDataSelector::newOrCopiedList()
{
    QFETCH(Catalogue, start);
    QFETCH(bool, copied);
    QFETCH(int, listId);
    QFETCH(Catalogue, catalogue);
    QFETCH(int, id);
    QFETCH(int, reported);
    PreBalancingDataSupplier::setScrewListsMetaData(start);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    QSignalSpy idChanged(&selector, &PreBalancingMetaDataSelector::metaDataIdChanged);
    QSignalSpy toNew(&selector, &PreBalancingMetaDataSelector::metaDataIdSetToNewList);
    QSignalSpy toCopied(&selector, &PreBalancingMetaDataSelector::metaDataIdSetToCopiedList);
    (copied ? selector.copiedListId : selector.newListId) = listId;
    // The awaited id has to be set before this call, because the arriving catalogue is what makes
    // the selector look for it.
    PreBalancingDataSupplier::setScrewListsMetaData(catalogue);
    QCOMPARE(selector.currentId(), id);
    // An ordinary report follows a changed catalogue even if the current id stays the same, as
    // with the list that is not yet stored, where id 1 is reported again.
    QCOMPARE(idChanged.last().first().toInt(), id);
    QCOMPARE((copied ? toCopied : toNew).count(), reported);
    // A new list must not be announced as a copied one, nor the other way round.
    QCOMPARE((copied ? toNew : toCopied).count(), 0);
    if (reported)
        QCOMPARE((copied ? toCopied : toNew).first().first().toInt(), listId);

    // Reported once: the next change of the current list is an ordinary one.
    selector.selectRow(1);
    // Row 1 holds id 2 in the catalogues with four lists and id 3 in the one that starts with id
    // 2.
    QCOMPARE(idChanged.last().first().toInt(), catalogue.at(1).first);
    QCOMPARE(toNew.count() + toCopied.count(), reported);
}

namespace {

// The ways in which a list becomes current or is confirmed as current; the switch in the test
// turns each into one action.
enum class Choice { Row, SameRow, Id, OperatorPick, CatalogueArrives, CurrentRenamed, NewListArrives };

} // namespace

// QTest columns and QFETCH need a registered metatype. The macro specialises a Qt template and so
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Choice)

void TestPreBalancingMetaDataSelector::eachChoiceReportedOnce_data()
{
    QTest::addColumn<Choice>("choice");
    // Holds the ids in order and not just their number, so a passing report of a wrong id in
    // between also fails the test.
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("another row") << Choice::Row << QList<int>{3};
    // Selecting row 0 while it is already shown still counts as a choice and reports id 1 again.
    QTest::newRow("the shown row again") << Choice::SameRow << QList<int>{1};
    QTest::newRow("another list by id") << Choice::Id << QList<int>{2};
    QTest::newRow("the operator picks a list") << Choice::OperatorPick << QList<int>{2};
    QTest::newRow("the catalogue arrives") << Choice::CatalogueArrives << QList<int>{1};
    QTest::newRow("the shown list renamed") << Choice::CurrentRenamed << QList<int>{1};
    // Only id 4 may be reported. A report of id 1 for the merged catalogue, followed by one for id
    // 4, would be one too many.
    QTest::newRow("a new list arrives") << Choice::NewListArrives << QList<int>{4};
}

// The page asks the store for the list at each report, so every choice is reported once, whether
// the page, the catalogue or the operator makes it.
void TestPreBalancingMetaDataSelector::eachChoiceReportedOnce()
{
    QFETCH(Choice, choice);
    QFETCH(QList<int>, reported);
    // For the arriving catalogue the selector starts empty, so there is no current list until the
    // supplier is filled; the other cases start on row 0 with id 1.
    PreBalancingDataSupplier::setScrewListsMetaData(choice == Choice::CatalogueArrives ? Catalogue{} : s_abc);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    // Attached after the kind is chosen, since that selects and reports the first row.
    QSignalSpy idChanged(&selector, &PreBalancingMetaDataSelector::metaDataIdChanged);
    QSignalSpy toNew(&selector, &PreBalancingMetaDataSelector::metaDataIdSetToNewList);
    switch (choice) {
    case Choice::Row:
        selector.selectRow(2);
        break;
    case Choice::SameRow:
        selector.selectRow(0);
        break;
    case Choice::Id:
        QVERIFY(selector.selectId(2));
        break;
    case Choice::OperatorPick:
        // Sets the index on the inner widget and goes past the selector's own methods, so the
        // report has to come from the connection between the two.
        innerPicker(&selector)->setCurrentIndex(1);
        break;
    case Choice::CatalogueArrives:
        PreBalancingDataSupplier::setScrewListsMetaData(s_abc);
        break;
    case Choice::CurrentRenamed:
        PreBalancingDataSupplier::setScrewListsMetaData({{1, "A"}, {2, "b"}, {3, "c"}});
        break;
    case Choice::NewListArrives:
        selector.newListId = 4;
        PreBalancingDataSupplier::setScrewListsMetaData({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
        break;
    }
    QList<int> ids;
    for (const QList<QVariant>& emission : qAsConst(idChanged))
        ids << emission.first().toInt();
    QCOMPARE(ids, reported);
    QCOMPARE(selector.currentId(), reported.last());
    // The announcement of a new list comes in addition to the one ordinary report, not in its
    // place.
    QCOMPARE(toNew.count(), choice == Choice::NewListArrives ? 1 : 0);
}

// The states act like two bits: 1 for the rows, 2 for the name and 3 for both. The entries are
// disabled exactly in the states with the rows bit, 1 and 3.
void TestPreBalancingMetaDataSelector::modifiedStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("entriesDisabled");
    QTest::newRow("nothing modified") << 0 << ":/calibration/green_green.png" << false << false;
    QTest::newRow("rows modified") << 1 << ":/calibration/green_red.png" << false << true;
    // States 1 and 2 share one file; the mirrored picture is what sets them apart.
    QTest::newRow("name modified") << 2 << ":/calibration/green_red.png" << true << false;
    QTest::newRow("both modified") << 3 << ":/calibration/red_red.png" << false << true;
}

void TestPreBalancingMetaDataSelector::modifiedStates()
{
    QFETCH(int, state);
    QFETCH(QString, icon);
    QFETCH(bool, mirrored);
    QFETCH(bool, entriesDisabled);
    PreBalancingDataSupplier::setScrewListsMetaData(s_abc);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    // Passing through state 3 first means that state 0 has to put back the picture and enable the
    // entries again, and does not pass just because nothing was ever set.
    selector.setModifiedState(3);
    selector.setModifiedState(state);
    const QImage expected = stateIcon(icon.toLatin1().constData(), mirrored);
    // A missing resource would give a null image on both sides, and the two would compare equal.
    QVERIFY(!expected.isNull());
    QCOMPARE(shownIcon(&selector), expected);
    for (int row = 0; row < s_abc.size(); ++row) {
        // Starts as the opposite of the expected value, so the check passes only if findValue
        // writes its answer.
        bool disabled = !entriesDisabled;
        QVERIFY(innerPicker(&selector)->findValue(row, disabled));
        QCOMPARE(disabled, entriesDisabled);
    }

    // A state outside the four is warned about and changes nothing.
    tovren::test::LogCapture log("tovren.QtAssert");
    selector.setModifiedState(4);
    QCOMPARE(log.messages("WARN").size(), 1);
    QCOMPARE(selector.modifiedState(), state);
    QCOMPARE(shownIcon(&selector), expected);
}

// Every list page makes a selector; they all show the same state pictures, read from the files
// once. Read anew for each selector, each would leave its own scaled copies in Qt's pixmap cache.
void TestPreBalancingMetaDataSelector::statePicturesAreReadOnce()
{
    // Copies of a pixmap that share their data have the same cache key, so equal keys show that no
    // second picture was made.
    const auto shownKey = [](PreBalancingMetaDataSelector& selector, int state) {
        selector.setModifiedState(state);
        return selector.findChild<QLabel*>("modifiedLabel")->pixmap(Qt::ReturnByValue).cacheKey();
    };
    for (int state : {0, 1, 3}) {
        PreBalancingMetaDataSelector first;
        PreBalancingMetaDataSelector second;
        const qint64 key = shownKey(first, state);
        // A null pixmap has the key 0, so two selectors without a picture would otherwise agree.
        QVERIFY(key != 0);
        QCOMPARE(shownKey(second, state), key);
    }
}

// The title depends only on the number of lists: none, exactly one, or more.
void TestPreBalancingMetaDataSelector::popupTitles_data()
{
    QTest::addColumn<Catalogue>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << Catalogue() << "no list available";
    QTest::newRow("one") << Catalogue{{1, "a"}} << "no further list available";
    QTest::newRow("two") << Catalogue{{1, "a"}, {2, "b"}} << "select an list";
}

void TestPreBalancingMetaDataSelector::popupTitles()
{
    QFETCH(Catalogue, catalogue);
    QFETCH(QString, title);
    PreBalancingDataSupplier::setScrewListsMetaData(catalogue);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    emit picker(&selector)->createdPopupWidget();
    QCOMPARE(innerPicker(&selector)->popupTitle(), title);

    // Clears the title so that the check below passes only if the language change sets it again.
    // sendEvent delivers at once, so the event can live on the stack.
    innerPicker(&selector)->setPopupTitle(QString());
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&selector, &languageChange);
    QCOMPARE(innerPicker(&selector)->popupTitle(), title);
}

void TestPreBalancingMetaDataSelector::nameEditing()
{
    PreBalancingDataSupplier::setScrewListsMetaData(s_abc);
    PreBalancingMetaDataSelector selector;
    selector.setMetaDataModel(PreBalancingMetaDataSelector::MDM_SCREWS);
    QSignalSpy text(&selector, &PreBalancingMetaDataSelector::editTextChanged);
    QSignalSpy modified(&selector, &PreBalancingMetaDataSelector::editIsModifiedChanged);

    selector.editListName();
    QVERIFY(picker(&selector)->isEditing());

    // These signals stand in for typing. Each text is passed on, but the modified flag is
    // signalled only when it changes, hence two texts and one flag signal.
    emit picker(&selector)->editedTextSet("a2", true);
    emit picker(&selector)->editedTextSet("a3", true);
    QCOMPARE(text.count(), 2);
    QCOMPARE(text.last().first().toString(), QString("a3"));
    QCOMPARE(modified.count(), 1);
    QVERIFY(selector.editIsModified());
    // Going back to an unmodified text flips the flag and gives its second signal.
    emit picker(&selector)->editedTextSet("a", false);
    QCOMPARE(modified.count(), 2);
    QVERIFY(!selector.editIsModified());

    // The flag was false, so the first call is change number three and the repeated one is silent.
    selector.setEditIsModified(true);
    selector.setEditIsModified(true);
    QCOMPARE(modified.count(), 3);
    QCOMPARE(selector.editText(), picker(&selector)->editText());
}

// Supplies the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPreBalancingMetaDataSelector)
#include "tst_PreBalancingMetaDataSelector.moc"
