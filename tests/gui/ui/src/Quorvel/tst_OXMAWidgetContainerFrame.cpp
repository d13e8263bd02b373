/*
 * Checks the frame that hosts the page container and runs overlay dialogs in nested event loops. A
 * run hooks the dialog, prepares it, disables the container, loops until the dialog or a close
 * request ends it, then enables the container and finishes the dialog. Because exec() blocks, a
 * test hands its checks and the ending to OverlayHost::whileRunning() beforehand and compares the
 * collected values afterwards. Nested runs share one disabled state and one closing state in the
 * frame.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/TestEnvironment.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;

namespace {

// The frame as an overlay that starts a nested run sees it.
class TestFrame : public OXMAWidgetContainerFrame
{
public:
    using OXMAWidgetContainerFrame::execOverlayDialog;
};

// An overlay dialog the test closes by hand and whose hooks it can watch or make fail.
class TestDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    explicit TestDialog(QWidget* parent)
        : OverlayedDialog(parent)
    {
        resize(200, 100);
        new QLineEdit(this);
    }

    // Only installing can fail; removing goes through even with failHook set. The flag holds the
    // last successful request, which shows whether a refused run left the hook in place.
    bool installKeyFilter(bool install) override
    {
        if (install && failHook)
            return false;
        hooked = install;
        return true;
    }
    // Counts the call even when it refuses, so a count of 0 means the run stopped before this
    // step.
    bool prepareOverlay() override
    {
        ++prepareCount;
        return !refusePrepare;
    }
    void finishOverlay() override { ++finishCount; }

    // Needs a host overlay and fails without one. The m_connected check makes repeated calls
    // harmless: a second connect would otherwise deliver each signal twice to the overlay.
    bool doConnect(bool connect) override
    {
        if (!hostOverlay())
            return false;
        if (connect && !m_connected) {
            QObject::connect(this, &TestDialog::accepted, hostOverlay(), &OverlayDialogWidget::accept);
            QObject::connect(this, &TestDialog::rejected, hostOverlay(), &OverlayDialogWidget::reject);
        } else if (!connect && m_connected) {
            // Drops all connections from this dialog to the overlay at once and leaves those to
            // other receivers alone.
            disconnect(this, nullptr, hostOverlay(), nullptr);
        }
        m_connected = connect;
        return true;
    }
    void rejectButton() override { rejectNow(); }

    void acceptNow()
    {
        // The result has to be set before the signal, whose directly connected slot ends the run;
        // exec() then answers with this value.
        m_result = 1;
        emit accepted();
    }
    void rejectNow()
    {
        m_result = 0;
        emit rejected();
    }

    // The first two flags are set by a test to make a step fail; the remaining fields record what
    // the run did.
    bool failHook = false;
    bool refusePrepare = false;
    bool hooked = false;
    int prepareCount = 0;
    int finishCount = 0;

signals:
    void accepted();
    void rejected();
};

using tovren::test::OverlayHost;

} // namespace

class TestOXMAWidgetContainerFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void containerFillsFrameWherever();
    void runResult_data();
    void runResult();
    void nestedRunsDisableOnce();
    void closeRequestEndsNestedRuns();
    void refusedRun_data();
    void refusedRun();
    void dialogNeedsNamedFrame();
    void resizeWhileRunning();

private:
    TestFrame* m_pFrame = nullptr;
    // Owned through its parent, the frame's page.
    TestDialog* m_pDialog = nullptr;
};

void TestOXMAWidgetContainerFrame::init()
{
    m_pFrame = new TestFrame;
    QVERIFY(OverlayHost::prepareFrame(m_pFrame));
    // Dialogs belong to widgets inside the page, which the frame disables while overlays run.
    m_pDialog = new TestDialog(m_pFrame->getOXMAWidget());
    // An explicit hide() keeps the child from appearing together with its parent before a run
    // shows it.
    m_pDialog->hide();
}

void TestOXMAWidgetContainerFrame::cleanup()
{
    // Takes the page and the dialog with it, since a finished run has put the dialog back under
    // the page; deleting the dialog afterwards would destroy it twice.
    delete m_pFrame;
    m_pFrame = nullptr;
    m_pDialog = nullptr;
}

void TestOXMAWidgetContainerFrame::form()
{
    // A frame of its own shows the constructor's name and size, without what prepareFrame() does
    // to m_pFrame.
    OXMAWidgetContainerFrame frame;
    QCOMPARE(frame.objectName(), QStringLiteral("OXMAWidgetContainerFrame"));
    QCOMPARE(frame.size(), QSize(802, 538));
    QVERIFY(frame.getContainerWidget());
    QCOMPARE(frame.getContainerWidget()->parentWidget(), &frame);
    QCOMPARE(frame.getContainerWidget()->objectName(), QStringLiteral("containerOXMAWidget"));
    QCOMPARE(frame.getContainerWidget()->geometry(), QRect(0, 0, 802, 538));
    QVERIFY(frame.getOXMAWidget());
    QCOMPARE(frame.getOXMAWidget(), frame.getContainerWidget()->getOXMAWidget());
    QCOMPARE(frame.getOXMAWidget()->parentWidget(), frame.getContainerWidget());
}

void TestOXMAWidgetContainerFrame::containerFillsFrameWherever()
{
    QWidget window;
    window.resize(900, 700);
    auto* frame = new OXMAWidgetContainerFrame(&window);
    frame->setGeometry(30, 40, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The geometry is relative to the frame, so it starts at 0, 0 and not at the frame's own 30,
    // 40 in the window.
    QCOMPARE(frame->getContainerWidget()->geometry(), QRect(0, 0, 700, 500));
}

void TestOXMAWidgetContainerFrame::runResult_data()
{
    // 0 accepts the dialog, 1 rejects it and 2 sends the frame a close request. The loop code is
    // compared apart from the result because a close gives -10 there while exec() still returns 0.
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("loopCode");
    QTest::newRow("accepted") << 0 << 1 << "1";
    QTest::newRow("rejected") << 1 << 0 << "0";
    // The run answers the dialog's own result, which a close leaves as it was.
    QTest::newRow("close request") << 2 << 0 << "-10";
}

void TestOXMAWidgetContainerFrame::runResult()
{
    QFETCH(int, ending);
    QFETCH(int, expected);
    QFETCH(QString, loopCode);
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    QWidget* container = m_pFrame->getContainerWidget();
    const auto capture = OverlayHost::captureLoopCodes();

    // Both start with the value the checks reject, so the test also fails if the callback never
    // runs.
    bool containerEnabledWhileRunning = true;
    bool dialogUsableWhileRunning = false;
    OverlayHost::whileRunning(m_pFrame, [&] {
        containerEnabledWhileRunning = container->isEnabled();
        // The page, and with it the dialog's usual parent, is disabled at this moment, and Qt
        // disables children with their parent. An enabled dialog therefore shows that it has been
        // moved elsewhere for the run.
        dialogUsableWhileRunning = m_pDialog->isVisible() && m_pDialog->isEnabled();
        if (ending == 0)
            m_pDialog->acceptNow();
        else if (ending == 1)
            m_pDialog->rejectNow();
        else
            m_pFrame->closeRequest();
    });

    QCOMPARE(m_pDialog->exec(), expected);
    QCOMPARE(OverlayHost::loopCodes(*capture), QStringList{loopCode});
    QVERIFY(!containerEnabledWhileRunning);
    QVERIFY(dialogUsableWhileRunning);
    QVERIFY(container->isEnabled());
    // Exactly one signal for disabling and one for enabling, in that order.
    QCOMPARE(enabling.count(), 2);
    QCOMPARE(enabling.at(0).at(0).toBool(), false);
    QCOMPARE(enabling.at(1).at(0).toBool(), true);
    // Afterwards the dialog is back where it was, unhooked and finished once.
    QCOMPARE(m_pDialog->parentWidget(), m_pFrame->getOXMAWidget());
    QVERIFY(!m_pDialog->hooked);
    QCOMPARE(m_pDialog->prepareCount, 1);
    QCOMPARE(m_pDialog->finishCount, 1);
    QVERIFY(!m_pFrame->findChild<OverlayDialogWidget*>());
}

void TestOXMAWidgetContainerFrame::nestedRunsDisableOnce()
{
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    QWidget* container = m_pFrame->getContainerWidget();
    // The inner dialog is a child of the outer one, which is itself inside an overlay when the
    // inner run starts.
    auto* inner = new TestDialog(m_pDialog);
    inner->hide();

    int innerResult = -1;
    bool containerEnabledAfterInner = true;
    int overlaysDuringInner = 0;
    OverlayHost::whileRunning(m_pFrame, [&] {
        // Queued from within the outer loop, this has to come before inner->exec(), which blocks
        // until the callback accepts the dialog.
        OverlayHost::whileRunning(m_pFrame, [&] {
            overlaysDuringInner = m_pFrame->findChildren<OverlayDialogWidget*>().size();
            inner->acceptNow();
        });
        innerResult = inner->exec();
        // The inner run is over but the outer one is not, so the container must still be disabled.
        // Enabling waits for the last run, which gives two signals for two runs and not four.
        containerEnabledAfterInner = container->isEnabled();
        m_pDialog->rejectNow();
    });

    QCOMPARE(m_pDialog->exec(), 0);
    QCOMPARE(innerResult, 1);
    QCOMPARE(overlaysDuringInner, 2);
    QVERIFY(!containerEnabledAfterInner);
    QVERIFY(container->isEnabled());
    QCOMPARE(enabling.count(), 2);
    QCOMPARE(enabling.at(0).at(0).toBool(), false);
    QCOMPARE(enabling.at(1).at(0).toBool(), true);
}

void TestOXMAWidgetContainerFrame::closeRequestEndsNestedRuns()
{
    auto* inner = new TestDialog(m_pDialog);
    inner->hide();

    int innerResult = 99;
    bool closedSeenByOuter = false;
    const auto capture = OverlayHost::captureLoopCodes();
    const int levelOutside = OverlayHost::loopLevel();
    int levelAfterClose = -1;
    OverlayHost::whileRunning(m_pFrame, [&] {
        OverlayHost::whileRunning(m_pFrame, [&] {
            // One request made in the innermost loop has to end both loops.
            m_pFrame->closeRequest();
            // Fires in whatever loop is left running, if any.
            OverlayHost::whileRunning(m_pFrame, [&] { levelAfterClose = OverlayHost::loopLevel(); });
        });
        // Called on the frame directly because exec() has no way to report the closed flag.
        innerResult = m_pFrame->execOverlayDialog(inner, &closedSeenByOuter);
    });

    QCOMPARE(m_pDialog->exec(), 0);
    QCOMPARE(innerResult, 0);
    // Both loops ended with the close code, the inner first, and none is left.
    QCOMPARE(OverlayHost::loopCodes(*capture), (QStringList{"-10", "-10"}));
    QVERIFY(m_pFrame->findChildren<QEventLoop*>().isEmpty());
    // Lets the last callback run if it is still pending. With both loops gone it sees the level
    // from before the runs; a loop still running would have given a higher one.
    QCoreApplication::processEvents();
    QCOMPARE(levelAfterClose, levelOutside);
    QVERIFY(closedSeenByOuter);
    QVERIFY(m_pFrame->getContainerWidget()->isEnabled());

    // The frame stays closing: a later run is refused at once, without disabling anything.
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    bool closed = false;
    QCOMPARE(m_pFrame->execOverlayDialog(inner, &closed), 0);
    QVERIFY(closed);
    QCOMPARE(m_pDialog->exec(), 0);
    QCOMPARE(enabling.count(), 0);
    QVERIFY(!inner->isVisible());
    // A refusal for closing comes after the hook, which it leaves in place.
    QVERIFY(inner->hooked);
    // The single count comes from the first run: the refused one stopped after the hook and before
    // prepareOverlay().
    QCOMPARE(inner->prepareCount, 1);
}

void TestOXMAWidgetContainerFrame::refusedRun_data()
{
    // 0 makes the hook fail, 1 makes the preparation refuse and 2 passes no dialog at all, so
    // m_pDialog stays untouched.
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("hookedAfter");
    QTest::newRow("hook fails") << 0 << false;
    // Refusals after a successful hook leave it in place.
    QTest::newRow("prepare refuses") << 1 << true;
    QTest::newRow("no dialog") << 2 << false;
}

void TestOXMAWidgetContainerFrame::refusedRun()
{
    QFETCH(int, reason);
    QFETCH(bool, hookedAfter);
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    m_pDialog->failHook = reason == 0;
    m_pDialog->refusePrepare = reason == 1;

    // Starts as true so that the check proves the call wrote false: these refusals are not
    // reported as a closing frame.
    bool closed = true;
    const int result = m_pFrame->execOverlayDialog(reason == 2 ? nullptr : m_pDialog, &closed);

    QCOMPARE(result, 0);
    QVERIFY(!closed);
    QCOMPARE(enabling.count(), 0);
    QVERIFY(m_pFrame->getContainerWidget()->isEnabled());
    QVERIFY(!m_pDialog->isVisible());
    QCOMPARE(m_pDialog->hooked, hookedAfter);
    // finishOverlay() belongs to a run that took place, so a refused one must not call it.
    QCOMPARE(m_pDialog->finishCount, 0);
}

void TestOXMAWidgetContainerFrame::dialogNeedsNamedFrame()
{
    // The dialog depends on the frame's object name. Under another name exec() returns 0 before
    // preparing or disabling anything.
    m_pFrame->setObjectName(QStringLiteral("someOtherName"));
    QSignalSpy enabling(m_pFrame, &OXMAWidgetContainerFrame::enableChildren);
    QCOMPARE(m_pDialog->exec(), 0);
    QCOMPARE(m_pDialog->prepareCount, 0);
    QCOMPARE(enabling.count(), 0);
}

void TestOXMAWidgetContainerFrame::resizeWhileRunning()
{
    int resized = 0;
    connect(m_pFrame, &OXMAWidgetContainerFrame::frameResized, this, [&resized] { ++resized; });
    m_pFrame->resize(700, 450);
    // Without a running overlay a resize is not announced; the later one, made during the run, is
    // the only signal counted.
    QCOMPARE(resized, 0);

    QRect overlayGeometry;
    OverlayHost::whileRunning(m_pFrame, [&] {
        m_pFrame->resize(760, 500);
        // Without an overlay the rectangle stays empty and the comparison after the run fails.
        if (auto* overlay = m_pFrame->findChild<OverlayDialogWidget*>())
            overlayGeometry = overlay->geometry();
        m_pDialog->acceptNow();
    });
    QCOMPARE(m_pDialog->exec(), 1);
    QCOMPARE(resized, 1);
    QCOMPARE(overlayGeometry, QRect(0, 0, 760, 500));
    QCOMPARE(m_pFrame->getContainerWidget()->geometry(), QRect(0, 0, 760, 500));
}

QUORVEL_TEST_MAIN(TestOXMAWidgetContainerFrame)

#include "tst_OXMAWidgetContainerFrame.moc"
