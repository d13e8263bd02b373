/*
 * Tests the table that gives value ids their display text, unit, menu text and icon.
 * makeResourceFile() compiles a table into a bundle with rcc; a VisualDataFactory given that
 * folder registers the bundle or uses the compiled-in table, and its DataLabelValues answers the
 * lookups. The damage tests change bytes found through nodeAt(), nameAt() and tableContentAt() and
 * expect a refusal with a given reason. Registered resources are visible to the whole process
 * under one path, so a bundle has to be given back before the next test registers its own.
 */
#include "core/GuiController.h"
#include "platform/application/Application.h"
#include "translation/DataLabelValues.h"
#include "translation/ResourceBundleCheck.h"
#include "translation/VisualDataFactory.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/translation/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using tovren::Quorvel::translation::DataLabelValues;
using tovren::Quorvel::translation::ResourceBundleCheck;
using tovren::Quorvel::translation::ValueItemDescriptor;
using tovren::Quorvel::translation::VisualDataFactory;

using tovren::test::FileBytes;
using Damage = FileBytes::Damage;
using NamedDamage = FileBytes::NamedDamage;

namespace {

using Id = ValueItemDescriptor::ValueItemId;

// Compiles a binary resource file that holds the text as "VisualDataFactory/DataLabelValues.txt", or
// under another name when the table is to be missing; empty on failure. The options go to rcc.
QString makeResourceFile(const QString& folder, const QString& rccName, const QByteArray& table,
                         const QString& resourceName = QStringLiteral("VisualDataFactory/DataLabelValues.txt"),
                         const QStringList& options = {})
{
    // The .qrc names table.txt relative to itself, so both lie in the same folder, and the alias
    // decides the name inside the bundle. A second call with the same folder overwrites both.
    const QString textFile = folder + QStringLiteral("/table.txt");
    const QString qrcFile = folder + QStringLiteral("/table.qrc");
    QFile text(textFile);
    if (!text.open(QIODevice::WriteOnly))
        return QString();
    // Opened without the text flag, so line ends such as the "\r\n" in one parsing row reach the
    // bundle unchanged.
    text.write(table);
    text.close();
    QFile qrc(qrcFile);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    qrc.write(QStringLiteral("<RCC><qresource prefix=\"/\"><file alias=\"%1\">table.txt</file></qresource></RCC>")
                  .arg(resourceName)
                  .toUtf8());
    // Closing flushes the buffer; rcc reads the file from another process and could otherwise find
    // it empty.
    qrc.close();

    // The rcc of the Qt installation comes first, one on the search path second. With neither, the
    // program name is empty, the process does not start, the wait returns false and the caller
    // gets an empty path.
    QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
    if (!QFile::exists(rcc))
        rcc = QStandardPaths::findExecutable(QStringLiteral("rcc"));
    const QString output = folder + QLatin1Char('/') + rccName;
    QProcess process;
    process.start(rcc, QStringList{QStringLiteral("-binary")} + options
                           + QStringList{qrcFile, QStringLiteral("-o"), output});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return output;
}

// Stands for the translators a host installs: every key of the table's context gets a marked text.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string sends Qt on to the next translator and finally to the source text, so
        // other contexts keep their texts. In the table's context "meter" becomes "<meter>", which
        // shows that the text went through translation.
        if (qstrcmp(context, "tovren::Quorvel::translation::DataLabelValues") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromLatin1(sourceText));
    }
    // A translator that loaded no file counts as empty by default, and Qt sends no language change
    // event when an empty one is installed.
    bool isEmpty() const override { return false; }
};

