/*
 * Answers dialogs from preset fields instead of waiting for input: a run method notes the kind,
 * fills the dialog, closes it and returns its result code. ScopedDialogRunner puts such a runner
 * in the place ViewDialogRunner keeps for the current one and holds the previous runner until its
 * destructor hands it back, so nested scopes must end in reverse order.
 */
#include "tests/support/ScriptedDialogRunner.h"

#include "gui/ui/src/Middleware/utils/BorderDialog.h"
#include "gui/ui/src/Middleware/utils/TextSelectionDialog.h"

#include <QColorDialog>
#include <QFontDialog>

namespace tovren::test {

int ScriptedDialogRunner::runFontDialog(QFontDialog* dialog)
{
    runs << QStringLiteral("font");
    dialog->setCurrentFont(font);
    return finish(dialog);
}

int ScriptedDialogRunner::runColorDialog(QColorDialog* dialog)
{
    runs << QStringLiteral("colour");
    dialog->setCurrentColor(colour);
    return finish(dialog);
}

int ScriptedDialogRunner::runLibraryDialog(tovren::Quorvel::OXMAWidgetDialog* dialog)
{
    if (auto* textDialog = qobject_cast<tovren::Quorvel::utils::TextSelectionDialog*>(dialog)) {
        runs << QStringLiteral("text");
        textDialog->setText(text);
    } else if (auto* border = qobject_cast<tovren::Quorvel::utils::BorderDialog*>(dialog)) {
        runs << QStringLiteral("border");
        border->setLineStyle(pen.penStyle);
        border->setCapStyle(pen.capStyle);
        border->setJoinStyle(pen.joinStyle);
        border->setWidth(pen.width);
        border->setColor(pen.colour);
    }
    // A library dialog of neither kind leaves no entry in runs, yet it is still accepted or
    // rejected.
    return finish(dialog);
}

int ScriptedDialogRunner::runIconDialog(QWidget*, const QIcon&, const QString&, tovren::Quorvel::IconChoice& choice)
{
    runs << QStringLiteral("icon");
    // On rejection the caller's choice stays as it was passed in.
    if (accept)
        choice = icon;
    return answer();
}

int ScriptedDialogRunner::finish(QDialog* dialog)
{
    if (accept)
        dialog->accept();
    else
        dialog->reject();
    return dialog->result();
}

int ScriptedDialogRunner::answer()
{
    return accept ? QDialog::Accepted : QDialog::Rejected;
}

ScopedDialogRunner::ScopedDialogRunner()
    : m_previous(tovren::Quorvel::ViewDialogRunner::install(std::make_unique<ScriptedDialogRunner>()))
{
}

ScopedDialogRunner::~ScopedDialogRunner()
{
    tovren::Quorvel::ViewDialogRunner::install(std::move(m_previous));
}

ScriptedDialogRunner& ScopedDialogRunner::operator*() const
{
    // The cast is unchecked, so the runner installed by the constructor must still be the current
    // one here.
    return static_cast<ScriptedDialogRunner&>(tovren::Quorvel::ViewDialogRunner::current());
}

} // namespace tovren::test
