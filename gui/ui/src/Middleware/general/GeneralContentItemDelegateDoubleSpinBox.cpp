#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"

#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QApplication>
#include <QKeyEvent>

namespace tovren::Quorvel::general {

using menu::CMenuActions;

GeneralContentItemDelegateDoubleSpinBox::GeneralContentItemDelegateDoubleSpinBox(QWidget* parent,
                                                                                 bool showUserModified,
                                                                                 const QString& modifiedHBColor,
                                                                                 const QString& regularHBColor)
    : GeneralItemDelegateDoubleSpinBox(parent)
    , m_colouring(showUserModified, modifiedHBColor, regularHBColor)
{
    GeneralItemDelegateDoubleSpinBox::setMinimum(0.0);
    setDecimals(2);
    setSingleStep(0.01);
    m_colouring.takeBaseStyleSheet(spinBox()->notifyLineEdit());
    checkUserModifiedState();
    connect(spinBox()->notifyLineEdit(), &QLineEdit::textChanged, this,
            &GeneralContentItemDelegateDoubleSpinBox::checkUserModifiedState);
    connect(this, &GeneralItemDelegateDoubleSpinBox::steppedBy, this,
            &GeneralContentItemDelegateDoubleSpinBox::checkUserModifiedState);
}

GeneralContentItemDelegateDoubleSpinBox::~GeneralContentItemDelegateDoubleSpinBox() = default;

void GeneralContentItemDelegateDoubleSpinBox::setShowUserModified(bool show)
{
    if (m_colouring.setShow(show))
        emit showUserModifiedChanged();
}

void GeneralContentItemDelegateDoubleSpinBox::setModifiedHBColor(const QString& colour)
{
    if (m_colouring.setModifiedColour(colour))
        emit modifiedHBColorChanged();
}

void GeneralContentItemDelegateDoubleSpinBox::setRegularHBColor(const QString& colour)
{
    if (m_colouring.setRegularColour(colour))
        emit regularHBColorChanged();
}

void GeneralContentItemDelegateDoubleSpinBox::setOrigData(const QVariant& data)
{
    if (m_colouring.setOrigData(data))
        emit origDataChanged();
}

void GeneralContentItemDelegateDoubleSpinBox::setMinimum(double minimum)
{
    GeneralItemDelegateDoubleSpinBox::setMinimum(minimum > 0.0 ? minimum : 0.0);
}

void GeneralContentItemDelegateDoubleSpinBox::setValue(double value)
{
    m_comparisonValue = value;
    spinBox()->setValue(value);
    checkUserModifiedState();
}

bool GeneralContentItemDelegateDoubleSpinBox::isModified() const
{
    const double shown = spinBox()->value();
    const QVariant& origData = m_colouring.origData();
    return !qFuzzyCompare(shown, origData.isValid() ? origData.toDouble() : m_comparisonValue);
}

bool GeneralContentItemDelegateDoubleSpinBox::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                        const char* disabledSignal)
{
    return MenuButtonDispatchSlots::connectTo(this, sender, pressedSignal, disabledSignal);
}

bool GeneralContentItemDelegateDoubleSpinBox::disconnectMenuButtonDispatch(QObject* sender)
{
    return MenuButtonDispatchSlots::disconnectFrom(this, sender);
}

void GeneralContentItemDelegateDoubleSpinBox::checkUserModifiedState()
{
    if (m_colouring.show())
        m_colouring.apply(spinBox()->notifyLineEdit(), isModified());
}

void GeneralContentItemDelegateDoubleSpinBox::onMenuButtonPressed(bool down, CMenuActions::MenuAction action)
{
    if (!down)
        return;
    if (action == CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
    else if (action == CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
    else if (action == CMenuActions::eMenuInc)
        stepUp();
    else if (action == CMenuActions::eMenuDec)
        stepDown();
}

void GeneralContentItemDelegateDoubleSpinBox::isMenuButtonDisabled(CMenuActions::MenuAction action, bool& disabled,
                                                                   bool& handled)
{
    handled = true;
    disabled = false;
    if (action == CMenuActions::eMenuInc)
        disabled = spinBox()->value() >= maximum();
    else if (action == CMenuActions::eMenuDec)
        disabled = spinBox()->value() <= minimum();
}

void GeneralContentItemDelegateDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    GeneralItemDelegateDoubleSpinBox::keyPressEvent(event);
    bool accept = false;
    emit keyPressed(event->key(), int(event->modifiers()), event->isAutoRepeat(), accept);
    if (accept)
        event->accept();
}

void GeneralContentItemDelegateDoubleSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    GeneralItemDelegateDoubleSpinBox::keyReleaseEvent(event);
    emit keyReleased(event->key(), int(event->modifiers()));
}

void GeneralContentItemDelegateDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    GeneralItemDelegateDoubleSpinBox::focusOutEvent(event);
    if (!isAncestorWidget(this, QApplication::focusWidget()))
        emit lostFocus();
}

} // namespace tovren::Quorvel::general
