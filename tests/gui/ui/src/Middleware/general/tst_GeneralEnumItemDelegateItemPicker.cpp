/*
 * Checks how an enum picker turns a sequence of keys and values into rows, and how value loads, a
 * language change and soft keys act on them. Most tests fill a picker through sequenceOf or build,
 * then compare the strings that rowsOf makes of its rows with the expected ones. Rows come about
 * in two ways, at once through setEnumData or at the first write of userValue, so the order of
 * property writes and loads matters throughout. Each test makes its own picker, so no state passes
 * from one to the next.
 */
#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SoftKeyView.h"

#include <QComboBox>
#include <QItemDelegate>
#include <QSignalSpy>
#include <QtTest>

using common_messages::ReflectableEnumSequence;
using tovren::Quorvel::controls::PopUpItemPicker;
using tovren::Quorvel::general::GeneralEnumItemDelegateItemPicker;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::SoftKeyView;

namespace {

using Pairs = QList<QPair<QString, int>>;

// Shared by build and the CapitalsTranslator in retranslation. Both must use the same context, or
// the keys would not be found in the translator.
const char* const context = "EnumTestRecord";

// Inserts the pairs in the order given. The expected rows follow that order, not the order of keys
// or values: two, zero, minus, nine stay as listed.
ReflectableEnumSequence sequenceOf(const Pairs& pairs)
{
    ReflectableEnumSequence sequence;
    for (const auto& pair : pairs)
        sequence.insert(pair.first, pair.second);
    return sequence;
}

// Each row as "text=value", a separator as "-", a restricted row with " r" after it.
QStringList rowsOf(const PopUpItemPicker& picker)
{
    QStringList rows;
    for (int row = 0; row < picker.count(); ++row) {
        const QModelIndex index = picker.model()->index(row, 0);
        // Tested before the text is made, so a separator shows neither its text nor its value, but
        // still takes up a row in the result.
        if (PopUpItemPicker::isSeparator(index)) {
            rows << QStringLiteral("-");
            continue;
        }
        // A row without user data would read as value 0, since toInt gives 0 for an invalid
        // variant.
        QString text = QStringLiteral("%1=%2").arg(index.data().toString()).arg(index.data(Qt::UserRole).toInt());
        if (PopUpItemPicker::isRestricted(index))
            text += QStringLiteral(" r");
        rows << text;
    }
    return rows;
}

// The ways the rows come to be made: at once, or at the first value load after the properties.
enum class Build { SetEnumData, PropertiesThenLoad };

void build(GeneralEnumItemDelegateItemPicker& picker, Build how, const Pairs& pairs, const QStringList& invalid,
           const QVariantList& restricted, const QStringList& names)
{
    // Set ahead of both ways, because the row texts are looked up in this context when the rows
    // are made.
    picker.setTranslationContext(context);
    if (how == Build::SetEnumData) {
        picker.setEnumData(sequenceOf(pairs), invalid, restricted, names);
        return;
    }
    picker.setProperty("enumSequence", QVariant::fromValue(sequenceOf(pairs)));
    picker.setProperty("invalidList", invalid);
    picker.setProperty("restrictedList", restricted);
    picker.setProperty("indexedNames", names);
    // The load has to come last: it makes the rows from the properties set so far, and later
    // changes to them leave existing rows alone. An empty value is enough to set this off and
    // selects no row.
    picker.setProperty("userValue", QVariant());
}

} // namespace

// The alias is needed here, as the comma in QPair<QString, int> would split the macro's argument.
// Both declarations let QtTest carry the types through addColumn and QFETCH.
Q_DECLARE_METATYPE(Pairs)
Q_DECLARE_METATYPE(Build)

// The rows an enum picker makes from a field's sequence, its value loads, its language change and
// its loss of focus.
class TestGeneralEnumItemDelegateItemPicker : public QObject
{
    Q_OBJECT

private slots:
    void rowsFromSequence_data();
    void rowsFromSequence();
    void valueLoads_data();
    void valueLoads();
    void rowsStayUntilCleared();
    void restrictedNeedsThePickersDelegate();
    void retranslation();
    void releasedSoftKeysOpenTheList();
};

