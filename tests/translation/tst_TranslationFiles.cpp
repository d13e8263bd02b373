/*
 * Compares the .ts files in the source tree with the code in both directions. One test reads each
 * file and fails on messages without a finished translation. The other runs lupdate over the
 * library's sources into a temporary file and looks up each extracted text among the finished
 * messages of the tree's files. Both rely on readMessages() and on paths and options that the
 * build passes in as macros.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation file, and what its translation says.
struct Message
{
    QString context;
    QString source;
    bool finished = false;
};

// The messages of a .ts file, in their order; problem says why it could not be read.
QVector<Message> readMessages(const QString& path, QString& problem)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's name comes before its messages, so the name read last belongs to the
        // messages that follow. A "name" inside a message would not get here, since the loop below
        // consumes the message whole.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, QString(), false};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // Neither unfinished nor left behind by the code (vanished, obsolete), and
                    // saying something.
                    const bool marked = xml.attributes().hasAttribute(QLatin1String("type"));
                    // Plural forms sit in child elements, which a plain read would report as an
                    // error. Reading moves on to the end tag, so the type attribute has to be
                    // fetched first.
                    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                    message.finished = !marked && !text.isEmpty();
                } else {
                    // Without the skip, the loop would step into the children of elements such as
                    // comments and end at the wrong closing tag.
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        problem = xml.errorString();
    // After a parse error the messages read so far are still returned, so callers have to look at
    // problem, not at the count.
    return messages;
}

// The translation files of the tree, by their path from the source root; build folders left out.
QStringList translationFiles()
{
    QStringList files;
    const QDir root(QStringLiteral(QUORVEL_SOURCE_DIR));
    QDirIterator it(root.path(), {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        // Compares the start of the path, so a folder like "build-debug" is left out as well.
        if (!relative.startsWith(QLatin1String("build")) && !relative.startsWith(QLatin1Char('.')))
            files << relative;
    }
    files.sort();
    return files;
}

} // namespace

// The translation files in the tree: every message translated, and every text the library's code
// marks for translation present in them, as lupdate finds it in the sources.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void everyTextOfTheCodeInAFile();
};

void TestTranslationFiles::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = translationFiles();
    // A known file has to be in the list; otherwise a wrong source root would give no rows and
    // nothing would be checked.
    QVERIFY(files.contains(QStringLiteral("resources/translations/quorvel_en.ts")));
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslationFiles::everyMessageTranslated()
{
    QFETCH(QString, file);
    QString problem;
    const QVector<Message> messages = readMessages(QDir(QStringLiteral(QUORVEL_SOURCE_DIR)).filePath(file), problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!messages.isEmpty());
    QStringList untranslated;
    for (const Message& message : messages) {
        if (!message.finished)
            untranslated << message.context + QStringLiteral(": ") + message.source;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("not translated: ") + untranslated.join(QStringLiteral(", "))));
}

void TestTranslationFiles::everyTextOfTheCodeInAFile()
{
    // The texts of the code as the build's update_translations target finds them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString extracted = folder.filePath(QStringLiteral("extracted_en.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = QStringLiteral(QUORVEL_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // lupdate takes the sources from a list file, marked by "@", and writes into the temporary
    // folder, so the tree's own files stay as they are.
    arguments << QStringLiteral("@" QUORVEL_TRANSLATION_SOURCES_LIST) << QStringLiteral("-ts") << extracted;
    lupdate.start(QStringLiteral(QUORVEL_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString problem;
    const QVector<Message> texts = readMessages(extracted, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // An extraction that found next to nothing would let the comparison below pass without
    // meaning.
    QVERIFY(texts.size() > 100);

    // Context and source text form the key together: the same word translated in another context
    // does not count.
    QSet<QPair<QString, QString>> translated;
    for (const QString& file : translationFiles()) {
        for (const Message& message : readMessages(QDir(QStringLiteral(QUORVEL_SOURCE_DIR)).filePath(file), problem)) {
            if (message.finished)
                translated.insert({message.context, message.source});
        }
    }
    QStringList missing;
    for (const Message& text : texts) {
        if (!translated.contains({text.context, text.source}))
            missing << text.context + QStringLiteral(": ") + text.source;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not in a translation file (cmake --build build --target update_translations): ")
                        + missing.join(QStringLiteral(", "))));
}

// Needs files and a process but no widgets, so it runs without a display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_TranslationFiles.moc"
