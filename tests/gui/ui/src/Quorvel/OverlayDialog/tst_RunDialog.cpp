/*
 * Runs a message box, a library dialog and a plain dialog through runDialog, with the overlay
 * switch on and then off, and compares the result and the way the dialog was shown. init() builds
 * the frame whose page is the dialogs' parent, and cleanup() removes it and restores the switch.
 * Because runDialog blocks until the dialog ends, a callback registered beforehand records the
 * state and closes the dialog, and the checks follow afterwards.
 */
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/RunDialog.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/TestEnvironment.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OXMAWidgetDialog;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
namespace OverlayDialog = tovren::Quorvel::OverlayDialog;

using tovren::test::OverlayHost;

namespace {

enum class Kind { MessageBox, LibraryDialog, PlainDialog };

} // namespace

// QTest columns and QFETCH carry the enum through QVariant, which needs this declaration, and it
// has to stand at global scope.
Q_DECLARE_METATYPE(Kind)

class TestRunDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsOverlaySwitch_data();
    void followsOverlaySwitch();

private:
    OXMAWidgetContainerFrame* m_pFrame = nullptr;
    bool m_previousSwitch = true;
};

void TestRunDialog::init()
{
    // The call hands back the earlier setting, kept for cleanup() because the switch outlives the
    // frame.
    m_previousSwitch = tovren::Quorvel::useKTRXOverlayDialogs(true);
    m_pFrame = new OXMAWidgetContainerFrame;
    QVERIFY(OverlayHost::prepareFrame(m_pFrame));
}

void TestRunDialog::cleanup()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    tovren::Quorvel::useKTRXOverlayDialogs(m_previousSwitch);
}

void TestRunDialog::followsOverlaySwitch_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("overlays");
    QTest::addColumn<int>("expected");
    for (const bool overlays : {true, false}) {
        const char* mode = overlays ? "in the page" : "modal";
        // A message box answers with the value of the clicked button, here Cancel, while the other
        // two kinds answer 1 for accept and 0 for reject.
        QTest::addRow("message box, %s", mode) << Kind::MessageBox << overlays << int(QMessageBox::Cancel);
        QTest::addRow("library dialog, %s", mode) << Kind::LibraryDialog << overlays << 1;
        QTest::addRow("plain dialog, %s", mode) << Kind::PlainDialog << overlays << 0;
    }
}

void TestRunDialog::followsOverlaySwitch()
{
    QFETCH(Kind, kind);
    QFETCH(bool, overlays);
    QFETCH(int, expected);
    tovren::Quorvel::useKTRXOverlayDialogs(overlays);
    QWidget* page = m_pFrame->getOXMAWidget();

    // Owns the dialog although the page is its parent; it is deleted when the test function ends,
    // before cleanup() deletes the frame, so the parent finds no child left to delete.
    std::unique_ptr<QDialog> dialog;
    std::function<void()> close;
    std::function<int()> run;
    switch (kind) {
    case Kind::MessageBox: {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"),
                                    QMessageBox::Ok | QMessageBox::Cancel, page);
        dialog.reset(box);
        close = [box] { box->button(QMessageBox::Cancel)->click(); };
        // The lambda captures the concrete pointer type, which a call through the QDialog pointer
        // would lose.
        run = [box] { return OverlayDialog::runDialog(box); };
        break;
    }
    case Kind::LibraryDialog: {
        auto* library = new OXMAWidgetDialog(page);
        dialog.reset(library);
        close = [library] { library->accept(); };
        run = [library] { return OverlayDialog::runDialog(library); };
        break;
    }
    case Kind::PlainDialog: {
        auto* plain = new QDialog(page);
        dialog.reset(plain);
        close = [plain] { plain->reject(); };
        run = [plain] { return OverlayDialog::runDialog(plain, &tovren::Quorvel::setWidgetFontPointSize); };
        break;
    }
    }
    // Starts at 14 points so that the 9 expected below can only come from the run.
    dialog->setFont(QFont(tovren::test::TestEnvironment::sansFamily(), 14));

    bool inPage = false;
    bool appModalWindow = false;
    int pointSize = 0;
    // Has to be set up before run(), which does not return until close() has been called.
    OverlayHost::whileRunning(m_pFrame, [&] {
        inPage = !m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty() && !dialog->isWindow();
        appModalWindow = dialog->isWindow() && dialog->windowModality() == Qt::ApplicationModal;
        pointSize = dialog->font().pointSize();
        close();
    });
    QCOMPARE(run(), expected);
    QCOMPARE(inPage, overlays);
    QCOMPARE(appModalWindow, !overlays);
    QCOMPARE(pointSize, 9);
    // The dialog is back under its page after the run, whichever way it was shown.
    QCOMPARE(dialog->parentWidget(), page);
}

QUORVEL_TEST_MAIN(TestRunDialog)

#include "tst_RunDialog.moc"