void TestGeneralEnumItemDelegateItemPicker::rowsFromSequence_data()
{
    QTest::addColumn<Build>("how");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QVariantList>("restricted");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("rows");

    const Pairs abc{{"a", 0}, {"b", 1}, {"c", 2}};
    // Key b is dropped. The single name covers value 0, so a shows as first, while value 2 lies
    // beyond the names and c keeps its key.
    QTest::newRow("invalid key, one indexed name")
        << Build::SetEnumData << abc << QStringList{"b"} << QVariantList() << QStringList{"first"}
        << QStringList{"first=0", "c=2"};
    QTest::newRow("same, made at the first load")
        << Build::PropertiesThenLoad << abc << QStringList{"b"} << QVariantList() << QStringList{"first"}
        << QStringList{"first=0", "c=2"};
    // B differs from b by case and "c " from c by a trailing space, so neither drops a row.
    QTest::newRow("invalid keys compare case-sensitively")
        << Build::SetEnumData << abc << QStringList{"B", "c "} << QVariantList() << QStringList()
        << QStringList{"a=0", "b=1", "c=2"};
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. Values up
    // to and including -2147483640 make separators; -2147483639, one higher, is an ordinary row
    // again.
    QTest::newRow("separator values up to the mark")
        << Build::SetEnumData
        << Pairs{{"x", 3}, {"s1", -2147483647 - 1}, {"y", 4}, {"s2", -2147483640}, {"z", -2147483639}}
        << QStringList() << QVariantList() << QStringList() << QStringList{"x=3", "-", "y=4", "-", "z=-2147483639"};
    // Value 2 stands in row 0 and still gets n2, so the value is the index into the names. With
    // three names, -1 and 9 fall outside 0 to 2.
    QTest::newRow("names by value, not by row; outside the names the key")
        << Build::SetEnumData << Pairs{{"two", 2}, {"zero", 0}, {"minus", -1}, {"nine", 9}} << QStringList()
        << QVariantList() << QStringList{"n0", "n1", "n2"} << QStringList{"n2=2", "n0=0", "minus=-1", "nine=9"};
    // Value 2 marks row c; 7 matches no row and is passed over without adding one.
    QTest::newRow("restricted values, one no row carries")
        << Build::PropertiesThenLoad << abc << QStringList() << QVariantList{2, 7} << QStringList()
        << QStringList{"a=0", "b=1", "c=2 r"};
    // Dropping a moves b to row 0. It must stay unmarked, as 0 is a value to restrict and not a
    // row number.
    QTest::newRow("restricted value of an invalid key")
        << Build::SetEnumData << abc << QStringList{"a"} << QVariantList{0} << QStringList()
        << QStringList{"b=1", "c=2"};
}

void TestGeneralEnumItemDelegateItemPicker::rowsFromSequence()
{
    QFETCH(Build, how);
    QFETCH(Pairs, pairs);
    QFETCH(QStringList, invalid);
    QFETCH(QVariantList, restricted);
    QFETCH(QStringList, names);
    QFETCH(QStringList, rows);

    GeneralEnumItemDelegateItemPicker picker;
    build(picker, how, pairs, invalid, restricted, names);
    QCOMPARE(rowsOf(picker), rows);
}

void TestGeneralEnumItemDelegateItemPicker::valueLoads_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("row");

    QTest::newRow("a value a row carries") << QVariant(20) << 1;
    QTest::newRow("the first row") << QVariant(10) << 0;
    QTest::newRow("a value no row carries") << QVariant(25) << -1;
    QTest::newRow("no value") << QVariant() << -1;
}

