#include "translation/DataLabelValues.h"
#include "translation/VisualDataFactory.h"
#include "tests/support/TestEnvironment.h"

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
using tovren::Quorvel::translation::ValueItemDescriptor;
using tovren::Quorvel::translation::VisualDataFactory;

namespace {

using Id = ValueItemDescriptor::ValueItemId;

// Compiles a binary resource file that holds the text as "VisualDataFactory/DataLabelValues.txt", or
// under another name when the table is to be missing; empty on failure.
QString makeResourceFile(const QString& folder, const QString& rccName, const QByteArray& table,
                         const QString& resourceName = QStringLiteral("VisualDataFactory/DataLabelValues.txt"))
{
    const QString textFile = folder + QStringLiteral("/table.txt");
    const QString qrcFile = folder + QStringLiteral("/table.qrc");
    QFile text(textFile);
    if (!text.open(QIODevice::WriteOnly))
        return QString();
    text.write(table);
    text.close();
    QFile qrc(qrcFile);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    qrc.write(QStringLiteral("<RCC><qresource prefix=\"/\"><file alias=\"%1\">table.txt</file></qresource></RCC>")
                  .arg(resourceName)
                  .toUtf8());
    qrc.close();

    QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
    if (!QFile::exists(rcc))
        rcc = QStandardPaths::findExecutable(QStringLiteral("rcc"));
    const QString output = folder + QLatin1Char('/') + rccName;
    QProcess process;
    process.start(rcc, {QStringLiteral("-binary"), qrcFile, QStringLiteral("-o"), output});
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
        if (qstrcmp(context, "tovren::Quorvel::translation::DataLabelValues") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromLatin1(sourceText));
    }
    bool isEmpty() const override { return false; }
};

// Runs the test in a folder of its own, which the factory searches for its resource file.
class CurrentFolder
{
public:
    CurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

class TestDataLabelValues : public QObject
{
    Q_OBJECT

private slots:
    void builtInTable();
    void externalTable();
    void externalFileWithoutTable();
    void parsing_data();
    void parsing();
    void reloadFollowsLanguage();
};

void TestDataLabelValues::builtInTable()
{
    CurrentFolder folder;
    VisualDataFactory factory;
    QVERIFY(!factory.isResourceRegistered());
    // Not loaded yet, and no external table to reload from.
    QVERIFY(!factory.reloadDataLabelValues());

    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(table->isLoaded());
    QString text = QStringLiteral("stale");
    QString suffix = QStringLiteral("stale");
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1234));
    QCOMPARE(text, QStringLiteral("1234"));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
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
    CurrentFolder folder;
    QVERIFY(!makeResourceFile(folder.path(), VisualDataFactory::resourceFileName(),
                              "1; 5; meter; :/x.png; 0; current_page\n# suffixFontDiff = 4\n")
                 .isEmpty());
    const QString externalPath = QStringLiteral(":/VisualDataFactory/DataLabelValues.txt");
    {
        VisualDataFactory factory;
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
    CurrentFolder folder;
    QVERIFY(!makeResourceFile(folder.path(), VisualDataFactory::resourceFileName(), "1;0;;;;",
                              QStringLiteral("VisualDataFactory/Other.txt"))
                 .isEmpty());
    VisualDataFactory factory;
    QVERIFY(factory.isResourceRegistered());
    // The built-in table is not used in place of a registered file that lacks the table.
    DataLabelValues* table = factory.dataLabelValues();
    QVERIFY(!table->isLoaded());
    QString text;
    QString suffix;
    QVERIFY(!table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QVERIFY(!factory.dataLabelValues()->isLoaded());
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

    QTest::newRow("ids 7 and -1 are dropped")
        << QByteArray("7; seven;;;;\n-1; minus;;;;\n") << -1 << "" << "" << "" << -3 << "XXXXXX" << "mmmmm";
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
    QTest::newRow("settings that do not split in two are ignored")
        << QByteArray("# suffixFontDiff = 1 = 2\n# other = 5\n1;;;;;\n") << 1 << "" << "" << "" << -3
        << "XXXXXX" << "mmmmm";
    QTest::newRow("unit key, comments, quotes and extra fields")
        << QByteArray("{ heading }\n\n  2 ; \"  0 \" ; millimeter ; i ; f ; current_page ; extra\n") << 2 << "  0 "
        << "millimeter" << "current_page" << -3 << "XXXXXX" << "mmmmm";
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
    QVERIFY(QResource::unregisterResource(resourceFile));
    QVERIFY(loaded);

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
    CurrentFolder folder;
    VisualDataFactory factory;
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
    QVERIFY(factory.reloadDataLabelValues());
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
    QVERIFY(table->menuTextAndIcon(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, menuText, icon));
    QCOMPARE(menuText, QStringLiteral("unbalance_plane_1"));
}

QUORVEL_TEST_MAIN(TestDataLabelValues)
#include "tst_datalabelvalues.moc"
