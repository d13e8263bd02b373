/*
 * Exercises the free-text translation from the compiled file on disk up to the page names and the
 * controller. Each test writes small .qm files into a temporary folder that stands behind the
 * "languages" search path, then builds a GuiController on a fake application; the file and the
 * translation id have to be in place first, because the controller loads the translation while it
 * is constructed. The later tests overwrite bytes of such a file and expect it to be refused as a
 * whole, with the reason named. The damage functions are shared, so the same broken file is tried
 * against the bare check and against the running translator.
 */
#include "core/GuiController.h"
#include "platform/application/Application.h"
#include "translation/DataLabelValues.h"
#include "translation/FreeTextTranslator.h"
#include "translation/PageNameTranslation.h"
#include "translation/TranslationFileCheck.h"
#include "translation/VisualDataFactory.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TranslationFile.h"
#include "tests/translation/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using tovren::Quorvel::GuiController;
using tovren::Quorvel::translation::DataLabelValues;
using tovren::Quorvel::translation::FreeTextTranslator;
using tovren::Quorvel::translation::PageNameTranslation;
using tovren::Quorvel::translation::TranslationFileCheck;
using tovren::Quorvel::translation::ValueItemDescriptor;

using tovren::test::FileBytes;
using Damage = FileBytes::Damage;
using NamedDamage = FileBytes::NamedDamage;

namespace {

// Translations are looked up by context and source text together, so an entry written under one of
// these contexts is not found under the other.
const char PageContext[] = "tovren::Quorvel::translation::PageNameTranslation";
const char LabelContext[] = "tovren::Quorvel::info::CustomLabel";

using Entry = tovren::test::TranslationEntry;
using tovren::test::writeTranslationFile;

// Where the parts of a compiled translation file lie, found as the file format defines them: after
// the 16-byte magic, blocks of a tag (1), a length (4) and the bytes. The files of these tests hold
// two messages, "Halle" and "Lager", each written as translation, comment, source text, context, end.
constexpr char HashesTag = 0x42;
constexpr char MessagesTag = 0x69;
// The tests look for this block only in files written with the "-compress" option.
constexpr char ContextsTag = 0x2f;

// The position of the block's tag; its length follows, then its bytes.
int blockAt(const QByteArray& file, char tag)
{
    // Steps from header to header: a block at 16 with 8 bytes of data is followed by the next
    // header at 16 + 5 + 8 = 29. The walk believes every length it reads, so the damage functions
    // find their positions before they overwrite anything.
    for (int position = 16; position + 5 <= file.size(); position += 5 + int(FileBytes::u32At(file, position + 1))) {
        if (file.at(position) == tag)
            return position;
    }
    return -1;
}

// Needs the block to be there: for a missing tag the sum is -1 + 5 = 4, a position inside the
// magic.
int blockData(const QByteArray& file, char tag)
{
    return blockAt(file, tag) + 5;
}

// The items of the first message: translation (tag, length, text), comment, source text.
int firstSourceTextAt(const QByteArray& file)
{
    // Each item is skipped by its own length plus 5 bytes of tag and length. If the translation
    // were "Hall", 8 bytes in UTF-16, the comment would start 13 bytes after the message.
    const int message = blockData(file, MessagesTag);
    const int comment = message + 5 + int(FileBytes::u32At(file, message + 1));
    return comment + 5 + int(FileBytes::u32At(file, comment + 1));
}

// The damage that crashed the lookup: a source-text length that runs far past the file, which the
// translator compared byte by byte.
const NamedDamage SourceTextPastEnd{"source text longer than its block", [](QByteArray& file) {
                                        // The + 1 steps over the item's tag to its length. The
                                        // value is still positive as a signed int, but adding a
                                        // position of 16 or more leaves the int range, so it also
                                        // tries bounds checks that add before they compare.
                                        FileBytes::setU32(file, firstSourceTextAt(file) + 1, 0x7ffffff0);
                                    }};
// One wrong byte among the sixteen has to be enough for a refusal.
const NamedDamage BadMagic{"bad magic", [](QByteArray& file) { file[3] = 'x'; }};
// The lengths in the file stay as they were, so the block that was cut claims more bytes than are
// left.
const NamedDamage Truncated{"truncated in the messages", [](QByteArray& file) { file.chop(20); }};
const NamedDamage NamesOtherFile{"names another file", [](QByteArray& file) {
                                     QByteArray names;
                                     QDataStream stream(&names, QIODevice::WriteOnly);
                                     // QDataStream writes a string as a 4-byte length and its
                                     // UTF-16 text, so "other" gives 4 + 10 = 14 bytes.
                                     stream << QStringLiteral("other");
                                     file += char(0x96);
                                     file += QByteArray(4, 0);
                                     // Has to come before the names are appended: at this moment
                                     // the four length bytes are still the last ones in the file.
                                     FileBytes::setU32(file, file.size() - 4, names.size());
                                     file += names;
                                 }};

} // namespace