void TestGeneralEnumItemDelegateItemPicker::valueLoads()
{
    QFETCH(QVariant, value);
    QFETCH(int, row);

    GeneralEnumItemDelegateItemPicker picker;
    picker.setEnumSequence(sequenceOf({{"ten", 10}, {"twenty", 20}, {"thirty", 30}}));
    // This index must not outlast the load: the data rows expect 1, 0 or -1, never 2, so a load
    // without a match has to reset the selection.
    picker.setCurrentIndex(2);
    QStringList order;
    QList<int> started;
    // The count is read inside the slot, which runs directly during the load, so it shows how many
    // rows exist at that very moment.
    connect(&picker, &GeneralEnumItemDelegateItemPicker::settingStartValue, this,
            [&]() { order << QStringLiteral("setting %1 rows").arg(picker.count()); });
    connect(&picker, &GeneralEnumItemDelegateItemPicker::startValueSet, this, [&](int set) {
        order << QStringLiteral("set");
        started << set;
    });

    // setProperty returns true only for a declared property, so this also fails if userValue were
    // merely stored as a dynamic one.
    QVERIFY(picker.setProperty("userValue", value));
    // The rows are made while the load is announced, before the value is looked up.
    QCOMPARE(order, (QStringList{"setting 3 rows", "set"}));
    QCOMPARE(started, QList<int>{row});
    QCOMPARE(picker.currentIndex(), row);
    // A value without a row is not kept: after loading 25 the property reads back as an invalid
    // variant, the same as after loading no value.
    QCOMPARE(picker.property("userValue"), row < 0 ? QVariant() : value);
}

void TestGeneralEnumItemDelegateItemPicker::rowsStayUntilCleared()
{
    GeneralEnumItemDelegateItemPicker picker;
    picker.setEnumData(sequenceOf({{"a", 0}, {"b", 1}}), QStringList(), QVariantList(), QStringList{"n0"});

    // With rows already made, the new sequence and the invalid key a change nothing visible. The
    // load then looks for 5 among values 0 and 1, finds none and leaves the index at -1.
    picker.setEnumSequence(sequenceOf({{"x", 5}}));
    picker.setInvalidList({"a"});
    picker.setProperty("userValue", 5);
    QCOMPARE(rowsOf(picker), (QStringList{"n0=0", "b=1"}));
    QCOMPARE(picker.currentIndex(), -1);

    picker.clearEnumData(sequenceOf({{"x", 5}, {"y", 0}}));
    QCOMPARE(picker.count(), 0);
    // The lists must go along with the rows: a leftover n0 would rename y, whose value is 0, and
    // y=0 is expected below.
    QVERIFY(picker.invalidList().isEmpty() && picker.indexedNames().isEmpty() && picker.restrictedList().isEmpty());
    picker.setProperty("userValue", 5);
    QCOMPARE(rowsOf(picker), (QStringList{"x=5", "y=0"}));
    QCOMPARE(picker.currentIndex(), 0);

    // Replaces the rows of the previous load without a clear in between; the old x and y must not
    // remain ahead of z.
    picker.setEnumData(sequenceOf({{"z", 1}}), QStringList(), QVariantList(), QStringList());
    QCOMPARE(rowsOf(picker), QStringList{"z=1"});
}

void TestGeneralEnumItemDelegateItemPicker::restrictedNeedsThePickersDelegate()
{
    GeneralEnumItemDelegateItemPicker picker;
    QComboBox* style = picker.findChild<QComboBox*>();
    QVERIFY(style);
    // Puts a plain delegate in place of the one the picker came with. The rows are then still
    // made, but b is not marked as restricted although its value is listed, and one warning is
    // logged.
    style->setItemDelegate(new QItemDelegate(style));

    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    picker.setEnumData(sequenceOf({{"a", 0}, {"b", 1}}), QStringList(), QVariantList{1}, QStringList());
    QCOMPARE(rowsOf(picker), (QStringList{"a=0", "b=1"}));
    // Checked before first() is called, which needs a non-empty list; a failed QCOMPARE leaves the
    // test here.
    QCOMPARE(assertions.entries().size(), 1);
    QCOMPARE(assertions.entries().first().file, QStringLiteral("GeneralEnumItemDelegateItemPicker.cpp"));
}

