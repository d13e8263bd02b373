#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataEnumItemPickerEditor.h"

#include "gui/ui/src/Middleware/general/MenuButtonDispatchSlots.h"

#include <QCoreApplication>

namespace tovren::Quorvel::reflectable {

ReflectableTreeDataEnumItemPickerEditor::ReflectableTreeDataEnumItemPickerEditor(general::GeneralDataClass* data,
                                                                                 QWidget* parent, int okEventType,
                                                                                 int cancelEventType)
    : ReflectableTreeDataItemEditor(parent)
{
    setEventTypes(okEventType, cancelEventType);
    if (data)
        setGeneralDataClass(data);
    // Connected after the item is bound, so that copying its attributes reaches none of these.
    connect(this, SIGNAL(startValueSet(int)), this, SLOT(startIndexSet(int)));
    connect(shotTimer(), SIGNAL(timeout()), this, SLOT(bulletHit()));
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(selectedIndexActivate(int)));
    connect(this, SIGNAL(startingUserInput()), this, SLOT(startUserInput()));
}

ReflectableTreeDataEnumItemPickerEditor::~ReflectableTreeDataEnumItemPickerEditor() = default;

bool ReflectableTreeDataEnumItemPickerEditor::connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed,
                                                         QObject* sender, const char* signal)
{
    return connectEditorKey(KeypadKeys::Releases, key, modifiers, pressed, sender, signal);
}

bool ReflectableTreeDataEnumItemPickerEditor::connectMenuButtonDispatch(QObject* sender, const char* pressedSignal,
                                                                        const char* disabledSignal)
{
    return general::MenuButtonDispatchSlots::connectTo(this, sender, pressedSignal, disabledSignal);
}

bool ReflectableTreeDataEnumItemPickerEditor::disconnectMenuButtonDispatch(QObject* sender)
{
    return general::MenuButtonDispatchSlots::disconnectFrom(this, sender);
}

void ReflectableTreeDataEnumItemPickerEditor::retranslateEntries()
{
    refreshPopupTitle();
    GeneralEnumItemDelegateItemPicker::retranslateEntries();
}

void ReflectableTreeDataEnumItemPickerEditor::bulletHit()
{
    acceptNow();
}

void ReflectableTreeDataEnumItemPickerEditor::cancelAll()
{
    cancelNow();
}

void ReflectableTreeDataEnumItemPickerEditor::externalDecrementRelease(bool& handled)
{
    handled = true;
    stopShot();
    cancelEditing();
}

void ReflectableTreeDataEnumItemPickerEditor::generalDataClassAttached()
{
    watchBoundItem();
    if (general::GeneralDataClass* item = generalDataClass())
        item->setDispatchReceiver(this);
    refreshPopupTitle();
}

void ReflectableTreeDataEnumItemPickerEditor::cancelEditing()
{
    hidePopup();
    ReflectableTreeDataItemEditor::cancelEditing();
}

void ReflectableTreeDataEnumItemPickerEditor::dropGeneralDataClass()
{
    hidePopup();
    ReflectableTreeDataItemEditor::dropGeneralDataClass();
}

void ReflectableTreeDataEnumItemPickerEditor::startIndexSet(int index)
{
    m_currentIndex = index;
    m_startValueSet = true;
}

void ReflectableTreeDataEnumItemPickerEditor::selectedIndexActivate(int index)
{
    if (!m_startValueSet || index == m_currentIndex)
        return;
    m_currentIndex = index;
    reportChange();
}

void ReflectableTreeDataEnumItemPickerEditor::startUserInput()
{
    stopShot();
}

void ReflectableTreeDataEnumItemPickerEditor::saveEditorData(bool& done)
{
    done = saveUserValue();
}

void ReflectableTreeDataEnumItemPickerEditor::editorStartClick()
{
    showPopupPopped(true);
}

void ReflectableTreeDataEnumItemPickerEditor::destroyGeneralDataClass(QObject* object)
{
    dropIfBoundItem(object);
}

void ReflectableTreeDataEnumItemPickerEditor::onMenuButtonPressed(bool down, menu::CMenuActions::MenuAction action)
{
    if (down) {
        if (action == menu::CMenuActions::eMenuUp)
            emit menuButtonUpDown(false);
        else if (action == menu::CMenuActions::eMenuDown)
            emit menuButtonUpDown(true);
        return;
    }
    bool handled = false;
    if (action == menu::CMenuActions::eMenuInc)
        externalIncrementRelease(handled);
    else if (action == menu::CMenuActions::eMenuDec)
        externalDecrementRelease(handled);
}

void ReflectableTreeDataEnumItemPickerEditor::isMenuButtonDisabled(menu::CMenuActions::MenuAction, bool& disabled,
                                                                   bool& handled)
{
    handled = true;
    disabled = false;
}

// A field without a translated name keeps the title the picker has.
void ReflectableTreeDataEnumItemPickerEditor::refreshPopupTitle()
{
    general::GeneralDataClass* item = generalDataClass();
    if (!item)
        return;
    const QByteArray selector = item->fixedAttribute(QStringLiteral("selector")).toByteArray();
    if (selector.isEmpty())
        return;
    const QByteArray context = item->fixedAttribute(QStringLiteral("translationContext")).toByteArray();
    const QString title = QCoreApplication::translate(context.constData(), selector.constData());
    if (title != QString::fromUtf8(selector))
        setPopupTitle(title);
}

} // namespace tovren::Quorvel::reflectable
