#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataStringItemEditor.h"

#include "gui/ui/src/Middleware/general/UserActionNotifyLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableStdStringItemValidator.h"

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataStringItemEditor::ReflectableTreeDataStringItemEditor(general::GeneralDataClass* data,
                                                                         QWidget* parent, int okEventType,
                                                                         int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    // Connected after the item is bound, so that copying its attributes reaches none of these.
    connect(this, SIGNAL(settingStartValue()), this, SLOT(setEditStartValue()));
    connect(this, SIGNAL(startValueSet(const QString&)), this, SLOT(startEditValueSet(const QString&)));
    connect(shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(selectedEditValueActivate(const QString&)));
    connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
    connect(this, SIGNAL(finishedUserInput()), this, SLOT(finishUserInput()));
}

ReflectableTreeDataStringItemEditor::~ReflectableTreeDataStringItemEditor() = default;

bool ReflectableTreeDataStringItemEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed,
                                                     QObject* sender, const char* signal)
{
    return connectEditorKey(KeypadKeys::Presses, key, modifiers, pressed, sender, signal);
}

bool ReflectableTreeDataStringItemEditor::connectEditorStartClick(QObject* sender, const char* signal)
{
    return connectRemembered(sender, signal, SLOT(editorStartClick()));
}

bool ReflectableTreeDataStringItemEditor::connectSaveEditorData(QObject* sender, const char* signal)
{
    return connectRemembered(sender, signal, SLOT(saveEditorData(bool&)));
}

bool ReflectableTreeDataStringItemEditor::connectDataChanged(QObject* receiver, const char* member)
{
    return connect(this,
                   SIGNAL(dataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)),
                   receiver, member);
}

bool ReflectableTreeDataStringItemEditor::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                    const char*)
{
    return connectSoftKeyPresses(sender, pressedSignal);
}

bool ReflectableTreeDataStringItemEditor::disconnectMenuButtonDispatch(QObject* sender)
{
    return disconnectSoftKeyPresses(sender);
}

void ReflectableTreeDataStringItemEditor::bulletHit()
{
    stopShot();
    acceptEditing();
}

void ReflectableTreeDataStringItemEditor::cancelAll()
{
    stopShot();
    cancelEditing();
}

void ReflectableTreeDataStringItemEditor::generalDataClassAttached()
{
    watchBoundItem();
    if (general::GeneralDataClass* item = generalDataClass())
        item->setDispatchReceiver(this);
}

void ReflectableTreeDataStringItemEditor::setEditStartValue()
{
    if (m_startValueSet) {
        m_pendingText = text();
        m_pendingValid = true;
    } else {
        // The line edit counts characters, the validator the bytes the device stores; both from the
        // limits the item gave the widget.
        setValidator(new ReflectableStdStringItemValidator(maxLength(), minLength(), this));
    }
    m_startValueSet = false;
}

void ReflectableTreeDataStringItemEditor::startEditValueSet(const QString& value)
{
    if (m_pendingValid && m_pendingText != value) {
        setText(m_pendingText);
        m_currentText = m_pendingText;
        m_pendingValid = false;
        m_pendingText.clear();
    } else {
        m_currentText = value;
    }
    if (general::GeneralDataClass* item = generalDataClass()) {
        const QVariant position = item->fixedAttribute(QStringLiteral("cursorPosition"));
        if (position.isValid())
            setCursorPosition(position.toInt());
    }
    m_startValueSet = true;
}

void ReflectableTreeDataStringItemEditor::selectedEditValueActivate(const QString& value)
{
    if (!m_startValueSet || value == m_currentText)
        return;
    m_currentText = value;
    bool closeEditor = true;
    bool handled = false;
    emit dataChanged(generalDataClass(), closeEditor, handled);
    settleChangeReport(closeEditor, handled);
}

void ReflectableTreeDataStringItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataStringItemEditor::finishUserInput()
{
    if (m_startValueSet && generalDataClass())
        generalDataClass()->setFixedAttribute(QStringLiteral("cursorPosition"), QVariant(cursorPosition()));
}

void ReflectableTreeDataStringItemEditor::saveEditorData(bool& done)
{
    done = saveUserValue();
}

void ReflectableTreeDataStringItemEditor::editorStartClick()
{
}

void ReflectableTreeDataStringItemEditor::destroyGeneralDataClass(QObject* object)
{
    if (!object || object != generalDataClass())
        return;
    stopShot();
    dropGeneralDataClass();
}

void ReflectableTreeDataStringItemEditor::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    if (!down)
        return;
    if (action == menu::CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
    else if (action == menu::CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
}

} // namespace tovren::Quorvel::reflectable
