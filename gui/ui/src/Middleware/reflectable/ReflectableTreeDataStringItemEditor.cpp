/*
 * Edits a text value in its cell and keeps what the operator typed when the cell is loaded again
 * during the edit. Each load is a pair of steps: setEditStartValue runs before the new value
 * arrives and startEditValueSet after it, with m_startValueSet false in between so that text
 * changes caused by loading are not reported. Outside a load, a changed text goes to reportChange,
 * which may accept the edit or start the shot.
 */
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
    // These signatures are matched as text at run time, so a renamed slot still compiles but its
    // connection fails.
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
    acceptNow();
}

void ReflectableTreeDataStringItemEditor::cancelAll()
{
    cancelNow();
}

void ReflectableTreeDataStringItemEditor::generalDataClassAttached()
{
    watchBoundItem();
    if (general::GeneralDataClass* item = generalDataClass())
        item->setDispatchReceiver(this);
}

void ReflectableTreeDataStringItemEditor::setEditStartValue()
{
    // True here means an earlier load was completed, so the text now shown may be the operator's
    // and is set aside. On the first load there is nothing to keep, and the validator is installed
    // instead.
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
    // If "abc1" was typed and the reload brings "abc", "abc1" is put back and becomes the current
    // text. setText runs while m_startValueSet is still false, so putting it back does not count
    // as a change.
    if (m_pendingValid && m_pendingText != value) {
        setText(m_pendingText);
        m_currentText = m_pendingText;
        m_pendingValid = false;
        m_pendingText.clear();
    } else {
        m_currentText = value;
    }
    restoreCursor(false);
    m_startValueSet = true;
}

void ReflectableTreeDataStringItemEditor::selectedEditValueActivate(const QString& value)
{
    if (!m_startValueSet || value == m_currentText)
        return;
    // Recorded before the report, because the receivers are called directly and the edit may be
    // accepted before reportChange returns.
    m_currentText = value;
    reportChange();
}

void ReflectableTreeDataStringItemEditor::startUserInput()
{
    // A pending shot must not end the edit while the operator is typing; a later change can start
    // it again through reportChange.
    stopShot();
}

void ReflectableTreeDataStringItemEditor::finishUserInput()
{
    // Nothing is stored before the first load is complete, so a cursor kept from an earlier edit
    // is not overwritten too soon.
    storeCursor(m_startValueSet);
}

void ReflectableTreeDataStringItemEditor::saveEditorData(bool& done)
{
    done = saveUserValue();
}

// The base connects to this slot by name, so it has to exist even though a click starts nothing
// further here.
void ReflectableTreeDataStringItemEditor::editorStartClick()
{
}

void ReflectableTreeDataStringItemEditor::destroyGeneralDataClass(QObject* object)
{
    dropIfBoundItem(object);
}

void ReflectableTreeDataStringItemEditor::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    // Only the press counts; acting on the release as well would step twice for one key stroke.
    // Actions other than up and down are ignored.
    if (!down)
        return;
    if (action == menu::CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
    else if (action == menu::CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
}

} // namespace tovren::Quorvel::reflectable
