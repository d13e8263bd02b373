/*
 * A group box that shows its checked buttons in bold. toggleRadio() and toggleCheck() ignore their
 * argument and mark all buttons of their kind anew, so one call also corrects earlier marks;
 * checkRadio() reports the checked radio button by a signal instead.
 */
#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"

#include <QCheckBox>
#include <QRadioButton>

namespace tovren::Quorvel::utils {

namespace {

// Bold for the checked buttons, normal for the others; the rest of each button's font stays.
template <typename Button>
void markCheckedButtons(const QWidget* box)
{
    // The search is recursive, so buttons in nested widgets are marked too.
    const QList<Button*> buttons = box->findChildren<Button*>();
    for (Button* button : buttons) {
        QFont font = button->font();
        font.setWeight(button->isChecked() ? QFont::Bold : QFont::Normal);
        button->setFont(font);
    }
}

} // namespace

HighlightingGroupBox::HighlightingGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    setupForm();
}

HighlightingGroupBox::~HighlightingGroupBox() = default;

void HighlightingGroupBox::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HighlightingGroupBox"));
    resize(166, 88);
    setMinimumSize(96, 16);
    setSizeIncrement(1, 1);
    // Bold for the title; child widgets inherit it until they set their own weight, as the marking
    // does.
    QFont boldFont = font();
    boldFont.setWeight(QFont::Bold);
    setFont(boldFont);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(QStringLiteral("HighlightingGroupBox"));
}

void HighlightingGroupBox::toggleRadio(bool)
{
    markCheckedButtons<QRadioButton>(this);
}

void HighlightingGroupBox::toggleCheck(bool)
{
    markCheckedButtons<QCheckBox>(this);
}

void HighlightingGroupBox::checkRadio(bool checked)
{
    // A change of choice also makes the old button report false; skipping that keeps it to one
    // signal per change.
    if (!checked)
        return;
    const QList<QRadioButton*> buttons = findChildren<QRadioButton*>();
    for (QRadioButton* button : buttons) {
        if (button->isChecked()) {
            emit radioChecked(button);
            // Stops at the first checked button, so a call emits at most once, and not at all when
            // none is checked.
            return;
        }
    }
}

} // namespace tovren::Quorvel::utils