// QtTest runs init() and cleanup() around each test function, and for tests with a _data function
// around each row, so no row sees the files of another.
class TestFreeTextTranslator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unchangedIdIsNotReadAgain();
    void emptyIdLoadsNothing();
    void withoutApplication();
    void pageNames();
    void controllerReloads();
    void damagedFileRefused_data();
    void damagedFileRefused();
    void fileChangedAfterLoad();
    void fileCheck_data();
    void fileCheck();

private:
    // Owns the folder on disk: resetting the pointer deletes the folder and its files. Set between
    // init() and cleanup(), null otherwise.
    QScopedPointer<QTemporaryDir> m_pLanguages;
};

void TestFreeTextTranslator::init()
{
    // The host registers the folders behind "languages"; here it is one folder per test.
    m_pLanguages.reset(new QTemporaryDir);
    // Replaces the whole list of folders instead of adding to it, so a lookup cannot fall through
    // to a folder of an earlier test.
    QDir::setSearchPaths(QStringLiteral("languages"), {m_pLanguages->path()});
}

void TestFreeTextTranslator::cleanup()
{
    // Search paths are global to the process. They are cleared before the folder goes, which also
    // drops the second folder that controllerReloads() puts there.
    QDir::setSearchPaths(QStringLiteral("languages"), {});
    m_pLanguages.reset();
}

void TestFreeTextTranslator::unchangedIdIsNotReadAgain()
{
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall"}}));
    tovren::test::FakeApplication fake;
    // The id is set before the controller exists, since the constructor already loads the file for
    // it.
    fake.application()->setTranslationId(QStringLiteral("de"));
    GuiController controller(fake.application());
    FreeTextTranslator* translator = controller.freeTextTranslator();
    // Loaded at construction.
    QCOMPARE(translator->loadedTranslationId(), QStringLiteral("de"));
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));

    // With the file gone, the unforced load can succeed only by keeping what is already in memory.
    QVERIFY(QFile::remove(m_pLanguages->path() + QStringLiteral("/FreeText_de.qm")));
    QVERIFY(translator->loadTranslation(false));
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));

    // Forced: the file is read again, and now it is gone.
    QVERIFY(!translator->loadTranslation(true));
    // A failed forced load does not fall back to the old translation: both the id and the texts
    // are dropped.
    QVERIFY(translator->loadedTranslationId().isEmpty());
    QVERIFY(translator->translate(PageContext, "Halle").isEmpty());

    // The failed id was forgotten, so the same id is tried again.
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall 2"}}));
    QVERIFY(translator->loadTranslation(false));
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall 2"));
}

void TestFreeTextTranslator::emptyIdLoadsNothing()
{
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());
    FreeTextTranslator* translator = controller.freeTextTranslator();
    // Null and empty are told apart here: null until a load was attempted, empty but not null
    // after a forced load has failed. QCOMPARE would not show the difference, as QString treats
    // the two as equal.
    QVERIFY(translator->loadedTranslationId().isNull());
    // An empty id equals the null id of the start, so an unforced load has nothing to do and
    // reports success.
    QVERIFY(translator->loadTranslation(false));
    QVERIFY(translator->isEmpty());

    QVERIFY(!translator->loadTranslation(true));
    QVERIFY(translator->loadedTranslationId().isEmpty());
    QVERIFY(!translator->loadedTranslationId().isNull());
}

void TestFreeTextTranslator::withoutApplication()
{
    GuiController controller(nullptr);
    QVERIFY(!controller.freeTextTranslator()->loadTranslation(true));
    PageNameTranslation names(&controller);
    // Starts as true so that the test notices if pageName() leaves the flag untouched.
    bool translated = true;
    QVERIFY(names.pageName(1, &translated).isNull());
    QVERIFY(!translated);
}

