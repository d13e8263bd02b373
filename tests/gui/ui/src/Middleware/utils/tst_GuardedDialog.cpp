#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "tests/support/ModalRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include <functional>

using tovren::Quorvel::utils::GuardedDialog;
using namespace tovren::test;

namespace {

// A question with an answer to read afterwards.
class NameDialog : public QDialog
{
public:
    explicit NameDialog(QWidget* parent)
        : QDialog(parent)
        , m_pEdit(new QLineEdit(this))
    {
    }
    QLineEdit* m_pEdit;
};

// What happens inside the dialog's modal loop; the parent may be deleted there.
using InTheLoop = std::function<void(NameDialog* dialog, QPointer<QWidget>& parent)>;

void answerWithName(NameDialog* dialog, QPointer<QWidget>&)
{
    dialog->m_pEdit->setText(QStringLiteral("Spindle 2"));
    dialog->accept();
}

void cancel(NameDialog* dialog, QPointer<QWidget>&)
{
    dialog->reject();
}

// A page switch or a lost device deletes the view, and the dialog with it.
void parentDeleted(NameDialog*, QPointer<QWidget>& parent)
{
    delete parent.data();
}

// Inside the page the dialog is lent to an overlay for the run and outlives its view; an answer
// it gives then has no one to go to.
void parentDeletedWhileLent(NameDialog* dialog, QPointer<QWidget>& parent)
{
    dialog->m_pEdit->setText(QStringLiteral("Spindle 2"));
    dialog->setResult(QDialog::Accepted);
    dialog->setParent(nullptr, Qt::Dialog);
    delete parent.data();
}

} // namespace

Q_DECLARE_METATYPE(InTheLoop)

class TestGuardedDialog : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void parentlessDialog();
};

void TestGuardedDialog::run_data()
{
    QTest::addColumn<InTheLoop>("inTheLoop");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("survived");
    QTest::addColumn<QString>("name");
    QTest::newRow("answered") << InTheLoop(answerWithName) << int(QDialog::Accepted) << true << "Spindle 2";
    QTest::newRow("cancelled") << InTheLoop(cancel) << int(QDialog::Rejected) << true << "";
    QTest::newRow("parent deleted") << InTheLoop(parentDeleted) << int(QDialog::Rejected) << false << "";
    QTest::newRow("parent deleted, dialog lent out") << InTheLoop(parentDeletedWhileLent)
                                                      << int(QDialog::Rejected) << false << "";
}

void TestGuardedDialog::run()
{
    QFETCH(InTheLoop, inTheLoop);
    QFETCH(int, answer);
    QFETCH(bool, survived);
    QFETCH(QString, name);
    QPointer<QWidget> parent = new QWidget;
    QPointer<QDialog> seen;
    bool gaveUp = false;
    {
        GuardedDialog<NameDialog> dialog(parent.data());
        QCOMPARE(dialog->parentWidget(), parent.data());
        seen = dialog.get();
        whenModalOnTop(dialog.get(), [&] { inTheLoop(dialog.get(), parent); }, &gaveUp);
        QCOMPARE(dialog.exec(), answer);
        QVERIFY(!gaveUp);
        QCOMPARE(dialog.survived(), survived);
        // An answer is read only from a dialog that came through.
        QCOMPARE(dialog.survived() ? dialog->m_pEdit->text() : QString(), name);
    }
    // The holder leaves nothing behind, whoever ended the dialog.
    QVERIFY(seen.isNull());
    delete parent.data();
}

void TestGuardedDialog::parentlessDialog()
{
    // Without a parent there is nothing to lose but the dialog itself.
    QPointer<QDialog> seen;
    QPointer<QWidget> noParent;
    bool gaveUp = false;
    {
        GuardedDialog<NameDialog> dialog(nullptr);
        seen = dialog.get();
        whenModalOnTop(dialog.get(), [&] { answerWithName(dialog.get(), noParent); }, &gaveUp);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.survived());
        QCOMPARE(dialog.answer(7), 7);
    }
    QVERIFY(!gaveUp);
    QVERIFY(seen.isNull());
}

QUORVEL_TEST_MAIN(TestGuardedDialog)
#include "tst_GuardedDialog.moc"
