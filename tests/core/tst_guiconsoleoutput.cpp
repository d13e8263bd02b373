/*
 * Checks how GuiConsoleOutput finds the version option among the program arguments and where it
 * then puts its lines. With a file name after the option the text goes into that file, without one
 * it goes to a callback, which ShownTexts records. init and cleanup give each test function and
 * each data row its own temporary current folder, so relative names stay apart and the folder
 * listing shows exactly what was written.
 */
#include "core/GuiConsoleOutput.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using tovren::Quorvel::GuiConsoleOutput;

namespace {

// What the console output handed to the operator instead of a file.
struct ShownTexts
{
    QStringList texts;

    // The returned function captures this object, so the ShownTexts must live as long as the
    // console output that uses it. Title and icon are dropped.
    GuiConsoleOutput::ShowText recorder()
    {
        return [this](const QString&, const QIcon&, const QString& text) { texts << text; };
    }
};

QByteArray fileContent(const QString& name)
{
    QFile file(name);
    // The marker tells a file that cannot be opened from an empty one, which yields an empty
    // array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// A file as an earlier run would have left it.
bool writeEarlierText(const QString& name)
{
    QFile file(name);
    // True only if the text was really written. The file is closed when it goes out of scope, so
    // the content is on disk before a test reads it.
    return file.open(QIODevice::WriteOnly) && file.write("earlier text\n") > 0;
}

} // namespace

class TestGuiConsoleOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void namedFileUntouchedUntilOutput();
    void noLinesLeaveTheFileEmpty();
    void linesWrittenAsLatin1();

private:
    // Relative file names of the rows land here, so a row can only write where it is looked at.
    QScopedPointer<QTemporaryDir> m_pFolder;
    QString m_previousFolder;
};

void TestGuiConsoleOutput::init()
{
    m_pFolder.reset(new QTemporaryDir);
    QVERIFY(m_pFolder->isValid());
    // Must be read before the change below, or cleanup could not return to the folder the run
    // started in.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_pFolder->path()));
}

void TestGuiConsoleOutput::cleanup()
{
    // The folder is left before it is deleted, because some platforms refuse to remove the current
    // directory of a process.
    QDir::setCurrent(m_previousFolder);
    m_pFolder.reset();
}

void TestGuiConsoleOutput::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("requested");
    // The argument taken as the file name, unchanged; empty when the text goes to the operator.
    QTest::addColumn<QString>("fileName");
    // The file that ends up holding the text.
    QTest::addColumn<QString>("writtenFile");

    const QString program = QStringLiteral("oxma");
    QTest::newRow("short") << QStringList{program, "-v", "out.txt"} << true << "out.txt" << "out.txt";
    QTest::newRow("long") << QStringList{program, "--version", "out.txt"} << true << "out.txt" << "out.txt";
    QTest::newRow("short capital") << QStringList{program, "-V", "out.txt"} << true << "out.txt" << "out.txt";
    QTest::newRow("long capitals") << QStringList{program, "--VERSION", "out.txt"} << true << "out.txt"
                                   << "out.txt";
    QTest::newRow("long mixed case, after others")
        << QStringList{program, "--simulate", "--VeRsIoN", "out.txt", "x"} << true << "out.txt" << "out.txt";
    // The search stops at "-v" in position 1, so position 2 is the name even though it looks like
    // an option itself.
    QTest::newRow("first option counts, next argument is the name")
        << QStringList{program, "-v", "--version", "out.txt"} << true << "--version" << "--version";
    // fileName() keeps the blanks, while the file on disk is "out.txt".
    QTest::newRow("blanks trimmed for the file only")
        << QStringList{program, "-v", "  out.txt "} << true << "  out.txt " << "out.txt";
    // The option counts as requested although no argument follows it; the empty name then sends
    // the text to the callback.
    QTest::newRow("option last: dialog") << QStringList{program, "x", "-v"} << true << "" << "";
    QTest::newRow("option alone: dialog") << QStringList{program, "--version"} << true << "" << "";
    // Position 0 is the program itself, so "-v" there is ignored and the other two arguments hold
    // no option.
    QTest::newRow("program position skipped") << QStringList{"-v", "out.txt", "x"} << false << "" << "";
    QTest::newRow("longer word is no option") << QStringList{program, "--versions", "out.txt"} << false << ""
                                              << "";
    QTest::newRow("no option") << QStringList{program, "--simulate", "out.txt"} << false << "" << "";
}

