/*
 * Checks the small value types that storage records are identified and named by: which numbers an
 * id accepts, what a default id holds, and how a name is cut to its byte limit without leaving
 * half a UTF-8 character at its end. The tables list values on both sides of each limit, and one
 * test body handles accepted and refused values alike.
 */
#include "manual_balancing/BoundedName.h"
#include "manual_balancing/Settings.h"
#include "manual_balancing/SettingsId.h"
#include "manual_balancing/storage/InvalidArgumentException.h"
#include "manual_balancing/storage/StorageListId.h"

#include <QtTest>

#include <sstream>
#include <stdexcept>

using namespace manual_balancing;
using manual_balancing::storage::InvalidArgumentException;
using manual_balancing::storage::StorageListId;

class TestStorageIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void storageListId_data();
    void storageListId();
    void storageListIdDefaultAndSet();
    void settingsId_data();
    void settingsId();
    void settingsIdDefaultIsTheDefaultRecord();
    void boundedNameCut_data();
    void boundedNameCut();
    void boundedNameRefusesZeroLength();
    void boundedNameComparesTextsOnly();
};

void TestStorageIdentifiers::storageListId_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("1") << 1 << true;
    // The largest 32-bit int: there is no upper limit, unlike for SettingsId.
    QTest::newRow("large") << 2147483647 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("-5") << -5 << false;
}

void TestStorageIdentifiers::storageListId()
{
    QFETCH(int, value);
    QFETCH(bool, valid);
    // Both outcomes share one body. If a bad value is accepted, the check after the constructor
    // fails; if a good one is refused, the check in the handler does.
    try {
        const StorageListId id(value);
        QVERIFY(valid);
        QCOMPARE(id.value(), value);
        std::ostringstream text;
        text << id;
        QCOMPARE(QString::fromStdString(text.str()), QString::number(value));
    } catch (const InvalidArgumentException& exception) {
        QVERIFY(!valid);
        QCOMPARE(QString(exception.what()), QString("StorageListId needs to be > 0"));
    }
}

void TestStorageIdentifiers::storageListIdDefaultAndSet()
{
    // 0 stands for an id not yet given. The default constructor and set() allow it, although the
    // constructor taking a value refuses it.
    StorageListId id;
    QCOMPARE(id.value(), 0);
    id.set(0);
    QCOMPARE(id.value(), 0);
    id.set(7);
    QVERIFY(id == StorageListId(7));
    QVERIFY(StorageListId(3) < StorageListId(7));
}

void TestStorageIdentifiers::settingsId_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("1") << 1 << true;
    // 1 and 15 are the ends of the range, and 0 and 16 the first values outside it.
    QTest::newRow("15") << 15 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("16") << 16 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestStorageIdentifiers::settingsId()
{
    QFETCH(int, value);
    QFETCH(bool, valid);
    try {
        const SettingsId id(value);
        QVERIFY(valid);
        QCOMPARE(id.value(), value);
        SettingsId copy = id;
        QCOMPARE(copy.value(), value);
    } catch (const storage::StorageException& exception) {
        QVERIFY(!valid);
        // Caught by the base class and then narrowed, which shows that the exception belongs to
        // both types.
        QVERIFY(dynamic_cast<const InvalidArgumentException*>(&exception));
        QCOMPARE(QString(exception.what()), QString("SettingsId needs to be >= 1 and <= 15"));
    }
}

void TestStorageIdentifiers::settingsIdDefaultIsTheDefaultRecord()
{
    const SettingsId id;
    // A default SettingsId is a usable id, 1, where a default StorageListId is 0.
    QCOMPARE(id.value(), 1);
    QVERIFY(id == Settings().getId());
    SettingsId assigned;
    assigned = SettingsId(7);
    QCOMPARE(assigned.value(), 7);
}

