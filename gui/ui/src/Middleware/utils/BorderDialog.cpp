/*
 * Keeps a border's pen settings between the caller and the form. Styles and width are read from
 * and written to the form's widgets directly, so those widgets are the only place they are held;
 * the colour has no such widget and is kept in m_color. The radio slots refresh only the bold
 * marking, while colorClick() runs a nested colour dialog and replaces m_color when a colour is
 * confirmed.
 */
#include "gui/ui/src/Middleware/utils/BorderDialog.h"

#include "gui/ui/src/Middleware/utils/BorderDialogForm.h"
#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"
#include "gui/ui/src/Middleware/utils/GuardedDialog.h"
#include "gui/ui/src/Middleware/utils/HighlightingGroupBox.h"
#include "gui/ui/src/Middleware/utils/StandardDialogAdjust.h"
#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QColorDialog>
#include <QIcon>
#include <QSpinBox>

namespace tovren::Quorvel::utils {

BorderDialog::BorderDialog(QWidget* parent)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<BorderDialogForm>())
{
    m_pForm->setupUi(this);
    // The form's sizes and bold marking are made for this dialog; forcing the library's dialog
    // point size on every widget would undo the marking.
    m_fontAdjust = &resetWidgetFontsRecursive;
}

BorderDialog::~BorderDialog() = default;

int BorderDialog::lineStyle() const
{
    return m_pForm->penOptions.lineStyle();
}

void BorderDialog::setLineStyle(int style)
{
    m_pForm->penOptions.setLineStyle(style);
}

int BorderDialog::capStyle() const
{
    return m_pForm->penOptions.capStyle();
}

void BorderDialog::setCapStyle(int style)
{
    m_pForm->penOptions.setCapStyle(style);
}

int BorderDialog::joinStyle() const
{
    return m_pForm->penOptions.joinStyle();
}

void BorderDialog::setJoinStyle(int style)
{
    m_pForm->penOptions.setJoinStyle(style);
}

int BorderDialog::width() const
{
    return m_pForm->widthSpin->value();
}

bool BorderDialog::setWidth(int width)
{
    // The limits come from the spin box, and a width such as 26 is refused here because
    // QSpinBox::setValue() would silently clamp it to 25.
    QSpinBox* spin = m_pForm->widthSpin;
    if (width < spin->minimum() || width > spin->maximum())
        return false;
    spin->setValue(width);
    return true;
}

bool BorderDialog::setColor(const QColor& color)
{
    if (!color.isValid())
        return false;
    m_color = color;
    return true;
}

void BorderDialog::lineRadioChange(bool)
{
    // The slot's argument is not needed: the marking is worked out anew from the checked state of
    // the whole group.
    m_pForm->penOptions.lineBox->toggleRadio(true);
}

void BorderDialog::capRadioChange(bool)
{
    m_pForm->penOptions.capBox->toggleRadio(true);
}

void BorderDialog::joinRadioChange(bool)
{
    m_pForm->penOptions.joinBox->toggleRadio(true);
}

void BorderDialog::colorClick()
{
    // The view may be deleted meanwhile and take this dialog and the colour dialog along.
    GuardedDialog<QColorDialog> colorDialog(m_color, this);
    colorDialog->setOptions(QColorDialog::ShowAlphaChannel);
    colorDialog->setWindowIcon(QIcon(QStringLiteral(":/userimg/color.ico")));
    setWidgetFontPointSize(colorDialog.get(), dialogFontPointSize);
    StandardDialogAdjust adjust(colorDialog.get());
    // The answer has to be tested first: it is 0 when this dialog or the colour dialog went away
    // during the run, and the && then stops before either is touched, m_color included.
    if (colorDialog.answer(adjust.exec()) != 0 && colorDialog->selectedColor().isValid())
        m_color = colorDialog->selectedColor();
}

void BorderDialog::accept()
{
    // Nothing is copied on OK, since the getters read the widgets. This class does not restore
    // them on Cancel either, so a caller has to check the run's result before using the values.
    OXMAWidgetDialog::accept();
}

} // namespace tovren::Quorvel::utils
