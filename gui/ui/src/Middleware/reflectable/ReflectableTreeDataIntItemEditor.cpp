#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataIntItemEditor.h"

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataIntItemEditor::ReflectableTreeDataIntItemEditor(general::GeneralDataClass* data, QWidget* parent,
                                                                   int okEventType, int cancelEventType)
    : ReflectableTreeDataSpinItemEditor(parent)
{
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    wireEditing();
}

ReflectableTreeDataIntItemEditor::~ReflectableTreeDataIntItemEditor() = default;

bool ReflectableTreeDataIntItemEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed,
                                                  QObject* sender, const char* signal)
{
    return connectEditorKey(KeypadKeys::Presses, key, modifiers, pressed, sender, signal);
}

bool ReflectableTreeDataIntItemEditor::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                 const char*)
{
    return connectSoftKeyPresses(sender, pressedSignal);
}

bool ReflectableTreeDataIntItemEditor::disconnectMenuButtonDispatch(QObject* sender)
{
    return disconnectSoftKeyPresses(sender);
}

void ReflectableTreeDataIntItemEditor::stepUp()
{
    step(true);
}

void ReflectableTreeDataIntItemEditor::stepDown()
{
    step(false);
}

void ReflectableTreeDataIntItemEditor::bulletHit()
{
    acceptNow();
}

void ReflectableTreeDataIntItemEditor::cancelAll()
{
    cancelNow();
}

void ReflectableTreeDataIntItemEditor::generalDataClassAttached()
{
    watchBoundItem();
    if (general::GeneralDataClass* item = generalDataClass()) {
        item->setDispatchReceiver(this);
        followItem(item);
    }
}

void ReflectableTreeDataIntItemEditor::dropGeneralDataClass()
{
    dropSpinItem();
}

void ReflectableTreeDataIntItemEditor::setSpinStartValue()
{
    holdShownValue();
}

void ReflectableTreeDataIntItemEditor::startSpinValueSet(int loaded)
{
    takeLoadedValue(loaded);
}

void ReflectableTreeDataIntItemEditor::selectedSpinValueActivate(int changed)
{
    takeChangedValue(changed);
}

void ReflectableTreeDataIntItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataIntItemEditor::finishUserInput()
{
    keepCursor();
}

void ReflectableTreeDataIntItemEditor::saveEditorData(bool& done)
{
    done = saveUserValue();
}

void ReflectableTreeDataIntItemEditor::editorStartClick()
{
}

void ReflectableTreeDataIntItemEditor::destroyGeneralDataClass(QObject* object)
{
    dropIfBoundItem(object);
}

void ReflectableTreeDataIntItemEditor::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    if (!down)
        return;
    bool handled = false;
    if (action == menu::CMenuActions::eMenuInc)
        internalPlus(handled);
    else if (action == menu::CMenuActions::eMenuDec)
        internalMinus(handled);
    else if (action == menu::CMenuActions::eMenuUp)
        emit menuButtonUpDown(false);
    else if (action == menu::CMenuActions::eMenuDown)
        emit menuButtonUpDown(true);
}

} // namespace tovren::Quorvel::reflectable
