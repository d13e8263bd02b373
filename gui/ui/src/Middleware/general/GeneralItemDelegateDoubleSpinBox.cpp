#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"

#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBoxSteps.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

#include <QToolButton>

#include <QEvent>

namespace tovren::Quorvel::general {

using Steps = GeneralItemDelegateSpinBoxSteps<GeneralItemDelegateDoubleSpinBox, EditChangeDoubleSpinBox>;

GeneralItemDelegateDoubleSpinBox::GeneralItemDelegateDoubleSpinBox(QWidget* parent)
    : QLabel(parent)
{
    m_pSpinBox = new EditChangeDoubleSpinBox(this, this);
    m_pSpinBox->setMaximum(2147483647.0);
    m_pSpinBox->setLocale(QLocale());
    m_form.build(this, m_pSpinBox, QStringLiteral("GeneralItemDelegateDoubleSpinBox"), 19);

    connect(m_form.decrement(), &QToolButton::pressed, this, &GeneralItemDelegateDoubleSpinBox::decrementPress);
    connect(m_form.increment(), &QToolButton::pressed, this, &GeneralItemDelegateDoubleSpinBox::incrementPress);
    UserActionNotifyLineEdit* edit = m_pSpinBox->notifyLineEdit();
    connect(edit, &UserActionNotifyLineEdit::numpadPlus, this, &GeneralItemDelegateDoubleSpinBox::internalPlus);
    connect(edit, &UserActionNotifyLineEdit::numpadMinus, this, &GeneralItemDelegateDoubleSpinBox::internalMinus);
    Steps::forwardReports(this, m_pSpinBox);
}

GeneralItemDelegateDoubleSpinBox::~GeneralItemDelegateDoubleSpinBox() = default;

double GeneralItemDelegateDoubleSpinBox::value() const
{
    return m_pSpinBox->value();
}

void GeneralItemDelegateDoubleSpinBox::setValue(double value)
{
    m_pSpinBox->setValue(value);
}

bool GeneralItemDelegateDoubleSpinBox::isModified() const
{
    return false;
}

void GeneralItemDelegateDoubleSpinBox::stepUp()
{
    m_pSpinBox->stepUp();
}

void GeneralItemDelegateDoubleSpinBox::stepDown()
{
    m_pSpinBox->stepDown();
}

void GeneralItemDelegateDoubleSpinBox::setUserValue(const QVariant& value)
{
    // Straight into the spin box: a subclass's own setValue is for the values it is given later.
    emit settingStartValue();
    m_pSpinBox->setValue(value.toDouble());
    emit startValueSet(m_pSpinBox->value());
}

int GeneralItemDelegateDoubleSpinBox::decimals() const
{
    return m_pSpinBox->decimals();
}

void GeneralItemDelegateDoubleSpinBox::setDecimals(int decimals)
{
    m_pSpinBox->setDecimals(decimals);
}

double GeneralItemDelegateDoubleSpinBox::minimum() const
{
    return m_pSpinBox->minimum();
}

void GeneralItemDelegateDoubleSpinBox::setMinimum(double minimum)
{
    m_pSpinBox->setMinimum(minimum);
}

double GeneralItemDelegateDoubleSpinBox::maximum() const
{
    return m_pSpinBox->maximum();
}

void GeneralItemDelegateDoubleSpinBox::setMaximum(double maximum)
{
    m_pSpinBox->setMaximum(maximum);
}

double GeneralItemDelegateDoubleSpinBox::singleStep() const
{
    return m_pSpinBox->singleStep();
}

void GeneralItemDelegateDoubleSpinBox::setSingleStep(double step)
{
    m_pSpinBox->setSingleStep(step);
}

int GeneralItemDelegateDoubleSpinBox::cursorPosition() const
{
    return m_pSpinBox->cursorPosition();
}

void GeneralItemDelegateDoubleSpinBox::setCursorPosition(int position)
{
    m_pSpinBox->setCursorPosition(position);
}

bool GeneralItemDelegateDoubleSpinBox::hasSelectedText() const
{
    return m_pSpinBox->hasSelectedText();
}

QString GeneralItemDelegateDoubleSpinBox::selectedText() const
{
    return m_pSpinBox->selectedText();
}

bool GeneralItemDelegateDoubleSpinBox::connectIncrement(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalPlus(bool&, bool&)));
}

bool GeneralItemDelegateDoubleSpinBox::connectDecrement(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalMinus(bool&, bool&)));
}

bool GeneralItemDelegateDoubleSpinBox::connectIncrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateDoubleSpinBox::connectDecrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateDoubleSpinBox::connectMenuButtonDispatch(QObject*, const char*, const char*)
{
    return false;
}

bool GeneralItemDelegateDoubleSpinBox::disconnectMenuButtonDispatch(QObject*)
{
    return false;
}

const char* GeneralItemDelegateDoubleSpinBox::menuButtonUpDownSignal()
{
    return "2menuButtonUpDown(bool)";
}

void GeneralItemDelegateDoubleSpinBox::selectAll()
{
    m_pSpinBox->selectAll();
}

void GeneralItemDelegateDoubleSpinBox::internalPlus(bool& handled)
{
    Steps::click(m_form.increment(), handled);
}

void GeneralItemDelegateDoubleSpinBox::internalMinus(bool& handled)
{
    Steps::click(m_form.decrement(), handled);
}

void GeneralItemDelegateDoubleSpinBox::decrementPress()
{
    Steps::pressed(this, false);
}

void GeneralItemDelegateDoubleSpinBox::incrementPress()
{
    Steps::pressed(this, true);
}

void GeneralItemDelegateDoubleSpinBox::externalPlus(bool& handled, bool& changed)
{
    Steps::clickAndCompare(m_form.increment(), [this] { return m_pSpinBox->value(); }, handled, changed);
}

void GeneralItemDelegateDoubleSpinBox::externalMinus(bool& handled, bool& changed)
{
    Steps::clickAndCompare(m_form.decrement(), [this] { return m_pSpinBox->value(); }, handled, changed);
}

void GeneralItemDelegateDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    m_pSpinBox->setFocus(Qt::TabFocusReason);
}

void GeneralItemDelegateDoubleSpinBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_pSpinBox->setLocale(QLocale());
        m_pSpinBox->setValue(m_pSpinBox->value());
        m_pSpinBox->repaint();
    }
    QLabel::changeEvent(event);
}

} // namespace tovren::Quorvel::general
