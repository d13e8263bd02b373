/*
 * Checks the settings store from both sides: what it gives back through its own calls, and what it
 * makes of the text in the INI file. Each test works in a temporary folder of its own, where it
 * opens stores on one file name, closes them and opens them again. Files with damaged or odd
 * content are written as raw bytes, past the store, and log captures then count the warnings,
 * errors and assertions it raises. The order of names is checked with chosen pairs, against the
 * rules std::sort depends on, and against a second comparison kept here for ASCII names.
 */
#include "platform/application/Enums.h"
#include "platform/application/Plane.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tovren::Application::Enums;
using tovren::Application::Plane;
using tovren::Application::settings::TovrenSettings;
using tovren::test::LogCapture;

namespace {

// The order of names as it was before digits of other scripts were handled, for ASCII names.
bool asciiNaturalLessThan(const QString& left, const QString& right)
{
    // Two positions are needed because equal numbers can differ in length: after the digits of
    // "a01b" and "a1b" they stand at 3 and 2.
    int i = 0;
    int j = 0;
    while (i < left.size() && j < right.size()) {
        // Numbers are compared only where both names have a digit. A digit against any other
        // character goes by character code below.
        if (left.at(i).isDigit() && right.at(j).isDigit()) {
            int iEnd = i;
            int jEnd = j;
            while (iEnd < left.size() && left.at(iEnd).isDigit())
                ++iEnd;
            while (jEnd < right.size() && right.at(jEnd).isDigit())
                ++jEnd;
            int iStart = i;
            int jStart = j;
            // Leading zeros are skipped, but the last digit is kept, so "0" and "000" both come
            // down to a single "0".
            while (iStart + 1 < iEnd && left.at(iStart) == QLatin1Char('0'))
                ++iStart;
            while (jStart + 1 < jEnd && right.at(jStart) == QLatin1Char('0'))
                ++jStart;
            const int iLength = iEnd - iStart;
            const int jLength = jEnd - jStart;
            // Without leading zeros the longer number is the larger one: "10" has two digits and
            // "9" one. No conversion to an integer takes place, so long numbers cannot overflow.
            if (iLength != jLength)
                return iLength < jLength;
            // With equal lengths the order of the text is the order of the values, as in "19"
            // before "21".
            const int digits = QStringRef(&left, iStart, iLength).compare(QStringRef(&right, jStart, jLength));
            if (digits != 0)
                return digits < 0;
            // Equal values decide nothing yet. Both positions jump past their whole run, leading
            // zeros included, and the rest of the names is compared.
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (left.at(i) != right.at(j))
            return left.at(i) < right.at(j);
        ++i;
        ++j;
    }
    // One name ended first and is a prefix of the other as far as compared, so it sorts first:
    // "Page" before "Page1".
    if (i < left.size() || j < right.size())
        return i == left.size();
    // Both ended together, so they are identical or differ only in leading zeros. The plain text
    // settles "View01" before "View1", and identical names give false, as a strict order must.
    return left < right;
}

} // namespace

// The settings store: typed values in an INI file, groups with subgroups, order of subgroups.
class TestTovrenSettings : public QObject
{
    Q_OBJECT

private:
    // Usable only between init() and cleanup(), while the folder exists.
    QString fileName() const { return m_dir->filePath(QStringLiteral("settings.ini")); }
    // Gives a separate store on the same file at each call. The caller owns it, and letting it go
    // is what ends a session in these tests.
    std::unique_ptr<TovrenSettings> open() const { return std::make_unique<TovrenSettings>(fileName()); }

