/*
 * Asks for a page number and keeps the accepted one in m_selectedPage, which starts as the preset.
 * OK arrives in acceptButton(), and the dialog closes only if checkPageNumber() delivers a number.
 */
#include "gui/ui/src/Quorvel/PageSelectDialog.h"

#include "gui/ui/src/Quorvel/PageNumberCheck.h"
#include "gui/ui/src/Quorvel/PageSelectDialogForm.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace tovren::Quorvel {

PageSelectDialog::PageSelectDialog(QWidget* parent, quint16 preset, int maxPage)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<PageSelectDialogForm>())
    , m_selectedPage(preset)
    , m_rangeMessage(tr("please enter a value between %1 and %2!"))
    , m_pValidator(new QIntValidator(this))
{
    m_pForm->setupUi(this);
    m_pForm->labelPagesRange->setText(QStringLiteral("(1 - %1)").arg(maxPage));
    m_pValidator->setRange(1, maxPage);
    m_pForm->editPage->setValidator(m_pValidator);
    // A preset outside the range leaves the field empty, yet selectedPage() still answers it until
    // a number is accepted.
    if (preset >= 1 && preset <= maxPage)
        m_pForm->editPage->setText(m_presetFormat.arg(preset));
}

PageSelectDialog::~PageSelectDialog() = default;

void PageSelectDialog::acceptButton()
{
    int page = 0;
    if (!checkPageNumber(this, m_pForm->editPage, m_pValidator, m_rangeMessage,
                         [this](QMessageBox& box) { return execDialog(box); }, &page))
        return;
    // Stored before accept(), so slots connected to accepted() already read the new page.
    m_selectedPage = static_cast<quint16>(page);
    accept();
}

} // namespace tovren::Quorvel
