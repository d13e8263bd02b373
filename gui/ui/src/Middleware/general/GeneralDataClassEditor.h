#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassEditorInterface.h"
#include "gui/ui/src/Middleware/general/GeneralDataConnectInterface.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QAbstractItemView;

namespace tovren::Quorvel::general {

class GeneralTreeDataModel;

// The work of a binding that does not depend on its widget class.
namespace editor_binding {

// Writes each attribute of the item (editing attribute first, else the fixed one) into the
// writable, non-USER property of the same name; values that do not convert are skipped.
void copyAttributes(QObject* editor, const GeneralDataClass* item);
// The nearest ancestor of parent, parent included, that is an item view; null when none.
QAbstractItemView* enclosingItemView(QWidget* parent);
// Disconnects every remembered sender still alive from the editor, the last first, and forgets them.
void cutConnections(QObject* editor, QVector<QPointer<QObject>>* senders);
// A synthetic key press (and, when asked, its release) sent synchronously to the editor.
void sendKey(QObject* editor, int key, bool withRelease);
void sendEvent(QObject* editor, int eventType);

} // namespace editor_binding

// Turns an item-delegate widget into the in-place editor of one tree item: copies the item's
// editing attributes onto the widget's properties, links itself to the item so the tree view can
// wire it, marks the item as being edited, and ends the edit through the item delegate's protocol
// (its OK or cancel event, else a synthetic Return or Escape) instead of closing itself.
//
// The item is held weakly: the tree may delete it while the editor is open, and the editor then
// forgets it and closes rather than write into it later.
template <class W>
class GeneralDataClassEditor : public W, public GeneralDataClassEditorInterface, public GeneralDataConnectInterface
{
public:
    // For the editor creator: binds the item at once and expects to live inside an item view.
    GeneralDataClassEditor(QWidget* parent, GeneralDataClass* item, unsigned editMask)
        : W(parent)
        , m_editMask(editMask)
    {
        initShotTimer();
        if (item)
            setGeneralDataClass(item);
        m_pItemView = editor_binding::enclosingItemView(parent);
        if (!m_pItemView)
            QUORVEL_WARN_FAILED_CHECK_MSG("editor outside an item view");
    }

    // For the editors made by name, which bind their item themselves.
    GeneralDataClassEditor(unsigned editMask, QWidget* parent)
        : W(parent)
        , m_editMask(editMask)
    {
        initShotTimer();
        m_pItemView = editor_binding::enclosingItemView(parent);
    }

    ~GeneralDataClassEditor() override
    {
        editor_binding::cutConnections(this, &m_rememberedSenders);
        if (GeneralDataClass* item = m_item.data()) {
            item->setFlag(m_editMask, false);
            item->setLinkedObject(nullptr);
            item->setDispatchReceiver(nullptr);
        }
    }

    GeneralDataClass* generalDataClass() const override { return m_item.data(); }
    QWidget* widget() override { return this; }
    void setEventTypes(int okEventType, int cancelEventType) override
    {
        m_okEventType = okEventType;
        m_cancelEventType = cancelEventType;
    }

    void setGeneralDataClass(GeneralDataClass* item) override
    {
        if (!widget()) {
            QUORVEL_WARN_FAILED_CHECK_MSG("binding an item to an editor that is no widget");
            return;
        }
        if (!item || !item->dataObject())
            return;
        editor_binding::copyAttributes(this, item);
        const QVariant shotDelay = item->attribute(QStringLiteral("shotDelay"));
        if (shotDelay.isValid())
            m_shotDelay = shotDelay.toInt();
        item->setLinkedObject(this);
        if (m_item != item) {
            QObject::disconnect(m_itemDeath);
            m_itemDeath = QObject::connect(item, &QObject::destroyed, this, [this] { onItemDestroyed(); });
        }
        m_item = item;
        generalDataClassAttached();
        item->setFlag(m_editMask, true);
    }

    QObject* object() override { return this; }
    GeneralTreeDataModel* model() const override { return m_pModel; }
    void setModel(GeneralTreeDataModel* model) override { m_pModel = model; }
    int column() const override { return m_column; }
    void setColumn(int column) override { m_column = column; }
    // The plain binding wires nothing; the item editors do.
    bool connectKey(int, Qt::KeyboardModifiers, bool, QObject*, const char*) override { return false; }
    bool connectEditorStartClick(QObject*, const char*) override { return false; }
    bool connectSaveEditorData(QObject*, const char*) override { return false; }
    bool connectDataChanged(QObject*, const char*) override { return false; }

    // Called once an item has been bound, before it is marked as being edited.
    virtual void generalDataClassAttached() {}

    // Ends with OK; the item stays bound until the view destroys the editor.
    virtual void acceptEditing()
    {
        GeneralDataClass* item = m_item.data();
        if (!item) {
            cancelEditing();
            return;
        }
        editor_binding::cutConnections(this, &m_rememberedSenders);
        item->setFlag(m_editMask, false);
        if (m_okEventType != 0) {
            editor_binding::sendEvent(this, m_okEventType);
        } else {
            editor_binding::sendKey(this, Qt::Key_Return, true);
            QCoreApplication::processEvents();
        }
    }

    virtual void cancelEditing()
    {
        editor_binding::cutConnections(this, &m_rememberedSenders);
        if (GeneralDataClass* item = m_item.data())
            item->setFlag(m_editMask, false);
        if (m_cancelEventType != 0) {
            editor_binding::sendEvent(this, m_cancelEventType);
        } else if (this->isVisible()) {
            editor_binding::sendKey(this, Qt::Key_Escape, false);
            QCoreApplication::processEvents();
        }
    }

    // The item is going away: forget it without touching it, and close.
    virtual void dropGeneralDataClass()
    {
        editor_binding::cutConnections(this, &m_rememberedSenders);
        QObject::disconnect(m_itemDeath);
        m_item.clear();
        if (this->isVisible()) {
            editor_binding::sendKey(this, Qt::Key_Escape, false);
            QCoreApplication::processEvents();
        }
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        editor_binding::cutConnections(this, &m_rememberedSenders);
        if (GeneralDataClass* item = m_item.data())
            item->setFlag(m_editMask, false);
        W::hideEvent(event);
    }

    // Senders connected to the editor are cut when the edit ends.
    void rememberSender(QObject* sender) { m_rememberedSenders.append(sender); }

    // Single shot; the item editors start it with the shot delay.
    QTimer* m_pShotTimer = nullptr;
    unsigned m_editMask = 0;
    GeneralTreeDataModel* m_pModel = nullptr;
    int m_column = 0;
    int m_okEventType = 0;
    int m_cancelEventType = 0;
    QAbstractItemView* m_pItemView = nullptr;
    // In ms; -1 while the item gives none.
    int m_shotDelay = -1;
    bool m_shotPending = false;
    QVector<QPointer<QObject>> m_rememberedSenders;

private:
    void initShotTimer()
    {
        m_pShotTimer = new QTimer(this);
        m_pShotTimer->setSingleShot(true);
    }

    // destroyed() comes from the item's QObject destructor: the item is no longer one, and the
    // guard has already let it go.
    void onItemDestroyed()
    {
        m_pShotTimer->stop();
        m_shotPending = false;
        dropGeneralDataClass();
    }

    QPointer<GeneralDataClass> m_item;
    QMetaObject::Connection m_itemDeath;
};

} // namespace tovren::Quorvel::general