void TestFreeTextTranslator::pageNames()
{
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_en"),
                                 {{PageContext, "Halle", "Hall"}, {LabelContext, "Lager", "Store"}}));
    tovren::test::FakeApplication fake;
    fake.application()->setTranslationId(QStringLiteral("en"));
    // The page number selects the settings group, and the name stored there is the source text
    // that gets translated: page 3 gives "Page3", then "Halle", then "Hall".
    fake.settings()->setValue(QStringLiteral("Page3"), QStringLiteral("name"), QStringLiteral("Halle"));
    fake.settings()->setValue(QStringLiteral("Page14"), QStringLiteral("name"), QStringLiteral("Lager"));
    GuiController controller(fake.application());
    PageNameTranslation names(&controller);

    bool translated = false;
    QCOMPARE(names.pageName(3, &translated), QStringLiteral("Hall"));
    QVERIFY(translated);
    // A custom-label entry does not translate a page name.
    QCOMPARE(names.pageName(14, &translated), QStringLiteral("Lager"));
    QVERIFY(!translated);
    // The call before left false here, so the flag is raised again to prove that a page without a
    // stored name clears it. Such a page gives a null name, unlike an untranslated one, which
    // gives the stored text.
    translated = true;
    QVERIFY(names.pageName(5, &translated).isNull());
    QVERIFY(!translated);
    // The flag is optional.
    QCOMPARE(names.pageName(3), QStringLiteral("Hall"));
}

void TestFreeTextTranslator::controllerReloads()
{
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall"}}));
    tovren::test::FakeApplication fake;
    fake.application()->setTranslationId(QStringLiteral("de"));
    fake.settings()->setValue(QStringLiteral("Page1"), QStringLiteral("name"), QStringLiteral("Halle"));
    GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    PageNameTranslation names(&controller);
    DataLabelValues* table = controller.visualDataFactory()->dataLabelValues();
    QVERIFY(table->isLoaded());

    // The folders of the other root folder hold another version of the file.
    QTemporaryDir otherLanguages;
    QVERIFY(writeTranslationFile(otherLanguages.path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall B"}}));
    QTranslator units;
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("units"),
                                 {{"tovren::Quorvel::translation::DataLabelValues", "micron_per_second", "um/s"}}));
    QVERIFY(units.load(m_pLanguages->path() + QStringLiteral("/units.qm")));
    // Installed after the table was loaded, so "um/s" can appear in the suffix only once the table
    // has fetched its texts again.
    QCoreApplication::installTranslator(&units);

    // The same id again: only the data-label table follows.
    QVERIFY(QMetaObject::invokeMethod(fake.application(), "translationIdChanged"));
    QCOMPARE(names.pageName(1), QStringLiteral("Hall"));
    QString text;
    QString suffix;
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QCOMPARE(suffix, QStringLiteral("um/s"));

    // Another root folder: both reload before the views hear of it.
    QString nameWhenAnnounced;
    // Takes the name at the moment of the signal. If the controller announced the new folder
    // before reloading, this would still catch "Hall".
    connect(&controller, &GuiController::applicationRootDirChanged, this,
            [&] { nameWhenAnnounced = names.pageName(1); });
    QSignalSpy rootSpy(&controller, &GuiController::applicationRootDirChanged);
    // Both the translator and the search path are changed before the root folder is set, because
    // that call reloads and emits the signal before it returns.
    QCoreApplication::removeTranslator(&units);
    QDir::setSearchPaths(QStringLiteral("languages"), {otherLanguages.path()});
    fake.application()->setApplicationRootDir(otherLanguages.path());
    QCOMPARE(rootSpy.count(), 1);
    QCOMPARE(nameWhenAnnounced, QStringLiteral("Hall B"));
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    // Without an installed translator the source text itself comes through, which shows that the
    // table was loaded again and did not keep "um/s".
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
}

void TestFreeTextTranslator::damagedFileRefused_data()
{
    QTest::addColumn<Damage>("damage");
    // The exact reason for each of these damages is checked in fileCheck(); here it is their
    // effect on a translator in use that counts.
    for (const NamedDamage& row : {SourceTextPastEnd, BadMagic, Truncated, NamesOtherFile})
        QTest::newRow(row.name) << row.damage;
}

