/*
 * Edits a border pen: the form's widgets hold the styles and the width, while the colour lives in
 * m_color because its button shows no text to read it from. Picking a colour is a round trip
 * through the host: colorButton starts a request and emits needColor, pauseForRequest answers
 * whether the run may step aside, and dialogResult takes the chosen colour over. The result
 * becomes 1 only in acceptButton, and a pause sets it back to 0.
 */
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialog.h"

#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "gui/ui/src/Quorvel/OverlayDialog/DefaultDialogOverlay.h"
#include "gui/ui/src/Quorvel/OverlayDialog/FormRetranslation.h"
#include "gui/ui/src/Quorvel/OverlayDialog/OverlayedBorderDialogForm.h"

#include <QColorDialog>
#include <QEvent>
#include <QRadioButton>
#include <QSpinBox>

namespace tovren::Quorvel::OverlayDialog {

OverlayedBorderDialog::OverlayedBorderDialog(QWidget* parent)
    : OverlayedDialog(parent)
    , m_pForm(std::make_unique<OverlayedBorderDialogForm>())
{
    m_pForm->setupUi(this);
}

OverlayedBorderDialog::~OverlayedBorderDialog() = default;

int OverlayedBorderDialog::penStyle() const
{
    return m_pForm->penOptions.lineStyle();
}

void OverlayedBorderDialog::setPenStyle(int style)
{
    m_pForm->penOptions.setLineStyle(style);
    // Called directly because a radio button emits toggled only on a change: setting the style
    // that is already checked would otherwise not reach the box.
    m_pForm->lineBox->toggleRadio(true);
    update();
}

int OverlayedBorderDialog::capStyle() const
{
    return m_pForm->penOptions.capStyle();
}

void OverlayedBorderDialog::setCapStyle(int style)
{
    m_pForm->penOptions.setCapStyle(style);
    m_pForm->capBox->toggleRadio(true);
}

int OverlayedBorderDialog::joinStyle() const
{
    return m_pForm->penOptions.joinStyle();
}

void OverlayedBorderDialog::setJoinStyle(int style)
{
    m_pForm->penOptions.setJoinStyle(style);
    m_pForm->joinBox->toggleRadio(true);
}

int OverlayedBorderDialog::width() const
{
    return m_pForm->widthSpin->value();
}

bool OverlayedBorderDialog::setWidth(int width)
{
    const QSpinBox* spin = m_pForm->widthSpin;
    // Checked first because QSpinBox would clamp silently: 30 would become 25, and the caller
    // would not learn of it.
    if (width < spin->minimum() || width > spin->maximum())
        return false;
    m_pForm->widthSpin->setValue(width);
    return true;
}

bool OverlayedBorderDialog::setColor(const QColor& color)
{
    if (!color.isValid())
        return false;
    m_color = color;
    return true;
}

bool OverlayedBorderDialog::doConnect(bool connect)
{
    return NestedDialogRequest::connectHost(this, SIGNAL(needColor(tovren::Quorvel::OverlayDialog::OverlayedDialog*,int)), connect,
                                            m_connected);
}

void OverlayedBorderDialog::activateDialog()
{
    OverlayedDialog::activateDialog();
    // The operator starts with the choice most often changed, wherever the Tab left the focus.
    for (QRadioButton* radio : m_pForm->penOptions.lineRadios) {
        // The base class has already sent its Tab, so this focus wins; with no line style checked
        // the focus stays where the Tab put it.
        if (radio->isChecked()) {
            radio->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void OverlayedBorderDialog::acceptButton()
{
    // Set before the signal, so that a slot called directly by it already finds the result.
    m_result = 1;
    emit accepted();
}

void OverlayedBorderDialog::rejectButton()
{
    emit rejected();
}

void OverlayedBorderDialog::colorButton()
{
    auto* colorDialog = new QColorDialog(m_color, this);
    // Replaces the whole option set; without the alpha channel the operator could not choose a
    // translucent border.
    colorDialog->setOptions(QColorDialog::ShowAlphaChannel);
    colorDialog->setWindowIcon(QIcon(QStringLiteral(":/userimg/color.ico")));
    DefaultDialogOverlay* overlay =
        m_colorRequest.start(new DefaultDialogOverlay(colorDialog), colorDialog);
    // Emitted after start, since pauseForRequest and dialogResult both ask m_colorRequest about
    // the request.
    emit needColor(overlay, colorRequestId);
}

void OverlayedBorderDialog::pauseForRequest(int id, bool& paused)
{
    paused = m_colorRequest.pauseFor(id);
    // The run resumes after the colour dialog; only an accept then makes it a success.
    if (paused)
        m_result = 0;
}

void OverlayedBorderDialog::dialogResult(int id)
{
    if (!m_colorRequest.isReportFor(id)) {
        m_colorRequest.end(false);
        return;
    }
    // The cast gives null for a missing dialog as well as for another type, and then m_color stays
    // as it was, just as after a cancel.
    const auto* colorDialog = qobject_cast<const QColorDialog*>(m_colorRequest.dialog());
    if (colorDialog && colorDialog->result() == QDialog::Accepted
        && colorDialog->selectedColor().isValid())
        m_color = colorDialog->selectedColor();
    m_colorRequest.end(true);
}

void OverlayedBorderDialog::changeEvent(QEvent* event)
{
    // retranslateUi also writes the form's own window title, so it goes through the helper instead
    // of being called directly.
    if (event->type() == QEvent::LanguageChange)
        retranslateKeepingCallersTitle(this, [this]() { m_pForm->retranslateUi(this); });
    OverlayedDialog::changeEvent(event);
}

} // namespace tovren::Quorvel::OverlayDialog
