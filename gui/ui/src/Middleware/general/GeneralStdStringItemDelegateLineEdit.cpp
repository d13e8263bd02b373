#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"
#include "gui/ui/src/Middleware/utils/WidgetAncestry.h"

#include <QApplication>
#include <QKeyEvent>

namespace tovren::Quorvel::general {

namespace {

const char* const pressedSlot = SLOT(onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction));
const char* const disabledSlot =
    SLOT(isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction, bool&, bool&));

} // namespace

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
    QString rule;
    if (isModified()) {
        rule = m_modifiedHBColor.trimmed().isEmpty()
            ? QStringLiteral("QLineEdit { color: red; selection-color: rgb(255,180,180); }")
            : "QLineEdit { color: red; selection-color: " + m_modifiedHBColor + "; }";
    } else {
        rule = m_regularHBColor.trimmed().isEmpty()
            ? QStringLiteral("QLineEdit { color: black; selection-color: white; }")
            : "QLineEdit { color: black; selection-color: " + m_regularHBColor + "; }";
    }
    lineEdit()->setStyleSheet((m_baseStyleSheet + "\n" + rule).trimmed());
}

bool GeneralStdStringItemDelegateLineEdit::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                     const char* disabledSignal)
{
    return connectDispatchSlots(sender, pressedSignal, disabledSignal, this, pressedSlot, disabledSlot);
}

bool GeneralStdStringItemDelegateLineEdit::disconnectMenuButtonDispatch(QObject* sender)
{
    return disconnectDispatchSlots(sender, this, pressedSlot, disabledSlot);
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