// Runs a test in a folder of its own as the process's current folder.
class CurrentFolder
{
public:
    // The old folder is saved before the body switches to the new one. On the way out the
    // destructor body switches back before m_dir is destroyed, so the temporary folder is no
    // longer the current one when it is removed.
    CurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Where the parts of a bundle lie, read from its header as the binary resource format defines them.
// The bundles of these tests hold the folder "VisualDataFactory" (node 1) below the root (node 0) and
// the table file in it (node 2).
int nodeAt(const QByteArray& bundle, int index)
{
    // From version 2 on a node also carries eight bytes of modification time. Node 2 therefore
    // starts 28 bytes into the tree in version 1 and 44 bytes into it in versions 2 and 3.
    const int nodeLength = FileBytes::u32At(bundle, 4) >= 2 ? 22 : 14;
    return FileBytes::u32At(bundle, 8) + index * nodeLength;
}

int nameAt(const QByteArray& bundle, int node)
{
    // A node starts with its name's offset, counted from the names block. At the resulting
    // position lie a two-byte length, a four-byte hash and then the characters, two bytes each.
    return FileBytes::u32At(bundle, 16) + FileBytes::u32At(bundle, nodeAt(bundle, node));
}

int tableContentAt(const QByteArray& bundle)
{
    // In a file node the content offset follows ten bytes: name offset 4, flags 2, country 2,
    // language 2. The result points at the four-byte length in front of the content, not at the
    // content.
    return FileBytes::u32At(bundle, 12) + FileBytes::u32At(bundle, nodeAt(bundle, 2) + 10);
}

// The damage that crashed the host: three bytes of the tree offset changed, so that the toolkit,
// which reads the offset as a signed number, put the tree far before the file.
const NamedDamage TreeOffsetThreeBytes{"tree offset, three bytes changed", [](QByteArray& bundle) {
                                           // The offset becomes 0x801122xx, with the last byte as
                                           // rcc wrote it; the top bit makes it negative when read
                                           // as signed.
                                           bundle[8] = char(0x80);
                                           bundle[9] = char(0x11);
                                           bundle[10] = char(0x22);
                                       }};
// rcc writes the tree last, here three nodes of 22 bytes, 66 in total. With 56 left, the root and
// the folder are complete at 44 bytes and the table file's node is cut, so the folder's entry is
// what falls outside.
const NamedDamage Truncated{"truncated in the tree", [](QByteArray& bundle) { bundle.chop(10); }};
const NamedDamage BadMagic{"bad magic", [](QByteArray& bundle) { bundle[0] = 'x'; }};
const NamedDamage NamesOffsetPastEnd{"names offset past the end",
                                     [](QByteArray& bundle) { FileBytes::setU32(bundle, 16, bundle.size() + 10); }};

} // namespace

// The factory tests work through a root folder and look at which table serves. bundleCheck() and
// parsing() leave the factory out and register their bundle themselves, so they also have to
// unregister it.
class TestDataLabelValues : public QObject
{
    Q_OBJECT

private slots:
    void builtInTable();
    void externalTable();
    void externalFileWithoutTable();
    void bundleOfTheBuild();
    void currentFolderIsNotSearched();
    void controllerUsesRootFolder();
    void damagedBundleRefused_data();
    void damagedBundleRefused();
    void bundleCheck_data();
    void bundleCheck();
    void parsing_data();
    void parsing();
    void reloadFollowsLanguage();
};

