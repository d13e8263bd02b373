#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataIntItemEditor.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataIntItemEditor::ReflectableTreeDataIntItemEditor(general::GeneralDataClass* data, QWidget* parent,
                                                                   int okEventType, int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    m_pAccelerator = new ReflectableDataStepSizeAccelerator(this, true, ReflectableDataStepSizeAccelerator::stepRunPauseMs);
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    // Connected after the item is bound, so that copying its attributes reaches none of these.
    connect(this, SIGNAL(settingStartValue()), this, SLOT(setSpinStartValue()));
    connect(this, SIGNAL(startValueSet(int)), this, SLOT(startSpinValueSet(int)));
    connect(shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(selectedSpinValueActivate(int)));
    connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
    connect(this, SIGNAL(finishedUserInput()), this, SLOT(finishUserInput()));
}

ReflectableTreeDataIntItemEditor::~ReflectableTreeDataIntItemEditor()
{
    delete m_pAccelerator;
}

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
    setValue(m_pAccelerator->increment(QVariant(value())).toInt());
    selectAll();
}

void ReflectableTreeDataIntItemEditor::stepDown()
{
    setValue(m_pAccelerator->decrement(QVariant(value())).toInt());
    selectAll();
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
        m_pAccelerator->setDataClass(item);
    }
}

void ReflectableTreeDataIntItemEditor::dropGeneralDataClass()
{
    m_pAccelerator->setDataClass(nullptr);
    ReflectableTreeDataItemEditor::dropGeneralDataClass();
}

void ReflectableTreeDataIntItemEditor::setSpinStartValue()
{
    m_startValue.holdShown(value(), hasSelectedText());
}

void ReflectableTreeDataIntItemEditor::startSpinValueSet(int loaded)
{
    int typed = loaded;
    bool typedWasSelected = false;
    if (m_startValue.takeLoaded(loaded, typed, typedWasSelected)) {
        setValue(typed);
        if (typedWasSelected)
            selectAll();
    }
    restoreCursor(true);
    m_startValue.markLoaded();
}

void ReflectableTreeDataIntItemEditor::selectedSpinValueActivate(int changed)
{
    if (m_startValue.takeChange(changed))
        reportChange();
}

void ReflectableTreeDataIntItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataIntItemEditor::finishUserInput()
{
    storeCursor(m_startValue.isLoaded());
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
