/*
 * Drives the custom label inside a real page and checks what it shows, what its menu offers and
 * what survives saving. addLabel() starts a PageFixture and brings a new label to the state of a
 * loaded one; the tests then act through setters or through chooseFromContextMenu(). Dialogs
 * opened from the menu are answered by a scripted runner, filled before the entry is chosen. The
 * search path for languages and the overlay switch are global to the process, so they are reset
 * after use.
 */
#include "core/ViewHelpers.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/CustomLabel.h"
#include "tests/support/PageFixture.h"
#include "tests/support/ContextMenuSteps.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/TableTranslator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TranslationFile.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::info::CustomLabel;
using tovren::test::PageFixture;
using tovren::test::ScopedDialogRunner;
using tovren::test::ScriptedDialogRunner;
using tovren::test::TranslationEntry;

namespace {

using Prepare = std::function<void(CustomLabel&)>;
using Script = std::function<void(ScriptedDialogRunner&)>;
using Entries = QList<TranslationEntry>;

constexpr char LabelContext[] = "tovren::Quorvel::info::CustomLabel";

// Starts the fixture itself, so a test calls it once per PageFixture, after any setup that has to
// precede the start, such as the translation id. It returns null if the page made no CustomLabel,
// and each test checks that first.
CustomLabel* addLabel(PageFixture& f)
{
    f.start();
    f.page->window()->show();
    auto* label = qobject_cast<CustomLabel*>(f.page->addBaseWidget(ViewHelpers::VIEW_CUSTOM_LABEL));
    if (label) {
        label->show();
        label->setGeometry(10, 10, 300, 60);
        label->finalizeLoad(BaseWidget::FINALIZE_LOADED);
    }
    return label;
}

QLabel* textPart(CustomLabel* label)
{
    // Found by object name, so renaming the child in the form makes this null, and the tests use
    // the result without a check.
    return label->findChild<QLabel*>(QStringLiteral("textLabel"));
}

// setLabelImage() takes an encoded file, not pixels, so test pictures are encoded in memory. The
// buffer writes straight into bytes.
QByteArray imageBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A photograph-like picture whose PNG is far larger than the label keeps as PNG.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run. Random pixels hardly compress: 500 x 400
    // pixels at 3 colour bytes are about 600000 bytes, well above the 490000 limit that the stored
    // format depends on.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return image;
}

void giveImage(CustomLabel& label)
{
    label.setLabelImage(imageBytes(filled(QSize(10, 10), Qt::green), "PNG"));
}


// The folder behind "languages" for one test, as the host registers it.
class Languages
{
public:
    // The temporary folder already exists here, because members are constructed before the
    // constructor body runs.
    Languages() { QDir::setSearchPaths(QStringLiteral("languages"), {m_dir.path()}); }
    // Search paths belong to the whole process. This body runs before m_dir is destroyed, so the
    // prefix never points to a deleted folder.
    ~Languages() { QDir::setSearchPaths(QStringLiteral("languages"), {}); }
    // The id becomes part of the file name, for example FreeText_de. The result has to be checked,
    // or a failed write would look like a missing translation.
    bool write(const QString& id, const Entries& entries) const
    {
        return tovren::test::writeTranslationFile(m_dir.path(), QStringLiteral("FreeText_") + id, entries);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// These let the types be used as columns in the data tables below.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

// The custom label: its look when new, the free-text translation with its fallback and a language
// change, the context menu by privilege and picture with the effect of each entry, and the stored
// properties with the picture's bytes.
class TestCustomLabel : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs run as plain dialogs, which the scripted run plays.
    void init() { tovren::Quorvel::useKTRXOverlayDialogs(false); }
    // Qt Test calls this after each data row, also after a failed one, so the process-wide switch
    // does not stay off.
    void cleanup() { tovren::Quorvel::useKTRXOverlayDialogs(true); }
    void newLabel();
    void freeText_data();
    void freeText();
    void menuEntries_data();
    void menuEntries();
    void menuEffects_data();
    void menuEffects();
    void storedProperties_data();
    void storedProperties();
};

void TestCustomLabel::newLabel()
{
    // The translator is set up before the label exists, because the placeholder is translated when
    // the label is made. The translated text is then also what labelText() returns.
    tovren::test::TableTranslator language;
    language.add("CustomLabel", "<empty>", QStringLiteral("<leer>"));
    PageFixture f;
    CustomLabel* label = addLabel(f);
    QVERIFY(label);
    QCOMPARE(textPart(label)->text(), QStringLiteral("<leer>"));
    QCOMPARE(label->labelText(), QStringLiteral("<leer>"));
    // An alpha of 64 out of 255 lets about three quarters of what lies behind show through. The
    // fill depends on autoFillBackground, checked next.
    QCOMPARE(label->backgroundColorProperty(), QColor(204, 204, 204, 64));
    QVERIFY(label->autoFillBackground());
    QCOMPARE(textPart(label)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->getTovrenViewProtocol(), 0);
    QCOMPARE(label->sizeHint(), QSize(180, 60));
}

void TestCustomLabel::freeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Entries>("german");
    QTest::addColumn<Entries>("french");
    QTest::addColumn<QString>("shownGerman");
    QTest::addColumn<QString>("shownFrench");
    // An entry is context, source text and translation. The typed text is the source, so it has to
    // match the entry exactly.
    QTest::newRow("translated in both") << "Spindle" << Entries{{LabelContext, "Spindle", "Spindel"}}
                                        << Entries{{LabelContext, "Spindle", "Broche"}} << "Spindel" << "Broche";
    // The German file exists but has no entry for Motor, so the typed text is shown until the
    // change to French.
    QTest::newRow("only the second language") << "Motor" << Entries{{LabelContext, "Pump", "Pumpe"}}
                                              << Entries{{LabelContext, "Motor", "Moteur"}} << "Motor" << "Moteur";
    // After the change the label has to go back to the typed Pump. Keeping Pumpe, or translating
    // from it, would fail.
    QTest::newRow("only the first language") << "Pump" << Entries{{LabelContext, "Pump", "Pumpe"}}
                                             << Entries{{LabelContext, "Motor", "Moteur"}} << "Pumpe" << "Pump";
    // Page names live in the same file, in a context of their own.
    QTest::newRow("another context") << "Hall"
                                     << Entries{{"tovren::Quorvel::translation::PageNameTranslation", "Hall", "Halle"}}
                                     << Entries{{LabelContext, "Pump", "Pompe"}} << "Hall" << "Hall";
}