    void writeFile(const QByteArray& content) const
    {
        // Writes the bytes as they are, and the file is closed on return, so a store opened
        // afterwards sees all of them. A failed check returns from this helper only: the test is
        // marked as failed, but its caller goes on.
        QFile file(fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    // A file, or with a trailing '/' a folder, where the store needs the other.
    void block(const QString& name) const
    {
        if (name.endsWith(QLatin1Char('/'))) {
            // The name is taken relative to the temporary folder, not to the working directory.
            QVERIFY(QDir(m_dir->path()).mkpath(name));
            return;
        }
        // Opening for writing is enough to create the empty file.
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Owner, group and others from an octal mode.
    static QFile::Permissions permissionsOf(int mode)
    {
        QFile::Permissions result;
        // The order follows the octal digits from the left, so that 0400 shifted right by i
        // matches entry i. For 0640 the entries 0, 1 and 3 apply: read and write for the owner,
        // read for the group.
        const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                          QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                          QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
        for (int i = 0; i < 9; ++i) {
            if (mode & (0400 >> i))
                result |= bits[i];
        }
        return result;
    }

    // A new folder for each test and each data row. Resetting it deletes the folder with
    // everything the test left there.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void valueComesBackWithItsType_data()
    {
        QTest::addColumn<QVariant>("value");
        // 4000000000 does not fit a signed 32-bit int, so it would show a list whose elements lose
        // their unsigned type.
        QVariantList uints{QVariant(1u), QVariant(4000000000u), QVariant(17u)};
        QFont font(QStringLiteral("DejaVu Sans"), 13);
        font.setBold(true);

        QTest::newRow("string") << QVariant(QStringLiteral("Main page"));
        QTest::newRow("empty string") << QVariant(QString(""));
        // Text that looks like the file's own type marking must come back as text and not as the
        // number 5.
        QTest::newRow("string with @") << QVariant(QStringLiteral("@Int(5)"));
        QTest::newRow("string with line breaks") << QVariant(QStringLiteral("a\\b\nc\r\n= [x]; #"));
        // The length is given because the text contains a NUL: a, NUL, b, backslash and 0 make
        // five characters. The last two must not be taken for an escaped NUL on reading.
        QTest::newRow("string with a NUL and a backslash-zero") << QVariant(QString::fromLatin1("a\0b\\0", 5));
        QTest::newRow("non-Latin string") << QVariant(QStringLiteral("Unwucht \u00e4\u00f6\u00fc \u03c9"));
        QTest::newRow("path") << QVariant(QStringLiteral("C:\\images\\Frontplatte.png"));
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("int") << QVariant(-42);
        QTest::newRow("uint") << QVariant(4294967295u);
        // Needs all 64 bits and is too large for the signed type, so neither a cut to 32 bits nor
        // a detour through qint64 goes unnoticed.
        QTest::newRow("quint64") << QVariant::fromValue<quint64>(Q_UINT64_C(0xFFFFFFFF00000001));
        QTest::newRow("qint64") << QVariant::fromValue<qint64>(Q_INT64_C(-9000000000));
        // 0.1 has no exact binary form, so the file must hold enough digits to lead back to the
        // same double.
        QTest::newRow("double") << QVariant(0.1);
        QTest::newRow("point") << QVariant(QPoint(-5, 12));
        QTest::newRow("rect") << QVariant(QRect(5, 7, 300, 200));
        QTest::newRow("size") << QVariant(QSize(50, 24));
        QTest::newRow("byte array") << QVariant(QByteArray("\0\x01\xff=\n", 5));
        // In plain INI text a list of one item looks the same as a single string. This row and the
        // empty list check that the list type survives.
        QTest::newRow("string list of one") << QVariant(QStringList{"only"});
        QTest::newRow("empty string list") << QVariant(QStringList());
        // A comma inside an item must not split it, and the empty item at the end must not be
        // lost.
        QTest::newRow("string list") << QVariant(QStringList{"a", "b,c", ""});
        QTest::newRow("list of uint") << QVariant(uints);
        QTest::newRow("colour") << QVariant(QColor(10, 20, 30, 40));
        QTest::newRow("font") << QVariant(font);
        QTest::newRow("plane") << QVariant::fromValue(Plane(Plane::Plane2));
        QTest::newRow("monitoring module") << QVariant::fromValue(Enums::MonitoringModule2);
    }

    void valueComesBackWithItsType()
    {
        QFETCH(QVariant, value);
        {
            // The scope closes the store before the file is copied. The value is first checked in
            // the live store, which tells a failure in storing from one in reading back.
            auto store = open();
            store->setValue(QStringLiteral("Page3/View1"), QStringLiteral("tovrenProperty_x"), value);
            QCOMPARE(store->value(QStringLiteral("Page3/View1"), QStringLiteral("tovrenProperty_x")), value);
            QVERIFY(store->sync());
        }
        // Read from a copy: the toolkit keeps a file this process wrote in memory, so reopening the same
        // name would not read the file's text at all.
        const QString copy = m_dir->filePath(QStringLiteral("copy.ini"));
        QVERIFY(QFile::copy(fileName(), copy));
        TovrenSettings reopened(copy);
        const QVariant read = reopened.value(QStringLiteral("Page3/View1"), QStringLiteral("tovrenProperty_x"));
        // The type is compared separately, because QVariant may convert when it compares: an int
        // that came back as text could still count as equal.
        QCOMPARE(read.userType(), value.userType());
        QCOMPARE(read, value);
    }

    void listOfUintKeepsElementTypes()
    {
        {
            // No sync() here: the write is left to the end of the store at the closing brace.
            auto store = open();
            store->setValue(QString(), QStringLiteral("connected_devices"), QVariantList{QVariant(3u), QVariant(70000u)});
        }
        const QVariantList read = open()->value(QString(), QStringLiteral("connected_devices")).toList();
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).userType(), int(QMetaType::UInt));
        QCOMPARE(read.at(1).toUInt(), 70000u);
    }

    void absentKeyGivesTheDefault()
    {
        auto store = open();
        // A missing key gives the caller's default, or an invalid QVariant when none is passed.
        QCOMPARE(store->value(QStringLiteral("Page1"), QStringLiteral("scrollOffset"), QPoint(0, 0)),
                 QVariant(QPoint(0, 0)));
        QVERIFY(!store->value(QStringLiteral("Page1"), QStringLiteral("name")).isValid());
        QVERIFY(!store->contains(QStringLiteral("Page1"), QStringLiteral("name")));
        // A key set to a null string is present all the same. Only contains() tells this apart
        // from a key that was never set.
        store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QString());
        QVERIFY(store->contains(QStringLiteral("Page1"), QStringLiteral("name")));
        // Without a key there is no value to find, although the group itself now exists.
        QVERIFY(!store->contains(QStringLiteral("Page1"), QString()));
    }

