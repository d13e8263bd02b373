#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassEditor.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"

#include <QMetaProperty>
#include <QTimer>

namespace tovren::Quorvel::reflectable {

// What the five editors of record values share on top of the plain binding: the shot that ends an
// edit by itself, the change report, the senders they remember so that the binding can cut them,
// the keys they take, the cursor kept per item and the save of their value through the model. It
// adds no meta-object of its own, so each editor's superclass stays its widget's: every editor
// declares its signal and slots itself, and the names used here are those all five declare.
template <class Widget>
class ReflectableTreeDataItemEditor : public general::GeneralDataClassEditor<Widget>
{
public:
    // The flag bit that marks an item as being edited while one of these editors holds it.
    static constexpr unsigned editMask = 0x200;

    explicit ReflectableTreeDataItemEditor(QWidget* parent)
        : general::GeneralDataClassEditor<Widget>(editMask, parent)
    {
    }

    // The timer that ends the edit by itself; a test fires it instead of waiting.
    QTimer* shotTimer() const { return this->m_pShotTimer; }

    bool connectEditorStartClick(QObject* sender, const char* signal) override
    {
        return connectRemembered(sender, signal, SLOT(editorStartClick()));
    }

    bool connectSaveEditorData(QObject* sender, const char* signal) override
    {
        return connectRemembered(sender, signal, SLOT(saveEditorData(bool&)));
    }

    // The receiver is not remembered: it is the view, which outlives every edit.
    bool connectDataChanged(QObject* receiver, const char* member) override
    {
        return QObject::connect(
            this, SIGNAL(dataChanged(const tovren::Quorvel::general::GeneralDataClass*, bool&, bool&)), receiver,
            member);
    }

protected:
    static constexpr const char* softKeyPressSlot =
        "1onMenuButtonPressed(bool, tovren::Quorvel::menu::CMenuActions::MenuAction)";

    // Which key releases an editor follows: text and numbers step on the press of the keypad keys,
    // the pickers open or cancel on their release.
    enum class KeypadKeys { Presses, Releases };

    void stopShot()
    {
        if (this->m_shotPending)
            this->m_pShotTimer->stop();
        this->m_shotPending = false;
    }

    void restartShot()
    {
        stopShot();
        if (this->m_shotDelay < 0)
            return;
        this->m_pShotTimer->start(this->m_shotDelay);
        this->m_shotPending = true;
    }

    // Each sender once, so that the binding cuts it once.
    void rememberSender(QObject* sender)
    {
        if (sender && !this->m_rememberedSenders.contains(sender))
            general::GeneralDataClassEditor<Widget>::rememberSender(sender);
    }

    // Announces a change of the value; the receivers decide through the two flags whether the edit
    // ends now, waits for the shot, or stays open. Without a receiver it waits for the shot.
    void reportChange()
    {
        const general::GeneralDataClass* item = this->generalDataClass();
        bool closeEditor = true;
        bool handled = false;
        QMetaObject::invokeMethod(this, "dataChanged", Qt::DirectConnection,
                                  Q_ARG(const tovren::Quorvel::general::GeneralDataClass*, item),
                                  Q_ARG(bool&, closeEditor), Q_ARG(bool&, handled));
        if (closeEditor && handled)
            acceptNow();
        else if (closeEditor || handled)
            restartShot();
    }

    void acceptNow()
    {
        stopShot();
        this->acceptEditing();
    }

    void cancelNow()
    {
        stopShot();
        this->cancelEditing();
    }

    // Only the bound item's death ends the edit.
    void dropIfBoundItem(QObject* object)
    {
        if (!object || object != this->generalDataClass())
            return;
        stopShot();
        this->dropGeneralDataClass();
    }

    // The next editor on the item starts where the operator left the cursor.
    void storeCursor(bool startValueSet)
    {
        if (startValueSet && this->generalDataClass())
            this->generalDataClass()->setFixedAttribute(QStringLiteral("cursorPosition"),
                                                        QVariant(this->cursorPosition()));
    }