void TestGeneralEnumItemDelegateItemPicker::retranslation()
{
    CapitalsTranslator translator(context);
    GeneralEnumItemDelegateItemPicker unbuilt;
    unbuilt.setTranslationContext(context);
    // Sets the sequence without a load, so this picker has no rows when the language changes.
    unbuilt.setEnumSequence(sequenceOf({{"late", 0}}));

    GeneralEnumItemDelegateItemPicker picker;
    build(picker, Build::SetEnumData, {{"key", 0}, {"named", 1}, {"gone", 2}}, QStringList{"gone"}, QVariantList(),
          QStringList{"", "name"});
    QCOMPARE(rowsOf(picker), (QStringList{"=0", "name=1"}));
    // Overwrites the text so that the switch has something to put right. Without it, unchanged
    // rows could not be told from rows written anew.
    picker.setItemText(0, QStringLiteral("stale"));

    translator.switchTo(true);
    // An empty name counts as a name; the row's text comes again from its name.
    QCOMPARE(rowsOf(picker), (QStringList{"=0", "name=1"}));
    // A language change must not make rows by itself. They appear with the load that follows,
    // already in the current language.
    QCOMPARE(unbuilt.count(), 0);
    unbuilt.setProperty("userValue", 0);
    QCOMPARE(rowsOf(unbuilt), QStringList{"LATE=0"});

    // Without names the texts come from the keys, and these are translated, unlike name above,
    // which stayed in small letters.
    build(picker, Build::SetEnumData, {{"key", 0}, {"other", 3}}, QStringList(), QVariantList(), QStringList());
    QCOMPARE(rowsOf(picker), (QStringList{"KEY=0", "OTHER=3"}));
    // Switching back gives the small letters again, so each text has to be looked up from its key
    // and not from the text on display.
    translator.switchTo(false);
    QCOMPARE(rowsOf(picker), (QStringList{"key=0", "other=3"}));
    QCOMPARE(rowsOf(unbuilt), QStringList{"late=0"});
}

void TestGeneralEnumItemDelegateItemPicker::releasedSoftKeysOpenTheList()
{
    GeneralEnumItemDelegateItemPicker picker;
    // The list itself needs a page (its absence is logged); here only the request to open it counts.
    LogCapture assertions(QStringLiteral("tovren.QtAssert"), log4cxx::Level::getWarn());
    QSignalSpy opened(&picker, &PopUpItemPicker::popupOpened);
    SoftKeyView view;
    // The picker refuses the press signals by returning false, and the emissions below confirm
    // that nothing was connected: handled stays false.
    QVERIFY(!picker.connectIncrement(&view, SIGNAL(incrementPressTriggered(bool&, bool&))));
    QVERIFY(!picker.connectDecrement(&view, SIGNAL(decrementPressTriggered(bool&, bool&))));

    bool handled = false;
    bool changed = false;
    emit view.incrementPressTriggered(handled, changed);
    emit view.decrementPressTriggered(handled, changed);
    QVERIFY(!handled);

    // Only the increment release is connected at this point, so the decrement release sent next
    // must neither be handled nor open the list.
    QVERIFY(picker.connectIncrementRelease(&view, SIGNAL(incrementReleaseTriggered(bool&))));
    emit view.decrementReleaseTriggered(handled);
    QVERIFY(!handled);
    QCOMPARE(opened.count(), 0);
    emit view.incrementReleaseTriggered(handled);
    QVERIFY(handled);
    QCOMPARE(opened.count(), 1);

    // Reset because the increment release left it true; otherwise the check after the decrement
    // release would pass without any slot running.
    handled = false;
    QVERIFY(picker.connectDecrementRelease(&view, SIGNAL(decrementReleaseTriggered(bool&))));
    emit view.decrementReleaseTriggered(handled);
    QVERIFY(handled);
    // The spy is not cleared in between, so 2 means one opening for each of the two handled
    // releases.
    QCOMPARE(opened.count(), 2);
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestGeneralEnumItemDelegateItemPicker)
#include "tst_GeneralEnumItemDelegateItemPicker.moc"
