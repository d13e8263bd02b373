#pragma once

#include "gui/ui/src/Middleware/general/GeneralCursorTreeData.h"
#include "gui/ui/src/Middleware/general/GeneralDataClassTreePopulatorInterface.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QAbstractItemModel;

namespace tovren::Quorvel::general {
class GeneralDataClassTreeCursor;
}

namespace tovren::Quorvel::reflectable {

// The source of one record tree: a copy of a record from the application core, the item tree built
// from it for the tree model, and the wait for the device to confirm a record that was sent. The
// parent is the tree view, which announces access-level and immediate-data changes and is told when
// the saving state changed.
class ReflectableParameters : public QObject, public general::GeneralCursorTreeData
{
    Q_OBJECT

public:
    // How long the device may take to confirm a record that was sent.
    static constexpr int SaveTimeoutMs = 2500;

    explicit ReflectableParameters(QObject* parent);
    ~ReflectableParameters() override;

    // Sends the record, or with switchSet switches to the set it numbers; false when refused.
    virtual bool send(bool switchSet) = 0;
    virtual QObject* record() = 0;
    virtual general::GeneralDataClassTreePopulatorInterface* populator() const;
    virtual bool hasApplication() const = 0;

    // False when a connection to the parent (or, in a subclass, to the record) could not be made.
    bool isValid() const { return m_valid; }
    int accessLevel() const { return m_accessLevel; }
    bool isWaitingSaveComplete() const { return m_waitingSaveComplete; }
    int saveTimeouts() const { return m_saveTimeouts; }
    general::GeneralDataClassTreeCursor* cursor() const { return m_pCursor; }
    // The wait's timer, for whoever must end a wait without waiting for it.
    QTimer* saveTimer() { return &m_saveTimer; }

    // Marks the root as waiting for the device's confirmation, or ends the wait as confirmed.
    void setWaitingSaveComplete(bool waiting);

signals:
    void savingFlagsChanged();

public slots:
    void changeAccessLevelVisibility(QAbstractItemModel* model, bool& updated);
    void changeImmediateData(QAbstractItemModel* model, bool& updated);
    // The device did not confirm in time: the record counts as modified again, so it can be resent.
    void resetWaitingSaveComplete();

protected:
    general::GeneralDataClassTreeCursor* rootNode() const override { return m_pCursor; }

    // Connects a signal of the parent to a slot of this source by signature; a failure makes the
    // source invalid. Stops at the first failure, so later calls do nothing once invalid.
    void connectParent(const char* signal, const char* slot);
    // Marks the source invalid when a connection of a subclass failed.
    void requireConnection(bool connected);

    // Builds the tree anew from the record: every node and item is replaced.
    void rebuildTree();
    // Refreshes the existing tree from the record, telling the model about each row.
    void refreshTree(QAbstractItemModel* model, bool resetModified);
    // A fresh record from the device has been copied in: its values are the original ones, and any
    // save wait is over.
    void takeDeviceValues(QAbstractItemModel* model, bool& updated);
    // Refreshes after an edit inside the record: the items keep their original values and so stay
    // marked as modified.
    void refreshKeepingOriginalValues(QAbstractItemModel* model, bool& updated);
    // A fresh record from the device is copied in by reload, as takeDeviceValues takes it, but the
    // operator's edits not sent yet survive it: they are written into the fresh record again and stay
    // marked, so the next commit sends them. Edits made while the device ran another set than it runs
    // now belonged to that set and are dropped.
    void takeDeviceValuesKeepingEdits(QAbstractItemModel* model, const std::function<void()>& reload,
                                      bool& updated);
    // Every item of the tree below the root, depth first.
    void forEachItem(const std::function<void(general::GeneralDataClass* item)>& visit) const;
    // The operator's access level as the rights manager tells it now.
    int currentAccessLevel() const { return readAccessLevel(); }

    // The common frame of a send: refused without an application or while a wait lasts; an action
    // that answers true starts the wait.
    bool sendAndWait(const std::function<bool()>& action);
    // The set number as the device takes it, one byte; false with a warning for a number outside.
    static bool deviceSetNumber(int setNumber, unsigned char& deviceNumber);
    // Sends a set to the block that runs it, or asks the block to run the set of its number. The
    // device answers through the change signals, so the call's own answer is not needed.
    template <class Block, class Set>
    static bool sendSetOrSwitch(Block* block, const Set& set, bool switchSet)
    {
        unsigned char number = 0;
        if (!switchSet)
            block->sendActiveSet(set);
        else if (deviceSetNumber(set.setNumber(), number))
            block->switchActiveSet(number);
        else
            return false;
        return true;
    }

private:
    int readAccessLevel() const;

    bool m_valid = true;
    general::GeneralDataClassTreeCursor* m_pCursor = nullptr;
    int m_accessLevel = 0;
    bool m_waitingSaveComplete = false;
    QTimer m_saveTimer;
    int m_saveTimeouts = 0;
};

} // namespace tovren::Quorvel::reflectable
