/*
 * Shows a read-only text in a modal window and writes it to a file on request. The constructor
 * places the editor and the Save and Close buttons; showText() fills the window and runs it. A
 * click goes to buttonClick(), which for Save repeats saveToFile() until the text is written or
 * the operator cancels. The editor itself holds the text: setText() puts it there, and text()
 * reads it back for saving.
 */
#include "gui/ui/src/Quorvel/GuiConsoleOutputDialog.h"

#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tovren::Quorvel {

GuiConsoleOutputDialog::GuiConsoleOutputDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
{
    setObjectName(QStringLiteral("GuiConsoleOutputDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    // No layout manages this window, so the sizes have to agree by hand: the editor ends at 10 +
    // 131 = 141, the button box starts at 150 and ends at 202, inside the height of 205.
    resize(420, 205);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("<title>"));
    setStyleSheet(QStringLiteral("QPushButton { min-width:96px; min-height: 18px; }\n"
                                 "QDialogButtonBox { min-height: 52px; }"));

    m_pButtonBox = new QDialogButtonBox(this);
    m_pButtonBox->setObjectName(QStringLiteral("buttonBox"));
    m_pButtonBox->setGeometry(0, 150, 421, 52);
    m_pButtonBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pButtonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Close);
    m_pButtonBox->setCenterButtons(true);

    m_pTextEdit = new QPlainTextEdit(this);
    m_pTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    m_pTextEdit->setGeometry(10, 10, 401, 131);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setReadOnly(true);
    m_pTextEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pTextEdit->setFrameShape(QFrame::Box);
    m_pTextEdit->setFrameShadow(QFrame::Plain);
    m_pTextEdit->setAcceptDrops(false);
    m_pTextEdit->setBackgroundVisible(false);

    setTabOrder(m_pTextEdit, m_pButtonBox);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &GuiConsoleOutputDialog::buttonClick);

    // Return closes the dialog; only a deliberate press saves.
    QPushButton* save = m_pButtonBox->button(QDialogButtonBox::Save);
    // An auto-default button in a dialog becomes the default one when it gets the focus, so
    // clearing the default flag alone would still let Return press Save.
    save->setAutoDefault(false);
    save->setDefault(false);
    QPushButton* close = m_pButtonBox->button(QDialogButtonBox::Close);
    close->setAutoDefault(false);
    close->setDefault(true);

    m_fontAdjust = &setWidgetPointSizeRecursive;
}

GuiConsoleOutputDialog::~GuiConsoleOutputDialog() = default;

void GuiConsoleOutputDialog::setText(const QString& text)
{
    m_pTextEdit->setPlainText(text);
}

QString GuiConsoleOutputDialog::text() const
{
    return m_pTextEdit->toPlainText();
}

void GuiConsoleOutputDialog::showText(const QString& title, const QIcon& icon, const QString& text)
{
    // exec() blocks until the window closes, so the dialog can live on the stack.
    GuiConsoleOutputDialog dialog;
    dialog.setText(text);
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(icon);
    dialog.exec();
}

void GuiConsoleOutputDialog::buttonClick(QAbstractButton* button)
{
    if (button == m_pButtonBox->button(QDialogButtonBox::Save)) {
        for (;;) {
            // Retry passes both tests and opens the file chooser again, Cancel leaves the dialog
            // open with its text, and Ok goes on to accept().
            const QMessageBox::StandardButton answer = saveToFile();
            if (answer == QMessageBox::Cancel)
                return;
            if (answer == QMessageBox::Ok)
                break;
        }
    }
    accept();
}

QMessageBox::StandardButton GuiConsoleOutputDialog::saveToFile()
{
    const QString content = text();

    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(tr("text file (*.txt)") + QStringLiteral(";;") + tr("any file (*)"));
    dialog.setWindowIcon(windowIcon());
    if (StandardDialogAdjust(&dialog).exec() != QDialog::Accepted)
        return QMessageBox::Cancel;
    const QStringList files = dialog.selectedFiles();
    const QString fileName = files.isEmpty() ? QString() : files.first();
    if (fileName.isEmpty())
        return QMessageBox::Cancel;

    QFile file(fileName);
    // Without a buffer, a write error shows in the result of write() and not at a later flush; a
    // short write counts as a failure too.
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        const QByteArray bytes = content.toLatin1();
        if (file.write(bytes) == bytes.size()) {
            file.close();
            return QMessageBox::Ok;
        }
    }

    // Reached when the file cannot be opened and when the write comes up short. Retry and Cancel
    // are the only buttons, so the answer fits the loop in buttonClick() directly.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    tr("error: failed writing text to %1!").arg(fileName),
                    QMessageBox::Retry | QMessageBox::Cancel, this,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowIcon(windowIcon());
    return static_cast<QMessageBox::StandardButton>(StandardDialogAdjust(&box).exec());
}

} // namespace tovren::Quorvel
