#include "core/PageStore.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "platform/application/settings/TovrenSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::PageStore;
using tovren::test::LogCapture;
using tovren::test::OverlayHost;
using tovren::test::PageFixture;
using tovren::test::TestViews;
using tovren::test::usableWidget;
using tovren::test::whenReady;

namespace {

// The menu's entries as the operator reads them: the text, or "-" for a separator.
QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QAction* entry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The entry at the end of the path of texts through the sub-menus; null when one is missing.
QAction* entry(const QMenu& menu, const QStringList& path)
{
    const QMenu* current = &menu;
    QAction* found = nullptr;
    for (const QString& text : path) {
        found = current ? entry(*current, text) : nullptr;
        if (!found)
            return nullptr;
        current = found->menu();
    }
    return found;
}

// A runner that chooses the entry at the path.
tovren::Quorvel::menu::MenuRunner::Run choosing(const QStringList& path)
{
    return [path](QMenu* menu, const QPoint&) -> QAction* {
        QAction* chosen = entry(*menu, path);
        if (chosen)
            chosen->trigger();
        return chosen;
    };
}

const QStringList backgroundEntry{QStringLiteral("current background ...")};
const QStringList nameEntry{QStringLiteral("page name ...")};
const QStringList choosePageEntry{QStringLiteral("switch current page"), QStringLiteral("choose page ...")};
const QStringList copyEntry{QStringLiteral("copy current page to ...")};

// Opens the page's context menu at a point of free page area; the runner sees the built menu.
void openContextMenu(OXMAWidget* page, const QPoint& at = QPoint(300, 200))
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page->mapToGlobal(at));
    QCoreApplication::sendEvent(page, &event);
}

// A running dialog of that class: inside the page frame with overlays on, else the modal window.
template <typename Dialog>
Dialog* runningDialog(const PageFixture& f)
{
    if (tovren::Quorvel::isUsingKTRXOverlayDialogs())
        return f.frame ? usableWidget<Dialog>(f.frame) : nullptr;
    auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return modal && modal->isVisible() ? modal : nullptr;
}

// Ends whatever a broken test leaves running, so that it can report its failure.
void endRunningDialogs(const PageFixture& f)
{
    if (f.frame)
        f.frame->closeRequest();
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        modal->reject();
}

bool writePicture(const QString& path, const QColor& colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

QColor centreColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

enum class FileAnswer { Cancel, AcceptWithoutFile, AcceptFile };

// What the operator does in the next dialog the page runs: the text typed into its field (named),
// the copy dialog's switch box, then OK or Cancel.
struct DialogAnswer
{
    QString field;
    QString text;
    bool ok = true;
    bool switchAfter = false;
};

// Chooses the entry at the path in the page's context menu and answers the dialog the command
// opens. Answers what the operator saw: "title|field text" for each dialog that came up, "not
// offered" when the entry was missing or disabled, "gave up" when a dialog never ended. The hooks
// run just before the entry is triggered and just before the dialog is answered.
QStringList runPageCommand(PageFixture& f, const QStringList& path, const DialogAnswer& answer,
                           const std::function<void()>& beforeTrigger = {},
                           const std::function<void()>& beforeAnswer = {})
{
    QObject scope;
    QStringList seen;
    whenReady(
        &scope, [&f] { return runningDialog<QDialog>(f) != nullptr; },
        [&] {
            QDialog* dialog = runningDialog<QDialog>(f);
            auto* field = dialog->findChild<QLineEdit*>(answer.field);
            seen << dialog->windowTitle() + QLatin1Char('|') + (field ? field->text() : QStringLiteral("no field"));
            if (beforeAnswer)
                beforeAnswer();
            if (!answer.ok || !field) {
                dialog->reject();
                return;
            }
            field->setText(answer.text);
            if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("switchCheckBox")))
                box->setChecked(answer.switchAfter);
            // The file dialog's OK is its own accept(), which takes the typed file.
            if (qobject_cast<QFileDialog*>(dialog)) {
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            buttons->button(QDialogButtonBox::Ok)->click();
        },
        [&] {
            seen << QStringLiteral("gave up");
            endRunningDialogs(f);
        });
    tovren::Quorvel::menu::MenuRunner::setRun([&](QMenu* menu, const QPoint&) -> QAction* {
        QAction* chosen = entry(*menu, path);
        if (!chosen || !chosen->isEnabled()) {
            seen << QStringLiteral("not offered");
            return nullptr;
        }
        if (beforeTrigger)
            beforeTrigger();
        chosen->trigger();
        return chosen;
    });
    openContextMenu(f.page);
    tovren::Quorvel::menu::MenuRunner::setRun({});
    return seen;
}

