/*
 * A number editor with two decimals, steps of 0.01 and no minimum below zero, which tracks whether
 * its value differs from a reference. Text changes, steps and setValue all lead to
 * checkUserModifiedState, which hands the editor and its colouring to the shared Keys helper. Key
 * and focus events go through the base class first and then to Keys, while menu button calls go to
 * Keys directly.
 */
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"

#include "gui/ui/src/Middleware/general/EditChangeDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateSpinBoxKeys.h"
#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"

namespace tovren::Quorvel::general {

using menu::CMenuActions;
using Keys = GeneralContentItemDelegateSpinBoxKeys<GeneralContentItemDelegateDoubleSpinBox>;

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
    // The base style sheet is taken before the first modified check, and the signals are connected
    // last, so the setup above triggers no check of its own.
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
    // The colouring reports whether the signal is due; the three setters below work the same way.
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
    // Raises a negative bound to zero: -5.0 becomes 0.0, while 2.5 is kept.
    GeneralItemDelegateDoubleSpinBox::setMinimum(minimum > 0.0 ? minimum : 0.0);
}

void GeneralContentItemDelegateDoubleSpinBox::setValue(double value)
{
    // Stored first, because a changed text runs the modified check from inside the spin box's
    // setValue, which must already see the new reference. The explicit check afterwards covers a
    // value that leaves the text as it was and so sends no textChanged.
    m_comparisonValue = value;
    spinBox()->setValue(value);
    checkUserModifiedState();
}

bool GeneralContentItemDelegateDoubleSpinBox::isModified() const
{
    const double shown = spinBox()->value();
    const QVariant& origData = m_colouring.origData();
    // Valid original data takes precedence over the value last passed to setValue. The comparison
    // is relative: 2.51 against 2.5 counts as modified, 0.0 against 0.0 does not, and any other
    // number against 0.0 does.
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
    Keys::showModified(this, m_colouring);
}

void GeneralContentItemDelegateDoubleSpinBox::onMenuButtonPressed(bool down, CMenuActions::MenuAction action)
{
    Keys::menuButtonPressed(this, down, action);
}

void GeneralContentItemDelegateDoubleSpinBox::isMenuButtonDisabled(CMenuActions::MenuAction action, bool& disabled,
                                                                   bool& handled)
{
    // The answer travels back through the two references, so the caller has to reach this by a
    // direct call and not a queued connection.
    Keys::menuButtonDisabled<double>(spinBox()->value(), minimum(), maximum(), action, disabled, handled);
}

void GeneralContentItemDelegateDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    // The base class acts first, so the helper sees the editor as the key left it.
    GeneralItemDelegateDoubleSpinBox::keyPressEvent(event);
    Keys::keyPressed(this, event);
}

void GeneralContentItemDelegateDoubleSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    GeneralItemDelegateDoubleSpinBox::keyReleaseEvent(event);
    Keys::keyReleased(this, event);
}

void GeneralContentItemDelegateDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    // The helper runs once the base class has dealt with the loss of focus.
    GeneralItemDelegateDoubleSpinBox::focusOutEvent(event);
    Keys::focusLeft(this);
}

} // namespace tovren::Quorvel::general