void TestDataLabelValues::builtInTable()
{
    QTemporaryDir root;
    VisualDataFactory factory(root.path());
    QVERIFY(!factory.isResourceRegistered());
    // Not loaded yet, and no external table to reload from.
    QVERIFY(!factory.reloadDataLabelValues());

    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(table->isLoaded());
    // The strings start with a wrong text, so a lookup that returns true without writing them is
    // noticed.
    QString text = QStringLiteral("stale");
    QString suffix = QStringLiteral("stale");
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1234));
    QCOMPARE(text, QStringLiteral("1234"));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
    // Without a value the row's own default text appears, "0" for this id, where 1234 above
    // appeared as the number itself.
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, DataLabelValues::NoValue));
    QCOMPARE(text, QStringLiteral("0"));
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_NONE, text, suffix, DataLabelValues::NoValue));
    QCOMPARE(text, QStringLiteral("- - -  "));
    QCOMPARE(suffix, QString());
    // "." is no unit key.
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_CURRENT_SET_NUMBER, text, suffix, 3));
    QCOMPARE(suffix, QString());

    QString menuText;
    QString icon;
    QVERIFY(table->menuTextAndIcon(ValueItemDescriptor::VALUE_ITEM_ROTATION_SPEED_PLANE_1, menuText, icon));
    QCOMPARE(menuText, QStringLiteral("rotation_speed_plane_1"));
    QCOMPARE(icon, QStringLiteral(":/DefaultIcons/BlueRotation1.png"));
    QVERIFY(table->menuTextAndIcon(ValueItemDescriptor::VALUE_ITEM_NONE, menuText, icon));
    QCOMPARE(menuText, QString());
    QVERIFY(table->defaultIcon(ValueItemDescriptor::VALUE_ITEM_CURRENT_PAGE, icon));
    QCOMPARE(icon, QStringLiteral(":/DefaultIcons/GrayTovren.png"));

    QCOMPARE(table->suffixFontDiff(), -2);
    QCOMPARE(table->prefixSizeMask(), QStringLiteral("XXXXXX"));
    QCOMPARE(table->suffixSizeMask(), QStringLiteral("mm/s "));

    // For unknown ids a lookup returns false and also empties its outputs: text, suffix and menu
    // text may still hold earlier results, and icon is made stale again in each round.
    for (int id : {7, 8, -1}) {
        icon = QStringLiteral("stale");
        QVERIFY(!table->formatValue(static_cast<Id>(id), text, suffix, 1));
        QVERIFY(!table->menuTextAndIcon(static_cast<Id>(id), menuText, icon));
        QVERIFY(!table->defaultIcon(static_cast<Id>(id), icon));
        QVERIFY(text.isEmpty() && suffix.isEmpty() && menuText.isEmpty() && icon.isEmpty());
    }
}

void TestDataLabelValues::externalTable()
{
    QTemporaryDir root;
    // In this row 5 is the text for no value, meter the unit key and current_page the menu text
    // key. The setting line gives a font step of 4, which differs from the -2 of the built-in
    // table.
    QVERIFY(!makeResourceFile(root.path(), VisualDataFactory::resourceFileName(),
                              "1; 5; meter; :/x.png; 0; current_page\n# suffixFontDiff = 4\n")
                 .isEmpty());
    const QString externalPath = QStringLiteral(":/VisualDataFactory/DataLabelValues.txt");
    {
        // Lives in a block of its own, so that the check after it sees the resources without the
        // factory.
        VisualDataFactory factory(root.path());
        QVERIFY(factory.isResourceRegistered());
        QVERIFY(QFile::exists(externalPath));
        DataLabelValues* table = factory.dataLabelValues();
        QString text;
        QString suffix;
        QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix,
                                   DataLabelValues::NoValue));
        QCOMPARE(text, QStringLiteral("5"));
        QCOMPARE(suffix, QStringLiteral("meter"));
        QCOMPARE(table->suffixFontDiff(), 4);
        // The built-in rows are not mixed in.
        QVERIFY(!table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_2, text, suffix, 1));
    }
    // The factory gives the file back when it goes.
    QVERIFY(!QFile::exists(externalPath));
}

void TestDataLabelValues::externalFileWithoutTable()
{
    QTemporaryDir root;
    // The bundle is well-formed but holds its text under another name, so registering succeeds and
    // loading the table does not.
    QVERIFY(!makeResourceFile(root.path(), VisualDataFactory::resourceFileName(), "1;0;;;;",
                              QStringLiteral("VisualDataFactory/Other.txt"))
                 .isEmpty());
    VisualDataFactory factory(root.path());
    QVERIFY(factory.isResourceRegistered());
    // The built-in table is not used in place of a registered file that lacks the table.
    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(!table->isLoaded());
    QString text;
    QString suffix;
    QVERIFY(!table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    // Asking again must not bring in the built-in table after the first load failed.
    QVERIFY(!factory.dataLabelValues()->isLoaded());
}

void TestDataLabelValues::bundleOfTheBuild()
{
    // The build writes its bundle beside the test executables, as it does beside the host, whose
    // root folder is the folder of its executable.
    VisualDataFactory factory(QCoreApplication::applicationDirPath());
    // Checked on its own, because the values below equal those of the built-in table and could not
    // tell which of the two was read.
    QVERIFY(factory.isResourceRegistered());
    QVERIFY(QFile::exists(QStringLiteral(":/VisualDataFactory/DataLabelValues.txt")));
    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(table->isLoaded());
    QString text;
    QString suffix;
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_NONE, text, suffix, DataLabelValues::NoValue));
    QCOMPARE(text, QStringLiteral("- - -  "));
    QCOMPARE(table->suffixSizeMask(), QStringLiteral("mm/s "));
}