QString storedName(const PageFixture& f, int page)
{
    const QString group = PageStore::pageGroup(page);
    return f.store()->contains(group, QStringLiteral("name"))
               ? f.store()->value(group, QStringLiteral("name")).toString()
               : QStringLiteral("(none)");
}

enum class LevelDrop { WhileMenuIsOpen, WhileDialogIsOpen };

// One of the page's questions to the operator, from its commands or its access flows.
using PageQuestion = std::function<void(OXMAWidget*)>;

} // namespace

Q_DECLARE_METATYPE(FileAnswer)
Q_DECLARE_METATYPE(DialogAnswer)
Q_DECLARE_METATYPE(LevelDrop)
Q_DECLARE_METATYPE(PageQuestion)

// The page's context menu on free page area and the page commands behind it.
class TestOXMAWidgetPageCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void menuEntries_data();
    void menuEntries();
    void withoutControllerNoMenu();
    void escapeLeavesNoRubberBand();
    void background_data();
    void background();
    void rename_data();
    void rename();
    void switchAndCopy_data();
    void switchAndCopy();
    void commandsAskWhenTheyRun_data();
    void commandsAskWhenTheyRun();
    void pageDeletedWhileItsDialogRuns_data();
    void pageDeletedWhileItsDialogRuns();

private:
    bool m_overlaysBefore = true;
};

void TestOXMAWidgetPageCommands::initTestCase()
{
    m_overlaysBefore = tovren::Quorvel::useKTRXOverlayDialogs(false);
}

void TestOXMAWidgetPageCommands::cleanupTestCase()
{
    tovren::Quorvel::useKTRXOverlayDialogs(m_overlaysBefore);
}

void TestOXMAWidgetPageCommands::cleanup()
{
    // A test's menu run must not answer the next test's menus.
    tovren::Quorvel::menu::MenuRunner::setRun({});
}

void TestOXMAWidgetPageCommands::menuEntries_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<QList<bool>>("enabled");
    // background, page name, separator, switch sub-menu, copy
    QTest::newRow("operator") << RightsManager::OPERATOR << QList<bool>{true, true, true, true, true};
    QTest::newRow("observer: only switching is left")
        << RightsManager::OBSERVER << QList<bool>{false, false, true, true, false};
}

// On page 4 the sub-menu lists pages 1 to 9 with their names, the fourth checked, and choosing the
// seventh switches there whatever the level.
void TestOXMAWidgetPageCommands::menuEntries()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(QList<bool>, enabled);

    PageFixture f(level);
    f.store()->setValue(PageStore::pageGroup(2), QStringLiteral("name"), QStringLiteral("Line A"));
    f.store()->setValue(PageStore::pageGroup(4), QStringLiteral("name"), QStringLiteral("Four"));
    f.start();
    f.page->switchPage(4);

    QStringList texts;
    QList<bool> states;
    QStringList pageTexts;
    QStringList shortcuts;
    QList<bool> checked;
    int runs = 0;
    tovren::Quorvel::menu::MenuRunner::setRun([&](QMenu* menu, const QPoint&) -> QAction* {
        ++runs;
        texts = entryTexts(*menu);
        for (const QAction* action : menu->actions())
            states << action->isEnabled();
        const QAction* switchEntry = entry(*menu, QStringLiteral("switch current page"));
        const QList<QAction*> pages = switchEntry && switchEntry->menu() ? switchEntry->menu()->actions()
                                                                         : QList<QAction*>();
        for (const QAction* action : pages) {
            pageTexts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator())
                shortcuts << action->shortcut().toString();
            if (action->isCheckable())
                checked << action->isChecked();
        }
        QAction* seventh = pages.value(8);
        if (seventh)
            seventh->trigger();
        return seventh;
    });
    openContextMenu(f.page);

    QCOMPARE(runs, 1);
    QCOMPARE(texts, (QStringList{"current background ...", "page name ...", "-", "switch current page",
                                 "copy current page to ..."}));
    QCOMPARE(states, enabled);
    QCOMPARE(pageTexts, (QStringList{"choose page ...", "-", "1 ", "2 Line A", "3 ", "4 Four", "5 ", "6 ", "7 ",
                                     "8 ", "9 "}));
    QCOMPARE(shortcuts, (QStringList{"Ctrl+0", "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6", "Ctrl+7",
                                     "Ctrl+8", "Ctrl+9"}));
    QCOMPARE(checked, (QList<bool>{false, false, false, true, false, false, false, false, false}));
    QCOMPARE(f.page->getPageNumber(), quint16(7));
}