    void removingAGroupTakesItsSubgroups()
    {
        auto store = open();
        store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("one"));
        store->setValue(QStringLiteral("Page1/View0"), QStringLiteral("tovrenView"), 3);
        store->setValue(QStringLiteral("Page1/View0/Deeper"), QStringLiteral("x"), 1);
        // Page10 begins with the same letters as Page1, so a removal that went by the bare prefix
        // would take it as well.
        store->setValue(QStringLiteral("Page10"), QStringLiteral("name"), QStringLiteral("ten"));
        store->setValue(QStringLiteral("Page10/View0"), QStringLiteral("tovrenView"), 4);
        // A top-level key may have the same name as a group. It belongs to the empty group and has
        // to outlive the removal of Page1.
        store->setValue(QString(), QStringLiteral("Page1"), QStringLiteral("a key, not the group"));

        // An empty key stands for the whole group with all levels below it.
        store->remove(QStringLiteral("Page1"), QString());
        QVERIFY(store->sync());

        auto reopened = open();
        QVERIFY(!reopened->contains(QStringLiteral("Page1"), QStringLiteral("name")));
        QVERIFY(!reopened->contains(QStringLiteral("Page1/View0"), QStringLiteral("tovrenView")));
        QVERIFY(!reopened->contains(QStringLiteral("Page1/View0/Deeper"), QStringLiteral("x")));
        QVERIFY(reopened->childGroups(QStringLiteral("Page1")).isEmpty());
        QCOMPARE(reopened->value(QStringLiteral("Page10"), QStringLiteral("name")), QVariant(QStringLiteral("ten")));
        QCOMPARE(reopened->value(QStringLiteral("Page10/View0"), QStringLiteral("tovrenView")), QVariant(4));
        QCOMPARE(reopened->value(QString(), QStringLiteral("Page1")), QVariant(QStringLiteral("a key, not the group")));
    }

