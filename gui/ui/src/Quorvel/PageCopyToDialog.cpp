/*
 * Fills the copy form with the page range and lets OK through only after checkPageNumber() has
 * accepted the field. The number is not stored: targetPage() parses the field again whenever it is
 * asked, so it is bound to the range only after an accepted run.
 */
#include "gui/ui/src/Quorvel/PageCopyToDialog.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/PageCopyToDialogForm.h"
#include "gui/ui/src/Quorvel/PageNumberCheck.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace tovren::Quorvel {

namespace {

// The dialog font size replaces every font of the dialog, the bold one of the overwrite warning
// too, which must stay bold to be noticed.
void adjustCopyDialogFont(QWidget* dialog, int pointSize)
{
    setWidgetFontPointSize(dialog, pointSize);
    if (!dialog)
        return;
    // Found by the object name that the form gives it. The font is copied after the size change,
    // so it keeps the new size and only regains its weight.
    if (auto* warning = dialog->findChild<QLabel*>(QStringLiteral("warningLabel"))) {
        QFont font = warning->font();
        font.setWeight(QFont::Bold);
        warning->setFont(font);
    }
}

} // namespace

PageCopyToDialog::PageCopyToDialog(QWidget* parent, int preset, int maxPage)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<PageCopyToDialogForm>())
    , m_rangeMessage(tr("please enter a value between %1 and %2!"))
    , m_pValidator(new QIntValidator(this))
{
    m_pForm->setupUi(this);
    QLabel* range = m_pForm->pageRangeLabel;
    // The form leaves "(%1 - %2)" in the label; with maxPage 20 it becomes "(1 - 20)".
    range->setText(range->text().arg(1).arg(maxPage));
    m_pValidator->setRange(1, maxPage);
    m_pForm->pageEdit->setValidator(m_pValidator);
    // A preset outside the range, such as 0, leaves the field empty.
    if (preset >= 1 && preset <= maxPage)
        m_pForm->pageEdit->setText(QString::number(preset));
    m_fontAdjust = &adjustCopyDialogFont;
}

PageCopyToDialog::~PageCopyToDialog() = default;

quint16 PageCopyToDialog::targetPage() const
{
    return static_cast<quint16>(m_pForm->pageEdit->text().toInt(nullptr, 10));
}

bool PageCopyToDialog::switchToTargetPage() const
{
    return m_pForm->switchCheckBox->isChecked();
}

// The form connects OK to accept(), so this override stands between the button and closing; page
// is needed only as the check's output.
void PageCopyToDialog::accept()
{
    int page = 0;
    if (checkPageNumber(this, m_pForm->pageEdit, m_pValidator, m_rangeMessage,
                        [this](QMessageBox& box) { return execDialog(box); }, &page))
        OXMAWidgetDialog::accept();
}

} // namespace tovren::Quorvel