void TestOXMAWidgetPageCommands::withoutControllerNoMenu()
{
    OXMAWidget page;
    int runs = 0;
    tovren::Quorvel::menu::MenuRunner::setRun([&runs](QMenu*, const QPoint&) -> QAction* {
        ++runs;
        return nullptr;
    });
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    openContextMenu(&page);
    QCOMPARE(runs, 0);
    QCOMPARE(log.texts(QStringLiteral("WARN")).size(), 1);
    QCOMPARE(LogCapture::withoutLocation(log.messages().first()).trimmed(),
             QStringLiteral("gui controller is missing"));
}

// A right press on free page area starts the band and opens the menu, which takes the release; the
// band goes when the menu closes.
void TestOXMAWidgetPageCommands::escapeLeavesNoRubberBand()
{
    PageFixture f;
    f.start();
    f.page->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.page));
    auto* band = f.page->findChild<QRubberBand*>();
    QVERIFY(band);
    const QPoint at(300, 200);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.page->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f.page, &press);

    QObject scope;
    bool bandShownWithMenu = false;
    bool gaveUp = false;
    whenReady(
        &scope, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
        [&] {
            bandShownWithMenu = band->isVisible();
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        },
        [&] {
            gaveUp = true;
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
    openContextMenu(f.page, at);

    QVERIFY(!gaveUp);
    QVERIFY(bandShownWithMenu);
    QVERIFY(!band->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestOXMAWidgetPageCommands::background_data()
{
    QTest::addColumn<bool>("overlays");
    QTest::addColumn<FileAnswer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancelled") << false << FileAnswer::Cancel << false;
    QTest::newRow("accepted without a file") << false << FileAnswer::AcceptWithoutFile << false;
    QTest::newRow("accepted with a file") << false << FileAnswer::AcceptFile << true;
    QTest::newRow("cancelled inside the page") << true << FileAnswer::Cancel << false;
    QTest::newRow("accepted with a file inside the page") << true << FileAnswer::AcceptFile << true;
}

// Only an accepted file replaces the picture the page has; it is drawn over the whole page and stored
// with the next save.
void TestOXMAWidgetPageCommands::background()
{
    QFETCH(bool, overlays);
    QFETCH(FileAnswer, answer);
    QFETCH(bool, replaced);

    QTemporaryDir dir;
    const QString bluePath = dir.filePath(QStringLiteral("blue.png"));
    const QString redPath = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(writePicture(bluePath, Qt::blue));
    QVERIFY(writePicture(redPath, Qt::red));

    PageFixture f(RightsManager::OPERATOR, overlays ? PageFixture::Host::InFrame : PageFixture::Host::Alone);
    f.store()->setValue(PageStore::pageGroup(1), QStringLiteral("background"), bluePath);
    f.start();
    if (overlays)
        QVERIFY(OverlayHost::prepareFrame(f.frame));
    const bool overlaysBefore = tovren::Quorvel::useKTRXOverlayDialogs(overlays);

    QObject scope;
    bool gaveUp = false;
    whenReady(
        &scope, [&f] { return runningDialog<QFileDialog>(f) != nullptr; },
        [&] {
            QFileDialog* dialog = runningDialog<QFileDialog>(f);
            switch (answer) {
            case FileAnswer::Cancel:
                dialog->reject();
                break;
            case FileAnswer::AcceptWithoutFile:
                // Past the file dialog's own check, as an overlay's OK can end it.
                static_cast<QDialog*>(dialog)->QDialog::accept();
                break;
            case FileAnswer::AcceptFile:
                // As the operator types it into the file name field.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(redPath);
                QMetaObject::invokeMethod(dialog, "accept");
                break;
            }
        },
        [&] {
            gaveUp = true;
            endRunningDialogs(f);
        });
    tovren::Quorvel::menu::MenuRunner::setRun(
        choosing(backgroundEntry));
    openContextMenu(f.page);
    tovren::Quorvel::useKTRXOverlayDialogs(overlaysBefore);

    QVERIFY(!gaveUp);
    const QString expectedPath = replaced ? redPath : bluePath;
    QCOMPARE(f.page->backgroundPath(), expectedPath);
    QCOMPARE(centreColour(f.page), QColor(replaced ? Qt::red : Qt::blue));
    f.page->saveActualPage(false);
    QCOMPARE(f.store()->value(PageStore::pageGroup(1), QStringLiteral("background")).toString(), expectedPath);
}

void TestOXMAWidgetPageCommands::rename_data()
{
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    // The page list reads the store, from which the test took the name before renaming.
    QTest::addColumn<QString>("listedAfter");
    const QString field = QStringLiteral("lineEdit");
    QTest::newRow("new name") << DialogAnswer{field, QStringLiteral("Line A")} << QStringLiteral("Line A")
                              << QStringLiteral("Line A") << QStringLiteral("2 Line A");
    QTest::newRow("the same name writes nothing") << DialogAnswer{field, QStringLiteral("two")}
                                                  << QStringLiteral("(none)") << QStringLiteral("two")
                                                  << QStringLiteral("2 ");
    QTest::newRow("cancelled") << DialogAnswer{field, QStringLiteral("Line A"), false} << QStringLiteral("(none)")
                               << QStringLiteral("two") << QStringLiteral("2 ");
}

// The dialog starts from the stored name; a new name is stored at once, alone, and the page list
// shows it the next time the menu opens.
void TestOXMAWidgetPageCommands::rename()
{
    QFETCH(DialogAnswer, answer);
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, listedAfter);

    PageFixture f;
    f.store()->setValue(PageStore::pageGroup(2), QStringLiteral("name"), QStringLiteral("two"));
    f.page->setPage(2);
    f.start();
    // Whatever is written from now on shows.
    f.store()->remove(PageStore::pageGroup(2), QStringLiteral("name"));

    QCOMPARE(runPageCommand(f, nameEntry, answer), QStringList{QStringLiteral("page name (2)|two")});
    QCOMPARE(storedName(f, 2), stored);
    QCOMPARE(f.page->getPageName(), name);
    QVERIFY(f.store()->childGroups(PageStore::pageGroup(2)).isEmpty());

    QString listed;
    tovren::Quorvel::menu::MenuRunner::setRun([&listed](QMenu* menu, const QPoint&) -> QAction* {
        const QAction* switchEntry = entry(*menu, QStringLiteral("switch current page"));
        const QAction* second = switchEntry && switchEntry->menu() ? switchEntry->menu()->actions().value(3) : nullptr;
        listed = second ? second->text() : QStringLiteral("missing");
        return nullptr;
    });
    openContextMenu(f.page);
    QCOMPARE(listed, listedAfter);
}

void TestOXMAWidgetPageCommands::switchAndCopy_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<bool>("copied");
    const QString selectField = QStringLiteral("editPage");
    const QString copyField = QStringLiteral("pageEdit");
    QTest::newRow("choose page 12") << choosePageEntry << DialogAnswer{selectField, QStringLiteral("12")}
                                    << QStringLiteral("Switch Page|2") << 12 << false;
    QTest::newRow("choosing cancelled") << choosePageEntry << DialogAnswer{selectField, QStringLiteral("12"), false}
                                        << QStringLiteral("Switch Page|2") << 2 << false;
    QTest::newRow("copy to 5 and switch") << copyEntry << DialogAnswer{copyField, QStringLiteral("5"), true, true}
                                          << QStringLiteral("Copy Page To|2") << 5 << true;
    QTest::newRow("copy to 5 and stay") << copyEntry << DialogAnswer{copyField, QStringLiteral("5"), true, false}
                                        << QStringLiteral("Copy Page To|2") << 2 << true;
    QTest::newRow("copy cancelled") << copyEntry << DialogAnswer{copyField, QStringLiteral("5"), false, true}
                                    << QStringLiteral("Copy Page To|2") << 2 << false;
}

// The page dialogs start from the current page; what they answer is switched to or copied to.
void TestOXMAWidgetPageCommands::switchAndCopy()
{
    QFETCH(QStringList, path);
    QFETCH(DialogAnswer, answer);
    QFETCH(QString, seen);
    QFETCH(int, pageAfter);
    QFETCH(bool, copied);

    PageFixture f;
    f.storeView(2, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.storeView(2, 1, TestViews::PLAIN_VIEW, QRect(200, 10, 90, 40));
    f.page->setPage(2);
    f.start();

    QCOMPARE(runPageCommand(f, path, answer), QStringList{seen});
    QCOMPARE(int(f.page->getPageNumber()), pageAfter);
    const QStringList copiedViews =
        copied ? QStringList{QStringLiteral("View0"), QStringLiteral("View1")} : QStringList();
    QCOMPARE(f.store()->childGroups(PageStore::pageGroup(5)), copiedViews);
    // Whichever page it ends on, the page shows what that page holds.
    QCOMPARE(f.page->pageWidgets().size(), pageAfter == 12 ? 0 : 2);
}

void TestOXMAWidgetPageCommands::commandsAskWhenTheyRun_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<LevelDrop>("drop");
    const DialogAnswer file{QStringLiteral("fileNameEdit"), QStringLiteral("{dir}/red.png")};
    const DialogAnswer name{QStringLiteral("lineEdit"), QStringLiteral("Line B")};
    const DialogAnswer copy{QStringLiteral("pageEdit"), QStringLiteral("5"), true, true};
    QTest::newRow("background, menu open") << backgroundEntry << file << LevelDrop::WhileMenuIsOpen;
    QTest::newRow("background, dialog open") << backgroundEntry << file << LevelDrop::WhileDialogIsOpen;
    QTest::newRow("name, menu open") << nameEntry << name << LevelDrop::WhileMenuIsOpen;
    QTest::newRow("name, dialog open") << nameEntry << name << LevelDrop::WhileDialogIsOpen;
    QTest::newRow("copy, menu open") << copyEntry << copy << LevelDrop::WhileMenuIsOpen;
    QTest::newRow("copy, dialog open") << copyEntry << copy << LevelDrop::WhileDialogIsOpen;
}

// The menu was built for an operator; the level drops to observer before the command runs or while
// its dialog is open. The command then changes nothing, whatever the operator answers.
void TestOXMAWidgetPageCommands::commandsAskWhenTheyRun()
{
    QFETCH(QStringList, path);
    QFETCH(DialogAnswer, answer);
    QFETCH(LevelDrop, drop);

    QTemporaryDir dir;
    const QString bluePath = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(writePicture(bluePath, Qt::blue));
    QVERIFY(writePicture(dir.filePath(QStringLiteral("red.png")), Qt::red));
    answer.text.replace(QLatin1String("{dir}"), dir.path());

    PageFixture f;
    f.storeView(2, 0, TestViews::MENU_VIEW, QRect(10, 10, 120, 60));
    f.store()->setValue(PageStore::pageGroup(2), QStringLiteral("background"), bluePath);
    f.page->setPage(2);
    f.start();
    const std::function<void()> dropLevel = [&f] { f.fake.setAccessLevel(RightsManager::OBSERVER); };

    const bool inDialog = drop == LevelDrop::WhileDialogIsOpen;
    const QStringList seen = runPageCommand(f, path, answer, inDialog ? std::function<void()>() : dropLevel,
                                            inDialog ? dropLevel : std::function<void()>());
    QVERIFY2(!seen.contains(QStringLiteral("not offered")) && !seen.contains(QStringLiteral("gave up")),
             qPrintable(seen.join(QLatin1Char(','))));
    // Only the dialog that was open when the level dropped came up.
    QCOMPARE(seen.size(), inDialog ? 1 : 0);
    QCOMPARE(f.page->backgroundPath(), bluePath);
    QCOMPARE(storedName(f, 2), QStringLiteral("(none)"));
    QCOMPARE(f.page->getPageName(), QString());
    QCOMPARE(int(f.page->getPageNumber()), 2);
    QVERIFY(f.store()->childGroups(PageStore::pageGroup(5)).isEmpty());
}

void TestOXMAWidgetPageCommands::pageDeletedWhileItsDialogRuns_data()
{
    QTest::addColumn<PageQuestion>("question");
    QTest::newRow("page name")
        << PageQuestion([](OXMAWidget* page) { QMetaObject::invokeMethod(page, "setPageName"); });
    QTest::newRow("background picture")
        << PageQuestion([](OXMAWidget* page) { QMetaObject::invokeMethod(page, "setCurrentBackground"); });
    QTest::newRow("password change") << PageQuestion([](OXMAWidget* page) { page->changeUserAccessPassword(); });
    QTest::newRow("level raise")
        << PageQuestion([](OXMAWidget* page) { page->switchUserAccessTo(RightsManager::ADMINISTRATOR); });
}

// The host may delete the page while one of its dialogs is open; the dialog goes with it, once.
void TestOXMAWidgetPageCommands::pageDeletedWhileItsDialogRuns()
{
    QFETCH(PageQuestion, question);
    PageFixture f;
    f.start();
    const QPointer<OXMAWidget> page = f.page;
    bool gaveUp = false;
    bool deleted = false;
    QObject scope;
    whenReady(
        &scope, [&f] { return runningDialog<QDialog>(f) != nullptr; },
        [&] {
            f.destroyPage();
            deleted = true;
        },
        [&] {
            gaveUp = true;
            endRunningDialogs(f);
        });
    question(f.page);
    QVERIFY(!gaveUp);
    QVERIFY(deleted);
    QVERIFY(page.isNull());
}

QUORVEL_TEST_MAIN(TestOXMAWidgetPageCommands)
#include "tst_OXMAWidgetPageCommands.moc"
