/*
 * Checks both directions of the codec that turns a QVariant into the text of one settings value
 * and back. The four data-driven tests cover damaged text that must be refused, values that must
 * survive encoding followed by decoding, stored texts that must read as a given value and be
 * written again byte for byte, and values that must not be encoded. Limits such as the depth of
 * nested lists and the size of a rect are tested from both sides, so changing one means changing
 * rows in several tables.
 */
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/application/settings/SettingsValueCodec.h"
#include "tests/support/TestEnvironment.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QtTest>

#include <climits>

using tovren::Application::Enums;
using tovren::Application::Plane;
using tovren::Application::settings::SettingsValueCodec;

namespace {

// The text of a settings value holding the given bytes of Qt's variant form (hex, spaces for reading).
QByteArray variantText(const char* hex)
{
    // fromHex skips characters that are not hex digits, so the spaces do no harm. The bytes are
    // big-endian and begin with a four-byte type number and a one-byte null flag: "00000002 00
    // 00000005" is type 2 (int), not null, value 5.
    return "@Variant(" + QByteArray::fromHex(hex).toBase64() + ')';
}

// A font as the store writes it, up to its list of families: "DejaVu Sans", no style name, 13
// points, no pixel size; style hint 5, strategy 1, character set 0, weight 75, bits 0x10,
// stretch 0, extended bits 1, no letter or word spacing, hinting 0; then the capitalisation.
#define FONT_UP_TO_CAPITALISATION                                                                    \
    "00000040 00 00000016 0044 0065 006a 0061 0056 0075 0020 0053 0061 006e 0073 ffffffff "          \
    "402a000000000000 ffffffff 05 0001 00 4b 10 0000 01 00000000 00000000 00 "

// Wraps the unsigned number 7 in the given number of one-element lists: 0 gives the bare number, 2
// a list holding a list holding 7. Four levels are kept and five refused, and the tables below use
// both.
QVariant nestedList(int levels)
{
    QVariant value = QVariant(7u);
    for (int i = 0; i < levels; ++i)
        value = QVariantList{value};
    return value;
}

} // namespace

