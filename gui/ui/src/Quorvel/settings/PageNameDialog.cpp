/*
 * Wraps a generated-style form in a dialog and passes the page name in and out through its line
 * edit.
 */
#include "gui/ui/src/Quorvel/settings/PageNameDialog.h"

#include "gui/ui/src/Quorvel/settings/PageNameDialogForm.h"

#include <QEvent>
#include <QLineEdit>

namespace tovren::Quorvel::settings {

PageNameDialog::PageNameDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<PageNameDialogForm>())
{
    m_pForm->setupUi(this);
}

// Defaulted here, where PageNameDialogForm is a complete type; the unique_ptr needs that to delete
// the form.
PageNameDialog::~PageNameDialog() = default;

QString PageNameDialog::name() const
{
    return m_pForm->lineEdit->text();
}

void PageNameDialog::setName(const QString& name)
{
    m_pForm->lineEdit->setText(name);
}

void PageNameDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_pForm->retranslateUi(this);
    OXMAWidgetDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::settings
