#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"

#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBoxSteps.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"

#include <QToolButton>

#include <limits>

namespace tovren::Quorvel::general {

using Steps = GeneralItemDelegateSpinBoxSteps<GeneralItemDelegateSpinBox, EditChangeSpinBox>;

GeneralItemDelegateSpinBox::GeneralItemDelegateSpinBox(QWidget* parent)
    : QLabel(parent)
{
    m_pSpinBox = new EditChangeSpinBox(this, this);
    m_pSpinBox->setMaximum(std::numeric_limits<int>::max());
    m_pSpinBox->setMinimum(std::numeric_limits<int>::min());
    m_form.build(this, m_pSpinBox, QStringLiteral("GeneralItemDelegateSpinBox"), 18);

    connect(m_form.decrement(), &QToolButton::pressed, this, &GeneralItemDelegateSpinBox::decrementPress);
    connect(m_form.increment(), &QToolButton::pressed, this, &GeneralItemDelegateSpinBox::incrementPress);
    UserActionNotifyLineEdit* edit = m_pSpinBox->notifyLineEdit();
    connect(edit, &UserActionNotifyLineEdit::numpadPlus, this, &GeneralItemDelegateSpinBox::internalPlus);
    connect(edit, &UserActionNotifyLineEdit::numpadMinus, this, &GeneralItemDelegateSpinBox::internalMinus);
    Steps::forwardReports(this, m_pSpinBox);
}

GeneralItemDelegateSpinBox::~GeneralItemDelegateSpinBox() = default;

int GeneralItemDelegateSpinBox::value() const
{
    return m_pSpinBox->value();
}

void GeneralItemDelegateSpinBox::setValue(int value)
{
    m_pSpinBox->setValue(value);
}

bool GeneralItemDelegateSpinBox::isModified() const
{
    return false;
}

void GeneralItemDelegateSpinBox::stepUp()
{
    m_pSpinBox->stepUp();
}

void GeneralItemDelegateSpinBox::stepDown()
{
    m_pSpinBox->stepDown();
}

void GeneralItemDelegateSpinBox::setUserValue(const QVariant& value)
{
    emit settingStartValue();
    setValue(value.toInt());
    emit startValueSet(this->value());
}

int GeneralItemDelegateSpinBox::minimum() const
{
    return m_pSpinBox->minimum();
}

void GeneralItemDelegateSpinBox::setMinimum(int minimum)
{
    m_pSpinBox->setMinimum(minimum);
}

int GeneralItemDelegateSpinBox::maximum() const
{
    return m_pSpinBox->maximum();
}

void GeneralItemDelegateSpinBox::setMaximum(int maximum)
{
    m_pSpinBox->setMaximum(maximum);
}

int GeneralItemDelegateSpinBox::singleStep() const
{
    return m_pSpinBox->singleStep();
}

void GeneralItemDelegateSpinBox::setSingleStep(int step)
{
    m_pSpinBox->setSingleStep(step);
}

int GeneralItemDelegateSpinBox::cursorPosition() const
{
    return m_pSpinBox->cursorPosition();
}

void GeneralItemDelegateSpinBox::setCursorPosition(int position)
{
    m_pSpinBox->setCursorPosition(position);
}

bool GeneralItemDelegateSpinBox::hasSelectedText() const
{
    return m_pSpinBox->hasSelectedText();
}

QString GeneralItemDelegateSpinBox::selectedText() const
{
    return m_pSpinBox->selectedText();
}

bool GeneralItemDelegateSpinBox::connectIncrement(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalPlus(bool&, bool&)));
}

bool GeneralItemDelegateSpinBox::connectDecrement(QObject* sender, const char* signal)
{
    return connect(sender, signal, this, SLOT(externalMinus(bool&, bool&)));
}

bool GeneralItemDelegateSpinBox::connectIncrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateSpinBox::connectDecrementRelease(QObject*, const char*)
{
    return false;
}

bool GeneralItemDelegateSpinBox::connectMenuButtonDispatch(QObject*, const char*, const char*)
{
    return false;
}

bool GeneralItemDelegateSpinBox::disconnectMenuButtonDispatch(QObject*)
{
    return false;
}

const char* GeneralItemDelegateSpinBox::menuButtonUpDownSignal()
{
    return "2menuButtonUpDown(bool)";
}

void GeneralItemDelegateSpinBox::selectAll()
{
    m_pSpinBox->selectAll();
}

void GeneralItemDelegateSpinBox::internalPlus(bool& handled)
{
    Steps::click(m_form.increment(), handled);
}

void GeneralItemDelegateSpinBox::internalMinus(bool& handled)
{
    Steps::click(m_form.decrement(), handled);
}

void GeneralItemDelegateSpinBox::decrementPress()
{
    Steps::pressed(this, false);
}

void GeneralItemDelegateSpinBox::incrementPress()
{
    Steps::pressed(this, true);
}

void GeneralItemDelegateSpinBox::externalPlus(bool& handled, bool& changed)
{
    Steps::clickAndCompare(m_form.increment(), [this] { return value(); }, handled, changed);
}

void GeneralItemDelegateSpinBox::externalMinus(bool& handled, bool& changed)
{
    Steps::clickAndCompare(m_form.decrement(), [this] { return value(); }, handled, changed);
}

void GeneralItemDelegateSpinBox::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    m_pSpinBox->setFocus(Qt::TabFocusReason);
}

} // namespace tovren::Quorvel::general
