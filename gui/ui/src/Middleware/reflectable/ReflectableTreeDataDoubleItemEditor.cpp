#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataDoubleItemEditor.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableDataStepSizeAccelerator.h"

#include <QtGlobal>

namespace tovren::Quorvel::reflectable {

namespace {

constexpr int kStepInactivityMs = 500;

} // namespace

ReflectableTreeDataDoubleItemEditor::ReflectableTreeDataDoubleItemEditor(general::GeneralDataClass* data, QWidget* parent,
                                                                   int okEventType, int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    m_pAccelerator = new ReflectableDataStepSizeAccelerator(this, true, kStepInactivityMs);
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

bool ReflectableTreeDataDoubleItemEditor::connectEditorStartClick(QObject* sender, const char* signal)
{
    return connectRemembered(sender, signal, SLOT(editorStartClick()));
}

bool ReflectableTreeDataDoubleItemEditor::connectSaveEditorData(QObject* sender, const char* signal)
{
    return connectRemembered(sender, signal, SLOT(saveEditorData(bool&)));
}

bool ReflectableTreeDataDoubleItemEditor::connectDataChanged(QObject* receiver, const char* member)
{
    return connect(this,
                   SIGNAL(dataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)),
                   receiver, member);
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
    stopShot();
    acceptEditing();
}

void ReflectableTreeDataDoubleItemEditor::cancelAll()
{
    stopShot();
    cancelEditing();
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
    if (m_startValueSet) {
        m_pendingValue = value();
        m_pendingHadSelection = hasSelectedText();
        m_pendingValid = true;
    }
    m_startValueSet = false;
}

void ReflectableTreeDataDoubleItemEditor::startSpinValueSet(double loaded)
{
    if (m_pendingValid && !qFuzzyCompare(m_pendingValue, loaded)) {
        setValue(m_pendingValue);
        if (m_pendingHadSelection)
            selectAll();
        m_currentValue = m_pendingValue;
        m_pendingValid = false;
        m_pendingHadSelection = false;
    } else {
        m_currentValue = loaded;
    }
    if (general::GeneralDataClass* item = generalDataClass()) {
        const QVariant position = item->fixedAttribute(QStringLiteral("cursorPosition"));
        // A selected text stays selected: moving the cursor would drop the selection.
        if (position.isValid() && position.toInt() != cursorPosition() && !hasSelectedText())
            setCursorPosition(position.toInt());
    }
    m_startValueSet = true;
}

void ReflectableTreeDataDoubleItemEditor::selectedSpinValueActivate(double changed)
{
    if (!m_startValueSet || qFuzzyCompare(changed, m_currentValue))
        return;
    m_currentValue = changed;
    bool closeEditor = true;
    bool handled = false;
    emit dataChanged(generalDataClass(), closeEditor, handled);
    settleChangeReport(closeEditor, handled);
}

void ReflectableTreeDataDoubleItemEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataDoubleItemEditor::finishUserInput()
{
    if (m_startValueSet && generalDataClass())
        generalDataClass()->setFixedAttribute(QStringLiteral("cursorPosition"), QVariant(cursorPosition()));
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
    if (!object || object != generalDataClass())
        return;
    stopShot();
    dropGeneralDataClass();
}

} // namespace tovren::Quorvel::reflectable
