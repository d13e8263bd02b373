#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditor.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::reflectable {

// The in-place editor of a text value of a record tree. A text the operator typed survives a reload
// of the cell, the cursor is kept per item, and the edit ends by itself once the item's shot delay
// passed without a further change.
class ReflectableTreeDataStringItemEditor : public ReflectableTreeDataItemEditor<general::GeneralItemDelegateLineEdit>
{
    Q_OBJECT

public:
    Q_INVOKABLE ReflectableTreeDataStringItemEditor(tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent,
                                                    int okEventType, int cancelEventType);
    ~ReflectableTreeDataStringItemEditor() override;

    bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                    const char* signal) override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

signals:
    void dataChanged(const tovren::Quorvel::general::GeneralDataClass* item, bool& closeEditor, bool& handled);

public slots:
    void bulletHit();
    void cancelAll();

protected:
    void generalDataClassAttached() override;

private slots:
    void setEditStartValue();
    void startEditValueSet(const QString& value);
    void selectedEditValueActivate(const QString& value);
    void startUserInput();
    void finishUserInput();
    void saveEditorData(bool& done);
    void editorStartClick();
    void destroyGeneralDataClass(QObject* object);
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);

private:
    QString m_currentText;
    bool m_startValueSet = false;
    QString m_pendingText;
    bool m_pendingValid = false;
};

} // namespace tovren::Quorvel::reflectable