// The text of one settings value: what the store writes comes back with its type, and a damaged
// text, whatever its bytes claim, is refused without reading past it or reserving what it claims.
class TestSettingsValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void damagedTextIsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The two values found in damaged files, byte for byte.
        QTest::newRow("list claiming 2^31-1 elements") << QByteArray("@Variant(AAAACQB/////)");
        QTest::newRow("colour of model 64") << QByteArray("@Variant(AAAAQwBAAAAAAAAAAAAAAA==)");

        QTest::newRow("string list claiming 2^32-2 elements") << variantText("0000000b 00 fffffffe");
        QTest::newRow("list claiming two, holding one")
            << variantText("00000009 00 00000002  00000003 00 00000001");
        QTest::newRow("lists nested five deep")
            << variantText("00000009 00 00000001 00000009 00 00000001 00000009 00 00000001 "
                           "00000009 00 00000001 00000009 00 00000001 00000000 01");
        // A string's length counts bytes and each UTF-16 unit takes two, so 3 bytes cannot be a
        // whole string although all 3 are present.
        QTest::newRow("string of an odd length") << variantText("0000000a 00 00000003 616263");
        QTest::newRow("string longer than the bytes") << variantText("0000000a 00 00000010 0061");
        // The literal after the macro is joined to it and supplies the capitalisation, here a
        // valid 00, and then the number of families, with no family behind it.
        QTest::newRow("font claiming 2^31-1 families") << variantText(FONT_UP_TO_CAPITALISATION "00 7fffffff");
        // QFont's capitalisation values run from 0 to 4. The family count is a valid 0, so the 7
        // alone must cause the refusal.
        QTest::newRow("font with capitalisation 7") << variantText(FONT_UP_TO_CAPITALISATION "07 00000000");
        QTest::newRow("colour cut short") << variantText("00000043 00 01 0000");
        // Type 8 is a variant map, here an empty and well-formed one, so it is refused for its
        // type and not for damage.
        QTest::newRow("type the store does not keep") << variantText("00000008 00 00000000");
        QTest::newRow("type name nobody registered") << variantText("00000400 00 00000004 78797a00 00000000");
        // A whole int 5 with one byte left over: finding a valid value at the start is not enough,
        // the bytes must also be used up.
        QTest::newRow("bytes after the value") << variantText("00000002 00 00000005 ff");
        QTest::newRow("no variant at all") << QByteArray("@Variant()");
        QTest::newRow("not base64") << QByteArray("@Variant(AA*A)");
        QTest::newRow("unknown tag") << QByteArray("@Time(12)");
        QTest::newRow("no closing parenthesis") << QByteArray("@Int(5");
        QTest::newRow("int that is no number") << QByteArray("@Int(abc)");
        QTest::newRow("rect of three numbers") << QByteArray("@Rect(1 2 3)");
        // Found by fuzzing: corners 0x8006a000 and 0x00800000 apart by more than an int holds.
        QTest::newRow("rect wider than an int") << QByteArray("@Variant(AAAAEw2ABqAACAAAAACAAAAAAZAA)");
        // The fields are left, top, right and bottom. The height is bottom - top + 1, here
        // 2147483647 + 2147483648 + 1 = 2^32.
        QTest::newRow("rect taller than an int") << variantText("00000013 00 00000000 80000000 00000000 7fffffff");
        QTest::newRow("rect in a list, wider than an int")
            << variantText("00000009 00 00000001 00000013 00 80000000 00000000 7fffffff 00000000");
        // This form holds x, y, width and height instead of corners. Each number fits an int, but
        // the right edge, x + width - 1, is 2147483999 and passes 2147483647.
        QTest::newRow("rect whose right edge passes the int") << QByteArray("@Rect(2147483000 0 1000 10)");
        // The same at the lower end: -2147483648 - 1 - 1 = -2147483650.
        QTest::newRow("rect whose bottom edge passes the int") << QByteArray("@Rect(0 -2147483648 10 -1)");
    }

    void damagedTextIsRefused()
    {
        QFETCH(QByteArray, text);
        // Starts out valid, so the last check proves that a failed decode clears the caller's
        // value instead of leaving the old one.
        QVariant value = QStringLiteral("before");
        QVERIFY(!SettingsValueCodec::decode(text, value));
        QVERIFY(!value.isValid());
    }

    void keptValueComesBack_data()
    {
        QTest::addColumn<QVariant>("value");
        QFont font(QStringLiteral("DejaVu Sans"), 11);
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
        // Capitalize, PreferFullHinting and Fantasy are the highest values of their enums, so a
        // range check that stops one short fails this row.
        font.setCapitalization(QFont::Capitalize);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleHint(QFont::Fantasy);

        QTest::newRow("rgb colour") << QVariant(QColor(10, 20, 30, 40));
        QTest::newRow("hsv colour") << QVariant(QColor::fromHsv(200, 30, 40));
        QTest::newRow("hsl colour") << QVariant(QColor::fromHsl(359, 255, 0));
        QTest::newRow("cmyk colour") << QVariant(QColor::fromCmyk(1, 2, 3, 4));
        // Components outside 0 to 1 make QColor switch to its extended RGB model, which this row
        // needs.
        QTest::newRow("extended rgb colour") << QVariant(QColor::fromRgbF(1.5, -0.25, 0.5));
        QTest::newRow("invalid colour") << QVariant(QColor());
        QTest::newRow("font with families and the last enum values") << QVariant(font);
        QTest::newRow("empty list") << QVariant(QVariantList());
        QTest::newRow("lists nested four deep") << nestedList(4);
        QTest::newRow("list of mixed elements")
            << QVariant(QVariantList{QVariant(QStringLiteral("x")), QVariant(-3), QVariant(QColor(Qt::red)),
                                     QVariant::fromValue(Plane(Plane::Plane1)), QVariant(QStringList{"a"}),
                                     QVariant(QByteArray("\0", 1)), QVariant(QRect(1, 2, 3, 4)), QVariant()});
        QTest::newRow("direction") << QVariant::fromValue(Enums::Backward);
        // The width is right - left + 1 = INT_MAX; with the right edge one further it would no
        // longer fit.
        QTest::newRow("widest rect an int holds") << QVariant(QRect(QPoint(0, 0), QPoint(INT_MAX - 1, 0)));
        // Here the height reaches the limit: -2 + 2147483648 + 1 = INT_MAX, with the top at
        // INT_MIN.
        QTest::newRow("widest rect an int holds, in a list")
            << QVariant(QVariantList{QVariant(QRect(QPoint(0, INT_MIN), QPoint(0, -2)))});
    }

    void keptValueComesBack()
    {
        QFETCH(QVariant, value);
        QByteArray text;
        QVERIFY(SettingsValueCodec::encode(value, text));
        QVariant read;
        QVERIFY(SettingsValueCodec::decode(text, read));
        // QVariant's comparison can convert between number types, so 7 and 7u compare equal; the
        // type needs a check of its own.
        QCOMPARE(read.userType(), value.userType());
        QCOMPARE(read, value);
    }

    // Files written so far hold these texts; they must keep reading as they did.
    void storedTextIsRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVariant>("expected");
        QFont font(QStringLiteral("DejaVu Sans"), 13);
        font.setBold(true);

        QTest::newRow("connected devices") << QByteArray("@Variant(AAAACQAAAAACAAAAAwAAAAADAAAAAwAAARFw)")
                                           << QVariant(QVariantList{QVariant(3u), QVariant(70000u)});
        QTest::newRow("colour") << QByteArray("@Variant(AAAAQwABKCgKChQUHh4AAA==)") << QVariant(QColor(10, 20, 30, 40));
        QTest::newRow("font") << QByteArray("@Variant(AAAAQAAAAAAWAEQAZQBqAGEAVgB1ACAAUwBhAG4Ac/////9AKgAAAAAAAP////"
                                            "8FAAEASxAAAAEAAAAAAAAAAAAAAAAAAA==)")
                              << QVariant(font);
        // Qt's variant form identifies a registered type by its name, so renaming Plane or its
        // namespace would stop such texts from reading.
        QTest::newRow("plane") << QByteArray("@Variant(AAAEAAAAAAAbdG92cmVuOjpBcHBsaWNhdGlvbjo6UGxhbmUAAAAAAQ==)")
                               << QVariant::fromValue(Plane(Plane::Plane2));
        QTest::newRow("monitoring module")
            << QByteArray("@Variant(AAAEAAAAAAAtdG92cmVuOjpBcHBsaWNhdGlvbjo6RW51bXM6Ok1vbml0b3JpbmdNb2R1bGUAAAAAAQ==)")
            << QVariant::fromValue(Enums::MonitoringModule2);
        QTest::newRow("string list") << QByteArray("@Variant(AAAACwAAAAADAAAAAgBhAAAABgBiACwAYwAAAAA=)")
                                     << QVariant(QStringList{"a", "b,c", ""});
        // A leading @ is doubled on writing, which keeps a plain string that looks like a tag from
        // being read as one.
        QTest::newRow("string starting with @") << QByteArray("@@Int(5)") << QVariant(QStringLiteral("@Int(5)"));
        QTest::newRow("rect") << QByteArray("@Rect(5 7 300 200)") << QVariant(QRect(5, 7, 300, 200));
    }

    void storedTextIsRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVariant, expected);
        QVariant read;
        QVERIFY(SettingsValueCodec::decode(text, read));
        QCOMPARE(read.userType(), expected.userType());
        QCOMPARE(read, expected);
        // Encoding must give the very same bytes, so a new layout fails here even if the old texts
        // still read.
        QByteArray written;
        QVERIFY(SettingsValueCodec::encode(expected, written));
        QCOMPARE(written, text);
    }

    // What the reader would refuse is never written.
    void typeNotKeptIsNotEncoded_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), 1}});
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
        // The type decides, not the size of the number: a 32-bit unsigned 7 is kept, a quint16 is
        // not.
        QTest::newRow("16-bit number") << QVariant::fromValue<quint16>(7);
        QTest::newRow("lists nested five deep") << nestedList(5);
        // A list is a kept type, so the refusal has to come from looking at its elements.
        QTest::newRow("list holding a map") << QVariant(QVariantList{QVariant(QVariantMap())});
        QTest::newRow("rect wider than an int") << QVariant(QRect(QPoint(INT_MIN, 0), QPoint(INT_MAX, 0)));
    }

    void typeNotKeptIsNotEncoded()
    {
        QFETCH(QVariant, value);
        // Unlike decode, which clears its result on failure, encode must leave the caller's text
        // as it was.
        QByteArray text("unchanged");
        QVERIFY(!SettingsValueCodec::encode(value, text));
        QCOMPARE(text, QByteArray("unchanged"));
    }
};

QUORVEL_TEST_MAIN(TestSettingsValueCodec)
#include "tst_SettingsValueCodec.moc"