void TestDataLabelValues::currentFolderIsNotSearched()
{
    CurrentFolder folder;
    // A valid bundle as a decoy: a search of the current folder would find and register it.
    QVERIFY(!makeResourceFile(folder.path(), VisualDataFactory::resourceFileName(), "1; 5;;;;\n").isEmpty());
    QTemporaryDir root;
    {
        VisualDataFactory factory(root.path());
        QVERIFY(!factory.isResourceRegistered());
    }
    // Without a root folder there is no resource file at all.
    VisualDataFactory factory{QString()};
    // A file path made without a root would be relative and lead to the decoy, since the current
    // folder is still the one that holds it.
    QVERIFY(!factory.isResourceRegistered());
    QVERIFY(!QFile::exists(QStringLiteral(":/VisualDataFactory/DataLabelValues.txt")));
}

void TestDataLabelValues::controllerUsesRootFolder()
{
    tovren::test::FakeApplication fake;
    // Has to be in place before the controller is made: laterController below shows that the
    // factory is ready for questions without init().
    QVERIFY(!makeResourceFile(fake.rootDir(), VisualDataFactory::resourceFileName(), "1; 5;;;;\n").isEmpty());
    tovren::Quorvel::GuiController controller(fake.application());
    QVERIFY(controller.init(false));
    QVERIFY(controller.visualDataFactory()->isResourceRegistered());
    DataLabelValues* table = controller.visualDataFactory()->dataLabelValues();

    // The file is the one of the root folder the controller started with, and stays with the table
    // read from it when the root folder changes.
    QTemporaryDir otherRoot;
    fake.application()->setApplicationRootDir(otherRoot.path());
    QVERIFY(controller.visualDataFactory()->isResourceRegistered());
    QString text;
    QString suffix;
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, DataLabelValues::NoValue));
    QCOMPARE(text, QStringLiteral("5"));
    // The first controller still has its file registered under the shared resource path, so
    // looking for that path would prove nothing here. The factory's own answer does, and the new
    // root folder holds no file.
    tovren::Quorvel::GuiController laterController(fake.application());
    QVERIFY(!laterController.visualDataFactory()->isResourceRegistered());
}

void TestDataLabelValues::damagedBundleRefused_data()
{
    QTest::addColumn<Damage>("damage");
    // bundleCheck() runs the same four damages for the reason they are refused; here they pass
    // through a file on disk and the factory.
    for (const NamedDamage& row : {TreeOffsetThreeBytes, Truncated, BadMagic, NamesOffsetPastEnd})
        QTest::newRow(row.name) << row.damage;
}

