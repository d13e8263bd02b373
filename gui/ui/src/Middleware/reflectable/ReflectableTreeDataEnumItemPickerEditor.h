#pragma once

#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditor.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::reflectable {

// The in-place editor of an enumerated value of a record tree: the picker of the field's entries,
// titled with the field's translated name. Releasing the increment key opens its list, releasing
// the decrement key cancels the edit, and the edit ends by itself once the item's shot delay passed
// without a further change.
class ReflectableTreeDataEnumItemPickerEditor
    : public ReflectableTreeDataItemEditor<general::GeneralEnumItemDelegateItemPicker>
{
    Q_OBJECT

public:
    Q_INVOKABLE ReflectableTreeDataEnumItemPickerEditor(tovren::Quorvel::general::GeneralDataClass* data,
                                                        QWidget* parent, int okEventType, int cancelEventType);
    ~ReflectableTreeDataEnumItemPickerEditor() override;

    bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                    const char* signal) override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

    void retranslateEntries() override;

signals:
    void dataChanged(const tovren::Quorvel::general::GeneralDataClass* item, bool& closeEditor, bool& handled);

public slots:
    void bulletHit();
    void cancelAll();

protected slots:
    void externalDecrementRelease(bool& handled) override;

protected:
    void generalDataClassAttached() override;
    void cancelEditing() override;
    void dropGeneralDataClass() override;

private slots:
    void startIndexSet(int index);
    void selectedIndexActivate(int index);
    void startUserInput();
    void saveEditorData(bool& done);
    void editorStartClick();
    void destroyGeneralDataClass(QObject* object);
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);

private:
    void refreshPopupTitle();

    int m_currentIndex = -1;
    bool m_startValueSet = false;
};

} // namespace tovren::Quorvel::reflectable
