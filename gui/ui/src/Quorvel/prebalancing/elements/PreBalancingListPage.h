#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfiguration.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListFocusRing.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListNaming.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListRequestFailures.h"
#include "manual_balancing/BoundedName.h"
#include "platform/application/ManualBalancingApplication.h"

#include <QModelIndex>
#include <QPointer>
#include <QVariant>

#include <log4cxx/logger.h>

class QLabel;
class QSize;

namespace tovren::Quorvel::general {
class GeneralUiEnumItemDelegateItemPicker;
}

namespace tovren::Quorvel::prebalancing::element::part {
class PreBalancingListView;
class PreBalancingMetaDataSelector;
} // namespace tovren::Quorvel::prebalancing::element::part

namespace tovren::Quorvel::prebalancing::element {

// What the two stored-list pages (test-unbalance deltas and screw masses) share: the selector, the
// table and the command picker as one focus ring, the soft keys, the commands found by name from
// the COMMANDS enum and the order of their checks, the cell chosen again after a change, the
// loading of the chosen list, the modified state and the availability of the commands, the names
// of new and copied lists and the choice of the list the store adds. The kind of row, the table's questions about the rows, the
// normalisation and the records sent to the store belong to the concrete page.
class PreBalancingListPage : public PreBalancingConfiguration, public general::GeneralItemViewInterface
{
    Q_OBJECT

public:
    // The list commands of the picker, in its order; each but the first and the separator is carried
    // out by the method its key names ("eSave" runs saveList()).
    enum COMMANDS {
        eChooseCommand = 4711,
        eSave = 4712,
        eReset = 4713,
        eNew = 4714,
        eCopy = 4715,
        eDelete = 4716,
        eSeparator1 = INT_MIN,
        eClear = 4717,
        eSort = 4718,
        eRename = 4719
    };
    Q_ENUM(COMMANDS)

    // The resting entry of the command picker, never carried out, and the separator line.
    static constexpr int ChooseCommand = eChooseCommand;
    static constexpr int Separator = eSeparator1;

    ~PreBalancingListPage() override;

    void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner) override;
    general::GeneralItemViewOwnerInterface* itemViewOwner() const override { return m_owner; }
    bool hasInputFocus() const override;
    QWidget* itemViewWidget() override { return this; }
    ItemViewType itemViewType() const override { return ITEM_VIEW_PAGE; }

    bool menuButtonPressed(bool down, MenuAction action) override;
    bool isMenuActionDisabled(MenuAction action, bool& disabled) override;
    void setInitialFocus() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // 0 none yet, 1 the selector, 2 the table, 3 the command picker.
    int focusPart() const { return m_focusRing.part(); }
    int tableListId() const { return m_tableListId; }
    int requestedListId() const { return m_requestedListId; }

    // Bit 0: the rows differ from the loaded list; bit 1: the list's name is being edited.
    int modifiedState() const { return m_modifiedState; }

    // Names are stored in UTF-8 and cut by bytes there, so their limits count the bytes of that form.
    static int nameBytes(const QString& text);
    // The bound of the names of both kinds of list.
    static constexpr int MaxNameBytes = PreBalancingListNaming::MaxNameBytes;

    // The page's rows in the order the store keeps them, the current cell staying on its row.
    virtual void normalizeRows() = 0;
    // Save needs a changed list, and new and copy an unchanged one and room in the store.
    void updateCommandAvailability(int modifiedState);

    Q_INVOKABLE void saveList();
    Q_INVOKABLE void resetList();
    Q_INVOKABLE void newList();
    Q_INVOKABLE void copyList();
    Q_INVOKABLE void deleteList();
    Q_INVOKABLE void clearList();
    Q_INVOKABLE void sortList();
    Q_INVOKABLE void renameList();

signals:
    void editCanceled();
    void reselectIndex(bool edit);

protected:
    explicit PreBalancingListPage(QWidget* parent);