void TestDataLabelValues::damagedBundleRefused()
{
    QFETCH(Damage, damage);
    QTemporaryDir root;
    const QString path = makeResourceFile(root.path(), VisualDataFactory::resourceFileName(), "1; 5; meter;;;\n");
    QVERIFY(!path.isEmpty());
    QByteArray bundle = FileBytes::read(path);
    damage(bundle);
    QVERIFY(FileBytes::write(path, bundle));

    // Starts before the factory is made, so that a warning from its constructor is caught.
    tovren::test::LogCapture log(QStringLiteral("tovren.Quorvel.translation.VisualDataFactory"));
    VisualDataFactory factory(root.path());
    QVERIFY(!factory.isResourceRegistered());
    const QStringList warnings = log.texts(QStringLiteral("WARN"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("resource file \"%1\" refused: ").arg(path)),
             qPrintable(warnings.first()));

    // Lookups, which walked the damaged tree before, find nothing of it; the compiled-in table serves.
    QVERIFY(!QFile::exists(QStringLiteral(":/VisualDataFactory/DataLabelValues.txt")));
    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(table->isLoaded());
    QString text;
    QString suffix;
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, DataLabelValues::NoValue));
    // "5" would mean that the refused bundle had been read. A refused file counts as absent,
    // whereas the registered file in externalFileWithoutTable() keeps the built-in table out.
    QCOMPARE(text, QStringLiteral("0"));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
}

