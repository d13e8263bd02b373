#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataDoubleItemEditor.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataDoubleItemEditor::ReflectableTreeDataDoubleItemEditor(general::GeneralDataClass* data, QWidget* parent,
                                                                         int okEventType, int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    m_pAccelerator = new ReflectableDataStepSizeAccelerator(this, true, ReflectableDataStepSizeAccelerator::stepRunPauseMs);
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    // Connected after the item is bound, so that copying its attributes reaches none of these.
    connect(this, SIGNAL(settingStartValue()), this, SLOT(setSpinStartValue()));
    connect(this, SIGNAL(startValueSet(double)), this, SLOT(startSpinValueSet(double)));
    connect(shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
    connect(this, SIGNAL(valueChanged(double)), this, SLOT(selectedSpinValueActivate(double)));
    connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
    connect(this, SIGNAL(finishedUserInput()), this, SLOT(finishUserInput()));
}

ReflectableTreeDataDoubleItemEditor::~ReflectableTreeDataDoubleItemEditor()
{
    delete m_pAccelerator;
}

bool ReflectableTreeDataDoubleItemEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed,
                                                  QObject* sender, const char* signal)
{
    return connectEditorKey(KeypadKeys::Presses, key, modifiers, pressed, sender, signal);
}

void ReflectableTreeDataDoubleItemEditor::stepUp()
{
    setValue(m_pAccelerator->increment(QVariant(value())).toDouble());
    selectAll();
}

void ReflectableTreeDataDoubleItemEditor::stepDown()
{
    setValue(m_pAccelerator->decrement(QVariant(value())).toDouble());
    selectAll();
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
    if (general::GeneralDataClass* item = generalDataClass()) {
        // The double editor takes its steps only from the view's keys, never from a dispatcher.
        m_pAccelerator->setDataClass(item);
    }
}

void ReflectableTreeDataDoubleItemEditor::dropGeneralDataClass()
{
    m_pAccelerator->setDataClass(nullptr);
    ReflectableTreeDataItemEditor::dropGeneralDataClass();
}

void ReflectableTreeDataDoubleItemEditor::setSpinStartValue()
{
    m_startValue.holdShown(value(), hasSelectedText());
}

void ReflectableTreeDataDoubleItemEditor::startSpinValueSet(double loaded)
{
    double typed = loaded;
    bool typedWasSelected = false;
    if (m_startValue.takeLoaded(loaded, typed, typedWasSelected)) {
        setValue(typed);
        if (typedWasSelected)
            selectAll();
    }
    restoreCursor(true);
    m_startValue.markLoaded();
}

void ReflectableTreeDataDoubleItemEditor::selectedSpinValueActivate(double changed)
{
    if (m_startValue.takeChange(changed))
        reportChange();
}

void ReflectableTreeDataDoubleItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataDoubleItemEditor::finishUserInput()
{
    storeCursor(m_startValue.isLoaded());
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
