#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataDoubleItemEditor.h"

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataDoubleItemEditor::ReflectableTreeDataDoubleItemEditor(general::GeneralDataClass* data, QWidget* parent,
                                                                         int okEventType, int cancelEventType)
    : ReflectableTreeDataSpinItemEditor(parent)
{
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    wireEditing();
}

ReflectableTreeDataDoubleItemEditor::~ReflectableTreeDataDoubleItemEditor() = default;

bool ReflectableTreeDataDoubleItemEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed,
                                                  QObject* sender, const char* signal)
{
    return connectEditorKey(KeypadKeys::Presses, key, modifiers, pressed, sender, signal);
}

void ReflectableTreeDataDoubleItemEditor::stepUp()
{
    step(true);
}

void ReflectableTreeDataDoubleItemEditor::stepDown()
{
    step(false);
}

void ReflectableTreeDataDoubleItemEditor::bulletHit()
{
    acceptNow();
}

void ReflectableTreeDataDoubleItemEditor::cancelAll()
{
    cancelNow();
}

void ReflectableTreeDataDoubleItemEditor::generalDataClassAttached()
{
    watchBoundItem();
    // The double editor takes its steps only from the view's keys, never from a dispatcher.
    if (general::GeneralDataClass* item = generalDataClass())
        followItem(item);
}

void ReflectableTreeDataDoubleItemEditor::dropGeneralDataClass()
{
    dropSpinItem();
}

void ReflectableTreeDataDoubleItemEditor::setSpinStartValue()
{
    holdShownValue();
}

void ReflectableTreeDataDoubleItemEditor::startSpinValueSet(double loaded)
{
    takeLoadedValue(loaded);
}

void ReflectableTreeDataDoubleItemEditor::selectedSpinValueActivate(double changed)
{
    takeChangedValue(changed);
}

void ReflectableTreeDataDoubleItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataDoubleItemEditor::finishUserInput()
{
    keepCursor();
}

void ReflectableTreeDataDoubleItemEditor::saveEditorData(bool& done)
{
    done = saveUserValue();
}

void ReflectableTreeDataDoubleItemEditor::editorStartClick()
{
}

void ReflectableTreeDataDoubleItemEditor::destroyGeneralDataClass(QObject* object)
{
    dropIfBoundItem(object);
}

} // namespace tovren::Quorvel::reflectable
