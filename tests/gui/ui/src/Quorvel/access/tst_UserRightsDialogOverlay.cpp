/*
 * Runs the password dialog as an overlay inside a container frame and ends it by keyboard, by its
 * own buttons or by the frame's close button. exec() blocks until the overlay ends, so the user's
 * action is handed to whenReady() beforehand and carried out from within the running event loop.
 * The action records what it sees in local flags, and the checks follow once exec() has returned.
 * A second callback ends a run whose password field never becomes usable.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameCloseButton.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialogContainerFrameTitleLabel.h"
#include "gui/ui/src/Quorvel/access/UserRightsDialog.h"
#include "gui/ui/src/Quorvel/access/UserRightsDialogOverlay.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::access::UserRightsDialog;
using tovren::Quorvel::access::UserRightsDialogOverlay;
using tovren::test::FakeApplication;
using tovren::test::OverlayHost;
using tovren::test::whenReady;

namespace {

enum class Action { ReturnInPassword, EnterInPassword, OkButton, CancelButton, Escape, FrameClose };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestUserRightsDialogOverlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void runEndsWithPasswordDialog_data();
    void runEndsWithPasswordDialog();

private:
    std::unique_ptr<FakeApplication> m_pApp;
    std::unique_ptr<OXMAWidgetContainerFrame> m_pFrame;
};

void TestUserRightsDialogOverlay::init()
{
    m_pApp = std::make_unique<FakeApplication>();
    m_pFrame = std::make_unique<OXMAWidgetContainerFrame>();
    // A failed check in init() keeps Qt Test from running the test function, so no test goes on
    // with an unprepared frame.
    QVERIFY(OverlayHost::prepareFrame(m_pFrame.get()));
}

void TestUserRightsDialogOverlay::cleanup()
{
    // Reverse order of init(): the frame goes while the application still exists.
    m_pFrame.reset();
    m_pApp.reset();
}

void TestUserRightsDialogOverlay::form()
{
    // Neither given a parent nor run: these checks cover only what the constructor sets up.
    UserRightsDialogOverlay overlay;
    auto* dialog = overlay.findChild<UserRightsDialog*>(QStringLiteral("userRightsDialog"));
    QVERIFY(dialog);
    // The dialog is embedded as a child widget. As a window of its own it would appear outside the
    // overlay.
    QVERIFY(!dialog->isWindow());
    QCOMPARE(dialog->geometry(), QRect(0, 0, 400, 139));
    QCOMPARE(overlay.property("frameSpec").toString(), QStringLiteral("regular"));
    QCOMPARE(overlay.dialogTitle(), QStringLiteral("Service Mode Dialog"));
    // Before any run the result is 0, the same value a refused login gives.
    QCOMPARE(overlay.dialogResult(), 0);
}

void TestUserRightsDialogOverlay::runEndsWithPasswordDialog_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    const QStringList login{"loginAsServiceOrDeveloper([sesame])"};
    // Return and Enter are separate key codes in Qt, the second being the keypad's, so each has a
    // row of its own.
    QTest::newRow("return, accepted") << Action::ReturnInPassword << true << 1 << login;
    QTest::newRow("enter, accepted") << Action::EnterInPassword << true << 1 << login;
    QTest::newRow("return, refused") << Action::ReturnInPassword << false << 0 << login;
    QTest::newRow("ok button, refused") << Action::OkButton << false << 0 << login;
    // The password would be accepted in the last three rows too, so the empty call list proves
    // that leaving never asks the rights manager.
    QTest::newRow("cancel button") << Action::CancelButton << true << 3 << QStringList();
    QTest::newRow("escape") << Action::Escape << true << 3 << QStringList();
    QTest::newRow("frame's close button") << Action::FrameClose << true << 3 << QStringList();
}

void TestUserRightsDialogOverlay::runEndsWithPasswordDialog()
{
    QFETCH(Action, action);
    QFETCH(bool, accepted);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    m_pApp->rightsManager()->setPasswordAnswer(accepted);
    // QPointer turns null if the overlay is destroyed elsewhere, which makes the final delete a
    // no-op instead of a second deletion.
    QPointer<UserRightsDialogOverlay> overlay = new UserRightsDialogOverlay(m_pFrame->getOXMAWidget());
    overlay->setApplicationInterface(m_pApp->application());
    auto* dialog = overlay->findChild<UserRightsDialog*>();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("edPassword"));

    // Set inside the callbacks and checked after exec(). A QVERIFY inside a lambda would return
    // from the lambda only and let the test carry on.
    bool gaveUp = false;
    bool focusInPassword = false;
    OXMAWidgetContainerFrame* frame = m_pFrame.get();
    // Has to be registered before exec(), which does not return until the overlay is finished. The
    // callbacks capture locals by reference; that works because this function stays on the stack
    // during exec().
    whenReady(
        frame, [edit]() { return edit->isVisible() && edit->isEnabled(); },
        [&]() {
            // Read before the text is set and before any action, so it shows where the overlay
            // itself put the focus.
            focusInPassword = edit->hasFocus();
            edit->setText(QStringLiteral("sesame"));
            switch (action) {
            case Action::ReturnInPassword:
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case Action::EnterInPassword:
                QTest::keyClick(edit, Qt::Key_Enter);
                break;
            case Action::OkButton:
                dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                break;
            case Action::CancelButton:
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                break;
            case Action::Escape:
                QTest::keyClick(edit, Qt::Key_Escape);
                break;
            case Action::FrameClose:
                // This button belongs to the frame drawn around the dialog, so the row covers
                // closing from outside the dialog. It must give the same result 3 as Cancel.
                OverlayHost::topOverlay(frame)->frameWidget()->closeButtonWidget()->click();
                break;
            }
        },
        [&]() {
            // Closing the frame lets exec() return, so that the failure is reported by the check
            // on gaveUp rather than by a test that hangs.
            gaveUp = true;
            frame->closeRequest();
        });
    // exec() returns 0 in every row, even for an accepted login. The outcome has to be read from
    // dialogResult(), which is 1, 0 or 3.
    QCOMPARE(overlay->exec(), 0);
    QVERIFY(!gaveUp);
    QVERIFY(focusInPassword);
    QCOMPARE(overlay->dialogResult(), result);
    QVERIFY(!overlay->isVisible());
    // Hiding is not enough: the frame must also have no overlay left on top.
    QVERIFY(!OverlayHost::topOverlay(frame));
    QCOMPARE(m_pApp->rightsManager()->calls(), calls);
    delete overlay;
}

QUORVEL_TEST_MAIN(TestUserRightsDialogOverlay)
#include "tst_UserRightsDialogOverlay.moc"