void TestFreeTextTranslator::damagedFileRefused()
{
    QFETCH(Damage, damage);
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall"}, {PageContext, "Lager", "Store"}}));
    tovren::test::FakeApplication fake;
    fake.application()->setTranslationId(QStringLiteral("de"));
    fake.settings()->setValue(QStringLiteral("Page2"), QStringLiteral("name"), QStringLiteral("Halle"));
    GuiController controller(fake.application());
    FreeTextTranslator* translator = controller.freeTextTranslator();
    // The intact file is loaded first, so that there is a translation to lose when the damaged one
    // is refused.
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));

    const QString path = m_pLanguages->path() + QStringLiteral("/FreeText_de.qm");
    QByteArray file = FileBytes::read(path);
    damage(file);
    QVERIFY(FileBytes::write(path, file));
    // Created after the good load, so the single warning expected below belongs to the refused
    // file.
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.translation.FreeTextTranslator"));
    QVERIFY(!translator->loadTranslation(true));
    const QStringList warnings = log.texts(QStringLiteral("WARN"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("free-text file \"%1\" refused: ").arg(path)),
             qPrintable(warnings.first()));

    // The translation loaded before is gone too; page names show as stored.
    QVERIFY(translator->loadedTranslationId().isEmpty());
    QVERIFY(translator->isEmpty());
    PageNameTranslation names(&controller);
    bool translated = true;
    QCOMPARE(names.pageName(2, &translated), QStringLiteral("Halle"));
    QVERIFY(!translated);
}

void TestFreeTextTranslator::fileChangedAfterLoad()
{
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall"}, {PageContext, "Lager", "Store"}}));
    tovren::test::FakeApplication fake;
    fake.application()->setTranslationId(QStringLiteral("de"));
    GuiController controller(fake.application());
    FreeTextTranslator* translator = controller.freeTextTranslator();

    // Damaged in place: the translator goes on with the bytes it checked.
    const QString path = m_pLanguages->path() + QStringLiteral("/FreeText_de.qm");
    QByteArray file = FileBytes::read(path);
    SourceTextPastEnd.damage(file);
    // ReadWrite does not truncate, and this damage keeps the file size, so the new bytes land in
    // the very same file. A translator that had the file mapped into memory would see them.
    QFile inPlace(path);
    QVERIFY(inPlace.open(QIODevice::ReadWrite));
    QCOMPARE(inPlace.write(file), qint64(file.size()));
    inPlace.close();
    // The damage hits just the first message in the file. Asking for both texts reaches it
    // whichever of the two comes first.
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));
    QCOMPARE(translator->translate(PageContext, "Lager"), QStringLiteral("Store"));
}

