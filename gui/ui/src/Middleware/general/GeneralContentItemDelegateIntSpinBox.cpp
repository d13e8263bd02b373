/*
 * Edits an integer in a table cell and colours its text by whether the number differs from a
 * starting value. A number enters through setValue, which may show one of two large values as 0
 * and remember that it did, and leaves through value(), which turns such a 0 back. Typing,
 * stepping and setValue lead to checkUserModifiedState, which asks isModified before the colouring
 * is applied. Key, soft-key and focus handling goes through static helpers that keep no state. A
 * replacement must be switched on before the setValue call it is to affect.
 */
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateIntSpinBox.h"

#include "gui/ui/src/Middleware/general/EditChangeSpinBox.h"
#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateSpinBoxKeys.h"
#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"

namespace tovren::Quorvel::general {

using menu::CMenuActions;
using Keys = GeneralContentItemDelegateSpinBoxKeys<GeneralContentItemDelegateIntSpinBox>;

namespace {

constexpr int intMax = 2147483647;

} // namespace

GeneralContentItemDelegateIntSpinBox::GeneralContentItemDelegateIntSpinBox(QWidget* parent, bool showUserModified,
                                                                           const QString& modifiedHBColor,
                                                                           const QString& regularHBColor)
    : GeneralItemDelegateSpinBox(parent)
    , m_colouring(showUserModified, modifiedHBColor, regularHBColor)
{
    GeneralItemDelegateSpinBox::setMinimum(0);
    setMaximum(2147483644);
    setSingleStep(1);
    // The line edit's sheet is handed over before the first check, because that check may already
    // apply a colouring to the same line edit.
    m_colouring.takeBaseStyleSheet(spinBox()->notifyLineEdit());
    checkUserModifiedState();
    connect(spinBox()->notifyLineEdit(), &QLineEdit::textChanged, this,
            &GeneralContentItemDelegateIntSpinBox::checkUserModifiedState);
    connect(this, &GeneralItemDelegateSpinBox::steppedBy, this,
            &GeneralContentItemDelegateIntSpinBox::checkUserModifiedState);
}

GeneralContentItemDelegateIntSpinBox::~GeneralContentItemDelegateIntSpinBox() = default;

void GeneralContentItemDelegateIntSpinBox::setShowUserModified(bool show)
{
    // The result decides whether the notification goes out; the colour setters and setOrigData
    // follow the same pattern.
    if (m_colouring.setShow(show))
        emit showUserModifiedChanged();
}

void GeneralContentItemDelegateIntSpinBox::setModifiedHBColor(const QString& colour)
{
    if (m_colouring.setModifiedColour(colour))
        emit modifiedHBColorChanged();
}

void GeneralContentItemDelegateIntSpinBox::setRegularHBColor(const QString& colour)
{
    if (m_colouring.setRegularColour(colour))
        emit regularHBColorChanged();
}

void GeneralContentItemDelegateIntSpinBox::setOrigData(const QVariant& data)
{
    if (m_colouring.setOrigData(data))
        emit origDataChanged();
}

// The switch works at once in value() but not on the number already shown: after
// setValue(2147483647) with the switch off, turning it on replaces nothing until the next
// setValue. Turning it off while a replaced 0 is shown makes value() return that plain 0.
void GeneralContentItemDelegateIntSpinBox::setUseIntMaxReplacement(bool use)
{
    if (use == m_useIntMaxReplacement)
        return;
    m_useIntMaxReplacement = use;
    emit useIntMaxReplacementChanged();
}

void GeneralContentItemDelegateIntSpinBox::setUseIntMaxMinus1Replacement(bool use)
{
    if (use == m_useIntMaxMinus1Replacement)
        return;
    m_useIntMaxMinus1Replacement = use;
    emit useIntMaxMinus1ReplacementChanged();
}

int GeneralContentItemDelegateIntSpinBox::value() const
{
    int value = spinBox()->value();
    // The remembered flag tells a replaced 0 from a real one. Once the user changes the number to
    // 5, the test for 0 fails and 5 is returned as it stands.
    if (m_useIntMaxReplacement && m_intMaxShownAsZero && value == 0)
        value = intMax;
    if (m_useIntMaxMinus1Replacement && m_intMaxMinus1ShownAsZero && value == 0)
        value = intMax - 1;
    return value;
}

void GeneralContentItemDelegateIntSpinBox::setValue(int value)
{
    // Decided anew on each call, so an ordinary number clears the flag left by an earlier
    // replacement.
    m_intMaxShownAsZero = m_useIntMaxReplacement && value == intMax;
    if (m_intMaxShownAsZero)
        value = 0;
    // Tests the value after the step above may have made it 0, so at most one of the two flags is
    // ever set.
    m_intMaxMinus1ShownAsZero = m_useIntMaxMinus1Replacement && value == intMax - 1;
    if (m_intMaxMinus1ShownAsZero)
        value = 0;
    // Stored before the spin box changes, because the text change runs checkUserModifiedState,
    // which would otherwise compare with the previous number. It holds the number as shown: a
    // replaced 2147483647 is stored as 0 and, without origData, counts as unmodified.
    m_comparisonValue = value;
    spinBox()->setValue(value);
    // Still needed when the new number leaves the text as it was, since textChanged is then not
    // emitted.
    checkUserModifiedState();
}

bool GeneralContentItemDelegateIntSpinBox::isModified() const
{
    const int shown = spinBox()->value();
    const QVariant& origData = m_colouring.origData();
    // With origData 5 and 7 shown the cell is modified, whatever setValue was last given; the
    // stored number counts only while origData is invalid.
    return origData.isValid() ? origData != QVariant(shown) : m_comparisonValue != shown;
}

void GeneralContentItemDelegateIntSpinBox::setMinimum(int minimum)
{
    GeneralItemDelegateSpinBox::setMinimum(minimum > 0 ? minimum : 0);
}

bool GeneralContentItemDelegateIntSpinBox::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                        const char* disabledSignal)
{
    return MenuButtonDispatchSlots::connectTo(this, sender, pressedSignal, disabledSignal);
}

bool GeneralContentItemDelegateIntSpinBox::disconnectMenuButtonDispatch(QObject* sender)
{
    return MenuButtonDispatchSlots::disconnectFrom(this, sender);
}

void GeneralContentItemDelegateIntSpinBox::checkUserModifiedState()
{
    Keys::showModified(this, m_colouring);
}

void GeneralContentItemDelegateIntSpinBox::onMenuButtonPressed(bool down, CMenuActions::MenuAction action)
{
    Keys::menuButtonPressed(this, down, action);
}

void GeneralContentItemDelegateIntSpinBox::isMenuButtonDisabled(CMenuActions::MenuAction action, bool& disabled,
                                                                bool& handled)
{
    Keys::menuButtonDisabled<int>(value(), minimum(), maximum(), action, disabled, handled);
}

void GeneralContentItemDelegateIntSpinBox::keyPressEvent(QKeyEvent* event)
{
    // The base handles the key first; a listener to keyPressed can then accept the event, but
    // leaving its flag false does not undo an acceptance by the base.
    GeneralItemDelegateSpinBox::keyPressEvent(event);
    Keys::keyPressed(this, event);
}

void GeneralContentItemDelegateIntSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    GeneralItemDelegateSpinBox::keyReleaseEvent(event);
    Keys::keyReleased(this, event);
}

void GeneralContentItemDelegateIntSpinBox::focusOutEvent(QFocusEvent* event)
{
    GeneralItemDelegateSpinBox::focusOutEvent(event);
    Keys::focusLeft(this);
}

} // namespace tovren::Quorvel::general