void TestDataLabelValues::bundleCheck_data()
{
    QTest::addColumn<QStringList>("rccOptions");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("problem"); // empty: the bundle is well-formed
    QTest::addColumn<QByteArray>("table"); // what a well-formed bundle gives as the table

    // Has to match the text that bundleCheck() compiles, 800 bytes in total, since the well-formed
    // rows compare it with what the toolkit reads back.
    const QByteArray table = QByteArray("1;0;;;;\n").repeated(100);
    auto wellFormed = [](const char* name, const QStringList& options, const Damage& damage, const QByteArray& table) {
        QTest::newRow(name) << options << damage << QString() << table;
    };
    // The table column stays empty, because bundleCheck() returns before it would read content
    // from a refused bundle.
    auto refused = [](const char* name, const QStringList& options, const Damage& damage, const char* problem) {
        QTest::newRow(name) << options << damage << QString::fromLatin1(problem) << QByteArray();
    };
    // Without options rcc writes version 3. The refused rows count on its 24-byte header and
    // 22-byte nodes where they use fixed numbers.
    const QStringList plain;
    const QStringList zlib{"--compress-algo", "zlib"};
    const Damage none = [](QByteArray&) {};

    wellFormed("format version 1", {"--format-version", "1"}, none, table);
    wellFormed("format version 2", {"--format-version", "2"}, none, table);
    wellFormed("format version 3", plain, none, table);
    wellFormed("zlib compressed", zlib, none, table);
    // Needs an rcc and a Qt built with zstd; without it in rcc the compile step gives an empty
    // path and the row fails there.
    wellFormed("zstd compressed", {"--compress-algo", "zstd"}, none, table);
    wellFormed("not compressed", {"--no-compress"}, none, table);
    wellFormed("folder without entries, first child anywhere", plain, [](QByteArray& bundle) {
        // Position 6 of a folder node holds the number of entries, position 10 the index of the
        // first. With no entries the index has no meaning and may be anything; the table file is
        // then out of reach, so its content is expected empty.
        FileBytes::setU32(bundle, nodeAt(bundle, 1) + 6, 0);
        FileBytes::setU32(bundle, nodeAt(bundle, 1) + 10, 0xffffffff);
    }, QByteArray());

    refused(TreeOffsetThreeBytes.name, plain, TreeOffsetThreeBytes.damage, "block offset outside the file");
    refused(Truncated.name, plain, Truncated.damage, "folder entries outside the file");
    refused(BadMagic.name, plain, BadMagic.damage, "no resource bundle header");
    refused(NamesOffsetPastEnd.name, plain, NamesOffsetPastEnd.damage, "block offset outside the file");
    // 22 bytes reach into the last header field, which occupies 20 to 23 in version 3.
    refused("cut inside the header", plain, [](QByteArray& bundle) { bundle.truncate(22); }, "header cut off");
    // The smallest offset that is too large: the last byte of the file is at size - 1.
    refused("tree offset at the end", plain, [](QByteArray& bundle) { FileBytes::setU32(bundle, 8, bundle.size()); },
            "block offset outside the file");
    // Position 3 still belongs to the header, so an offset can be too small as well as too large.
    refused("data offset in the header", plain, [](QByteArray& bundle) { FileBytes::setU32(bundle, 12, 3); },
            "block offset outside the file");
    // Leaves 21 bytes for the tree, one less than a node needs.
    refused("tree too short for its root", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, 8, bundle.size() - 21); }, "tree outside the file");
    // 0 and 4 are the direct neighbours of the accepted versions 1 to 3.
    refused("version 0", plain, [](QByteArray& bundle) { FileBytes::setU32(bundle, 4, 0); }, "unknown format version");
    refused("version 4", plain, [](QByteArray& bundle) { FileBytes::setU32(bundle, 4, 4); }, "unknown format version");
    refused("unknown compression flag", plain, [](QByteArray& bundle) { FileBytes::setU32(bundle, 20, 0x10); },
            "unknown compression flags");
    // The flags take two bytes after the four of the name offset; position 5 is the low one, and
    // clearing it removes the folder mark.
    refused("root is a file", plain, [](QByteArray& bundle) { bundle[nodeAt(bundle, 0) + 5] = 0; }, "root is no folder");
    // The root's entries start at node 1, so three of them would be nodes 1 to 3, but the tree
    // ends with node 2.
    refused("child count past the tree", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 0) + 6, 3); },
            "folder entries outside the file");
    // Read as signed this is -2. Added to the first child 1 it gives -1, which a comparison with
    // an upper limit alone would let pass.
    refused("negative child count", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 0) + 6, 0xfffffffe); },
            "folder entries outside the file");
    refused("first child past the tree", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 0) + 10, 1000); },
            "folder entries outside the file");
    // Node 1 is already an entry of the root; as its own entry it would make a walk of the tree
    // endless.
    refused("folder is its own child", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 1) + 10, 1); },
            "node in more than one folder");
    refused("root below a folder", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 1) + 10, 0); },
            "node in more than one folder");
    // The offset counts from the names block, so the file's size is too large wherever that block
    // starts.
    refused("name offset past the end", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 2), bundle.size()); },
            "name outside the file");
    refused("name longer than the file", plain, [](QByteArray& bundle) {
        // Sets the length to 65535 characters, 131070 bytes, far more than the bundle has.
        bundle[nameAt(bundle, 2)] = char(0xff);
        bundle[nameAt(bundle, 2) + 1] = char(0xff);
    }, "name outside the file");
    // Would make a listing of the folder find the folder itself below it, without end.
    refused("folder with an empty name", plain, [](QByteArray& bundle) {
        // Clears both bytes of the length, so the name has no characters while its hash stays.
        bundle[nameAt(bundle, 1)] = 0;
        bundle[nameAt(bundle, 1) + 1] = 0;
    }, "name that is no entry name");
    // Two bytes of length and four of hash come first, so position 7 is the low byte of the first
    // character: the name becomes "/ataLabelValues.txt".
    refused("name with a slash", plain, [](QByteArray& bundle) { bundle[nameAt(bundle, 2) + 7] = '/'; },
            "name that is no entry name");
    refused("content offset past the end", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, nodeAt(bundle, 2) + 10, bundle.size()); },
            "content outside the file");
    // The largest signed 32-bit number; adding a start position to it in that type would overflow
    // instead of showing the end as too large.
    refused("content longer than the file", plain,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, tableContentAt(bundle), 0x7fffffff); },
            "content outside the file");
    // zlib content in a bundle starts with four bytes that give the unpacked length, and three
    // bytes cannot hold them.
    refused("compressed content without its length", zlib,
            [](QByteArray& bundle) { FileBytes::setU32(bundle, tableContentAt(bundle), 3); },
            "compressed content without its length");
}

