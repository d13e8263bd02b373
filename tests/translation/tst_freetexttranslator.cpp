#include "core/GuiController.h"
#include "platform/application/Application.h"
#include "translation/DataLabelValues.h"
#include "translation/FreeTextTranslator.h"
#include "translation/PageNameTranslation.h"
#include "translation/VisualDataFactory.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"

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
using tovren::Quorvel::translation::ValueItemDescriptor;

namespace {

const char PageContext[] = "tovren::Quorvel::translation::PageNameTranslation";
const char LabelContext[] = "tovren::Quorvel::info::CustomLabel";

struct Entry
{
    const char* context;
    const char* source;
    const char* translation;
};

// Compiles a free-text file "<folder>/<name>.qm" from the entries; false on failure.
bool writeTranslationFile(const QString& folder, const QString& name, const QList<Entry>& entries)
{
    QMap<QString, QString> contexts;
    for (const Entry& entry : entries) {
        contexts[QString::fromLatin1(entry.context)] +=
            QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                .arg(QString::fromLatin1(entry.source).toHtmlEscaped(),
                     QString::fromLatin1(entry.translation).toHtmlEscaped());
    }
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    for (auto it = contexts.constBegin(); it != contexts.constEnd(); ++it)
        ts += QStringLiteral("<context><name>%1</name>\n%2</context>\n").arg(it.key(), it.value());
    ts += QStringLiteral("</TS>\n");

    const QString tsFile = folder + QLatin1Char('/') + name + QStringLiteral(".ts");
    QFile file(tsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(ts.toUtf8());
    file.close();

    QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    if (!QFile::exists(lrelease))
        lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    QProcess process;
    process.start(lrelease, {QStringLiteral("-silent"), tsFile, QStringLiteral("-qm"),
                             folder + QLatin1Char('/') + name + QStringLiteral(".qm")});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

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

private:
    QScopedPointer<QTemporaryDir> m_pLanguages;
};

void TestFreeTextTranslator::init()
{
    // The host registers the folders behind "languages"; here it is one folder per test.
    m_pLanguages.reset(new QTemporaryDir);
    QDir::setSearchPaths(QStringLiteral("languages"), {m_pLanguages->path()});
}

void TestFreeTextTranslator::cleanup()
{
    QDir::setSearchPaths(QStringLiteral("languages"), {});
    m_pLanguages.reset();
}

void TestFreeTextTranslator::unchangedIdIsNotReadAgain()
{
    QVERIFY(writeTranslationFile(m_pLanguages->path(), QStringLiteral("FreeText_de"),
                                 {{PageContext, "Halle", "Hall"}}));
    tovren::test::FakeApplication fake;
    fake.application()->setTranslationId(QStringLiteral("de"));
    GuiController controller(fake.application());
    FreeTextTranslator* translator = controller.freeTextTranslator();
    // Loaded at construction.
    QCOMPARE(translator->loadedTranslationId(), QStringLiteral("de"));
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));

    QVERIFY(QFile::remove(m_pLanguages->path() + QStringLiteral("/FreeText_de.qm")));
    QVERIFY(translator->loadTranslation(false));
    QCOMPARE(translator->translate(PageContext, "Halle"), QStringLiteral("Hall"));

    // Forced: the file is read again, and now it is gone.
    QVERIFY(!translator->loadTranslation(true));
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
    QVERIFY(translator->loadedTranslationId().isNull());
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
    translated = true;
    QVERIFY(names.pageName(5, &translated).isNull());
    QVERIFY(!translated);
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
    connect(&controller, &GuiController::applicationRootDirChanged, this,
            [&] { nameWhenAnnounced = names.pageName(1); });
    QSignalSpy rootSpy(&controller, &GuiController::applicationRootDirChanged);
    QCoreApplication::removeTranslator(&units);
    QDir::setSearchPaths(QStringLiteral("languages"), {otherLanguages.path()});
    fake.application()->setApplicationRootDir(otherLanguages.path());
    QCOMPARE(rootSpy.count(), 1);
    QCOMPARE(nameWhenAnnounced, QStringLiteral("Hall B"));
    QVERIFY(table->formatValue(ValueItemDescriptor::VALUE_ITEM_UNBALANCE_PLANE_1, text, suffix, 1));
    QCOMPARE(suffix, QStringLiteral("micron_per_second"));
}

QUORVEL_TEST_MAIN(TestFreeTextTranslator)
#include "tst_freetexttranslator.moc"