    // Takes the three parts of the page's form, wires them and chooses the list the supplier holds
    // (else the first); the concrete constructor calls it once, after setting up its form. The label
    // is translated in the page's class context.
    void setUpListPage(part::PreBalancingMetaDataSelector* listSelector, part::PreBalancingListView* table,
                       general::GeneralUiEnumItemDelegateItemPicker* commandPicker, const char* selectorLabel);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    part::PreBalancingMetaDataSelector* selector() const;
    part::PreBalancingListView* table() const;
    general::GeneralUiEnumItemDelegateItemPicker* picker() const;
    Application::ManualBalancingApplication* application() const { return m_app.data(); }
    // The device's list store; null without an application (or for one that has none, or is gone).
    Application::ManualBalancingStorage* storage() const;
    // A text of the page in the context of its concrete class.
    QString pageText(const char* text) const;
    static log4cxx::LoggerPtr getLogger();

    // What a page of one kind of list answers and sends. The send... helpers are the page's only
    // requests that change the store; each builds the kind's record.
    // The id of the list the supplier holds for the page's kind, and asking the storage for one.
    virtual int loadedListId() const = 0;
    // The name of that list as the store holds it.
    virtual manual_balancing::BoundedName loadedListName() const = 0;
    virtual void requestList(int id) = 0;
    // The name as the store is to hold it (the stored bytes, or the typed text in UTF-8).
    virtual void sendSavedList(int id, const manual_balancing::BoundedName& name) = 0;
    // A new list of the kind's start rows, or a copy of the table's rows as they stand. The page sends
    // it with id 0: the store gives the id.
    virtual void sendAddedList(int id, const QString& name, bool copy) = 0;
    // Connects the store's announcement of an added list of the kind to takeAddedList.
    virtual QMetaObject::Connection followAddedLists(Application::ManualBalancingStorage* storage) = 0;
    virtual void sendDeletedList(int id) = 0;
    // Whether the page holds the rows of a loaded list.
    virtual bool hasOriginalRows() const = 0;
    // The table's rows against the loaded ones, and the rows last loaded against the loaded ones
    // (rows added, dropped or reordered since).
    virtual bool tableDiffersFromOriginal() const = 0;
    virtual bool storedDiffersFromOriginal() const = 0;
    // The supplier's rows: shown in the table as loaded, or, with storedOnly, kept as the stored
    // list while the table keeps the operator's edits.
    virtual void takeLoadedRows(int id, bool storedOnly) = 0;
    // The kind's cleared list shown for the list id, its rows the original ones.
    virtual void showClearedRows(int id) = 0;
    // The untranslated header text of column 0 or 1.
    virtual const char* headerText(int section) const = 0;
    // Whether a changed table holds anything a save would store.
    virtual bool rowsCanBeSaved() const = 0;

    // Shows the supplier's list of the page's kind; asked tells that the page itself wanted it.
    void showLoadedList(bool asked);

    // Marks a command offered or not and draws every entry from its mark.
    void setCommandDisabled(int value, bool disabled);
    void restyleCommands();

    // Id mismatches that a command logs and goes past.
    void checkTableIsSelectorList() const;
    void checkTableIsViewList() const;
    // Whether the operator may change the stored lists (the settings tree's rule); false writes a WARN.
    bool mayChangeLists() const;
    // The operator's right to change the stored lists: cells read-only and the changing commands
    // disabled below it.
    bool changesAllowed() const;
    void applyAccessLevel();
    // Save and copy take the table's rows as the chosen list's: while that list is still loading the
    // rows are another list's, and they refuse (WARN).
    bool tableShowsChosenList() const;
    // An assertion entry of a command: the function and the reason.
    static void warnAssertion(const char* function, const char* text);

    // Whether a new (or copied) list may be added now, and its name: the first of "new list %1" (or
    // of the current name, shortened to fit, with " copy %1") with its number filled in that no stored
    // list has. False, with the entry that tells why, when the page cannot add one.
    bool prepareAddedList(bool copy, QString& name) const;
    // The store announced an added list of the page's kind: the one the page added (by its name) is
    // chosen once the catalogue lists it.
    void takeAddedList(int id, const QString& name);

    // Selects the cell at the next reselection.
    void setReselectIndex(int row, int column);
    const QModelIndex& pendingReselectIndex() const { return m_reselectIndex; }