void TestDataLabelValues::bundleCheck()
{
    QFETCH(QStringList, rccOptions);
    QFETCH(Damage, damage);
    QFETCH(QString, problem);
    QFETCH(QByteArray, table);

    QTemporaryDir dir;
    // Text that compresses, so that the compressing rows do compress.
    const QString path = makeResourceFile(dir.path(), QStringLiteral("check.rcc"),
                                          QByteArray("1;0;;;;\n").repeated(100),
                                          QStringLiteral("VisualDataFactory/DataLabelValues.txt"), rccOptions);
    QVERIFY(!path.isEmpty());
    QByteArray bundle = FileBytes::read(path);
    damage(bundle);

    // Stays comparable when no problem is reported: a null pointer becomes an empty string below,
    // which equals the empty problem of the well-formed rows.
    const char* found = nullptr;
    QCOMPARE(ResourceBundleCheck::isWellFormed(bundle, &found), problem.isEmpty());
    QCOMPARE(QString::fromLatin1(found), problem);
    // A refused bundle is not registered, as the toolkit would then walk the damaged tree.
    if (!problem.isEmpty())
        return;
    // What passes the check, the toolkit reads.
    const uchar* data = reinterpret_cast<const uchar*>(bundle.constData());
    // The toolkit reads from the bundle's memory without copying it, so the bytes must stay
    // unchanged and alive until they are unregistered, by the same pointer.
    QVERIFY(QResource::registerResource(data));
    QVERIFY(QDir(QStringLiteral(":/VisualDataFactory")).exists());
    {
        // Closed at the end of this block, since unregistering reports false while an open file
        // still refers to the resource.
        QFile file(QStringLiteral(":/VisualDataFactory/DataLabelValues.txt"));
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), table);
    }
    QVERIFY(QResource::unregisterResource(data));
}

void TestDataLabelValues::parsing_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("id");                // -1: the table holds no row at all
    QTest::addColumn<QString>("noValueText");   // the default prefix
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<int>("suffixFontDiff");
    QTest::addColumn<QString>("prefixSizeMask");
    QTest::addColumn<QString>("suffixSizeMask");

    // Expects -1, so none of the ids tried in parsing() may be found, though loading succeeds. The
    // last three values are the defaults when a table sets nothing.
    QTest::newRow("ids 7 and -1 are dropped")
        << QByteArray("7; seven;;;;\n-1; minus;;;;\n") << -1 << "" << "" << "" << -3 << "XXXXXX" << "mmmmm";
    // QString::toInt() gives 0 for text it cannot convert; the font step "big" further down ends
    // at 0 in the same way, not at the default -3.
    QTest::newRow("id that is no number counts as 0")
        << QByteArray("x; dash;;;;\n") << 0 << "dash" << "" << "" << -3 << "XXXXXX" << "mmmmm";
    QTest::newRow("the lower of two rows wins")
        << QByteArray("1; first;;;;\n1; second;;;;\n") << 1 << "second" << "" << "" << -3 << "XXXXXX" << "mmmmm";
    QTest::newRow("the upper of two settings wins")
        << QByteArray("# suffixFontDiff = 1\n# suffixFontDiff = 2\n1;;;;;\n") << 1 << "" << "" << "" << 1
        << "XXXXXX" << "mmmmm";
    QTest::newRow("quoted masks keep their blanks")
        << QByteArray("# prefixSizeMask = \" ab \"\n# suffixSizeMask = ' cd '\n1;;;;;\n") << 1 << "" << ""
        << "" << -3 << " ab " << " cd ";
    QTest::newRow("unquoted masks are trimmed")
        << QByteArray("#prefixSizeMask=   ab   \n1;;;;;\n") << 1 << "" << "" << "" << -3 << "ab" << "mmmmm";
    QTest::newRow("font step that is no number")
        << QByteArray("# suffixFontDiff = big\n1;;;;;\n") << 1 << "" << "" << "" << 0 << "XXXXXX" << "mmmmm";
    // The first line has two equal signs and splits in three; the second splits in two but names a
    // setting that is not known.
    QTest::newRow("settings that do not split in two are ignored")
        << QByteArray("# suffixFontDiff = 1 = 2\n# other = 5\n1;;;;;\n") << 1 << "" << "" << "" << -3
        << "XXXXXX" << "mmmmm";
    // Blanks around a field go, those inside quotes stay: the field with quotes around two blanks,
    // a 0 and a blank keeps all four characters. The heading in braces, the blank line and the
    // seventh field have no effect.
    QTest::newRow("unit key, comments, quotes and extra fields")
        << QByteArray("{ heading }\n\n  2 ; \"  0 \" ; millimeter ; i ; f ; current_page ; extra\n") << 2 << "  0 "
        << "millimeter" << "current_page" << -3 << "XXXXXX" << "mmmmm";
    // The unit has to be a known key, so "mm" gives an empty suffix, while a menu text may be free
    // text. The carriage return does not end up in it.
    QTest::newRow("text that is no unit key is dropped, menu text kept")
        << QByteArray("3;;mm;;;My own text\r\n") << 3 << "" << "" << "My own text" << -3 << "XXXXXX" << "mmmmm";
}

