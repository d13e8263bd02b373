#pragma once

#include "platform/common_messages/ReflectableEnumSequence.h"

#include <QLabel>
#include <QVariant>

class QFocusEvent;
class QMoveEvent;
class QResizeEvent;

namespace tovren::Quorvel::general {
class GeneralUiEnumItemDelegateItemPicker;
class GeneralUiStdStringItemDelegateLineEdit;
} // namespace tovren::Quorvel::general

namespace tovren::Quorvel::controls {

// One field in which the operator either picks a name from an enumeration or types a free one. The
// label shows the current text; an enum picker and a text edit lie exactly over it and are shown
// only while in use. A typed text that differs from the last picked one stays red until a value is
// picked again.
class EditableEnumItemDelegateItemPicker : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool isEditing READ isEditing WRITE setIsEditing NOTIFY isEditingChanged)
    Q_PROPERTY(bool isModified READ isModified)
    Q_PROPERTY(QString editText READ editText)

public:
    explicit EditableEnumItemDelegateItemPicker(QWidget* parent = nullptr);
    ~EditableEnumItemDelegateItemPicker() override;

    bool isEditing() const;
    // Shows the edit with its text selected and focused, or hides it; isEditingChanged() only on a
    // change.
    void setIsEditing(bool editing);
    // The edit's text differs from the last picked one.
    bool isModified() const;
    QString editText() const;

    void setCurrentValue(const QVariant& value);
    // The rows follow at the next value load.
    void setEnumSequence(const common_messages::ReflectableEnumSequence& sequence);
    void setPopupTitle(const QString& title);
    bool setValueDisabled(int value, bool disabled);
    void setRowHeightMultiplicator(double factor);
    void setIndexedNames(const QStringList& names);
    void repaintPicker();

    // On the field, the edit with its line edit, and the picker.
    void installEventFilters(QObject* filter);

signals:
    void createdPopupWidget();
    void currentIndexChanged(int index);
    void currentIndexChanged(const QString& text);
    void currentIndexChanged(const QVariant& value);
    void startValueSet(int idx);
    void isEditingChanged();
    void editedTextSet(const QString& text, bool modified);
    void moveFocusOff(bool down);
    void focusSet();

public slots:
    // The label shows the edit's text, red while it is modified.
    virtual void updateEditedText();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private slots:
    void changeCurrentPickerIndex(const QString& text);
    void onCurrentPickerIndexKept(const QString& text);
    void editFocusLost();
    void editKeyPressed(int key, int mod, bool rep, bool& handled);
    void pickerFocusLost();

private:
    void setupForm();
    void takePickedText(const QString& text);
    void finishEdit();
    void showEdit();

    general::GeneralUiEnumItemDelegateItemPicker* m_pPicker = nullptr;
    general::GeneralUiStdStringItemDelegateLineEdit* m_pEdit = nullptr;
    QString m_baseStyleSheet;
};

} // namespace tovren::Quorvel::controls