void TestCustomLabel::freeText()
{
    QFETCH(QString, typed);
    QFETCH(Entries, german);
    QFETCH(Entries, french);
    QFETCH(QString, shownGerman);
    QFETCH(QString, shownFrench);
    Languages languages;
    // Both files are in place before the label is made, and German is selected before the page
    // starts, so the first text is already looked up in the right file.
    QVERIFY(languages.write(QStringLiteral("de"), german));
    QVERIFY(languages.write(QStringLiteral("fr"), french));
    PageFixture f;
    f.fake.application()->setTranslationId(QStringLiteral("de"));
    CustomLabel* label = addLabel(f);
    QVERIFY(label);
    label->setLabelText(typed);
    QCOMPARE(textPart(label)->text(), shownGerman);
    // The translation affects only the display. The typed text stays in the property, which is
    // what makes a later lookup in another language possible.
    QCOMPARE(label->labelText(), typed);

    // The host changes the language: the label hears it as a language change.
    f.fake.application()->setTranslationId(QStringLiteral("fr"));
    // sendEvent() delivers at once, so the new text can be compared without running the event
    // loop.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(label, &change);
    QCOMPARE(textPart(label)->text(), shownFrench);
    QCOMPARE(label->labelText(), typed);
}

void TestCustomLabel::menuEntries_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QStringList>("entries");
    // Each expected entry reads text|on or off|id, with the check state added for checkable ones,
    // and a dash for a separator. The id 32768 is 0x8000, the number by which the effect tests
    // choose the text entry.
    const Prepare fresh = [](CustomLabel&) {};
    const Prepare withImage = [](CustomLabel& l) { giveImage(l); };
    const Prepare notSeparated = [](CustomLabel& l) {
        giveImage(l);
        l.setIconSeparated(false);
    };
    // An observer still sees the full menu, with every entry disabled.
    QTest::newRow("observer") << RightsManager::OBSERVER << fresh
                              << QStringList{"text ...|off|32768", "-", "font ...|off|0", "color ...|off|1", "-",
                                             "icon ...|off|2", "clear icon|off|3", "separate icon|off|5|unchecked",
                                             "-", "border ...|off|6", "background ...|off|7"};
    // Clearing is offered even without a picture.
    QTest::newRow("operator, no picture")
        << RightsManager::OPERATOR << fresh
        << QStringList{"text ...|on|32768", "-", "font ...|on|0", "color ...|on|1", "-", "icon ...|on|2",
                       "clear icon|on|3", "separate icon|off|5|unchecked", "-", "border ...|on|6",
                       "background ...|on|7"};
    // A picture enables the separate icon entry, which is checked because a label starts out
    // separated.
    QTest::newRow("operator, picture") << RightsManager::OPERATOR << withImage
                                       << QStringList{"text ...|on|32768", "-", "font ...|on|0", "color ...|on|1",
                                                      "-", "icon ...|on|2", "clear icon|on|3",
                                                      "separate icon|on|5|checked", "-", "border ...|on|6",
                                                      "background ...|on|7"};
    // Switching the separation off only removes the check mark; the entry stays enabled so that it
    // can be switched on again.
    QTest::newRow("operator, not separated")
        << RightsManager::OPERATOR << notSeparated
        << QStringList{"text ...|on|32768", "-", "font ...|on|0", "color ...|on|1", "-", "icon ...|on|2",
                       "clear icon|on|3", "separate icon|on|5|unchecked", "-", "border ...|on|6",
                       "background ...|on|7"};
}

