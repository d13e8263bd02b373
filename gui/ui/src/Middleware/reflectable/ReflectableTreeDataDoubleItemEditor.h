#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataSpinItemEditor.h"

namespace tovren::Quorvel::reflectable {

// The in-place editor of a real-number value of a record tree. Its
// steps grow while the operator keeps stepping, a value the operator set survives a reload of the
// cell, and the edit ends by itself once the item's shot delay passed without a further change.
class ReflectableTreeDataDoubleItemEditor
    : public ReflectableTreeDataSpinItemEditor<general::GeneralItemDelegateDoubleSpinBox, double>
{
    Q_OBJECT

public:
    Q_INVOKABLE ReflectableTreeDataDoubleItemEditor(tovren::Quorvel::general::GeneralDataClass* data, QWidget* parent,
                                                 int okEventType, int cancelEventType);
    ~ReflectableTreeDataDoubleItemEditor() override;

    bool connectKey(int key, Qt::KeyboardModifiers modifiers, bool pressed, QObject* sender,
                    const char* signal) override;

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
    void startSpinValueSet(double value);
    void selectedSpinValueActivate(double value);
    void startUserInput();
    void finishUserInput();
    void saveEditorData(bool& done);
    void editorStartClick();
    void destroyGeneralDataClass(QObject* object);

};

} // namespace tovren::Quorvel::reflectable
