#pragma once

#include "gui/ui/src/Quorvel/OXMAWidgetDialog.h"

#include <QMessageBox>

class QAbstractButton;
class QDialogButtonBox;
class QIcon;
class QPlainTextEdit;

namespace tovren::Quorvel {

// Shows the text of a command-line request that named no file, and lets the operator save it to a
// file of his choice.
class GuiConsoleOutputDialog : public OXMAWidgetDialog
{
    Q_OBJECT

public:
    explicit GuiConsoleOutputDialog(QWidget* parent = nullptr);
    ~GuiConsoleOutputDialog() override;

    void setText(const QString& text);
    QString text() const;

    // Asks for a file and writes the text; Ok when written, Cancel when no file was chosen or the
    // operator gave up, Retry when he wants to choose again.
    QMessageBox::StandardButton saveToFile();

    // Runs the dialog for one text without parent (the console output's way of showing its text).
    static void showText(const QString& title, const QIcon& icon, const QString& text);

private slots:
    void buttonClick(QAbstractButton* button);

private:
    QDialogButtonBox* m_pButtonBox = nullptr;
    QPlainTextEdit* m_pTextEdit = nullptr;
};

} // namespace tovren::Quorvel
