/*
 * Shows a rectangle as four number inputs and turns them back into a rectangle when the operator
 * accepts. m_rect links the steps: it starts as the caller's rectangle, supplies the size when new
 * limits arrive or the size is locked, and holds the result after acceptButton. Changes of lock,
 * ratio and width are sent through the dialog's own signals to its slots. Once a ratio is set, the
 * height is computed from the width text and can no longer be typed.
 */
#include "gui/ui/src/Quorvel/WidgetPositionDialog.h"

#include "gui/ui/src/Middleware/utils/ValidatorSpinBox.h"
#include "gui/ui/src/Quorvel/WidgetPositionDialogForm.h"

#include <QDialogButtonBox>
#include <QLabel>

namespace tovren::Quorvel {

namespace {

constexpr int positionLimit = 2599;
// The size range until the caller sets the view's own limits.
constexpr int initialSizeMinimum = 1;
constexpr int initialSizeMaximum = 999;

} // namespace

WidgetPositionDialog::WidgetPositionDialog(QWidget* parent, const QRect& rect, bool sizeFixed)
    : OXMAWidgetDialog(parent)
    , m_pForm(std::make_unique<WidgetPositionDialogForm>())
{
    m_pForm->setupUi(this);
    // The limit applies in both directions, so left and top may be negative: -2599 to 2599.
    m_positionValidator.setRange(-positionLimit, positionLimit);
    m_pForm->inputLeft->setValidator(&m_positionValidator);
    m_pForm->inputTop->setValidator(&m_positionValidator);
    m_widthValidator.setRange(initialSizeMinimum, initialSizeMaximum);
    m_heightValidator.setRange(initialSizeMinimum, initialSizeMaximum);

    connect(this, &WidgetPositionDialog::disableSizeChanged, this, &WidgetPositionDialog::disableSizeChange);
    connect(this, &WidgetPositionDialog::positionRectChanged, this, &WidgetPositionDialog::positionRectChange);
    connect(this, &WidgetPositionDialog::proportionalChanged, this, &WidgetPositionDialog::proportionalSet);
    connect(this, &WidgetPositionDialog::widthChanged, this, &WidgetPositionDialog::widthChange);
    connect(m_pForm->buttonBox, &QDialogButtonBox::rejected, this, &WidgetPositionDialog::reject);
    connect(m_pForm->buttonBox, &QDialogButtonBox::accepted, this, &WidgetPositionDialog::acceptButton);
    // textChanged carries what valueChanged(QString) carries; the latter is deprecated.
    connect(m_pForm->inputWidth, &QSpinBox::textChanged, this, &WidgetPositionDialog::widthChange);

    // The lock comes first because it attaches or detaches the size validators; the numbers are
    // then filled in under the ranges that apply.
    disableSizeChange(sizeFixed);
    positionRectChange(rect);
}

WidgetPositionDialog::~WidgetPositionDialog() = default;

void WidgetPositionDialog::setProportional(double ratio)
{
    emit proportionalChanged(ratio);
}

void WidgetPositionDialog::setSizeLimits(const QSize& min, const QSize& max)
{
    m_widthValidator.setRange(min.width(), max.width());
    m_heightValidator.setRange(min.height(), max.height());
    // The constructor filled width and height while the ranges were still the initial ones, which
    // a view larger than those does not fit; the caller expects its present size, within its limits.
    const utils::ValidatorSpinBox* width = m_pForm->inputWidth;
    const utils::ValidatorSpinBox* height = m_pForm->inputHeight;
    // Works from m_rect and not from the inputs, which may hold a cut value. With input limits of
    // 100 and 2000 a width of 1500 comes back as 1500; with an upper limit of 1200 it becomes
    // 1200. qBound needs a minimum that is not above the maximum.
    fillSize(qBound(width->minimum(), m_rect.width(), width->maximum()),
             qBound(height->minimum(), m_rect.height(), height->maximum()));
}

void WidgetPositionDialog::disableSizeChange(bool disable)
{
    WidgetPositionDialogForm& form = *m_pForm;
    if (disable) {
        form.inputWidth->setValidator(nullptr);
        form.inputHeight->setValidator(nullptr);
    } else {
        form.inputWidth->setValidator(&m_widthValidator);
        // A proportional height is derived from the width, not typed, and keeps no range of its own.
        form.inputHeight->setValidator(m_proportional ? nullptr : &m_heightValidator);
    }
    form.labelWidth->setEnabled(!disable);
    form.inputWidth->setEnabled(!disable);
    const bool heightEditable = !disable && !m_proportional;
    form.labelHeight->setEnabled(heightEditable);
    form.inputHeight->setEnabled(heightEditable);
    // Kept for proportionalSet, which applies the same lock again, and for acceptButton, which
    // then ignores the size inputs.
    m_sizeDisabled = disable;
}

void WidgetPositionDialog::positionRectChange(QRect rect)
{
    applyNumber(m_pForm->inputLeft, rect.left());
    applyNumber(m_pForm->inputTop, rect.top());
    fillSize(rect.width(), rect.height());
    // Stores the rectangle as given, not as the inputs show it, so a size outside the current
    // range is still known to setSizeLimits.
    m_rect = rect;
}

void WidgetPositionDialog::proportionalSet(double ratio)
{
    m_ratio = ratio;
    // Set before the signal below, because disableSizeChange reads it to lock the height. The
    // width text is then used at once, so the height fits the new ratio without waiting for an
    // edit.
    m_proportional = true;
    emit disableSizeChanged(m_sizeDisabled);
    widthChange(m_pForm->inputWidth->text());
}

void WidgetPositionDialog::widthChange(QString text)
{
    if (!m_proportional)
        return;
    // The cast drops the fraction: a width of 101 at ratio 0.5 gives 50. Text that is no whole
    // number, empty text included, converts to 0 and gives height 0.
    applyNumber(m_pForm->inputHeight, static_cast<int>(text.toInt(nullptr, 10) * m_ratio));
}

void WidgetPositionDialog::acceptButton()
{
    const int left = m_pForm->inputLeft->value();
    const int top = m_pForm->inputTop->value();
    int width = m_rect.width();
    int height = m_rect.height();
    // A locked size is taken from m_rect, so moving the view cannot change its size through what
    // the inputs happen to show.
    if (!m_sizeDisabled) {
        width = m_pForm->inputWidth->value();
        height = m_pForm->inputHeight->value();
    }
    m_rect = QRect(left, top, width, height);
    accept();
}

void WidgetPositionDialog::applyNumber(utils::ValidatorSpinBox* input, int value)
{
    input->applyText(m_numberFormat.arg(value));
}

void WidgetPositionDialog::fillSize(int width, int height)
{
    applyNumber(m_pForm->inputWidth, width);
    // A proportional height follows the width as shown, so that it matches what the operator sees.
    if (m_proportional)
        emit widthChanged(m_pForm->inputWidth->text());
    else
        applyNumber(m_pForm->inputHeight, height);
}

} // namespace tovren::Quorvel
