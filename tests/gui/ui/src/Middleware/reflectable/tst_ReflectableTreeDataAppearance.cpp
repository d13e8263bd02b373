/*
 * Checks how rows and header sections of a reflectable tree look: font, text colour, alignment,
 * height and check state. A new view and appearance object are made before every table row and the
 * view is deleted after it. The row tests take a field from a ValueKindsTree, add bits to its flag
 * word and compare the answers column by column, while the header test puts its word on a root
 * item. The last test passes in rows whose value cannot be read and counts the warnings logged.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ValueKindsRecord.h"

#include <QTreeView>
#include <QtTest>

using tovren::Quorvel::reflectable::ReflectableData;
using tovren::Quorvel::reflectable::ReflectableHeaderData;
using tovren::Quorvel::reflectable::ReflectableTreeDataAppearance;
using tovren::test::LogCapture;
using tovren::test::ValueKindsRecord;
using tovren::test::ValueKindsTree;

namespace {

const QString assertLogger = QStringLiteral("tovren.QtAssert");

// Text colours as the rows show them; 0 for no brush at all.
constexpr QRgb grayed = 0x99000000;
// Colours are written 0xAARRGGBB. The grayed colour above is therefore black at alpha 0x99, 153 of
// 255 or 60 percent, and differs from plain black in nothing but alpha.
constexpr QRgb red = 0xffff0000;
constexpr QRgb black = 0xff000000;
constexpr QRgb noBrush = 0;
// Stands for an invalid variant, meaning that the appearance leaves the alignment open.
constexpr int noAlignment = 0;

// An invalid variant and a brush without a style both count as no brush. A default QBrush reports
// black as its colour, so without the style test it would pass for black text. rgba() keeps the
// alpha, which rgb() would drop, making grayed and black equal.
QRgb colourOf(const QVariant& brush)
{
    return brush.isValid() && brush.value<QBrush>().style() != Qt::NoBrush ? brush.value<QBrush>().color().rgba()
                                                                            : noBrush;
}

} // namespace

// A field of an unregistered type, which no row reads.
struct Opaque
{
    int value = 0;
};

// Gives badInput() a property whose type has no meta-type declaration. It has a setter, so its row
// is not grayed the way a field without one is.
class OpaqueRecord : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(Opaque opaque READ opaque WRITE setOpaque)

public:
    Opaque opaque() const { return {}; }
    void setOpaque(const Opaque&) {}
};

class TestReflectableTreeDataAppearance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowLook_data();
    void rowLook();
    void checkState_data();
    void checkState();
    void headerLook_data();
    void headerLook();
    void badInput_data();
    void badInput();

private:
    QTreeView* m_pView = nullptr;
    ReflectableTreeDataAppearance* m_pAppearance = nullptr;
};

void TestReflectableTreeDataAppearance::init()
{
    m_pView = new QTreeView;
    // The font tests compare families with this view's font, so it is set here instead of being
    // left to the desktop's default.
    m_pView->setFont(QFont(tovren::test::TestEnvironment::sansFamily(), 9));
    m_pAppearance = new ReflectableTreeDataAppearance(m_pView, m_pView);
}

void TestReflectableTreeDataAppearance::cleanup()
{
    // m_pAppearance keeps its old value until the next init() and must not be used in between.
    delete m_pView;
    m_pView = nullptr;
}

void TestReflectableTreeDataAppearance::rowLook_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<uint>("addedFlags");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("height");

    const int centred = int(Qt::AlignHCenter | Qt::AlignVCenter);
    // field, bits added to the populated word, column: bold, italic, colour, alignment, row height
    QTest::newRow("value, name")             << QByteArray("count") << 0x0u << 0 << false << false << black << noAlignment << 21;
    QTest::newRow("value, value")            << QByteArray("count") << 0x0u << 1 << false << false << black << noAlignment << 21;
    QTest::newRow("value, unit")             << QByteArray("count") << 0x0u << 2 << false << false << black << noAlignment << 21;
    QTest::newRow("group, name")             << QByteArray("sensor") << 0x0u << 0 << true << false << black << noAlignment << 21;
    QTest::newRow("group, value")            << QByteArray("sensor") << 0x0u << 1 << false << false << black << noAlignment << 21;
    // Bit 0x10000 turns a group into a channel group. The name is bold as in any group, but now
    // the value column is bold and italic too.
    QTest::newRow("channel group, name")     << QByteArray("sensor") << 0x10000u << 0 << true << false << black << noAlignment << 21;
    QTest::newRow("channel group, value")    << QByteArray("sensor") << 0x10000u << 1 << true << true << black << noAlignment << 21;
    // Bit 0x2000 raises the row to 23 in all three columns, because the cells share one height,
    // yet bold covers name and value only and centring the value alone.
    QTest::newRow("exposed, name")           << QByteArray("count") << 0x2000u << 0 << true << false << black << noAlignment << 23;
    QTest::newRow("exposed, value")          << QByteArray("count") << 0x2000u << 1 << true << false << black << centred << 23;
    QTest::newRow("exposed, unit")           << QByteArray("count") << 0x2000u << 2 << false << false << black << noAlignment << 23;
    // Bit 0x4000 makes name and value italic and leaves the unit upright.
    QTest::newRow("marked, name")            << QByteArray("count") << 0x4000u << 0 << false << true << black << noAlignment << 21;
    QTest::newRow("marked, value")           << QByteArray("count") << 0x4000u << 1 << false << true << black << noAlignment << 21;
    QTest::newRow("marked, unit")            << QByteArray("count") << 0x4000u << 2 << false << false << black << noAlignment << 21;
    QTest::newRow("modified, name")          << QByteArray("count") << 0x1000u << 0 << false << false << black << noAlignment << 21;
    // Red marks the changed value itself; name and unit stay black.
    QTest::newRow("modified, value")         << QByteArray("count") << 0x1000u << 1 << false << false << red << noAlignment << 21;
    QTest::newRow("modified, unit")          << QByteArray("count") << 0x1000u << 2 << false << false << black << noAlignment << 21;
    // 0x1001 is the modified bit 0x1000 plus the lock bit 0x1. The lock wins: the value is grayed,
    // not red, and so are name and unit.
    QTest::newRow("modified locked, name")   << QByteArray("count") << 0x1001u << 0 << false << false << grayed << noAlignment << 21;
    QTest::newRow("modified locked, value")  << QByteArray("count") << 0x1001u << 1 << false << false << grayed << noAlignment << 21;
    QTest::newRow("modified locked, unit")   << QByteArray("count") << 0x1001u << 2 << false << false << grayed << noAlignment << 21;
    // Without a setter the field is grayed although no lock bit is set.
    QTest::newRow("no setter, value")        << QByteArray("fixedCount") << 0x0u << 1 << false << false << grayed << noAlignment << 21;
    // A lock changes the colour but not the font, so the group name stays bold.
    QTest::newRow("locked group, name")      << QByteArray("sensor") << 0x1u << 0 << true << false << grayed << noAlignment << 21;
    // Past the last column no styling applies: the exposed bit would give a height of 23, but the
    // 5 passed in comes back.
    QTest::newRow("beyond the columns")      << QByteArray("count") << 0x2000u << 3 << false << false << noBrush << noAlignment << 5;
}

void TestReflectableTreeDataAppearance::rowLook()
{
    QFETCH(QByteArray, field);
    QFETCH(uint, addedFlags);
    QFETCH(int, column);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QRgb, colour);
    QFETCH(int, alignment);
    QFETCH(int, height);

    ValueKindsTree tree;
    ReflectableData* item = tree.row(field.constData());
    // Leaves the test on a null row, before the next line would dereference it.
    QVERIFY(item);
    item->setFlag(addedFlags, true);

    const QFont font = m_pAppearance->font(item, column).value<QFont>();
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.family(), m_pView->font().family());
    QCOMPARE(colourOf(m_pAppearance->foreground(item, column)), colour);
    const QVariant textAlignment = m_pAppearance->textAlignment(item, column);
    QCOMPARE(textAlignment.isValid() ? textAlignment.toInt() : noAlignment, alignment);
    // Only the height is the appearance's to choose; the width of 57 has to come back as it went
    // in.
    QCOMPARE(m_pAppearance->sizeHint(item, QSize(57, 5), column), QSize(57, height));
}

void TestReflectableTreeDataAppearance::checkState_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("true")            << QByteArray("enabled") << true << 1 << QVariant(int(Qt::Checked));
    // Unchecked is the valid value 0 and shows an empty box, whereas an invalid variant shows no
    // box.
    QTest::newRow("false")           << QByteArray("enabled") << false << 1 << QVariant(int(Qt::Unchecked));
    QTest::newRow("bool, name")      << QByteArray("enabled") << true << 0 << QVariant();
    QTest::newRow("bool, unit")      << QByteArray("enabled") << true << 2 << QVariant();
    // An int, an enumeration or a set of flags could be converted to bool, yet none of them gets a
    // box.
    QTest::newRow("int")             << QByteArray("count") << true << 1 << QVariant();
    QTest::newRow("enum")            << QByteArray("mode") << true << 1 << QVariant();
    QTest::newRow("flags")           << QByteArray("options") << true << 1 << QVariant();
}

void TestReflectableTreeDataAppearance::checkState()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, enabled);
    QFETCH(int, column);
    QFETCH(QVariant, expected);

    ValueKindsTree tree;
    // Set after the tree is built, so a row that answered with the value from construction would
    // fail.
    tree.record.setEnabled(enabled);
    QCOMPARE(m_pAppearance->checkState(tree.row(field.constData()), column), expected);
}

void TestReflectableTreeDataAppearance::headerLook_data()
{
    QTest::addColumn<bool>("withItem");
    QTest::addColumn<uint>("rootWord");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("headerFont");

    QTest::newRow("idle")            << true << 0x0u << black << true;
    // The root word gives bits another meaning than a row's word does. Here 0x1 stands for
    // modified items and leaves the text black; on a row the same bit is the lock and grays it.
    QTest::newRow("modified items")  << true << 0x1u << black << true;
    // It is 0x10000 that grays the header, since 0x1 alone does not. On a row that bit marks a
    // channel group.
    QTest::newRow("owner blocked")   << true << 0x10001u << grayed << true;
    QTest::newRow("no root")         << false << 0x0u << noBrush << false;
}

void TestReflectableTreeDataAppearance::headerLook()
{
    QFETCH(bool, withItem);
    QFETCH(uint, rootWord);
    QFETCH(QRgb, colour);
    QFETCH(bool, headerFont);

    ValueKindsRecord record;
    ReflectableHeaderData root(&record);
    root.setFlag(rootWord, true);
    ReflectableHeaderData* item = withItem ? &root : nullptr;

    for (int section = 0; section < 3; ++section) {
        // 0x81 is Qt::AlignLeft (0x1) with Qt::AlignVCenter (0x80). It holds without a root item
        // as well, unlike colour and font.
        QCOMPARE(int(m_pAppearance->headerAlignment(item, section)), 0x81);
        QCOMPARE(colourOf(m_pAppearance->headerForeground(item, section)), colour);
        const QFont font = m_pAppearance->headerFont(item, section);
        if (headerFont) {
            QCOMPARE(font.family(), m_pView->font().family());
            QVERIFY(font.bold());
            // The view's font is sized in points and would report a pixel size of -1, so the
            // header font must have set its own.
            QCOMPARE(font.pixelSize(), 13);
        } else {
            QCOMPARE(font, QFont());
        }
    }
}

// DeadRecord deletes the record while the row still refers to it; Unregistered keeps the record
// but gives the row a value type that cannot be read.
enum class BadRow { DeadRecord, Unregistered };
Q_DECLARE_METATYPE(BadRow)

void TestReflectableTreeDataAppearance::badInput_data()
{
    QTest::addColumn<BadRow>("row");
    QTest::addColumn<int>("foregroundWarnings");
    QTest::addColumn<QRgb>("colour");

    // A dead record is warned about by the grayed test and by the brush choice.
    QTest::newRow("record gone")       << BadRow::DeadRecord << 2 << noBrush;
    // The colour does not depend on the value, so nothing is logged until checkState() tries to
    // read it.
    QTest::newRow("unregistered type") << BadRow::Unregistered << 0 << black;
}

void TestReflectableTreeDataAppearance::badInput()
{
    QFETCH(BadRow, row);
    QFETCH(int, foregroundWarnings);
    QFETCH(QRgb, colour);

    auto* record = new OpaqueRecord;
    const int index = record->metaObject()->indexOfProperty("opaque");
    // Built while the record is alive in both cases. The item does not own the record, which is
    // why the test deletes it itself.
    ReflectableData item(record, index, 0);
    if (row == BadRow::DeadRecord)
        delete record;

    {
        // Each call gets a capture in its own block, so the warnings of foreground() are not
        // counted again for checkState().
        LogCapture log(assertLogger);
        QCOMPARE(colourOf(m_pAppearance->foreground(&item, 1)), colour);
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), foregroundWarnings);
    }
    {
        LogCapture log(assertLogger);
        QCOMPARE(m_pAppearance->checkState(&item, 1), QVariant());
        QCOMPARE(log.messages(QStringLiteral("WARN")).size(), 1);
    }
    // In the other case the record is already deleted, and a second delete would be undefined
    // behaviour.
    if (row != BadRow::DeadRecord)
        delete record;
}

QUORVEL_TEST_MAIN(TestReflectableTreeDataAppearance)
#include "tst_ReflectableTreeDataAppearance.moc"