void TestGuiConsoleOutput::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, requested);
    QFETCH(QString, fileName);
    QFETCH(QString, writtenFile);

    QCOMPARE(GuiConsoleOutput::isRequested(arguments), requested);

    ShownTexts shown;
    GuiConsoleOutput console(arguments, shown.recorder());
    QCOMPARE(console.fileName(), fileName);
    QCOMPARE(console.hasFileName(), !fileName.isEmpty());

    QCOMPARE(console.output({"Version: 1.0", "Release: 1.0.0"}), 0);
    // Every line gets a line feed, including the last one.
    const QString expectedText = QStringLiteral("Version: 1.0\nRelease: 1.0.0\n");
    // Lists all regular files of the temporary folder, so a stray second file fails the row as
    // well.
    const QStringList files = QDir::current().entryList(QDir::Files);
    if (writtenFile.isEmpty()) {
        QCOMPARE(shown.texts, QStringList{expectedText});
        QCOMPARE(files, QStringList());
    } else {
        QCOMPARE(shown.texts, QStringList());
        QCOMPARE(files, QStringList{writtenFile});
        QCOMPARE(fileContent(writtenFile), expectedText.toLatin1());
    }
}

void TestGuiConsoleOutput::namedFileUntouchedUntilOutput()
{
    QVERIFY(writeEarlierText(QStringLiteral("kept.txt")));

    ShownTexts shown;
    GuiConsoleOutput toExisting({"oxma", "-v", "kept.txt"}, shown.recorder());
    GuiConsoleOutput toNew({"oxma", "--version", "new.txt"}, shown.recorder());
    // Constructing the object neither empties an existing file nor creates a new one; that is left
    // to output().
    QCOMPARE(fileContent(QStringLiteral("kept.txt")), QByteArray("earlier text\n"));
    QVERIFY(!QFile::exists(QStringLiteral("new.txt")));

    QCOMPARE(toExisting.output({"Version: 2.0"}), 0);
    QCOMPARE(fileContent(QStringLiteral("kept.txt")), QByteArray("Version: 2.0\n"));
    // Still absent, because output() was called on the other object only.
    QVERIFY(!QFile::exists(QStringLiteral("new.txt")));
    QCOMPARE(shown.texts, QStringList());
}

void TestGuiConsoleOutput::noLinesLeaveTheFileEmpty()
{
    // Earlier text is needed here: an empty result then proves that the file was cleared and not
    // merely created.
    QVERIFY(writeEarlierText(QStringLiteral("out.txt")));
    ShownTexts shown;
    GuiConsoleOutput console({"oxma", "-v", "out.txt"}, shown.recorder());
    QCOMPARE(console.output({}), 0);
    QCOMPARE(fileContent(QStringLiteral("out.txt")), QByteArray());
    QCOMPARE(shown.texts, QStringList());
}

void TestGuiConsoleOutput::linesWrittenAsLatin1()
{
    GuiConsoleOutput console({"oxma", "-v", "out.txt"});
    // The euro sign has no place in Latin-1 and becomes "?", and the null string becomes an empty
    // line.
    QCOMPARE(console.output({QStringLiteral("Gr\u00fc\u00dfe \u20ac"), QString(), "end"}), 0);
    // The literal is split after \xdf because a hex escape takes all hex digits that follow, and
    // the "e" would be read as one of them.
    QCOMPARE(fileContent(QStringLiteral("out.txt")), QByteArray("Gr\xfc\xdf" "e ?\n\nend\n"));
}

QUORVEL_TEST_MAIN(TestGuiConsoleOutput)
#include "tst_guiconsoleoutput.moc"