void TestStorageIdentifiers::boundedNameCut_data()
{
    QTest::addColumn<QByteArray>("text");
    // The limit counts bytes, not characters. The column is unsigned, so the numbers in the rows
    // need the u suffix to match its type.
    QTest::addColumn<uint>("maxLength");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << QByteArray("abc") << 20u << QByteArray("abc");
    QTest::newRow("ascii cut") << QByteArray("abcdef") << 4u << QByteArray("abcd");
    // The text has 6 bytes. Cutting at 5 leaves a lead byte without its continuation, which is
    // dropped as well, so 4 bytes remain.
    QTest::newRow("two-byte character does not fit") << QByteArray("abcd\xC3\xA9") << 5u << QByteArray("abcd");
    QTest::newRow("two-byte character fits") << QByteArray("abcd\xC3\xA9") << 6u << QByteArray("abcd\xC3\xA9");
    // The end is tidied even when nothing had to be cut.
    QTest::newRow("lone lead byte dropped though it fits") << QByteArray("ab\xC3") << 20u << QByteArray("ab");
    QTest::newRow("four-byte character in 3") << QByteArray("\xF0\x9F\x98\x80") << 3u << QByteArray();
    QTest::newRow("four-byte character in 4") << QByteArray("\xF0\x9F\x98\x80") << 4u << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("three-byte character cut in two") << QByteArray("x\xE2\x82\xAC") << 3u << QByteArray("x");
    QTest::newRow("continuation bytes only") << QByteArray("\x80\x81\x82") << 20u << QByteArray();
    QTest::newRow("empty") << QByteArray() << 20u << QByteArray();
    // C0 can never begin a valid UTF-8 character, so it goes together with the byte after it.
    QTest::newRow("overlong lead C0") << QByteArray("a\xC0\x80") << 20u << QByteArray("a");
    // The stray byte at the front stays, because the text ends in a complete character. The cut is
    // not a full UTF-8 validation.
    QTest::newRow("only the end is examined") << QByteArray("\x80z") << 20u << QByteArray("\x80z");
}

void TestStorageIdentifiers::boundedNameCut()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, maxLength);
    QFETCH(QByteArray, expected);
    const std::string source(text.constData(), static_cast<size_t>(text.size()));
    const BoundedName name(source, maxLength);
    QCOMPARE(QByteArray::fromStdString(name.str()), expected);
    QCOMPARE(name.maxLength(), maxLength);

    // Assigning plain text keeps the limit of the target and has to cut in the same way as the
    // constructor.
    BoundedName assigned(maxLength);
    assigned = source.c_str();
    QCOMPARE(QByteArray::fromStdString(assigned.str()), expected);

    // A copy keeps the text as it is.
    const BoundedName copy = name;
    QCOMPARE(QByteArray(copy.c_str()), expected);
}

void TestStorageIdentifiers::boundedNameRefusesZeroLength()
{
    // Goes through the three constructors that take a limit: limit alone, C string and
    // std::string. They throw the standard invalid_argument, not a storage exception.
    for (int form = 0; form < 3; ++form) {
        try {
            if (form == 0)
                BoundedName name(0u);
            else if (form == 1)
                BoundedName name("abc", 0u);
            else
                BoundedName name(std::string("abc"), 0u);
            QFAIL("no exception");
        } catch (const std::invalid_argument& exception) {
            QCOMPARE(QString(exception.what()), QString("maxLength must be > 0"));
        }
    }
}

void TestStorageIdentifiers::boundedNameComparesTextsOnly()
{
    // The limits 5 and 20 differ, but equality looks at the text alone.
    QVERIFY(BoundedName("name", 5) == BoundedName("name", 20));
    QVERIFY(BoundedName("Name", 20) != BoundedName("name", 20));
    QVERIFY(BoundedName("abc", 20) < BoundedName("abd", 20));
    BoundedName name("first", 4);
    // The new text is cut to the limit given at construction: "second" becomes "seco" at 4 bytes,
    // and the limit stays 4.
    name.setText("second");
    QCOMPARE(QString::fromStdString(name.str()), QString("seco"));
    QCOMPARE(name.maxLength(), 4u);
}

QTEST_APPLESS_MAIN(TestStorageIdentifiers)

#include "tst_StorageIdentifiers.moc"
