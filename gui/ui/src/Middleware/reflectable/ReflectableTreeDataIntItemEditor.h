#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataSpinItemEditor.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::reflectable {

// The in-place editor of an integer value of a record tree (int, unsigned and 16-bit fields). Its
// steps grow while the operator keeps stepping, a value the operator set survives a reload of the
// cell, and the edit ends by itself once the item's shot delay passed without a further change.
class ReflectableTreeDataIntItemEditor
    : public ReflectableTreeDataSpinItemEditor<general::GeneralItemDelegateSpinBox, int>
{
    Q_OBJECT

public:
    Q_INVOKABLE ReflectableTreeDataIntItemEditor(tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent,
                                                 int okEventType, int cancelEventType);
    ~ReflectableTreeDataIntItemEditor() override;

    bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                    const char* signal) override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

    void stepUp() override;
    void stepDown() override;

signals:
    void dataChanged(const tovren::Quorvel::general::GeneralDataClass* item, bool& closeEditor, bool& handled);

public slots:
    void bulletHit();
    void cancelAll();

protected:
    void generalDataClassAttached() override;
    void dropGeneralDataClass() override;

private slots:
    void setSpinStartValue();
    void startSpinValueSet(int value);
    void selectedSpinValueActivate(int value);
    void startUserInput();
    void finishUserInput();
    void saveEditorData(bool& done);
    void editorStartClick();
    void destroyGeneralDataClass(QObject* object);
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);

};

} // namespace tovren::Quorvel::reflectable