    void removingAKeyLeavesTheRest()
    {
        auto store = open();
        store->setValue(QStringLiteral("Page2"), QStringLiteral("name"), QStringLiteral("two"));
        store->setValue(QStringLiteral("Page2"), QStringLiteral("background"), QStringLiteral("bg.png"));
        store->remove(QStringLiteral("Page2"), QStringLiteral("name"));
        QVERIFY(!store->contains(QStringLiteral("Page2"), QStringLiteral("name")));
        QVERIFY(store->contains(QStringLiteral("Page2"), QStringLiteral("background")));
    }

    void removingEverythingAtOnceIsRefused()
    {
        auto store = open();
        store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("kept"));
        // The refusal is reported through the logger for Qt assertions, so this capture is set up
        // just before the call that causes it.
        LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        // An empty key means the whole group, and the empty group is the top level. Together they
        // would wipe the file, so the call does nothing but leave one log entry.
        store->remove(QString(), QString());
        QVERIFY(store->contains(QStringLiteral("Page1"), QStringLiteral("name")));
        QCOMPARE(assertions.entries().size(), 1);
    }

    void childGroupsInNumericOrder_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("views") << QStringList{"View10", "View2", "View0", "View1", "View11"}
                               << QStringList{"View0", "View1", "View2", "View10", "View11"};
        QTest::newRow("pages") << QStringList{"Page20", "Page3", "Page1"} << QStringList{"Page1", "Page3", "Page20"};
        QTest::newRow("mixed names") << QStringList{"b", "a10", "a9", "a"} << QStringList{"a", "a9", "a10", "b"};
        // Both numbers are too large for 64 bits, so the right order cannot come from turning them
        // into integers.
        QTest::newRow("long numbers") << QStringList{"x100000000000000000001", "x99999999999999999999"}
                                      << QStringList{"x99999999999999999999", "x100000000000000000001"};
    }

    void childGroupsInNumericOrder()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, expected);
        {
            // Written in mixed order, so the expected list can come only from sorting, not from
            // the order of writing.
            auto store = open();
            for (const QString& name : written)
                store->setValue(QStringLiteral("Page1/") + name, QStringLiteral("tovrenView"), 1);
            // A key directly in Page1 must not turn up among its child groups.
            store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("not a group"));
            QCOMPARE(store->childGroups(QStringLiteral("Page1")), expected);
        }
        // The same question to a new store, as the order must not depend on what the first one
        // held in memory.
        QCOMPARE(open()->childGroups(QStringLiteral("Page1")), expected);
    }

    // Pairs in both directions: digits of other scripts count as digits, and ASCII names keep
    // their order, punctuation below the digits ("-", "/") and above them (":") included.
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("higher");
        QTest::newRow("number by value") << "View2" << "View10";
        QTest::newRow("equal numbers by their text") << "View01" << "View1";
        QTest::newRow("letters by code") << "Page" << "page";
        QTest::newRow("prefix first") << "Page" << "Page1";
        QTest::newRow("dash below digits") << "a-1" << "a1";
        // By character code the slash comes just before 0 and the colon just after 9. These
        // neighbours would show a comparison that sorts digits apart from other ASCII characters.
        QTest::newRow("slash below digits") << "a/" << "a0";
        QTest::newRow("colon above digits") << "a9" << "a:";
        QTest::newRow("digit below letter") << "10" << "A";
        // The character is the digit 3. By code it lies far above "1" and would put the name after
        // View10, but by value 3 comes before 10.
        QTest::newRow("Arabic-Indic three below ten") << QStringLiteral("View\u0663") << "View10";
        QTest::newRow("two below Arabic-Indic three") << "View2" << QStringLiteral("View\u0663");
        // A digit of another script sorts before letters like an ASCII digit does, although its
        // code is higher than that of "A".
        QTest::newRow("Arabic-Indic digit below letter") << QStringLiteral("\u0663") << "A";
        QTest::newRow("fullwidth twelve above eleven") << "View11" << QStringLiteral("View\uff11\uff12");
        // Both names end in the value 3, so the text decides, and the ASCII digit has the lower
        // code.
        QTest::newRow("ASCII before fullwidth of one value") << "View3" << QStringLiteral("View\uff13");
        // The run of digits may change script midway: 1 followed by the Arabic-Indic 9 is read as
        // 19, below 20.
        QTest::newRow("mixed scripts in one number") << QStringLiteral("x1\u0669") << "x20";
        // The Arabic-Indic zero is skipped like an ASCII one, which leaves 7 against 8.
        QTest::newRow("Arabic-Indic zeros lead") << QStringLiteral("x\u06607") << "x8";
        // Superscripts are ordinary characters here, ordered by their codes.
        QTest::newRow("superscript is no digit") << QStringLiteral("x\u00b2") << QStringLiteral("x\u00b3");
    }

    void naturalOrder()
    {
        QFETCH(QString, lower);
        QFETCH(QString, higher);
        // Asked both ways round, because a comparison that answers true for both, or false for
        // both, would pass only one of the checks.
        QVERIFY(TovrenSettings::naturalLessThan(lower, higher));
        QVERIFY(!TovrenSettings::naturalLessThan(higher, lower));
    }

    // std::sort needs a strict weak ordering; with non-ASCII digits the old order had cycles
    // ("\u0663" < "10" < "A" < "\u0663").
    void naturalOrderIsStrictWeak()
    {
        // Holds several spellings of one value, such as 3 in different scripts, next to names with
        // zeros, punctuation and letters, as ties between spellings are where an ordering breaks
        // most easily. The last entry lies beyond the 16-bit range, so QString stores it as two
        // code units.
        const QStringList names{QString(), "A", "a", "10", "2", "02", "9", "View", "View0", "View1", "View01",
                                "View10", "View2", "View-1", "View:", "View/", "Page1/x", "x9y", "x10y",
                                QStringLiteral("\u0663"), QStringLiteral("\u06f3"), QStringLiteral("View\u0663"),
                                QStringLiteral("View\u0661\u0660"), QStringLiteral("View\uff13"),
                                QStringLiteral("View\uff11\uff10"), QStringLiteral("View1\u0660"),
                                QStringLiteral("\u0660"), QStringLiteral("\u00e4"), QStringLiteral("\u00b2"),
                                QStringLiteral("x\u0663y"), QStringLiteral("\U0001D7D1")};
        const auto less = &TovrenSettings::naturalLessThan;
        for (const QString& a : names) {
            // No name may come before itself.
            QVERIFY2(!less(a, a), qPrintable(a));
            for (const QString& b : names) {
                // Two names may not each come before the other.
                QVERIFY2(!(less(a, b) && less(b, a)), qPrintable(a + " | " + b));
                // Looking at every triple takes the cube of the number of names, so additions to
                // the list make the test slower quickly.
                for (const QString& c : names) {
                    if (less(a, b) && less(b, c))
                        QVERIFY2(less(a, c), qPrintable(a + " | " + b + " | " + c));
                    // Neither before the other counts as a tie. Ties must carry over as well: if a
                    // ties with b and b with c, then a has to tie with c, or sorting could give
                    // different results for the same names.
                    const bool abEquivalent = !less(a, b) && !less(b, a);
                    const bool bcEquivalent = !less(b, c) && !less(c, b);
                    if (abEquivalent && bcEquivalent)
                        QVERIFY2(!less(a, c) && !less(c, a), qPrintable(a + " | " + b + " | " + c));
                }
            }
        }
    }

    // Every ASCII name keeps the order it had before other scripts' digits were handled.
    void naturalOrderOfAsciiNamesIsKept()
    {
        // Few characters, so that random names often share a beginning. The zero stands here twice
        // to make leading zeros more frequent.
        const char alphabet[] = "0019aAZ-/:.~ ";
        // The fixed seed gives the same names on every run, so a failing pair can be found again.
        quint32 seed = 12345;
        // Unsigned arithmetic wraps at 32 bits as intended. The upper half is used because the low
        // bits of such a generator repeat after short cycles.
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        QStringList names;
        for (int n = 0; n < 600; ++n) {
            QString name;
            // Lengths run from 0 to 6, so empty and repeated names can occur and are compared too.
            const int length = int(next() % 7);
            // One less than the size of the array leaves out its closing NUL.
            for (int i = 0; i < length; ++i)
                name += QLatin1Char(alphabet[next() % (sizeof(alphabet) - 1)]);
            names.append(name);
        }
        // All 360000 ordered pairs are compared, so each pair comes up both ways round and each
        // name also meets itself.
        for (const QString& a : qAsConst(names)) {
            for (const QString& b : qAsConst(names))
                QVERIFY2(TovrenSettings::naturalLessThan(a, b) == asciiNaturalLessThan(a, b),
                         qPrintable(a + " | " + b));
        }
    }

    void changesReachAnotherInstanceAfterSync()
    {
        auto writer = open();
        writer->setValue(QStringLiteral("Monitoring/Setup"), QStringLiteral("paintMode"), 1);
        // The writer stays open while the reader looks, so the change has to arrive through sync()
        // and not through the writer's end.
        QVERIFY(writer->sync());
        auto reader = open();
        QCOMPARE(reader->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("paintMode")), QVariant(1));
        QVERIFY(QFile::exists(fileName()));
    }

    void handWrittenFileIsRead()
    {
        QFile file(fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Covers what a person may write: a comment line, a key before any section, untyped text,
        // typed values, and a doubled @ that stands for a single one.
        file.write("; provisioned by the installer\n"
                   "rootKey=plain text\n"
                   "[Monitoring/Setup]\n"
                   "grid=@Bool(false)\n"
                   "channelSelection=@Int(2)\n"
                   "escaped=@@literal\n");
        // Closing brings the buffered bytes to the disk before the store reads them.
        file.close();

        auto store = open();
        // Keys above the first section belong to the group with the empty name. A value without a
        // type mark is read as a string.
        QCOMPARE(store->value(QString(), QStringLiteral("rootKey")), QVariant(QStringLiteral("plain text")));
        QCOMPARE(store->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("grid")), QVariant(false));
        QCOMPARE(store->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("channelSelection")), QVariant(2));
        QCOMPARE(store->value(QStringLiteral("Monitoring/Setup"), QStringLiteral("escaped")),
                 QVariant(QStringLiteral("@literal")));
    }

    // A damaged value goes with a WARN naming its key; the rest of its page and every other page stay.
    void damagedValueIsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::newRow("list claiming 2^31-1 elements")
            << QByteArray("connected_devices=@Variant(AAAACQB/////)") << QString() << "connected_devices";
        QTest::newRow("colour of model 64")
            << QByteArray("[Page1/View0]\ntovrenProperty_backgroundColor=@Variant(AAAAQwBAAAAAAAAAAAAAAA==)")
            << "Page1/View0" << "tovrenProperty_backgroundColor";
        QTest::newRow("int that is no number") << QByteArray("[Page1/View0]\ntovrenView=@Int(abc)") << "Page1/View0"
                                               << "tovrenView";
    }

    void damagedValueIsLeftOut()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, group);
        QFETCH(QString, key);
        // The damaged line stands in the middle, and "kept" follows it directly. As the line may
        // open a section of its own, "kept" always lands in the same group as the damaged value
        // and shows that the rest of that group was still read.
        writeFile("rootKey=@Int(1)\n" + line + "\nkept=@Bool(true)\n"
                  "[Page1]\nname=one\n"
                  "[Page2/View0]\ntovrenView=@Int(7)\n");

        // Set up before the store is opened, because the warning comes while the file is loaded.
        LogCapture log(QStringLiteral("tovren.Application.settings"));
        auto store = open();
        // The key must be missing from the listing as well as from the lookup, otherwise a caller
        // walking through childKeys() would meet a name without a value.
        QVERIFY(!store->contains(group, key));
        QVERIFY(!store->childKeys(group).contains(key));
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
        // The warning names the full path, such as Page1/View0/tovrenView. For a key at the top
        // level that is the key alone, without a slash in front.
        QVERIFY(log.texts(QStringLiteral("WARN")).constFirst().contains(group.isEmpty() ? key : group + '/' + key));
        QCOMPARE(store->value(group, QStringLiteral("kept")), QVariant(true));
        QCOMPARE(store->value(QString(), QStringLiteral("rootKey")), QVariant(1));
        QCOMPARE(store->value(QStringLiteral("Page1"), QStringLiteral("name")), QVariant(QStringLiteral("one")));
        QCOMPARE(store->value(QStringLiteral("Page2/View0"), QStringLiteral("tovrenView")), QVariant(7));
    }

    void byteOrderMarkIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("topKeys");
        // If the three mark bytes were taken as text, the line would no longer begin with a
        // bracket and the section would be missed. The empty key list also shows that no stray
        // top-level key came of it.
        QTest::newRow("before a section") << QByteArray("\xEF\xBB\xBF[Page1]\nname=one\n") << "Page1" << "name"
                                          << QStringList();
        // Here the mark would become part of the key, and asking for "name" would find nothing.
        QTest::newRow("before a top-level key") << QByteArray("\xEF\xBB\xBFname=one\n[Page1]\nx=1\n") << QString()
                                                << "name" << QStringList{"name"};
    }

    void byteOrderMarkIsSkipped()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QStringList, topKeys);
        writeFile(content);
        auto store = open();
        QCOMPARE(store->value(group, key), QVariant(QStringLiteral("one")));
        QCOMPARE(store->childKeys(QString()), topKeys);
        QCOMPARE(store->childGroups(QString()), QStringList{"Page1"});
    }

    // A NUL in a name, or an empty part of its path, would make the name listed differently from how
    // it is asked for.
    void unreachableNamesInTheFileAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("line");
        // In names in the file, a percent sign with two hex digits stands for a character: %00 is
        // a NUL and %2F a slash.
        QTest::newRow("key beginning with NUL") << QByteArray("%00abc=1");
        QTest::newRow("key of a NUL alone") << QByteArray("%00=1");
        QTest::newRow("key with a NUL inside") << QByteArray("name%00x=1");
        // The section holds a key "name" with another value. If it were taken for Page1, it would
        // replace "one", which the checks below would show.
        QTest::newRow("section beginning with NUL") << QByteArray("[%00Page1]\nname=other");
        QTest::newRow("key ending in a slash") << QByteArray("tovrenPropertyBytes/=@ByteArray()");
        // A slash alone splits into empty parts only, so no name remains to ask for.
        QTest::newRow("key of an encoded slash alone") << QByteArray("%2F=1");
        QTest::newRow("key with a doubled slash") << QByteArray("a%2F%2Fb=1");
    }

    void unreachableNamesInTheFileAreSkipped()
    {
        QFETCH(QByteArray, line);
        // The odd line stands between two sound sections, so the checks can tell that reading went
        // on after it.
        writeFile("[Page1]\nname=one\n" + line + "\n[Page2]\nname=two\n");
        LogCapture log(QStringLiteral("tovren.Application.settings"));
        auto store = open();
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
        QCOMPARE(store->childGroups(QString()), (QStringList{"Page1", "Page2"}));
        QCOMPARE(store->childKeys(QStringLiteral("Page1")), QStringList{"name"});
        // The rule behind the skipping: whatever childKeys() lists can also be asked for by that
        // name.
        for (const QString& key : store->childKeys(QStringLiteral("Page1")))
            QVERIFY(store->contains(QStringLiteral("Page1"), key));
        QCOMPARE(store->value(QStringLiteral("Page1"), QStringLiteral("name")), QVariant(QStringLiteral("one")));
        QCOMPARE(store->value(QStringLiteral("Page2"), QStringLiteral("name")), QVariant(QStringLiteral("two")));
    }

    void namesWithNulAreRefused_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        // The length has to be given, because a conversion that stops at the first NUL would leave
        // an empty string here.
        QTest::newRow("key beginning with NUL") << "Page1" << QString::fromLatin1("\0abc", 4);
        QTest::newRow("key with a NUL inside") << "Page1" << QString::fromLatin1("ab\0c", 4);
        QTest::newRow("group with a NUL") << QString::fromLatin1("Page1/\0View", 11) << "name";
    }

    void namesWithNulAreRefused()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        auto store = open();
        LogCapture assertions(QString::fromStdString(log4cxx::getQtAssertLogger()->getName()));
        store->setValue(group, key, 1);
        // setValue() reports the refusal once and stores nothing. The two listings that follow ask
        // for Page1, a proper name, and add no entry.
        QCOMPARE(assertions.entries().size(), 1);
        QVERIFY(store->childKeys(QStringLiteral("Page1")).isEmpty());
        QVERIFY(store->childGroups(QStringLiteral("Page1")).isEmpty());
        QVERIFY(!store->contains(group, key));
        QVERIFY(!store->value(group, key).isValid());
        // contains() and value() were each called with the refused name and added one entry apiece
        // to the one from setValue().
        QCOMPARE(assertions.entries().size(), 3);
    }

    // Writes fail when the folder cannot be made or the file's place is taken by a folder.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("settingsFile");
        // The first row puts a file where the folder is needed, and the second a folder where the
        // file belongs. The slash at the end of the blocker's name makes block() create a folder.
        QTest::newRow("folder is a file") << "config" << "config/settings.ini";
        QTest::newRow("file is a folder") << "settings.ini/" << "settings.ini";
    }

    void failedWriteIsReported()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, settingsFile);
        block(blocker);
        const QString path = m_dir->filePath(settingsFile);
        LogCapture log(QStringLiteral("tovren.Application.settings"));
        // Held by pointer so that its end can be brought about in the middle of the test, while
        // the log capture is still listening.
        auto store = std::make_unique<TovrenSettings>(path);

        store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("one"));
        QVERIFY(!store->sync());
        QCOMPARE(log.texts(QStringLiteral("ERROR")).size(), 1);
        // Qt's own write from the event loop.
        store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("two"));
        // Delivers only the update request the settings object has posted to itself after a
        // change. The write happens here and now, without running an event loop or handling other
        // events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCOMPARE(log.texts(QStringLiteral("ERROR")).size(), 2);
        // The end of the session.
        store.reset();
        const QStringList errors = log.texts(QStringLiteral("ERROR"));
        QCOMPARE(errors.size(), 3);
        // Each message has to name the file, since the log is all that is left of the last two
        // failures.
        for (const QString& error : errors)
            QVERIFY2(error.contains(path), qPrintable(error));
    }

    void writeSucceedsOnceTheFolderCanBeMade()
    {
        // Starts from the same obstacle as a failing write, a plain file in the place of the
        // folder.
        block(QStringLiteral("config"));
        const QString path = m_dir->filePath(QStringLiteral("config/settings.ini"));
        {
            LogCapture log(QStringLiteral("tovren.Application.settings"));
            TovrenSettings store(path);
            store.setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("one"));
            QVERIFY(!store.sync());
            // Only the obstacle is removed. The folder does not exist yet, so the store has to
            // make it during the next sync().
            QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("config"))));
            // The failed attempt must not have dropped the value: the same store writes it now
            // without a new setValue().
            QVERIFY(store.sync());
            QCOMPARE(log.texts(QStringLiteral("ERROR")).size(), 1);
        }
        // Read after the first store has ended, through a new one on the same path.
        QCOMPARE(TovrenSettings(path).value(QStringLiteral("Page1"), QStringLiteral("name")),
                 QVariant(QStringLiteral("one")));
    }

    void newFileIsPrivate_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        // The mode column is not used when no file exists beforehand. The values are octal, and
        // 0600 lets only the owner read and write.
        QTest::newRow("new file") << false << 0 << 0600;
        // An existing file keeps the permissions it had, even where they are wider than those of a
        // new one.
        QTest::newRow("existing file readable by all") << true << 0644 << 0644;
        QTest::newRow("existing file readable by the group") << true << 0640 << 0640;
    }

    void newFileIsPrivate()
    {
        QFETCH(bool, exists);
        QFETCH(int, mode);
        QFETCH(int, expected);
        if (exists) {
            writeFile("[Page1]\nname=one\n");
            // Set after the content is written, so that the store meets the file with exactly this
            // mode.
            QVERIFY(QFile::setPermissions(fileName(), permissionsOf(mode)));
        }
        {
            auto store = open();
            store->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("two"));
            QVERIFY(store->sync());
        }
        // QFile also reports flags for the current user, which are not part of the mode. The mask
        // leaves only owner, group and others to compare.
        QCOMPARE(QFile::permissions(fileName()) & permissionsOf(0777), permissionsOf(expected));
        // Shows that the file really was written in between, so the permissions were kept through
        // a change and not because nothing happened.
        QCOMPARE(open()->value(QStringLiteral("Page1"), QStringLiteral("name")), QVariant(QStringLiteral("two")));
    }
};

QUORVEL_TEST_MAIN(TestTovrenSettings)
#include "tst_TovrenSettings.moc"
