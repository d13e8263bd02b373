/*
 * Checks how OXMAWidget handles access levels: switching, service login, password changes,
 * start-up options and requests judged at the current level. Most tests build a PageFixture at a
 * given level, start a ModalAnswerer and then call one page method, which blocks on its dialogs
 * while the answerer's timer works them. Afterwards they compare three records: what came up on
 * screen, what the fake rights manager was asked, and how often the page signalled a handled
 * request. The overlay test instead drives its dialogs with whenReady steps. The answerer looks
 * for modal widgets, so overlays are off for the rest of the run.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"
#include "gui/ui/src/Quorvel/access/RaiseAccessLevelDialog.h"
#include "gui/ui/src/Quorvel/access/ResetUserRightsDialog.h"
#include "gui/ui/src/Quorvel/access/UserRightsOptionsDialog.h"
#include "tests/support/FakeRightsManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using tovren::Application::RightsManager;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::menu::content::FixedMenuBarContent;
using tovren::Quorvel::access::RaiseAccessLevelDialog;
using tovren::test::FakeRightsManager;
using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::test::LogCapture;
using tovren::test::OverlayHost;
using tovren::test::usableWidget;
using tovren::test::whenReady;
using tovren::test::PageFixture;

// Lets the level travel through the data tables: addColumn and QFETCH need a declared metatype.
Q_DECLARE_METATYPE(RightsManager::AccessLevel)

namespace {

// One answer to the password prompt: what is typed, then OK (with what the rights manager will
// answer) or Cancel.
struct PromptAnswer
{
    bool ok = false;
    QString typed;
    // Handed to the fake manager just before OK is pressed, so each prompt of one script can have
    // its own outcome.
    bool managerAccepts = false;
    // Used by the dialog that asks for the old password next to the new one; elsewhere it has no
    // field to go to.
    QString oldTyped;
    // Matched to the three edits by position. A shorter list leaves the remaining edits untouched.
    QStringList levelsTyped; // operator, expert, administrator
};

// Leaves levelsTyped empty, so the three level edits are not written to. levels() builds on this
// to fill them.
PromptAnswer okWith(const QString& typed, bool managerAccepts, const QString& oldTyped = QString())
{
    return {true, typed, managerAccepts, oldTyped, QStringList()};
}

// Does nothing if the dialog has no edit of that name. The answerer relies on this: it tries the
// field names of several dialogs without knowing which one is open.
void typeInto(QWidget* dialog, const char* editName, const QString& text)
{
    if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(editName)))
        edit->setText(text);
}

// The dialogs' OK or Cancel, whether they use a button box or buttons of their own.
void press(QWidget* dialog, bool ok)
{
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return;
    }
    // The names belong to different dialogs and the first one found is clicked.
    // btnResetServiceMode stands in for OK where the dialog confirms leaving a service mode.
    const QStringList names = ok ? QStringList{"btnOk", "btnResetServiceMode", "okButton"}
                                 : QStringList{"btnCancel", "cancelButton"};
    for (const QString& name : names) {
        if (auto* button = dialog->findChild<QPushButton*>(name)) {
            button->click();
            return;
        }
    }
}

// With ok false the answerer presses Cancel before it types anything, so the other fields play no
// part.
const PromptAnswer cancel{};

// Answers what comes up modally: every message box with OK, noting "icon|title|text", and each
// password prompt with the next scripted answer, noting "prompt". It looks once per pass of
// whichever loop runs (a zero-delay timer), so no clock is involved. An unscripted prompt is
// cancelled and noted as "unexpected prompt".
class ModalAnswerer
{
public:
    // Must exist before the page call it is to answer, since that call may not return until its
    // dialogs are closed. Without a rights manager it still notes and closes what comes up, but
    // sets no password answer.
    explicit ModalAnswerer(FakeRightsManager* rights = nullptr, QList<PromptAnswer> prompts = {})
        : m_pRights(rights), m_prompts(std::move(prompts))
    {
        m_timer.setInterval(0);
        // The lambda holds this, and the connection ends with its sender m_timer. As that is a
        // member, no tick can reach the answerer after it is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(QApplication::activeModalWidget()); });
        m_timer.start();
    }

    // Holds the notes in the order the dialogs came up, so comparing the list checks the sequence
    // as well as the wording.
    const QStringList& seen() const { return m_seen; }
    // Run each time a prompt comes up, before it is answered.
    void setOnPrompt(std::function<void()> action) { m_onPrompt = std::move(action); }

    // Any icon besides information and warning becomes "other", so a page that switched to a
    // critical or question box would fail the comparison.
    static QString iconName(QMessageBox::Icon icon)
    {
        return icon == QMessageBox::Information ? QStringLiteral("information")
               : icon == QMessageBox::Warning   ? QStringLiteral("warning")
                                                : QStringLiteral("other");
    }

private:
    void answer(QWidget* modal)
    {
        // A dialog can already be the active modal widget while it is not yet visible. It is left
        // for a later tick.
        if (!modal || !modal->isVisible())
            return;
        // This test has to come before the QDialog one: a QMessageBox is a QDialog too and would
        // otherwise use up a scripted password answer.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_seen << QStringLiteral("%1|%2|%3").arg(iconName(box->icon()), box->windowTitle(), box->text());
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (!qobject_cast<QDialog*>(modal))
            return;
        // The hook runs while the dialog is still open and before an answer is taken, so it can
        // read or set the dialog's fields and the press below then confirms them.
        if (m_onPrompt)
            m_onPrompt();
        // Cancelling lets the blocked page call return, and the note then makes the comparison
        // fail, where an unanswered prompt would hang the test.
        if (m_prompts.isEmpty()) {
            m_seen << QStringLiteral("unexpected prompt");
            press(modal, false);
            return;
        }
        const PromptAnswer next = m_prompts.takeFirst();
        // Only the dialog for leaving service or developer mode has this button. Its caption goes
        // into the note, as in "prompt|Reset Developer Mode", so a row can tell which of the two
        // modes was offered.
        const auto* reset = modal->findChild<QPushButton*>(QStringLiteral("btnResetServiceMode"));
        m_seen << (reset ? QStringLiteral("prompt|") + reset->text() : QStringLiteral("prompt"));
        if (!next.ok) {
            press(modal, false);
            return;
        }
        // One typed text is offered to the fields of several dialogs. Where a new password has to
        // be entered twice, both edits get the same text, so the two entries agree.
        typeInto(modal, "passwordEdit", next.typed);
        typeInto(modal, "edPassword", next.typed);
        typeInto(modal, "editNewPassword_1", next.typed);
        typeInto(modal, "editNewPassword_2", next.typed);
        typeInto(modal, "editOldPassword", next.oldTyped);
        const char* const levelEdits[] = {"newOperatorEdit", "newExpertEdit", "newAdministratorEdit"};
        // Stops at the shorter of the list and the three edits. An empty string in the list is
        // still written, which is how a row leaves a field blank on purpose.
        for (int i = 0; i < next.levelsTyped.size() && i < 3; ++i)
            typeInto(modal, levelEdits[i], next.levelsTyped.at(i));
        // Has to precede the press, because the page asks the manager as a consequence of OK. For
        // okWith("a", false) followed by okWith("b", true) the manager refuses the first try and
        // accepts the second.
        if (m_pRights)
            m_pRights->setPasswordAnswer(next.managerAccepts);
        press(modal, true);
    }

    // May be null, as in the test without a rights manager; it is checked before use.
    FakeRightsManager* m_pRights;
    QList<PromptAnswer> m_prompts;
    QTimer m_timer;
    QStringList m_seen;
    std::function<void()> m_onPrompt;
};

// Takes the name from RightsManager itself, so the expected messages follow its naming and the
// rows need no copies of it.
QString levelName(RightsManager::AccessLevel level)
{
    return RightsManager(nullptr).accessLevelName(level);
}

// These follow the answerer's "icon|title|text" notes, with %1 left for the level name. A changed
// icon or title therefore fails a row just as a changed text does.
const QString changed = QStringLiteral("information|Access Level Change|Current access level: %1");
const QString failed = QStringLiteral("warning|Access Level Change|Failed to change access level to %1.");
const QString wrongPassword = QStringLiteral("warning|Access Level Change|Please enter the correct password.");

} // namespace

// Both the single answer and the list are column types, so each needs its own declaration.
Q_DECLARE_METATYPE(PromptAnswer)
Q_DECLARE_METATYPE(QList<PromptAnswer>)

class TestOXMAWidgetAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void switchUserAccess_data();
    void switchUserAccess();
    void raiseInsideThePage();
    void withoutRightsManagerNothingShows();
    void serviceLogin_data();
    void serviceLogin();
    void changePassword_data();
    void changePassword();
    void serviceModeKeys_data();
    void serviceModeKeys();
    void startUpOptions();
    void startUpPrompt_data();
    void startUpPrompt();
    void requestsJudgedAtTheLevelHeldNow_data();
    void requestsJudgedAtTheLevelHeldNow();

private:
    // The setting found at the start, kept so that cleanupTestCase can put it back.
    bool m_overlaysBefore = true;
};

void TestOXMAWidgetAccess::initTestCase()
{
    // The boxes run modally, where the answerer finds them.
    m_overlaysBefore = tovren::Quorvel::useKTRXOverlayDialogs(false);
}

void TestOXMAWidgetAccess::cleanupTestCase()
{
    tovren::Quorvel::useKTRXOverlayDialogs(m_overlaysBefore);
}

// Levels count up from observer 0 through operator 1, expert 2 and administrator 3 to service 4
// and developer 5. A step down goes straight to the manager, and a step up to at most
// administrator asks for a password first. Any other request fails without reaching the manager.
void TestOXMAWidgetAccess::switchUserAccess_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<QList<PromptAnswer>>("prompts");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("handledSignals");
    QTest::addColumn<RightsManager::AccessLevel>("levelAfter");

    QTest::newRow("administrator down to observer, no password")
        << RightsManager::ADMINISTRATOR << 0 << QList<PromptAnswer>() << QStringList{"setAccessLevel(0)"}
        << QStringList{changed.arg(levelName(RightsManager::OBSERVER))} << 1 << RightsManager::OBSERVER;
    QTest::newRow("expert down to operator")
        << RightsManager::EXPERT << 1 << QList<PromptAnswer>() << QStringList{"setAccessLevel(1)"}
        << QStringList{changed.arg(levelName(RightsManager::OPERATOR))} << 1 << RightsManager::OPERATOR;
    // Asking for the held level is reported as a failure: at expert, a request for 2 gives the
    // warning, no manager call and no handled signal.
    QTest::newRow("the level already held")
        << RightsManager::EXPERT << 2 << QList<PromptAnswer>() << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::EXPERT))} << 0 << RightsManager::EXPERT;
    // The number has no level of its own, so the message carries the name for the unknown level.
    QTest::newRow("negative level")
        << RightsManager::OPERATOR << -1 << QList<PromptAnswer>() << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::ACCESS_LEVEL_UNKNOWN))} << 0 << RightsManager::OPERATOR;
    QTest::newRow("service is no raise of the menu")
        << RightsManager::OPERATOR << 4 << QList<PromptAnswer>() << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::SERVICE))} << 0 << RightsManager::OPERATOR;
    QTest::newRow("developer neither")
        << RightsManager::OBSERVER << 5 << QList<PromptAnswer>() << QStringList()
        << QStringList{failed.arg(levelName(RightsManager::DEVELOPER))} << 0 << RightsManager::OBSERVER;
    // The scripted manager answers a raise without taking the level on: the calls tell what it was asked.
    QTest::newRow("observer up to expert with the right password")
        << RightsManager::OBSERVER << 2 << QList<PromptAnswer>{okWith("secret", true)}
        << QStringList{"setAccessLevel(2, [secret])"}
        << QStringList{"prompt", changed.arg(levelName(RightsManager::EXPERT))} << 1 << RightsManager::OBSERVER;
    QTest::newRow("a refused password is a failed change, not a wrong-password note")
        << RightsManager::OBSERVER << 2 << QList<PromptAnswer>{okWith("wrong", false)}
        << QStringList{"setAccessLevel(2, [wrong])"}
        << QStringList{"prompt", failed.arg(levelName(RightsManager::EXPERT))} << 0 << RightsManager::OBSERVER;
    QTest::newRow("the password goes on as typed, blanks and all")
        << RightsManager::OPERATOR << 3 << QList<PromptAnswer>{okWith(" se cret ", true)}
        << QStringList{"setAccessLevel(3, [ se cret ])"}
        << QStringList{"prompt", changed.arg(levelName(RightsManager::ADMINISTRATOR))} << 1 << RightsManager::OPERATOR;
    // Differs from a refused password, which ends in a warning: after a cancel the prompt is the
    // only thing seen.
    QTest::newRow("cancelling the raise shows nothing and asks nothing")
        << RightsManager::OPERATOR << 2 << QList<PromptAnswer>{cancel} << QStringList() << QStringList{"prompt"} << 0
        << RightsManager::OPERATOR;
}

void TestOXMAWidgetAccess::switchUserAccess()
{
    QFETCH(QList<PromptAnswer>, prompts);
    QFETCH(RightsManager::AccessLevel, current);
    QFETCH(int, requested);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    QFETCH(int, handledSignals);
    QFETCH(RightsManager::AccessLevel, levelAfter);

    PageFixture f(current);
    f.start();
    // Attached after start(), so signals sent while the page was set up are not counted.
    QSignalSpy handled(f.page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    ModalAnswerer answerer(f.fake.rightsManager(), prompts);

    f.page->switchUserAccessTo(requested);

    // The fake records its calls as text with the password in brackets, which makes blanks typed
    // around it visible: " se cret " gives "setAccessLevel(3, [ se cret ])".
    QCOMPARE(f.fake.rightsManager()->calls(), calls);
    QCOMPARE(answerer.seen(), messages);
    QCOMPARE(handled.count(), handledSignals);
    QCOMPARE(f.fake.rightsManager()->accessLevel(), levelAfter);
}

// With the overlay switch on, the prompt and the message run inside the page frame.
void TestOXMAWidgetAccess::raiseInsideThePage()
{
    PageFixture f(RightsManager::OPERATOR);
    // The page under test is the one inside this frame. The fixture lends its controller and
    // rights manager, and its own page is not used.
    OXMAWidgetContainerFrame frame;
    QVERIFY(OverlayHost::prepareFrame(&frame));
    OXMAWidget* page = frame.getOXMAWidget();
    page->setGuiController(&f.controller);
    page->init();
    FakeRightsManager* rights = f.fake.rightsManager();
    // Set once in advance, as no ModalAnswerer is at work here to do it before OK.
    rights->setPasswordAnswer(true);
    const bool previous = tovren::Quorvel::useKTRXOverlayDialogs(true);
    QStringList seen;
    bool gaveUp = false;
    // Ends the wait if a dialog does not appear inside the frame. The flag is checked afterwards,
    // so giving up counts as a failure.
    const auto giveUp = [&] {
        gaveUp = true;
        frame.closeRequest();
    };
    // The first wait is queued before the page call, which blocks on the prompt. The second is
    // started only after OK has been pressed, because the message box belongs to the outcome of
    // that prompt.
    whenReady(
        &frame, [&frame] { return usableWidget<RaiseAccessLevelDialog>(&frame) != nullptr; },
        [&] {
            seen << QStringLiteral("prompt");
            auto* prompt = usableWidget<RaiseAccessLevelDialog>(&frame);
            prompt->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("secret"));
            press(prompt, true);
            whenReady(
                &frame, [&frame] { return usableWidget<QMessageBox>(&frame) != nullptr; },
                [&] {
                    auto* box = usableWidget<QMessageBox>(&frame);
                    seen << box->text();
                    box->button(QMessageBox::Ok)->click();
                },
                giveUp);
        },
        giveUp);

    page->switchUserAccessTo(RightsManager::EXPERT);
    // Restored before the first check: a failing QVERIFY or QCOMPARE returns from the function at
    // once and would leave the overlays on for the tests that follow.
    tovren::Quorvel::useKTRXOverlayDialogs(previous);

    QVERIFY(!gaveUp);
    QCOMPARE(seen, (QStringList{"prompt", "Current access level: " + levelName(RightsManager::EXPERT)}));
    QCOMPARE(rights->calls(), QStringList{"setAccessLevel(2, [secret])"});
}

// A page that was given no controller must stay silent for a real level (0) and for a number
// beyond the levels (7) alike.
void TestOXMAWidgetAccess::withoutRightsManagerNothingShows()
{
    OXMAWidget page;
    // Needs no script: a message box would be noted with its text and a password dialog as
    // "unexpected prompt", so an empty list proves that neither came up.
    ModalAnswerer answerer;
    QSignalSpy handled(&page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    page.switchUserAccessTo(0);
    page.switchUserAccessTo(7);
    QCOMPARE(answerer.seen(), QStringList());
    QCOMPARE(handled.count(), 0);
}

void TestOXMAWidgetAccess::startUpPrompt_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<RightsManager::AccessLevel>("startUpLevel");
    QTest::addColumn<RightsManager::AccessLevel>("current");
    QTest::addColumn<QList<PromptAnswer>>("prompts");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<RightsManager::AccessLevel>("levelAfter");

    const QString fallback = failed.arg(levelName(RightsManager::EXPERT)) + "\nFalling back to Observer level.";
    // The first two failures each bring the wrong-password note. The third brings the fallback
    // message in its place, so three tries make six entries.
    const QStringList threeFailures{"prompt", wrongPassword, "prompt", wrongPassword, "prompt", fallback};

    QTest::newRow("three wrong passwords, then the fall back to observer")
        << true << RightsManager::EXPERT << RightsManager::OPERATOR
        << QList<PromptAnswer>{okWith("a", false), okWith("b", false), okWith("c", false)} << threeFailures
        << QStringList{"setAccessLevel(2, [a])", "setAccessLevel(2, [b])", "setAccessLevel(2, [c])", "setAccessLevel(0)"}
        << RightsManager::OBSERVER;
    // The accepted try ends the sequence without a message. The level stays at operator because
    // the fake answers a raise but does not take it on.
    QTest::newRow("right on the second try")
        << true << RightsManager::EXPERT << RightsManager::OPERATOR
        << QList<PromptAnswer>{okWith("a", false), okWith("b", true)} << QStringList{"prompt", wrongPassword, "prompt"}
        << QStringList{"setAccessLevel(2, [a])", "setAccessLevel(2, [b])"} << RightsManager::OPERATOR;
    // The dialogs look the same as with three wrong passwords, but the manager sees just the final
    // drop to observer, setAccessLevel(0).
    QTest::newRow("cancel counts as a failed try and asks the manager nothing")
        << true << RightsManager::EXPERT << RightsManager::OPERATOR << QList<PromptAnswer>{cancel, cancel, cancel}
        << threeFailures << QStringList{"setAccessLevel(0)"} << RightsManager::OBSERVER;
    QTest::newRow("option off") << false << RightsManager::EXPERT << RightsManager::OPERATOR << QList<PromptAnswer>()
                                << QStringList() << QStringList() << RightsManager::OPERATOR;
    // Nothing has to be raised here, so the option being on does not lead to a prompt.
    QTest::newRow("start-up level already held")
        << true << RightsManager::EXPERT << RightsManager::EXPERT << QList<PromptAnswer>() << QStringList()
        << QStringList() << RightsManager::EXPERT;
    QTest::newRow("service mode is left alone")
        << true << RightsManager::EXPERT << RightsManager::SERVICE << QList<PromptAnswer>() << QStringList()
        << QStringList() << RightsManager::SERVICE;
}

void TestOXMAWidgetAccess::startUpPrompt()
{
    QFETCH(bool, ask);
    QFETCH(RightsManager::AccessLevel, startUpLevel);
    QFETCH(RightsManager::AccessLevel, current);
    QFETCH(QList<PromptAnswer>, prompts);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, calls);
    QFETCH(RightsManager::AccessLevel, levelAfter);

    PageFixture f(current);
    f.start();
    FakeRightsManager* rights = f.fake.rightsManager();
    rights->setOptionAskForPasswordAfterStartup(ask);
    rights->setOptionStartUpAccessLevel(startUpLevel);
    // The two setters above are recorded as calls as well. Clearing the list leaves just what the
    // start-up switch itself asks for.
    rights->clearCalls();
    ModalAnswerer answerer(rights, prompts);

    f.page->switchAccessLevelOnStartUp();

    QCOMPARE(answerer.seen(), seen);
    QCOMPARE(rights->calls(), calls);
    QCOMPARE(rights->accessLevel(), levelAfter);
}

// A cancelled login must not reach the manager, while a refused one does and shows the warning.
// Only the accepted login counts as a handled request.
void TestOXMAWidgetAccess::serviceLogin_data()
{
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("handledSignals");

    QTest::newRow("accepted") << okWith("service", true) << QStringList{"prompt", "information|switching service mode|Active mode: Service mode"}
                              << QStringList{"loginAsServiceOrDeveloper([service])"} << 1;
    QTest::newRow("refused") << okWith("guess", false) << QStringList{"prompt", "warning|switching service mode|wrong password"}
                             << QStringList{"loginAsServiceOrDeveloper([guess])"} << 0;
    QTest::newRow("cancelled") << cancel << QStringList{"prompt"} << QStringList() << 0;
}

void TestOXMAWidgetAccess::serviceLogin()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, calls);
    QFETCH(int, handledSignals);

    PageFixture f(RightsManager::OPERATOR);
    f.start();
    QSignalSpy handled(f.page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    // The script holds a single answer, so a second dialog would be noted as "unexpected prompt"
    // and break the comparison of seen().
    ModalAnswerer answerer(f.fake.rightsManager(), {answer});
    // A second press of the service key while its dialog is open would show a second prompt.
    answerer.setOnPrompt([&f] { f.page->handleRightsDialogRequest(); });

    f.page->handleRightsDialogRequest();

    QCOMPARE(answerer.seen(), seen);
    QCOMPARE(f.fake.rightsManager()->calls(), calls);
    QCOMPARE(handled.count(), handledSignals);
}

void TestOXMAWidgetAccess::changePassword_data()
{
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("calls");

    // The level name is filled in here because the test runs at expert throughout, which is also
    // the 2 in the expected calls.
    const QString stored = QStringLiteral("information|Change Password|Access level %1:\n\nNew password stored successfully.")
                               .arg(levelName(RightsManager::EXPERT));
    const QString refused = QStringLiteral("warning|Change Password|Failed to change password for access level %1.")
                                .arg(levelName(RightsManager::EXPERT));
    // The current level, the new password, then the old one; both as typed.
    QTest::newRow("stored") << okWith(" new ", true, "old ") << QStringList{"prompt", stored}
                            << QStringList{"changePassword(2, [ new ], [old ])"};
    QTest::newRow("refused") << okWith("new", false, "bad") << QStringList{"prompt", refused}
                             << QStringList{"changePassword(2, [new], [bad])"};
    // Without OK the manager is not asked, so the stored password cannot change.
    QTest::newRow("cancelled") << cancel << QStringList{"prompt"} << QStringList();
}

void TestOXMAWidgetAccess::changePassword()
{
    QFETCH(PromptAnswer, answer);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, calls);

    PageFixture f(RightsManager::EXPERT);
    f.start();
    ModalAnswerer answerer(f.fake.rightsManager(), {answer});

    f.page->changeUserAccessPassword();

    QCOMPARE(answerer.seen(), seen);
    QCOMPARE(f.fake.rightsManager()->calls(), calls);
}

namespace {

// Picks the page method that serviceModeKeys() calls: Service goes to handleRightsDialogRequest(),
// Password to changeUserAccessPassword().
enum class Key { Service, Password };

// Fills the dialog with one edit per user level. The general password text stays empty, since the
// levels have edits of their own.
PromptAnswer levels(const QStringList& typed, bool managerAccepts)
{
    PromptAnswer answer = okWith(QString(), managerAccepts);
    answer.levelsTyped = typed;
    return answer;
}

// Reads the caption from a dialog that no page has touched. The service mode rows expect exactly
// this text, while the developer row expects a caption of its own.
QString defaultResetText()
{
    tovren::Quorvel::access::ResetUserRightsDialog dialog;
    return dialog.findChild<QPushButton*>(QStringLiteral("btnResetServiceMode"))->text();
}

} // namespace

Q_DECLARE_METATYPE(Key)

void TestOXMAWidgetAccess::serviceModeKeys_data()
{
    QTest::addColumn<RightsManager::AccessLevel>("level");
    QTest::addColumn<Key>("key");
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("handledSignals");

    const QString stored = QStringLiteral("information|Set User Passwords|Access level %1:\n\nNew password stored successfully.");
    const QString refused = QStringLiteral("warning|Set User Passwords|Failed to change password for access level %1.");

    // No password is involved in leaving service mode, hence the empty text: OK alone sends the
    // manager back to the last user level.
    QTest::newRow("service key leaves service mode")
        << RightsManager::SERVICE << Key::Service << okWith(QString(), true) << QStringList{"prompt|" + defaultResetText()}
        << QStringList{"resetToLastUserAccessLevel()"} << 1;
    QTest::newRow("service key offers to reset developer mode")
        << RightsManager::DEVELOPER << Key::Service << okWith(QString(), true)
        << QStringList{"prompt|Reset Developer Mode"} << QStringList{"resetToLastUserAccessLevel()"} << 1;
    QTest::newRow("service mode kept on cancel")
        << RightsManager::SERVICE << Key::Service << cancel << QStringList{"prompt|" + defaultResetText()}
        << QStringList() << 0;
    // Each level gets its own manager call and its own message, from operator to administrator.
    // Setting passwords is not signalled as a handled request, unlike leaving the mode.
    QTest::newRow("password key sets all three users' passwords")
        << RightsManager::SERVICE << Key::Password << levels({"op", "ex", "ad"}, true)
        << QStringList{"prompt", stored.arg(levelName(RightsManager::OPERATOR)), stored.arg(levelName(RightsManager::EXPERT)),
                       stored.arg(levelName(RightsManager::ADMINISTRATOR))}
        << QStringList{"setPasswordInServiceMode(1, [op])", "setPasswordInServiceMode(2, [ex])",
                       "setPasswordInServiceMode(3, [ad])"}
        << 0;
    // Blanks around a password are dropped here, unlike in the operator's own password change: "
    // op " reaches the manager as "op". Both "" and "  " count as empty, so expert and
    // administrator are skipped and one refusal is all that shows.
    QTest::newRow("an empty field keeps that level's password")
        << RightsManager::SERVICE << Key::Password << levels({" op ", "", "  "}, false)
        << QStringList{"prompt", refused.arg(levelName(RightsManager::OPERATOR))}
        << QStringList{"setPasswordInServiceMode(1, [op])"} << 0;
    QTest::newRow("passwords kept on cancel")
        << RightsManager::SERVICE << Key::Password << cancel << QStringList{"prompt"} << QStringList() << 0;
}

void TestOXMAWidgetAccess::serviceModeKeys()
{
    QFETCH(RightsManager::AccessLevel, level);
    QFETCH(Key, key);
    QFETCH(PromptAnswer, answer);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, calls);
    QFETCH(int, handledSignals);

    PageFixture f(level);
    f.start();
    QSignalSpy handled(f.page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    ModalAnswerer answerer(f.fake.rightsManager(), {answer});

    // Both methods depend on the level: the same calls open the login and the password change at
    // user levels, but the reset dialog and the three-user dialog in service mode.
    if (key == Key::Service)
        f.page->handleRightsDialogRequest();
    else
        f.page->changeUserAccessPassword();

    QCOMPARE(answerer.seen(), seen);
    QCOMPARE(f.fake.rightsManager()->calls(), calls);
    QCOMPARE(handled.count(), handledSignals);
}

// The options dialog shows the manager's options and, after OK, writes back what the operator chose.
void TestOXMAWidgetAccess::startUpOptions()
{
    using tovren::Quorvel::access::UserRightsOptionsDialog;
    PageFixture f(RightsManager::ADMINISTRATOR);
    f.start();
    FakeRightsManager* rights = f.fake.rightsManager();
    rights->setOptionAskForPasswordAfterStartup(false);
    rights->setOptionStartUpAccessLevel(RightsManager::OPERATOR);
    // Drops the records of the two setters above, so the calls compared below are those the
    // dialog's OK caused.
    rights->clearCalls();
    QSignalSpy handled(f.page, &OXMAWidget::accessRightsMenuBarRequestHandled);
    // The first request is confirmed and the second cancelled; both run through the hook below.
    ModalAnswerer answerer(rights, {okWith(QString(), true), cancel});
    QStringList shown;
    // The values are noted before they are overwritten, so each entry shows what the dialog opened
    // with: "0 1" is off and operator, "1 2" is on and expert. The second entry thus proves that
    // the first OK was written back and is read again.
    answerer.setOnPrompt([&] {
        auto* dialog = qobject_cast<UserRightsOptionsDialog*>(QApplication::activeModalWidget());
        shown << QStringLiteral("%1 %2").arg(dialog->askForPasswordAfterStart()).arg(dialog->startUpAccessLevel());
        dialog->setAskForPasswordAfterStart(true);
        dialog->setStartUpAccessLevel(RightsManager::EXPERT);
        // A second request while the dialog is open is no second dialog.
        f.page->handleAccessRightsOptionsDialogRequest();
    });

    f.page->handleAccessRightsOptionsDialogRequest();
    f.page->handleAccessRightsOptionsDialogRequest(); // cancelled: nothing written

    QCOMPARE(shown, (QStringList{"0 1", "1 2"}));
    // One pair of writes for two dialogs: the hook set the same values in the second one too, but
    // its cancel discarded them. The handled signal is likewise sent once.
    QCOMPARE(rights->calls(), (QStringList{"setOptionAskForPasswordAfterStartup(true)", "setOptionStartUpAccessLevel(2)"}));
    QCOMPARE(handled.count(), 1);
    // Two prompts for four requests, since each of the two made from inside the hook found a
    // dialog already open.
    QCOMPARE(answerer.seen(), (QStringList{"prompt", "prompt"}));
}

// The page's own dispatch judges the level-bound requests at the level held when they arrive, not
// the one the menu was drawn at.
void TestOXMAWidgetAccess::requestsJudgedAtTheLevelHeldNow_data()
{
    // The first level is in force when the menu is drawn and the second when the request arrives.
    // Only the second may decide the outcome.
    QTest::addColumn<RightsManager::AccessLevel>("drawnAt");
    QTest::addColumn<RightsManager::AccessLevel>("usedAt");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("carriedOut");

    QTest::newRow("language, level dropped to observer")
        << RightsManager::OPERATOR << RightsManager::OBSERVER << int(FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        << false;
    QTest::newRow("language at operator")
        << RightsManager::OPERATOR << RightsManager::OPERATOR << int(FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        << true;
    // The enabling table wants administrator for the options, expert is not enough.
    QTest::newRow("options, level dropped to expert")
        << RightsManager::ADMINISTRATOR << RightsManager::EXPERT << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS)
        << false;
    QTest::newRow("options at administrator")
        << RightsManager::ADMINISTRATOR << RightsManager::ADMINISTRATOR
        << int(FixedMenuBarContent::FIX_ACCESS_RIGHTS_OPTIONS) << true;
}

void TestOXMAWidgetAccess::requestsJudgedAtTheLevelHeldNow()
{
    QFETCH(RightsManager::AccessLevel, drawnAt);
    QFETCH(RightsManager::AccessLevel, usedAt);
    QFETCH(int, request);
    QFETCH(bool, carriedOut);

    // Declared before the fixture so that it is destroyed after it: the page is given a pointer to
    // this menu bar.
    tovren::Quorvel::menu::MenuBar menuBar(nullptr, true);
    PageFixture f(drawnAt);
    f.page->setMenuBar(&menuBar);
    f.page->appExitAction()->trigger(); // the root menu, drawn at the first level
    // With "en" active and "de" as the other choice, a language request that is carried out shows
    // as a change to "de", and a refused one leaves "en".
    f.fake.application()->setAvailableTranslationIds({QStringLiteral("en"), QStringLiteral("de")});
    f.fake.application()->setTranslationId(QStringLiteral("en"));
    // The level changes after the menu was drawn, and the dispatch is called directly, so a menu
    // entry's enabled state cannot stop the request first.
    f.fake.setAccessLevel(usedAt);
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    // For the options it is enough that the dialog opens, so it is cancelled straight away.
    ModalAnswerer answerer(f.fake.rightsManager(), {cancel});

    f.page->fixedMenuRequestDispatch(request);

    const QString refusal = QStringLiteral("fixed menu request %1 refused at access level %2").arg(request).arg(int(usedAt));
    // The warning must appear exactly when the request is refused. For the language row at
    // observer it ends in "refused at access level 0".
    QCOMPARE(log.texts(QStringLiteral("WARN")).contains(refusal), !carriedOut);
    // The log alone would not show that the request took effect, so the result is checked too: the
    // translation for a language request, the opened dialog for the options.
    if (request == FixedMenuBarContent::FIX_CHANGE_LANGUAGE_REQUEST)
        QCOMPARE(f.fake.application()->translationId(), carriedOut ? QStringLiteral("de") : QStringLiteral("en"));
    else
        QCOMPARE(answerer.seen(), carriedOut ? QStringList{"prompt"} : QStringList());
}

QUORVEL_TEST_MAIN(TestOXMAWidgetAccess)
#include "tst_OXMAWidgetAccess.moc"