void TestFreeTextTranslator::fileCheck_data()
{
    QTest::addColumn<QStringList>("lreleaseOptions");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("problem"); // empty: the file is well-formed

    auto row = [](const char* name, const QStringList& options, const Damage& damage, const char* problem) {
        QTest::newRow(name) << options << damage << QString::fromLatin1(problem);
    };
    const QStringList plain;
    const QStringList withContexts{"-compress"};
    const Damage none = [](QByteArray&) {};
    const char* malformedMessage = "message malformed or running past its block";

    row("as lrelease writes it", plain, none, "");
    // lrelease ends the last list of the context pool only when a padding byte falls there, and in
    // these files it does not.
    row("context table with its lists ended", withContexts, [](QByteArray& file) {
        const int contexts = blockAt(file, ContextsTag);
        const quint32 length = FileBytes::u32At(file, contexts + 1);
        // The zero byte goes directly behind the block's data: for a block at 100 with length 50
        // that is position 155, and the length becomes 51. Blocks behind it may move, as offsets
        // count from the start of a block's data.
        file.insert(contexts + 5 + int(length), char(0));
        FileBytes::setU32(file, contexts + 1, length + 1);
    }, "");
    // The check is stricter than lrelease here: an untouched file written with "-compress" is
    // refused, while the plain one passes.
    row("context table as lrelease leaves it", withContexts, none, "context list runs past its block");

    row(SourceTextPastEnd.name, plain, SourceTextPastEnd.damage, malformedMessage);
    row(BadMagic.name, plain, BadMagic.damage, "no translation file magic");
    row(Truncated.name, plain, Truncated.damage, "block longer than the file");
    row(NamesOtherFile.name, plain, NamesOtherFile.damage, "names other translation files");
    // Ten bytes cannot hold the 16-byte magic, so this has to be caught before the comparison
    // reads past the end.
    row("shorter than the magic", plain, [](QByteArray& file) { file.truncate(10); }, "no translation file magic");
    row("block length past the end", plain,
        [](QByteArray& file) { FileBytes::setU32(file, blockAt(file, HashesTag) + 1, 0x7fffffff); },
        "block longer than the file");
    // Tag 0x77, length 1 and one data byte: the block is framed correctly, so nothing but its tag
    // can be the reason for the refusal.
    row("unknown block", plain, [](QByteArray& file) { file += QByteArray::fromHex("770000000100"); },
        "unknown block");
    row("hash entry cut off", plain, [](QByteArray& file) {
        // The rest of the last entry then reads as a block of tag 0, which ends the blocks.
        const int hashes = blockAt(file, HashesTag);
        // An entry takes 8 bytes, a hash and an offset of 4 each. Two messages make 16 bytes; the
        // 12 left are one and a half entries.
        FileBytes::setU32(file, hashes + 1, FileBytes::u32At(file, hashes + 1) - 4);
    }, "hash table entry cut off");
    row("message offset outside its block", plain, [](QByteArray& file) {
        const quint32 messagesLength = FileBytes::u32At(file, blockAt(file, MessagesTag) + 1);
        // The + 4 skips the hash of the first entry. An offset equal to the block length is the
        // smallest invalid one: in a block of 100 bytes, 99 is the last position inside.
        FileBytes::setU32(file, blockData(file, HashesTag) + 4, messagesLength);
    }, "message offset outside its block");
    row("translation longer than its block", plain,
        [](QByteArray& file) { FileBytes::setU32(file, blockData(file, MessagesTag) + 1, 0x7ffffff0); },
        malformedMessage);
    // UTF-16 text takes two bytes per unit, so 7 is impossible even though it stays inside the
    // block.
    row("translation of odd length", plain,
        [](QByteArray& file) { FileBytes::setU32(file, blockData(file, MessagesTag) + 1, 7); }, malformedMessage);
    row("unknown item", plain, [](QByteArray& file) { file[blockData(file, MessagesTag)] = 0x02; },
        malformedMessage);
    row("last message without end", plain, [](QByteArray& file) {
        const int messages = blockAt(file, MessagesTag);
        // Overwrites the last byte of the block, which is the end item of the last message: for a
        // block at 50 with length 60 that is position 50 + 5 + 60 - 1 = 114.
        file[messages + 5 + int(FileBytes::u32At(file, messages + 1)) - 1] = 0x09;
    }, malformedMessage);
    row("context table of size 0", withContexts, [](QByteArray& file) {
        const int contexts = blockData(file, ContextsTag);
        // The table starts with its size as a 16-bit number. Size 0 would leave no bucket in which
        // to look up a context.
        file[contexts] = 0;
        file[contexts + 1] = 0;
    }, "context table outside its block");
    row("context list outside its block", withContexts, [](QByteArray& file) {
        const int contexts = blockData(file, ContextsTag);
        const int tableSize = qFromBigEndian<quint16>(file.constData() + contexts);
        for (int bucket = 0; bucket < tableSize; ++bucket) {
            // Two bytes of size come first, then two per bucket, so bucket 3 lies at 2 + 6 = 8.
            // Offset 0 marks an empty bucket and stays; changing all the others avoids having to
            // know which bucket the context falls into.
            char* offset = file.data() + contexts + 2 + 2 * bucket;
            if (qFromBigEndian<quint16>(offset) != 0)
                qToBigEndian(quint16(0xffff), offset);
        }
    }, "context table outside its block");
}

void TestFreeTextTranslator::fileCheck()
{
    QFETCH(QStringList, lreleaseOptions);
    QFETCH(Damage, damage);
    QFETCH(QString, problem);

    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("check"),
                                 {{PageContext, "Halle", "Hall"}, {PageContext, "Lager", "Store"}}, lreleaseOptions));
    QByteArray file = FileBytes::read(m_pLanguages->path() + QStringLiteral("/check.qm"));
    damage(file);

    const char* found = nullptr;
    QCOMPARE(TranslationFileCheck::isWellFormed(file, &found), problem.isEmpty());
    // For a well-formed file this also holds if the pointer is still null: fromLatin1() then gives
    // a null string, which equals the empty expectation.
    QCOMPARE(QString::fromLatin1(found), problem);
    if (!problem.isEmpty())
        return;
    // What passes the check, the translator reads.
    QTranslator translator;
    // This overload does not copy the data, so the byte array has to stay alive and unchanged for
    // as long as the translator is used.
    QVERIFY(translator.load(reinterpret_cast<const uchar*>(file.constData()), file.size()));
    QCOMPARE(translator.translate(PageContext, "Lager"), QStringLiteral("Store"));
    // The same source text under a context the file does not contain has to find nothing, with or
    // without a context table.
    QVERIFY(translator.translate(LabelContext, "Lager").isEmpty());
}

QUORVEL_TEST_MAIN(TestFreeTextTranslator)
#include "tst_freetexttranslator.moc"
