/*
 * Checks the naming of lists on plain strings. Names are measured in UTF-8 bytes, and the rows of
 * the other two functions turn on that measure: copyPattern() shortens a name until the pattern,
 * placeholder included, takes at most 18 bytes, and freeName() tries 1, 2, 3 and so on for the
 * placeholder while the name stays within 20 bytes. A lambda over a string list takes the place of
 * the stored lists.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListNaming.h"

#include <QtTest>

using tovren::Quorvel::prebalancing::element::PreBalancingListNaming;

// Lets addColumn() and QFETCH carry the enum in a test row; it has to stand at global scope,
// before the first use.
Q_DECLARE_METATYPE(PreBalancingListNaming::FreeName)

// The byte bounds of stored list names, the shortening of copied names and the search for a free
// number, without a page.
class TestPreBalancingListNaming : public QObject
{
    Q_OBJECT

private slots:
    void nameBytes_data();
    void nameBytes();
    void copyPattern_data();
    void copyPattern();
    void freeName_data();
    void freeName();
};

// The character count would be wrong here: the umlaut row has 5 characters but 7 bytes, and the
// last row has 3 UTF-16 units but 1 + 4 bytes.
void TestPreBalancingListNaming::nameBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ascii") << QStringLiteral("M8 left") << 7;
    QTest::newRow("umlaut two bytes") << QStringLiteral("Gr\u00f6\u00dfe") << 7;
    QTest::newRow("cjk three bytes") << QStringLiteral("\u5217\u8868") << 6;
    QTest::newRow("surrogate pair four bytes") << QStringLiteral("a\U0001F600") << 5;
}

void TestPreBalancingListNaming::nameBytes()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(PreBalancingListNaming::nameBytes(text), bytes);
}

// The copy text with its separating space takes 8 bytes, which leaves 10 for the name. Eleven
// ASCII characters lose one, and six two-byte characters (12 bytes) also lose one.
void TestPreBalancingListNaming::copyPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyText");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("pattern");
    const QString copy = QStringLiteral("copy %1");
    QTest::newRow("short name kept") << QStringLiteral("abc") << copy << true << QStringLiteral("abc copy %1");
    QTest::newRow("exactly the pattern bound")
        << QStringLiteral("0123456789") << copy << true << QStringLiteral("0123456789 copy %1");
    QTest::newRow("one byte over: one character off")
        << QStringLiteral("0123456789A") << copy << true << QStringLiteral("0123456789 copy %1");
    QTest::newRow("two-byte characters cut whole")
        << QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4") << copy << true
        << QStringLiteral("\u00e4\u00e4\u00e4\u00e4\u00e4 copy %1");
    QTest::newRow("surrogate pair cut whole")
        << QStringLiteral("abcdefgh\U0001F600") << copy << true << QStringLiteral("abcdefgh copy %1");
    // The copy text takes 15 bytes and the space one. Cut to "abc" the pattern would still have 19
    // bytes; "ab" would fit with 18, but the name is dropped rather than cut that short.
    QTest::newRow("shortening stops: bare copy text")
        << QStringLiteral("abcdef") << QStringLiteral("kopieren Nr. %1") << true << QStringLiteral("kopieren Nr. %1");
    // At 24 bytes no shortening of the name can help. The result is false, yet the pattern is
    // still filled with the copy text.
    QTest::newRow("copy text alone too long")
        << QStringLiteral("abc") << QStringLiteral("a very long copy text %1") << false
        << QStringLiteral("a very long copy text %1");
}

void TestPreBalancingListNaming::copyPattern()
{
    QFETCH(QString, name);
    QFETCH(QString, copyText);
    QFETCH(bool, fits);
    QFETCH(QString, pattern);
    QString made;
    QCOMPARE(PreBalancingListNaming::copyPattern(name, copyText, made), fits);
    QCOMPARE(made, pattern);
}

void TestPreBalancingListNaming::freeName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<PreBalancingListNaming::FreeName>("result");
    QTest::addColumn<QString>("name");
    QStringList oneToEight;
    // Nineteen characters and one digit make exactly 20 bytes, so 9 is the last number that fits.
    for (int k = 1; k <= 8; ++k)
        oneToEight << QStringLiteral("0123456789abcdefghi%1").arg(k);
    QTest::newRow("nothing taken") << QStringLiteral("new list %1") << QStringList() << PreBalancingListNaming::Found
                                   << QStringLiteral("new list 1");
    QTest::newRow("first free number")
        << QStringLiteral("new list %1") << QStringList{QStringLiteral("new list 1"), QStringLiteral("new list 2")}
        << PreBalancingListNaming::Found << QStringLiteral("new list 3");
    QTest::newRow("gap is taken") << QStringLiteral("new list %1") << QStringList{QStringLiteral("new list 2")}
                                  << PreBalancingListNaming::Found << QStringLiteral("new list 1");
    QTest::newRow("last number within the byte bound")
        << QStringLiteral("0123456789abcdefghi%1") << oneToEight << PreBalancingListNaming::Found
        << QStringLiteral("0123456789abcdefghi9");
    // The << appends to oneToEight itself, so this row has to come after the one that needs only
    // eight names taken. The next candidate ends in 10 and has 21 bytes, so the search ends
    // without a name.
    QTest::newRow("next number beyond the byte bound")
        << QStringLiteral("0123456789abcdefghi%1") << (oneToEight << QStringLiteral("0123456789abcdefghi9"))
        << PreBalancingListNaming::TooLong << QString();
    QTest::newRow("no number, free") << QStringLiteral("fixed") << QStringList() << PreBalancingListNaming::Found
                                     << QStringLiteral("fixed");
    // Without a placeholder each number would give the same name, so one taken name settles the
    // search.
    QTest::newRow("no number, taken") << QStringLiteral("fixed") << QStringList{QStringLiteral("fixed")}
                                      << PreBalancingListNaming::NoNumber << QString();
}

void TestPreBalancingListNaming::freeName()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, taken);
    QFETCH(PreBalancingListNaming::FreeName, result);
    QFETCH(QString, name);
    QString found;
    const auto isTaken = [&taken](const QString& candidate) { return taken.contains(candidate); };
    QCOMPARE(PreBalancingListNaming::freeName(pattern, isTaken, found), result);
    QCOMPARE(found, name);
}

// Runs without an application object, so the functions tested here must not come to depend on one.
QTEST_APPLESS_MAIN(TestPreBalancingListNaming)
#include "tst_PreBalancingListNaming.moc"
