/*
 * Checks what dialogs inherit from OverlayedDialog when they run over a container frame.
 * KeyedDialog provides the accept and reject members that a run needs and ends itself through
 * finish(), while UnkeyedDialog lacks them and so must be refused. init() and cleanup() give every
 * test row a frame of its own, which hosts the running dialog. Steps for a running dialog are
 * registered before exec(), because that call returns only when the dialog has ended.
 */
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainerFrame.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayDialogWidget.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedDialog.h"
#include "tests/support/OverlayHost.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>

using tovren::Quorvel::OXMAWidgetContainerFrame;
using tovren::Quorvel::OverlayDialog::OverlayDialogWidget;
using tovren::Quorvel::OverlayDialog::OverlayedDialog;
using tovren::test::OverlayHost;

namespace {

// A dialog with the accept and reject slots the key rules need, or without them.
class KeyedDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    explicit KeyedDialog(QWidget* parent)
        : OverlayedDialog(parent)
    {
        resize(200, 100);
        new QLineEdit(this);
        // Hidden explicitly, so the dialog does not appear together with its parent and becomes
        // visible only through show() or exec().
        hide();
    }

    // Leaves the wiring of the keys to the base class and passes its answer on.
    bool doConnect(bool connect) override { return connectAcceptRejectToHost(connect); }
    void activateDialog() override
    {
        // Counts the calls and then lets the base class do its work, so the counting does not
        // change the behaviour under test.
        ++activations;
        OverlayedDialog::activateDialog();
    }
    void withoutFontAdjust() { m_fontAdjust = nullptr; }
    void finish(int result)
    {
        // Stored before the signal goes out: directly connected receivers run inside the emit and
        // would otherwise still read the old result.
        m_result = result;
        emit accepted();
    }

    int activations = 0;

public slots:
    void acceptButton() { finish(1); }
    void rejectButton() override
    {
        // Set here too before the signal, so a rejection replaces a result left by an earlier
        // finish().
        m_result = 0;
        emit rejected();
    }

signals:
    void accepted();
    void rejected();
};

// The same without the slots: its keys cannot be wired.
class UnkeyedDialog : public OverlayedDialog
{
    Q_OBJECT

public:
    using OverlayedDialog::OverlayedDialog;
    // Answers true although it connects nothing, so the refusal in withoutKeySlotsNeverRuns()
    // cannot stem from a false answer here.
    bool doConnect(bool) override { return true; }
    void rejectButton() override {}
};

} // namespace

class TestOverlayedDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutKeySlotsNeverRuns();
    void setDialogProperty_data();
    void setDialogProperty();
    void activatedAtFirstShowOnly();
    void fontAdjustment_data();
    void fontAdjustment();

private:
    OXMAWidgetContainerFrame* m_pFrame = nullptr;
};

void TestOverlayedDialog::init()
{
    // Has no parent, so cleanup() has to delete it.
    m_pFrame = new OXMAWidgetContainerFrame;
    QVERIFY(OverlayHost::prepareFrame(m_pFrame));
}

void TestOverlayedDialog::cleanup()
{
    // The tests keep their dialogs on the stack, some as children of the frame's widget. They are
    // destroyed when the test returns, before this delete, so no parent tries to delete a stack
    // object.
    delete m_pFrame;
    m_pFrame = nullptr;
}

void TestOverlayedDialog::withoutKeySlotsNeverRuns()
{
    UnkeyedDialog dialog(m_pFrame->getOXMAWidget());
    dialog.hide();
    // No step is registered to end the dialog, so a run that did start would block here. The
    // answer 0 has to come at once and leave no host in the frame.
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(dialog.isHidden());
    QVERIFY(m_pFrame->findChildren<OverlayDialogWidget*>().isEmpty());
}

void TestOverlayedDialog::setDialogProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    // An invalid variant stands for a property that does not exist, both before and after the
    // call.
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QVariant>("after");
    QTest::newRow("missing, not created") << QByteArray("numblockPos") << QVariant() << false << false << QVariant();
    QTest::newRow("missing, created") << QByteArray("numblockPos") << QVariant() << true << true << QVariant(3);
    // The toolkit's setter says false for a dynamic property, although it sets the value.
    QTest::newRow("dynamic, changed") << QByteArray("numblockPos") << QVariant(5) << false << false << QVariant(3);
    // toolTip is a declared string property, so the 3 is converted to "3" and the setter's answer
    // is true.
    QTest::newRow("declared, changed") << QByteArray("toolTip") << QVariant("old") << false << true << QVariant("3");
}

void TestOverlayedDialog::setDialogProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, before);
    QFETCH(bool, create);
    QFETCH(bool, answer);
    QFETCH(QVariant, after);
    KeyedDialog dialog(nullptr);
    if (before.isValid())
        dialog.setProperty(name.constData(), before);
    QCOMPARE(dialog.setDialogProperty(name.constData(), 3, create), answer);
    // Compared as text, since the value may be the number 3 or the string "3". A missing property
    // also reads as empty text, so the validity is compared separately.
    QCOMPARE(dialog.dialogProperty(name.constData(), QVariant()).toString(), after.toString());
    QCOMPARE(dialog.dialogProperty(name.constData(), QVariant()).isValid(), after.isValid());
}

void TestOverlayedDialog::activatedAtFirstShowOnly()
{
    KeyedDialog dialog(m_pFrame->getOXMAWidget());
    dialog.show();
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.activations, 1);
}

void TestOverlayedDialog::fontAdjustment_data()
{
    QTest::addColumn<bool>("adjusted");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("library size") << true << 9;
    QTest::newRow("no adjustment") << false << 14;
}

void TestOverlayedDialog::fontAdjustment()
{
    QFETCH(bool, adjusted);
    QFETCH(int, pointSize);
    KeyedDialog dialog(m_pFrame->getOXMAWidget());
    dialog.setFont(QFont(tovren::test::TestEnvironment::sansFamily(), 14));
    if (!adjusted)
        dialog.withoutFontAdjust();
    // No font has size 0 here, so the comparison fails if the step below never ran.
    int seen = 0;
    // Reads the font during the run, when the dialog's own 14 points have given way to 9 unless
    // the adjustment was removed, and then ends the run with 1.
    OverlayHost::whileRunning(m_pFrame, [&] {
        seen = dialog.font().pointSize();
        dialog.finish(1);
    });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(seen, pointSize);
}

// The .moc file has to be included below because classes with Q_OBJECT are defined in this source
// file and not in a header.
QUORVEL_TEST_MAIN(TestOverlayedDialog)

#include "tst_OverlayedDialog.moc"