void TestDataLabelValues::parsing()
{
    QFETCH(QByteArray, table);
    QFETCH(int, id);
    QFETCH(QString, noValueText);
    QFETCH(QString, suffix);
    QFETCH(QString, menuText);
    QFETCH(int, suffixFontDiff);
    QFETCH(QString, prefixSizeMask);
    QFETCH(QString, suffixSizeMask);

    QTemporaryDir dir;
    const QString resourceFile = makeResourceFile(dir.path(), QStringLiteral("parsing.rcc"), table);
    QVERIFY(!resourceFile.isEmpty());
    QVERIFY(QResource::registerResource(resourceFile));
    DataLabelValues values;
    const bool loaded = values.loadFromResource();
    // Given back before the results are checked, because a failing check leaves the function and
    // the next row would find this row's table under the same path. The lookups below also show
    // that the values no longer need the resource.
    QVERIFY(QResource::unregisterResource(resourceFile));
    QVERIFY(loaded);

    // Goes through the ids 0 to 6 to see that the expected row is found and that no other one has
    // appeared.
    for (int row = 0; row <= 6; ++row) {
        QString text;
        QString unit;
        const bool found = values.formatValue(static_cast<Id>(row), text, unit, DataLabelValues::NoValue);
        QCOMPARE(found, row == id);
        if (!found)
            continue;
        QCOMPARE(text, noValueText);
        QCOMPARE(unit, suffix);
        QString menu;
        QString icon;
        QVERIFY(values.menuTextAndIcon(static_cast<Id>(row), menu, icon));
        QCOMPARE(menu, menuText);
    }
    QCOMPARE(values.suffixFontDiff(), suffixFontDiff);
    QCOMPARE(values.prefixSizeMask(), prefixSizeMask);
    QCOMPARE(values.suffixSizeMask(), suffixSizeMask);
}

void TestDataLabelValues::reloadFollowsLanguage()
{
    QTemporaryDir root;
    VisualDataFactory factory(root.path());
    // The table has to be loaded before a reload can succeed; builtInTable() shows the refusal
    // otherwise. The same pointer is used after both reloads, so they refill this table instead of
    // making a new one.
    DataLabelValues* table = factory.dataLabelValues();
    QString text;
    QString suffix;
    QString menuText;
    QString icon;

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QVERIFY(factory.reloadDataLabelValues());
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QCOMPARE(suffix, QStringLiteral("<micron_per_second>"));
    QVERIFY(table->menuTextAndIcon(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, menuText, icon));
    QCOMPARE(menuText, QStringLiteral("<unbalance_plane_1>"));

    // Translated again from the text as read, not from the translated texts.
    QCoreApplication::removeTranslator(&translator);
    // A translation of the translated text would look for the key "<micron_per_second>" and leave
    // the marks in place, so the bare key shows that the reload starts from the original.
    QVERIFY(factory.reloadDataLabelValues());
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
    QVERIFY(table->menuTextAndIcon(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, menuText, icon));
    QCOMPARE(menuText, QStringLiteral("unbalance_plane_1"));
}

QUORVEL_TEST_MAIN(TestDataLabelValues)
#include "tst_datalabelvalues.moc"