void TestCustomLabel::menuEntries()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(Prepare, prepare);
    QFETCH(QStringList, entries);
    PageFixture f(level);
    CustomLabel* label = addLabel(f);
    QVERIFY(label);
    prepare(*label);
    // No listed entry has the id -1, so this call serves only to get the list of entries.
    QCOMPARE(tovren::test::chooseFromContextMenu(label, -1), entries);
}

void TestCustomLabel::menuEffects_data()
{
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<int>("entry");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QVariantMap>("expected");
    const Prepare nothing = [](CustomLabel&) {};
    const Prepare withImage = [](CustomLabel& l) { giveImage(l); };
    const Script noDialog = [](ScriptedDialogRunner&) {};
    const Script typed = [](ScriptedDialogRunner& r) { r.text = QStringLiteral("Spindle 2"); };
    // The text is filled in as well as rejected. If the label ignored the rejection it would show
    // Spindle 2, and the recorded run proves that the dialog did open.
    const Script rejected = [](ScriptedDialogRunner& r) {
        r.text = QStringLiteral("Spindle 2");
        r.accept = false;
    };
    const Script bigFont = [](ScriptedDialogRunner& r) {
        r.font = QFont(tovren::test::TestEnvironment::sansFamily(), 30);
    };
    const Script smallFont = [](ScriptedDialogRunner& r) {
        r.font = QFont(tovren::test::TestEnvironment::sansFamily(), 6);
    };
    const Script red = [](ScriptedDialogRunner& r) { r.colour = Qt::red; };
    const Script icon = [](ScriptedDialogRunner& r) {
        r.icon.pixmap = QPixmap::fromImage(filled(QSize(12, 12), Qt::blue));
        r.icon.iconName = QStringLiteral("blue.png");
        r.icon.scalable = false;
    };
    const QFont big(tovren::test::TestEnvironment::sansFamily(), 30);
    // Measured from the same font the script hands over, because the line height varies with the
    // installed font and platform.
    const int bigLine = QFontMetrics(big).height();

    QTest::newRow("text") << nothing << 0x8000 << typed
                          << QVariantMap{{"text", "Spindle 2"}, {"shown", "Spindle 2"}, {"runs", "text"}};
    QTest::newRow("text rejected") << nothing << 0x8000 << rejected
                                   << QVariantMap{{"text", "<empty>"}, {"runs", "text"}};
    QTest::newRow("larger font") << nothing << 0 << bigFont
                                 << QVariantMap{{"fontSize", 30}, {"textMinimumHeight", bigLine},
                                                {"minimumHeight", bigLine}, {"runs", "font"}};
    // Never below the form's 24 pixels.
    QTest::newRow("smaller font") << nothing << 0 << smallFont
                                  << QVariantMap{{"fontSize", 6}, {"textMinimumHeight", 24}, {"minimumHeight", 24}};
    QTest::newRow("colour") << nothing << 1 << red
                            << QVariantMap{{"labelColor", QColor(Qt::red)}, {"textColour", QColor(Qt::red)},
                                           {"disabledTextColour", QColor(Qt::red)}, {"runs", "colour"}};
    QTest::newRow("icon") << nothing << 2 << icon
                          << QVariantMap{{"hasImage", true}, {"image", QSize(12, 12)}, {"scaled", false}, {"runs", "icon"}};
    // An empty list of runs means that the entry acts at once, without asking through a dialog.
    QTest::newRow("clear icon") << withImage << 3 << noDialog << QVariantMap{{"hasImage", false}, {"runs", ""}};
    // The entry toggles. The label starts separated, so one choice turns the separation off and
    // hides the strip line with it.
    QTest::newRow("separate icon") << withImage << 5 << noDialog
                                   << QVariantMap{{"separated", false}, {"stripLine", false}};
    QTest::newRow("background") << nothing << 7 << red
                                << QVariantMap{{"background", QColor(Qt::red)}, {"runs", "colour"}};
}

