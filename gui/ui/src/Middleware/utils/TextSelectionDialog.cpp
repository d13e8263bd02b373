#include "gui/ui/src/Middleware/utils/TextSelectionDialog.h"

#include "gui/ui/src/Middleware/utils/TextSelectionDialogForm.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace tovren::Quorvel::utils {

TextSelectionDialog::TextSelectionDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<TextSelectionDialogForm>())
{
    m_pForm->setupUi(this);
    m_pForm->lineEdit->setText(QString());
    textChange(QString());
    connect(m_pForm->lineEdit, &QLineEdit::textChanged, this, &TextSelectionDialog::textChange);
    m_pForm->lineEdit->setFocus(Qt::OtherFocusReason);
}

TextSelectionDialog::~TextSelectionDialog() = default;

void TextSelectionDialog::setText(const QString& text)
{
    m_pForm->lineEdit->setText(text);
    textChange(text);
}

QString TextSelectionDialog::text() const
{
    return m_pForm->lineEdit->text();
}

void TextSelectionDialog::setPlaceholderText(const QString& text)
{
    m_pForm->lineEdit->setPlaceholderText(text);
    m_placeholderSet = true;
}

QString TextSelectionDialog::placeholderText() const
{
    return m_pForm->lineEdit->placeholderText();
}

void TextSelectionDialog::setTitle(const QString& title)
{
    setWindowTitle(title);
}

bool TextSelectionDialog::allowEmpty() const
{
    const QVariant allow = property("allowEmpty");
    return allow.isValid() && allow.toBool();
}

void TextSelectionDialog::textChange(const QString& text)
{
    QPushButton* ok = m_pForm->buttonBox->button(QDialogButtonBox::Ok);
    if (!ok)
        return;
    const bool refused = text.trimmed().isEmpty() && !allowEmpty();
    if (ok->isEnabled() == refused)
        ok->setEnabled(!refused);
}

void TextSelectionDialog::accept()
{
    const QString trimmed = m_pForm->lineEdit->text().trimmed();
    if (trimmed.isEmpty() && !allowEmpty()) {
        m_pForm->lineEdit->setText(trimmed);
        m_pForm->lineEdit->setFocus(Qt::OtherFocusReason);
        QApplication::beep();
        return;
    }
    OXMAWidgetDialog::accept();
}

void TextSelectionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString callersPlaceholder = m_pForm->lineEdit->placeholderText();
        m_pForm->retranslateUi(this);
        if (m_placeholderSet)
            m_pForm->lineEdit->setPlaceholderText(callersPlaceholder);
    }
    OXMAWidgetDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::utils
