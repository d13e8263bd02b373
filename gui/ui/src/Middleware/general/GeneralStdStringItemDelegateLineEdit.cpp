#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"

#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"
#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QApplication>
#include <QKeyEvent>

namespace tovren::Quorvel::general {

GeneralStdStringItemDelegateLineEdit::GeneralStdStringItemDelegateLineEdit(QWidget* parent, bool showUserModified,
                                                                           const QString& modifiedHBColor,
                                                                           const QString& regularHBColor)
    : GeneralItemDelegateLineEdit(parent)
    , m_showUserModified(showUserModified)
    , m_modifiedHBColor(modifiedHBColor)
    , m_regularHBColor(regularHBColor)
{
    auto* validator = new reflectable::ReflectableStdStringItemValidator(m_maxLength, m_minLength, this);
    connect(this, &GeneralStdStringItemDelegateLineEdit::validatorSetMaxLength, validator,
            &reflectable::ReflectableStdStringItemValidator::setMaxLength);
    connect(this, &GeneralStdStringItemDelegateLineEdit::validatorSetMinLength, validator,
            &reflectable::ReflectableStdStringItemValidator::setMinLength);
    setValidator(validator);

    m_baseStyleSheet = lineEdit()->styleSheet();
    checkUserModifiedState();
    connect(lineEdit(), &QLineEdit::textChanged, this, &GeneralStdStringItemDelegateLineEdit::checkUserModifiedState);
}

GeneralStdStringItemDelegateLineEdit::~GeneralStdStringItemDelegateLineEdit() = default;

void GeneralStdStringItemDelegateLineEdit::setShowUserModified(bool show)
{
    if (show == m_showUserModified)
        return;
    m_showUserModified = show;
    emit showUserModifiedChanged();
}

void GeneralStdStringItemDelegateLineEdit::setModifiedHBColor(const QString& colour)
{
    if (colour == m_modifiedHBColor)
        return;
    m_modifiedHBColor = colour;
    emit modifiedHBColorChanged();
}

void GeneralStdStringItemDelegateLineEdit::setRegularHBColor(const QString& colour)
{
    if (colour == m_regularHBColor)
        return;
    m_regularHBColor = colour;
    emit regularHBColorChanged();
}

void GeneralStdStringItemDelegateLineEdit::setOrigData(const QVariant& data)
{
    if (data == m_origData && data.isValid() == m_origData.isValid())
        return;
    m_origData = data;
    emit origDataChanged();
}

void GeneralStdStringItemDelegateLineEdit::setMaxLength(int maxLength)
{
    if (maxLength == m_maxLength)
        return;
    m_maxLength = maxLength;
    emit validatorSetMaxLength(maxLength);
    emit maxLengthChanged();
}

void GeneralStdStringItemDelegateLineEdit::setMinLength(int minLength)
{
    if (minLength == m_minLength)
        return;
    m_minLength = minLength;
    emit validatorSetMinLength(minLength);
    emit minLengthChanged();
}

void GeneralStdStringItemDelegateLineEdit::setText(const QString& text)
{
    m_comparisonText = text;
    GeneralItemDelegateLineEdit::setText(text);
    checkUserModifiedState();
}

void GeneralStdStringItemDelegateLineEdit::setReferenceText(const QString& text)
{
    m_comparisonText = text;
    checkUserModifiedState();
}

bool GeneralStdStringItemDelegateLineEdit::isModified() const
{
    const QString shown = text();
    if (m_origData.isValid())
        return m_origData.toString() != shown;
    return m_comparisonText != shown;
}

void GeneralStdStringItemDelegateLineEdit::checkUserModifiedState()
{
    if (!m_showUserModified)
        return;
    lineEdit()->setStyleSheet(
        UserModifiedStyleSheet::compose(m_baseStyleSheet, isModified(), m_modifiedHBColor, m_regularHBColor));
}

bool GeneralStdStringItemDelegateLineEdit::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                     const char* disabledSignal)
{
    return MenuButtonDispatchSlots::connectTo(this, sender, pressedSignal, disabledSignal);
}

bool GeneralStdStringItemDelegateLineEdit::disconnectMenuButtonDispatch(QObject* sender)
{
    return MenuButtonDispatchSlots::disconnectFrom(this, sender);
}

void GeneralStdStringItemDelegateLineEdit::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    if (!down)
        return;
    if (action == menu::CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
    else if (action == menu::CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
}

void GeneralStdStringItemDelegateLineEdit::isMenuButtonDisabled(menu::CMenuActions::MenuAction action, bool& disabled,
                                                                bool& handled)
{
    handled = true;
    disabled = action == menu::CMenuActions::eMenuInc || action == menu::CMenuActions::eMenuDec;
}

void GeneralStdStringItemDelegateLineEdit::keyPressEvent(QKeyEvent* event)
{
    GeneralItemDelegateLineEdit::keyPressEvent(event);
    bool accept = false;
    emit keyPressed(event->key(), int(event->modifiers()), event->isAutoRepeat(), accept);
    if (accept)
        event->accept();
}

void GeneralStdStringItemDelegateLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    GeneralItemDelegateLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key(), int(event->modifiers()));
}

void GeneralStdStringItemDelegateLineEdit::focusOutEvent(QFocusEvent* event)
{
    GeneralItemDelegateLineEdit::focusOutEvent(event);
    if (!isAncestorWidget(this, QApplication::focusWidget()))
        emit lostFocus();
}

} // namespace tovren::Quorvel::general