// A row names only the values it cares about. The test collects the full state after the menu
// choice and compares just the keys found in the row.
void TestCustomLabel::menuEffects()
{
    QFETCH(Prepare, prepare);
    QFETCH(int, entry);
    QFETCH(Script, script);
    QFETCH(QVariantMap, expected);
    PageFixture f;
    CustomLabel* label = addLabel(f);
    QVERIFY(label);
    prepare(*label);
    // Created after prepare() and filled before the menu is used, since the dialog takes its
    // answer while the chosen entry is being carried out.
    ScopedDialogRunner runner;
    script(*runner);
    tovren::test::chooseFromContextMenu(label, entry);

    const QPalette palette = textPart(label)->palette();
    // The strip line is read through isHidden(), which reports an explicit hide and does not
    // depend on whether the parents are visible.
    const QVariantMap state{
        {"text", label->labelText()},
        {"shown", textPart(label)->text()},
        {"fontSize", textPart(label)->font().pointSize()},
        {"textMinimumHeight", textPart(label)->minimumHeight()},
        {"minimumHeight", label->minimumHeight()},
        {"labelColor", label->labelColor()},
        {"textColour", palette.color(QPalette::Active, QPalette::WindowText)},
        {"disabledTextColour", palette.color(QPalette::Disabled, QPalette::WindowText)},
        {"hasImage", !label->image().isNull()},
        {"image", label->image().size()},
        {"scaled", label->iconScaleable()},
        {"separated", label->iconSeparated()},
        {"stripLine", !label->findChild<QWidget*>(QStringLiteral("stripLine"))->isHidden()},
        {"background", label->backgroundColorProperty()},
        {"runs", runner->runs.join(QLatin1Char(','))},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Without this check a misspelt key in a row would be compared with an invalid value and
        // give a confusing message.
        QVERIFY2(state.contains(it.key()), qPrintable(it.key()));
        if (state.value(it.key()) != it.value())
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                                 .arg(it.key(), QVariant(state.value(it.key())).toString(), it.value().toString())));
    }
}

void TestCustomLabel::storedProperties_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("small picture as PNG") << filled(QSize(9, 5), QColor(10, 200, 30)) << QByteArray("PNG");
    // Deeper than 8 bits and a PNG above 490000 bytes: kept as JPG.
    QTest::newRow("large photograph as JPG") << noise(QSize(500, 400)) << QByteArray("JPG");
}

void TestCustomLabel::storedProperties()
{
    QFETCH(QImage, picture);
    QFETCH(QByteArray, format);
    PageFixture f;
    CustomLabel* label = addLabel(f);
    QVERIFY(label);
    QFont font(tovren::test::TestEnvironment::sansFamily(), 17);
    font.setBold(true);
    // The picture goes in as PNG in both rows; the label itself decides on the format it returns.
    label->setLabelImage(imageBytes(picture, "PNG"));
    label->setIconScaleable(false);
    label->setIconSeparated(false);
    label->setLabelFont(font);
    label->setLabelText(QStringLiteral("Spindle"));
    label->setLabelColor(QColor(120, 0, 200));
    // Taken before saving, because a JPG loses detail: the reloaded picture can match these bytes
    // but not the original noise.
    const QByteArray stored = label->labelImage();
    QBuffer storedBuffer;
    storedBuffer.setData(stored);
    QVERIFY(storedBuffer.open(QIODevice::ReadOnly));
    // Qt names the format jpeg, while the row uses the JPG that is also passed to writers, so the
    // name is mapped before comparing.
    QCOMPARE(QImageReader::imageFormat(&storedBuffer), format == "JPG" ? QByteArray("jpeg") : QByteArray("png"));

    // Save, clear and load form the round trip. From the clear on the old label pointer is not
    // used again; the label is fetched anew from the page.
    f.page->saveActualPage(true);
    f.page->clearActualPage();
    f.page->loadPage(1);
    auto* loaded = qobject_cast<CustomLabel*>(f.page->pageWidgets().value(0));
    QVERIFY(loaded);
    // The page restored the stored bytes (a JPG is encoded afresh on each save, so compare pictures).
    QCOMPARE(loaded->image().toImage(), QPixmap::fromImage(QImage::fromData(stored)).toImage());
    // The size survives lossy encoding, so it can be compared with the original picture.
    QCOMPARE(loaded->image().size(), picture.size());
    QCOMPARE(loaded->iconScaleable(), false);
    QCOMPARE(loaded->iconSeparated(), false);
    QCOMPARE(loaded->labelFont().pointSize(), 17);
    QVERIFY(loaded->labelFont().bold());
    QCOMPARE(loaded->labelText(), QStringLiteral("Spindle"));
    QCOMPARE(textPart(loaded)->text(), QStringLiteral("Spindle"));
    QCOMPARE(loaded->labelColor(), QColor(120, 0, 200));
}

QUORVEL_TEST_MAIN(TestCustomLabel)
#include "tst_CustomLabel.moc"