    // The spin boxes keep a selected text instead: moving the cursor would drop the selection.
    void restoreCursor(bool keepSelection)
    {
        general::GeneralDataClass* item = this->generalDataClass();
        const QVariant position = item ? item->fixedAttribute(QStringLiteral("cursorPosition")) : QVariant();
        if (!position.isValid())
            return;
        if (keepSelection && (position.toInt() == this->cursorPosition() || this->hasSelectedText()))
            return;
        this->setCursorPosition(position.toInt());
    }

    // The item is remembered as a sender, so that an ended edit cuts its connection too.
    void watchBoundItem()
    {
        general::GeneralDataClass* item = this->generalDataClass();
        if (!item)
            return;
        QObject::connect(item, SIGNAL(destroyed(QObject*)), this, SLOT(destroyGeneralDataClass(QObject*)));
        this->rememberSender(item);
    }

    bool connectEditorKey(KeypadKeys keypadKeys, int key, Qt::KeyboardModifiers modifiers, bool pressed,
                          QObject* sender, const char* signal)
    {
        this->rememberSender(sender);
        if (modifiers == Qt::KeypadModifier && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
            const bool follows = pressed == (keypadKeys == KeypadKeys::Presses);
            if (!follows)
                return false;
            if (keypadKeys == KeypadKeys::Presses)
                return key == Qt::Key_Plus ? this->connectIncrement(sender, signal)
                                           : this->connectDecrement(sender, signal);
            return key == Qt::Key_Plus ? this->connectIncrementRelease(sender, signal)
                                       : this->connectDecrementRelease(sender, signal);
        }
        if (modifiers != Qt::NoModifier || !pressed)
            return false;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QObject::connect(sender, signal, this, SLOT(bulletHit()));
        if (key == Qt::Key_Escape)
            return QObject::connect(sender, signal, this, SLOT(cancelAll()));
        return false;
    }

    bool connectRemembered(QObject* sender, const char* signal, const char* slot)
    {
        this->rememberSender(sender);
        return QObject::connect(sender, signal, this, slot);
    }

    // The editors that take soft keys only on their press (text and numbers) ignore the dispatcher's
    // disabled query.
    bool connectSoftKeyPresses(QObject* sender, const char* pressedSignal)
    {
        return QObject::connect(sender, pressedSignal, this, softKeyPressSlot);
    }

    bool disconnectSoftKeyPresses(QObject* sender)
    {
        return QObject::disconnect(sender, nullptr, this, softKeyPressSlot);
    }

    // The value property the delegate loads and commits; invalid when the editor has none.
    QMetaProperty userProperty() const
    {
        const QMetaObject* metaObject = this->metaObject();
        for (int i = metaObject->propertyCount() - 1; i >= 1; --i) {
            const QMetaProperty property = metaObject->property(i);
            if (property.isReadable() && property.isWritable() && property.isUser())
                return property;
        }
        return QMetaProperty();
    }

    // The model and a live item are what every save needs before it looks for the cell.
    bool canSave() const
    {
        return this->model() && this->generalDataClass() && this->generalDataClass()->dataObject();
    }

    // Writes the editor's value into the cell of the bound item, the way a commit would, but leaves
    // the editor open.
    bool saveUserValue()
    {
        if (!canSave())
            return false;
        general::GeneralTreeDataModel* model = this->model();
        const QModelIndex index = model->indexOfDataClass(this->generalDataClass(), this->column());
        if (index.row() < 0 || index.column() < 0 || !index.model())
            return false;
        const QMetaProperty property = userProperty();
        if (!property.isValid())
            return false;
        const QVariant value = property.read(this);
        return value.isValid() && model->setData(index, value, Qt::EditRole);
    }
};

} // namespace tovren::Quorvel::reflectable
