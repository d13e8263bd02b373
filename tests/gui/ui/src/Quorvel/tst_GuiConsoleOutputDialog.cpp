/*
 * Drives a real GuiConsoleOutputDialog through its buttons and checks what the operator is left
 * with: the default button, the result code and the file on disk. The save test takes its cases
 * from data rows and blocks in exec(), so its clicks are queued beforehand as a chain of whenReady
 * steps. The chain waits for the dialog to show, then for the file dialog, then for the text
 * dialog to be on top again. The comparisons come after exec() has returned.
 */
#include "gui/ui/src/Quorvel/GuiConsoleOutputDialog.h"
#include "tests/support/OverlayRunSteps.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using tovren::Quorvel::GuiConsoleOutputDialog;
using tovren::test::whenReady;

namespace {

// What the operator does in the file dialog that Save opens.
enum class FileChoice { Cancel, ChooseFile };

QPushButton* standardButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return box ? box->button(which) : nullptr;
}

} // namespace

// QFETCH and addColumn carry the enum in a QVariant, which needs this declaration at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(FileChoice)

class TestGuiConsoleOutputDialog : public QObject
{
    Q_OBJECT

private slots:
    void closeIsTheDefault();
    void save_data();
    void save();
};

void TestGuiConsoleOutputDialog::closeIsTheDefault()
{
    GuiConsoleOutputDialog dialog;
    dialog.setText(QStringLiteral("Version: 1.0\n"));
    QCOMPARE(dialog.text(), QStringLiteral("Version: 1.0\n"));
    QVERIFY(standardButton(&dialog, QDialogButtonBox::Close)->isDefault());
    QVERIFY(!standardButton(&dialog, QDialogButtonBox::Save)->isDefault());
    QVERIFY(!standardButton(&dialog, QDialogButtonBox::Save)->autoDefault());
}

void TestGuiConsoleOutputDialog::save_data()
{
    QTest::addColumn<FileChoice>("choice");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("cancelled: back to the text") << FileChoice::Cancel << true;
    QTest::newRow("file chosen: written and closed") << FileChoice::ChooseFile << false;
}

void TestGuiConsoleOutputDialog::save()
{
    QFETCH(FileChoice, choice);
    QFETCH(bool, staysOpen);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder is new and empty, so a file at this path can come only from the save under test.
    const QString target = folder.filePath(QStringLiteral("saved"));

    GuiConsoleOutputDialog dialog;
    dialog.setText(QStringLiteral("Version: 1.0\nRelease: 1.0.0\n"));
    // Turns true only if the text dialog becomes the active modal widget again after the file
    // dialog, which separates staying open from closing.
    bool backToText = false;
    // Closing the windows ends the modal loops, so a step that never gets ready ends in a failed
    // comparison instead of a hang.
    auto giveUp = [] { QApplication::closeAllWindows(); };
    auto fileDialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };

    whenReady(&dialog, [&] { return dialog.isVisible(); },
              [&] {
                  // Queued before the Save click below, because that click can stay inside the
                  // file dialog's own loop until somebody answers it.
                  whenReady(&dialog, fileDialog,
                            [&] {
                                QFileDialog* files = fileDialog();
                                if (choice == FileChoice::Cancel) {
                                    files->reject();
                                } else {
                                    files->selectFile(target);
                                    // accept() is protected in QFileDialog but public in QDialog.
                                    // The call is virtual, so the file dialog's own accept still
                                    // runs.
                                    static_cast<QDialog*>(files)->accept();
                                }
                                // Only a dialog left open comes back to the top.
                                whenReady(&dialog, [&] { return QApplication::activeModalWidget() == &dialog; },
                                          [&] {
                                              backToText = true;
                                              dialog.reject();
                                          },
                                          giveUp);
                            },
                            giveUp);
                  standardButton(&dialog, QDialogButtonBox::Save)->click();
              },
              giveUp);
    const int result = dialog.exec();

    QCOMPARE(backToText, staysOpen);
    // In the cancel row Rejected comes from the reject() in the last step. In the other row the
    // dialog has to accept itself after writing.
    QCOMPARE(result, int(staysOpen ? QDialog::Rejected : QDialog::Accepted));
    QFile saved(target);
    if (staysOpen) {
        QVERIFY(!saved.exists());
    } else {
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("Version: 1.0\nRelease: 1.0.0\n"));
    }
}

QUORVEL_TEST_MAIN(TestGuiConsoleOutputDialog)
#include "tst_GuiConsoleOutputDialog.moc"
