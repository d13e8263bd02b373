/*
 * Checks what a reflectable tree's handler does with header icons and texts, edits, toggles and
 * item flags. Every table row starts with a new view, a three-column model and a handler. The edit
 * tests go through a ValueKindsTree whose record can be told to refuse writes, and compare the
 * handler's answer, the row's modified bit and the value the record ends up with, as the three can
 * differ. The header tests use a root item over a record and need no tree. The last test calls the
 * handler on a row whose record has been deleted.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using tovren::Quorvel::general::GeneralDataClass;
using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableHeaderData;
using tovren::Quorvel::reflectable::ReflectableTreeDataAppearance;
using tovren::Quorvel::reflectable::ReflectableTreeDataHandler;
using tovren::test::LogCapture;
using tovren::test::TableTranslator;
using tovren::test::ValueKindsRecord;
using tovren::test::ValueKindsTree;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");
// Header texts are translated in the context of the record's class name. Taking it from the meta
// object keeps the test's table in step if the class is renamed.
const QByteArray recordContext = ValueKindsRecord::staticMetaObject.className();
// Holds for a row's flag word. In the root word of stateIcon_data() the same bit means "not
// confirmed".
constexpr unsigned modifiedBit = 0x1000;

// iconsLoad() makes a row of each path and compares it with the others, so an icon missing from
// this list is not checked.
const QStringList stateIcons{
    ":/calibration/green_green.png", ":/calibration/green_red.png",   ":/calibration/orange_orange.png",
    ":/calibration/orange_red.png",  ":/calibration/red_red.png",     ":/calibration/gray_orange.png",
    ":/calibration/gray_red.png",    ":/calibration/gray_gray.png"};

// QIcon has no comparison, so icons are compared by their pixels, rendered at one size and in one
// format.
QImage imageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestReflectableTreeDataHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stateIcon_data();
    void stateIcon();
    void iconsLoad_data();
    void iconsLoad();
    void headerText_data();
    void headerText();
    void writeBack_data();
    void writeBack();
    void toggle_data();
    void toggle();
    void itemFlags_data();
    void itemFlags();
    void editDataAndMarks();
    void badInput();

private:
    QTreeView* m_pView = nullptr;
    ReflectableTreeDataHandler* m_pHandler = nullptr;
};

void TestReflectableTreeDataHandler::init()
{
    m_pView = new QTreeView;
    // The header takes its sections from the model; without three columns headerText() would have
    // no sections to resize.
    auto* model = new QStandardItemModel(1, 3, m_pView);
    m_pView->setModel(model);
    // A tree view stretches its last section by default, which would override the width
    // headerText() sets for section 2.
    m_pView->header()->setStretchLastSection(false);
    m_pHandler = new ReflectableTreeDataHandler(m_pView, m_pView);
}

void TestReflectableTreeDataHandler::cleanup()
{
    // Takes the model along, as the view is its parent.
    delete m_pView;
    m_pView = nullptr;
}

void TestReflectableTreeDataHandler::stateIcon_data()
{
    QTest::addColumn<uint>("rootWord");
    QTest::addColumn<QString>("icon");

    QTest::newRow("idle")                        << 0x0u << ":/calibration/green_green.png";
    QTest::newRow("modified items")              << 0x1u << ":/calibration/green_red.png";
    QTest::newRow("waiting")                     << 0x10u << ":/calibration/orange_orange.png";
    QTest::newRow("waiting, modified")           << 0x11u << ":/calibration/orange_red.png";
    QTest::newRow("changed parameter")           << 0x100u << ":/calibration/red_red.png";
    QTest::newRow("not confirmed, modified")     << 0x1001u << ":/calibration/gray_orange.png";
    // 0x1011 combines 0x1000, 0x10 and 0x1, so modified items are present here too. Without 0x10
    // the word is 0x1001 and the icon changes to gray_orange.
    QTest::newRow("not confirmed, waiting")      << 0x1011u << ":/calibration/gray_red.png";
    QTest::newRow("not confirmed alone")         << 0x1000u << ":/calibration/gray_gray.png";
    // Bits are not judged one by one. 0x1 alone gives green_red, but together with 0x10000 it is a
    // combination without an icon of its own and falls to gray_gray.
    QTest::newRow("modified, owner blocked")     << 0x10001u << ":/calibration/gray_gray.png";
    // 0x101 is 0x100 plus 0x1. Each has an icon when alone, the pair has none and also ends at
    // gray_gray.
    QTest::newRow("changed and modified")        << 0x101u << ":/calibration/gray_gray.png";
    // Bit 0x10000000 overrides the rest: 0x11 alone gives orange_red, but with this bit added the
    // path is empty.
    QTest::newRow("identification")              << 0x10000000u << QString();
    QTest::newRow("identification, modified")    << 0x10000011u << QString();
}

void TestReflectableTreeDataHandler::stateIcon()
{
    QFETCH(uint, rootWord);
    QFETCH(QString, icon);

    ValueKindsRecord record;
    ReflectableHeaderData root(&record);
    root.setFlag(rootWord, true);

    // The path is checked first and then the decoration, which has to agree with it: an empty path
    // must give an invalid variant, not an empty icon.
    QCOMPARE(ReflectableTreeDataHandler::stateIconPath(rootWord), icon);
    const QVariant decoration = m_pHandler->headerDecoration(&root, 1);
    QCOMPARE(decoration.isValid(), !icon.isEmpty());
    if (!icon.isEmpty())
        QCOMPARE(imageOf(decoration.value<QIcon>()), imageOf(QIcon(icon)));
    // The lamps belong to section 1 alone, and without a root item there is no state to show.
    QCOMPARE(m_pHandler->headerDecoration(&root, 0), QVariant());
    QCOMPARE(m_pHandler->headerDecoration(&root, 2), QVariant());
    QCOMPARE(m_pHandler->headerDecoration(nullptr, 1), QVariant());
}

void TestReflectableTreeDataHandler::iconsLoad_data()
{
    QTest::addColumn<QString>("icon");
    for (const QString& icon : stateIcons)
        QTest::newRow(qPrintable(icon)) << icon;
}

void TestReflectableTreeDataHandler::iconsLoad()
{
    QFETCH(QString, icon);

    const QImage image(icon);
    // A QImage is null when the resource is missing or cannot be decoded.
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(16, 16));
    // Every state looks different from every other.
    for (const QString& other : stateIcons) {
        // Both sides are converted because QImage treats images of different formats as unequal,
        // so identical pictures could pass as different. An icon that fails to load also counts as
        // different here; its own row reports it.
        if (other != icon)
            QVERIFY2(QImage(other).convertToFormat(QImage::Format_ARGB32) != image.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(other));
    }
}

void TestReflectableTreeDataHandler::headerText_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("elideMode");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString name = QStringLiteral("Parameter name");
    const QString value = QStringLiteral("Current value");
    const QString elided = QStringLiteral("elided");
    // room: the section's width beyond what the text and the section margin need; the value section
    // keeps 20 more for its state lamps
    QTest::newRow("name fits")                  << 0 << int(Qt::ElideNone) << 2 << name << QString();
    QTest::newRow("name too wide")              << 0 << int(Qt::ElideNone) << -2 << elided << name;
    // 10 spare pixels would do for the name section, but the value section needs 20 for the lamps,
    // so the text is cut and the tool tip supplies it whole.
    QTest::newRow("value beside the lamps")     << 1 << int(Qt::ElideNone) << 10 << elided << value;
    // 22 spare pixels cover the 20 for the lamps, so nothing is cut and no tool tip is needed.
    QTest::newRow("value and lamps fit")        << 1 << int(Qt::ElideNone) << 22 << value << QString();
    // The handler leaves the cutting to the header and returns the whole text, yet it still offers
    // the tool tip because the section is too narrow.
    QTest::newRow("header elides by itself")    << 1 << int(Qt::ElideRight) << -40 << value << value;
    // The test registers no translation for section 2; the handler then shows nothing rather than
    // the bare key.
    QTest::newRow("untranslated key")           << 2 << int(Qt::ElideNone) << -40 << QString() << QString();
}

void TestReflectableTreeDataHandler::headerText()
{
    QFETCH(int, section);
    QFETCH(int, elideMode);
    QFETCH(int, room);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    TableTranslator translator;
    translator.add(recordContext, "Parameter", QStringLiteral("Parameter name"));
    translator.add(recordContext, "Header_1", QStringLiteral("Current value"));
    ValueKindsRecord record;
    ReflectableHeaderData root(&record);

    // A header that elides by itself is given the whole text.
    m_pView->header()->setTextElideMode(Qt::ElideRight);
    // Fetched before the width is set, since the width is worked out from this text.
    const QString full = m_pHandler->headerText(&root, false, section);
    m_pView->header()->setTextElideMode(Qt::TextElideMode(elideMode));
    // Has to be the font the header uses; metrics of another font would shift the point where the
    // text stops fitting and make a room of 2 or -2 meaningless.
    const QFontMetrics metrics(ReflectableTreeDataAppearance::headerFontOf(m_pView), m_pView);
    // The 8 is the section margin. For the value section with room 10, the width is text + 8 + 10,
    // which falls 10 short of what text and lamps need.
    const int needed = metrics.horizontalAdvance(full) + 8;
    m_pView->header()->resizeSection(section, needed + room);

    const QString shown = m_pHandler->headerText(&root, false, section);
    // "elided" is a marker, not the expected text. Where the cut falls depends on the font, so the
    // test asks only for a closing ellipsis and fewer characters than the full text.
    if (text == QLatin1String("elided")) {
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < full.size(), qPrintable(shown));
    } else {
        QCOMPARE(shown, text);
    }
    QCOMPARE(m_pHandler->headerText(&root, true, section), toolTip);
    QCOMPARE(m_pHandler->headerText(nullptr, false, section), QString());
}

// Values written in order before the one the row looks at, while the record accepts them.
using Writes = QVariantList;

void TestReflectableTreeDataHandler::writeBack_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<Writes>("before");
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QVariant>("held");
    QTest::addColumn<int>("warnings");

    const Writes none;
    // field, earlier writes, refusing, value, column: answer, modified bit, value the record holds, warnings
    QTest::newRow("int taken")                 << QByteArray("count") << none << false << QVariant(9) << 1 << true << true << QVariant(9) << 0;
    // The text is converted to the field's type before it is written, so the record ends up with
    // the number 9.
    QTest::newRow("int as text")               << QByteArray("count") << none << false << QVariant("9") << 1 << true << true << QVariant(9) << 0;
    // The answer says whether this write changed the record, the modified bit whether the value
    // differs from the original. Writing 7 over 7 changes nothing, but 7 still differs from the
    // original 5.
    QTest::newRow("int unchanged")             << QByteArray("count") << Writes{7} << false << QVariant(7) << 1 << false << true << QVariant(7) << 0;
    // Here the two are reversed: going from 7 to 5 is a change, and it clears the bit because 5 is
    // the original.
    QTest::newRow("int back to original")      << QByteArray("count") << Writes{7} << false << QVariant(5) << 1 << true << false << QVariant(5) << 0;
    QTest::newRow("int refused")               << QByteArray("count") << none << true << QVariant(9) << 1 << false << false << QVariant(5) << 0;
    // A refused write must not touch the bit: the record keeps 7, which is still not the original
    // 5.
    QTest::newRow("int refused when modified") << QByteArray("count") << Writes{7} << true << QVariant(9) << 1 << false << true << QVariant(7) << 0;
    QTest::newRow("unsigned refused")          << QByteArray("unsignedCount") << Writes{1u} << true << QVariant(9u) << 1 << false << true << QVariant(1u) << 0;
    QTest::newRow("word taken")                << QByteArray("word") << none << false << QVariant(99) << 1 << true << true << QVariant::fromValue<ushort>(99) << 0;
    QTest::newRow("double taken")              << QByteArray("factor") << none << false << QVariant(2.0) << 1 << true << true << QVariant(2.0) << 0;
    // The value is 1e-15 away from the original 1.0, close enough to count as equal to it. The
    // write is carried out and the record holds the new number, but the bit is cleared.
    QTest::newRow("double fuzzily original")   << QByteArray("factor") << Writes{2.0} << false << QVariant(1.0 + 1e-15) << 1 << true << false << QVariant(1.0 + 1e-15) << 0;
    QTest::newRow("double refused")            << QByteArray("factor") << Writes{2.0} << true << QVariant(3.0) << 1 << false << true << QVariant(2.0) << 0;
    QTest::newRow("enum taken as int")         << QByteArray("mode") << none << false << QVariant(2) << 1 << true << true << QVariant(2) << 0;
    // The field already holds 1, so the int has to be recognised as equal to the enumeration
    // value.
    QTest::newRow("enum unchanged as int")     << QByteArray("mode") << none << false << QVariant(1) << 1 << false << false << QVariant(1) << 0;
    QTest::newRow("enum back as int")          << QByteArray("mode") << Writes{2} << false << QVariant(1) << 1 << true << false << QVariant(1) << 0;
    QTest::newRow("enum refused")              << QByteArray("mode") << Writes{2} << true << QVariant(0) << 1 << false << true << QVariant(2) << 0;
    QTest::newRow("text taken")                << QByteArray("label") << none << false << QVariant("abc") << 1 << true << true << QVariant("abc") << 0;
    QTest::newRow("text at the longest")       << QByteArray("label") << none << false << QVariant("ßßß") << 1 << true << true << QVariant("ßßß") << 0;
    // The limit counts UTF-8 bytes and each "ß" takes two: three of them make 6 and are accepted
    // above, four make 8 and are not. Nothing is cut to size; the record keeps "ab".
    QTest::newRow("text too long in bytes")    << QByteArray("label") << none << false << QVariant("ßßßß") << 1 << false << false << QVariant("ab") << 0;
    QTest::newRow("text too short")            << QByteArray("label") << none << false << QVariant("a") << 1 << false << false << QVariant("ab") << 0;
    QTest::newRow("text refused")              << QByteArray("label") << none << true << QVariant("abc") << 1 << false << false << QVariant("ab") << 0;
    QTest::newRow("bool taken")                << QByteArray("enabled") << none << false << QVariant(false) << 1 << true << true << QVariant(false) << 0;
    QTest::newRow("bool refused")              << QByteArray("enabled") << none << true << QVariant(false) << 1 << false << false << QVariant(true) << 0;
    // A list cannot be edited through its row. The write is turned down quietly, before any
    // warning.
    QTest::newRow("list")                      << QByteArray("names") << none << false << QVariant(QStringList{"b"}) << 1 << false << false << QVariant(QStringList{"a"}) << 0;
    // Converted to int, an invalid variant would become 0, so it has to be turned away before the
    // conversion.
    QTest::newRow("invalid value")             << QByteArray("count") << none << false << QVariant() << 1 << false << false << QVariant(5) << 0;
    QTest::newRow("name column")               << QByteArray("count") << none << false << QVariant(9) << 0 << false << false << QVariant(5) << 0;
    QTest::newRow("unit column")               << QByteArray("count") << none << false << QVariant(9) << 2 << false << false << QVariant(5) << 0;
    // The one row that expects a warning: the field is a plain value, but the record has no way to
    // take it.
    QTest::newRow("no setter")                 << QByteArray("fixedCount") << none << false << QVariant(9) << 1 << false << false << QVariant(7) << 1;
}

void TestReflectableTreeDataHandler::writeBack()
{
    QFETCH(QByteArray, field);
    QFETCH(Writes, before);
    QFETCH(bool, refusing);
    QFETCH(QVariant, value);
    QFETCH(int, column);
    QFETCH(bool, answer);
    QFETCH(bool, modified);
    QFETCH(QVariant, held);
    QFETCH(int, warnings);

    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    QVERIFY(item);
    // These writes have to succeed, so the record is told to refuse only after them; otherwise the
    // 7 of "int refused when modified" would never get in.
    for (const QVariant& earlier : before)
        QVERIFY(m_pHandler->setData(item, earlier, 1));
    tree.record.refusing = refusing;

    // Opened after the earlier writes, so that only the write being tested is counted.
    LogCapture log(assertLogger);
    QCOMPARE(m_pHandler->setData(item, value, column), answer);
    QCOMPARE(item->isModified(), modified);
    // The mark is asked for in column 1 whatever column was written, as it belongs to the value
    // cell.
    QCOMPARE(m_pHandler->isColumnMarked(item, 1), modified);
    // Enumerations compare as ints, whatever the variant's type.
    const QVariant now = tree.record.property(field.constData());
    // Other types are compared as text. That works for the list as well, because a string list
    // holding a single string converts to that string.
    if (held.userType() == QMetaType::Int)
        QCOMPARE(now.toInt(), held.toInt());
    else
        QCOMPARE(now.toString(), held.toString());
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), warnings);
}

// Flag sets the row's lock bit 0x1, None clears it.
enum class Lock { None, Flag };
Q_DECLARE_METATYPE(Lock)

void TestReflectableTreeDataHandler::toggle_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("modified");

    // field, toggles before, refusing, lock, column: answer of the last toggle, value, modified bit
    QTest::newRow("once")           << QByteArray("enabled") << 0 << false << Lock::None << 1 << true << false << true;
    // One toggle beforehand and one under test take the value from true to false and back. It is
    // the original again, so the modified bit is gone.
    QTest::newRow("twice")          << QByteArray("enabled") << 1 << false << Lock::None << 1 << true << true << false;
    // The first toggle has already made the value false, and the refused second one leaves both
    // the value and the modified bit as they were.
    QTest::newRow("refused")        << QByteArray("enabled") << 1 << true << Lock::None << 1 << false << false << true;
    // The record would accept the write here; it is the lock on the row that stops it.
    QTest::newRow("locked")         << QByteArray("enabled") << 0 << false << Lock::Flag << 1 << false << true << false;
    QTest::newRow("name column")    << QByteArray("enabled") << 0 << false << Lock::None << 0 << false << true << false;
    // Toggles the count row but looks at the record's enabled field, which has to stay true.
    QTest::newRow("not a bool")     << QByteArray("count") << 0 << false << Lock::None << 1 << false << true << false;
}

void TestReflectableTreeDataHandler::toggle()
{
    QFETCH(QByteArray, field);
    QFETCH(int, toggles);
    QFETCH(bool, refusing);
    QFETCH(Lock, lock);
    QFETCH(int, column);
    QFETCH(bool, answer);
    QFETCH(bool, enabled);
    QFETCH(bool, modified);

    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    for (int i = 0; i < toggles; ++i)
        QVERIFY(m_pHandler->toggle(item, 1));
    tree.record.refusing = refusing;
    // Comes after the preparing toggles, since a locked row would refuse them. With Lock::None the
    // call clears the bit instead of setting it.
    item->setFlag(0x1, lock == Lock::Flag);

    QCOMPARE(m_pHandler->toggle(item, column), answer);
    QCOMPARE(tree.record.enabled(), enabled);
    QCOMPARE(item->isModified(), modified);
}

void TestReflectableTreeDataHandler::itemFlags_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<uint>("addedFlags");
    QTest::addColumn<int>("treeFlags");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expected");

    // Without flags from the tree the handler adds none, so a disabled row does not become
    // editable.
    QTest::newRow("no tree flags")          << QByteArray("count") << 0x0u << 0x0 << 1 << 0x0;
    // 0x21 is Qt::ItemIsSelectable (0x1) with Qt::ItemIsEnabled (0x20). The handler adds
    // Qt::ItemIsEditable (0x2) for the value column, which makes 0x23.
    QTest::newRow("value")                  << QByteArray("count") << 0x0u << 0x21 << 1 << 0x23;
    QTest::newRow("value, name column")     << QByteArray("count") << 0x0u << 0x21 << 0 << 0x21;
    QTest::newRow("value, unit column")     << QByteArray("count") << 0x0u << 0x21 << 2 << 0x21;
    QTest::newRow("locked value")           << QByteArray("count") << 0x1u << 0x21 << 1 << 0x21;
    QTest::newRow("no setter")              << QByteArray("fixedCount") << 0x0u << 0x21 << 1 << 0x21;
    QTest::newRow("group")                  << QByteArray("sensor") << 0x0u << 0x21 << 1 << 0x21;
    // A channel group is edited as a whole, so its value cell opens an editor, unlike that of the
    // plain group above.
    QTest::newRow("channel group")          << QByteArray("sensor") << 0x10000u << 0x21 << 1 << 0x23;
    // 0x10001 is the channel bit plus the lock bit, and the lock takes the editor away again.
    QTest::newRow("locked channel group")   << QByteArray("sensor") << 0x10001u << 0x21 << 1 << 0x21;
}

void TestReflectableTreeDataHandler::itemFlags()
{
    QFETCH(QByteArray, field);
    QFETCH(uint, addedFlags);
    QFETCH(int, treeFlags);
    QFETCH(int, column);
    QFETCH(int, expected);

    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    item->setFlag(addedFlags, true);
    QCOMPARE(int(m_pHandler->itemFlags(item, Qt::ItemFlags(treeFlags), column)), expected);
}

void TestReflectableTreeDataHandler::editDataAndMarks()
{
    ValueKindsTree tree;
    ReflectableData* count = tree.row("count");
    ReflectableData* sensor = tree.row("sensor");

    QCOMPARE(m_pHandler->editData(count, 1), QVariant(5));
    QCOMPARE(m_pHandler->editData(count, 0), QVariant());
    // A plain group has no value of its own to edit; the flag set next makes it a channel group
    // and changes the answer.
    QCOMPARE(m_pHandler->editData(sensor, 1), QVariant());
    sensor->setFlag(0x10000, true);
    // Compared by address: the editor is handed the object the record holds, not a copy.
    QCOMPARE(qvariant_cast<QObject*>(m_pHandler->editData(sensor, 1)), static_cast<QObject*>(tree.record.sensor()));

    // Only a value's own modified bit marks its cell.
    sensor->setFlag(modifiedBit, true);
    QVERIFY(!m_pHandler->isColumnMarked(sensor, 1));
    count->setFlag(modifiedBit, true);
    QVERIFY(m_pHandler->isColumnMarked(count, 1));
    QVERIFY(!m_pHandler->isColumnMarked(count, 0));

    ReflectableHeaderData root(&tree.record);
    // setFlagWord() replaces the whole word, where setFlag() changes only the bits it is given.
    // After 0x1011 and then 0x10 the word is 0x10; adding bits would have left 0x1011.
    m_pHandler->setFlagWord(&root, 0x1011);
    m_pHandler->setFlagWord(&root, 0x10);
    QCOMPARE(m_pHandler->flagWord(&root), 0x10);
    // -1 tells a missing root from an idle one, whose word is 0.
    QCOMPARE(m_pHandler->flagWord(nullptr), -1);
}

void TestReflectableTreeDataHandler::badInput()
{
    auto* record = new ValueKindsRecord;
    // The property index is looked up and the row built while the record still exists; only then
    // is it deleted, so the row outlives its record.
    ReflectableData item(record, record->metaObject()->indexOfProperty("count"), 0);
    delete record;

    LogCapture log(assertLogger);
    // The flags of a dying tree's rows are asked on every paint: no editor, and no warning.
    QCOMPARE(int(m_pHandler->itemFlags(&item, Qt::ItemFlags(0x21), 1)), 0x21);
    // Has to come before the calls below, which do log. It compares messages of every level, not
    // just warnings.
    QCOMPARE(log.messages(), QStringList());
    // Each of these calls has to notice that the record is gone and answer with its failure value,
    // false or an invalid variant. They share one capture, so a further call that reads the value
    // would raise the total below.
    QVERIFY(!m_pHandler->setData(&item, 9, 1));
    QVERIFY(!m_pHandler->toggle(&item, 1));
    QCOMPARE(m_pHandler->editData(&item, 1), QVariant());
    QCOMPARE(m_pHandler->text(&item, 1), QVariant());
    // One warning each from reading the value that is gone.
    QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 4);
}

QUORVEL_TEST_MAIN(TestReflectableTreeDataHandler)
#include "tst_ReflectableTreeDataHandler.moc"