    int m_tableListId = -1;
    int m_requestedListId = 1;

protected slots:
    virtual void changeTopOwnerParameter(tovren::Application::ManualBalancingApplication* app, bool onlyRefresh);
    void changeTopOwnerAccessLevelVisibility();
    void changeMetaDataId(int id);
    void setMetaDataIdToNewList(int id);
    void setMetaDataIdToCopiedList(int id);
    void tableModelDataSet(int id);
    void tableItemSizeHintNeeded(QModelIndex index, QSize& size);
    // The table's questions about the kind's rows, and its new-entry row edited.
    void tableHeaderDataNeeded(int section, Qt::Orientation orientation, int role, QVariant& result);
    virtual void tableItemModifiedNeeded(QModelIndex index, bool& modified) = 0;
    virtual void tableItemOrigDataNeeded(QModelIndex index, QVariant& origData) = 0;
    virtual void tableLastRowDataChanged() = 0;
    void onActionPickerPopupCreated();
    void onActionPickerCurrentIndexChanged(QVariant value);
    void reselectTableIndex(bool edit);
    void changeModified();
    void moveFocusOffSelector(bool down);
    void moveFocusOffPicker(bool down);
    void moveFocusOffTable(bool down);
    void focusSetToSelector();
    void focusSetToTable();
    void focusSetToPicker();

private:
    // Save and reset act only on a changed list, with the page's application.
    bool startChangedListCommand();
    // Sends the new or copied list without an id and waits for the store to announce the one it got.
    void sendAddedListOf(const QString& name, bool copy);
    // A list the page has sent to the store comes back as the supplier's loaded list; that arrival
    // replaces the rows even while they are changed. take... answers once per awaited arrival.
    void awaitList(int id) { m_awaitedListId = id; }
    bool takeAwaitedList(int id);
    // Asks the store for the list unless the page is still waiting for it: the selector reports its
    // list again when the catalogue arrives or changes, and the answer on its way serves that too.
    void askForList(int id);
    void setupCommandPicker();
    void retranslatePage();
    bool findFreeName(const QString& pattern, const char* function, const char* tooLongText, QString& name) const;

    part::PreBalancingMetaDataSelector* m_pSelector = nullptr;
    part::PreBalancingListView* m_pTable = nullptr;
    general::GeneralUiEnumItemDelegateItemPicker* m_pPicker = nullptr;
    const char* m_selectorLabel = nullptr;
    QPointer<Application::ManualBalancingApplication> m_app;
    general::GeneralItemViewOwnerInterface* m_owner = nullptr;
    bool m_ownerAttached = false;
    QModelIndex m_reselectIndex;
    PreBalancingListFocusRing m_focusRing;
    int m_awaitedListId = -1;
    // The name of the list whose rows were loaded, byte for byte: a save gives it back unless the
    // operator changed its text.
    manual_balancing::BoundedName m_storedName{MaxNameBytes};
    // The list asked of the store whose answer has not arrived; -1 when none.
    int m_askedListId = -1;
    // The name of the list New or Copy sent, until the store announces it or refuses it; the store
    // gives its id, never one it gave before, so that stored records naming a deleted list keep
    // meaning that list.
    QString m_addedListName;
    bool m_addedListIsCopy = false;
    QMetaObject::Connection m_addedListsConnection;

    // ---- the store's refusals of the page's own requests
protected:
    // Follows the store's refused adds, saves and deletes of the page's kind of list (the supplier's
    // ListKind) and shows those of the page's own requests under the table, in red: the operator
    // learns why nothing changed, the rows stay as they are (a refused save keeps them changed). The
    // label is the form's, under the table.
    void followFailedRequests(int kind, QLabel* label);
    // Notes a request the page sends to the store for the list with this id; clears the refusal shown.
    void noteSentRequest(int id);
    // Clears the refusal shown; the concrete page calls it when it shows a stored list again.
    void clearRequestFailure();
    // Shows, where the store's refusals show, why the page itself did not take an edit.
    void showEditRefusal(const QString& reason);

private slots:
    void onListRequestFailed(int kind, int id, QString reason);

private:
    PreBalancingListRequestFailures m_requestFailures;
    int m_modifiedState = 0;
};

} // namespace tovren::Quorvel::prebalancing::element
