#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingConfiguration.h"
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

class PreBalancingListPageForm;

// What the two stored-list pages (test-unbalance deltas and screw masses) share: the selector, the
// table and the command picker as one focus ring, the soft keys, the commands found by name from
// the page's COMMANDS enum, the cell chosen again after a change, the loading of the chosen list,
// and the names and ids of new and copied lists. The rows themselves, the table's questions about
// them and the commands' effects on them belong to the concrete page.
class PreBalancingListPage : public PreBalancingConfiguration, public general::GeneralItemViewInterface
{
    Q_OBJECT

public:
    // The resting entry of the command picker, never carried out, and the separator line.
    static constexpr int ChooseCommand = 4711;
    static constexpr int Separator = INT_MIN;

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
    int focusPart() const { return m_focusPart; }
    int tableListId() const { return m_tableListId; }
    int requestedListId() const { return m_requestedListId; }

    // Names are stored in UTF-8 and cut by bytes there, so their limits count the bytes of that form.
    static int nameBytes(const QString& text);

signals:
    void editCanceled();
    void reselectIndex(bool edit);

protected:
    // A command with its picker icon.
    struct CommandIcon
    {
        int value;
        const char* path;
    };

    explicit PreBalancingListPage(QWidget* parent);

    // Builds the form around the page's table and wires the three parts; the concrete constructor
    // calls it once. The label is translated in the page's class context.
    void setUpListPage(part::PreBalancingListView* table, const QSize& size, int metaDataModel, const char* selectorLabel,
                       const QList<CommandIcon>& icons);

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

    // The id of the list the supplier holds for the page's kind, and asking the storage for one.
    virtual int loadedListId() const = 0;
    virtual void requestList(int id) = 0;
    // Shows the supplier's list of the page's kind; asked tells that the page itself wanted it.
    virtual void showLoadedList(bool asked) = 0;
    // Whether the page holds the rows of a loaded list.
    virtual bool hasOriginalRows() const = 0;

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
    // The smallest id of 2 or more that no stored list uses.
    int freeListId() const;

    // A list the page has sent to the store comes back as the supplier's loaded list; that arrival
    // replaces the rows even while they are changed. take... answers once per awaited arrival.
    void awaitList(int id) { m_awaitedListId = id; }
    bool takeAwaitedList(int id);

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
    void onActionPickerPopupCreated();
    void onActionPickerCurrentIndexChanged(QVariant value);
    void reselectTableIndex(bool edit);
    virtual void changeModified() = 0;
    void moveFocusOffSelector(bool down);
    void moveFocusOffPicker(bool down);
    void moveFocusOffTable(bool down);
    void focusSetToSelector();
    void focusSetToTable();
    void focusSetToPicker();

private:
    void setupCommandPicker(const QList<CommandIcon>& icons);
    void focusSelector();
    void focusTable();
    void focusPicker();
    void retranslatePage();
    bool copyPattern(QString& pattern) const;
    bool findFreeName(const QString& pattern, const char* function, const char* tooLongText, QString& name) const;

    PreBalancingListPageForm* m_pForm = nullptr;
    const char* m_selectorLabel = nullptr;
    QPointer<Application::ManualBalancingApplication> m_app;
    general::GeneralItemViewOwnerInterface* m_owner = nullptr;
    bool m_ownerAttached = false;
    QModelIndex m_reselectIndex;
    int m_focusPart = 0;
    int m_awaitedListId = -1;

    // ---- the store's refusals of the page's own requests
protected:
    // Follows the store's refused adds, saves and deletes of the page's kind of list (the supplier's
    // ListKind) and shows those of the page's own requests under the table, in red: the operator
    // learns why nothing changed, the rows stay as they are (a refused save keeps them changed).
    void followFailedRequests(int kind);
    // Notes a request the page sends to the store for the list with this id; clears the refusal shown.
    void noteSentRequest(int id);
    // Clears the refusal shown; the concrete page calls it when it shows a stored list again.
    void clearRequestFailure();

private slots:
    void onListRequestFailed(int kind, int id, QString reason);

private:
    void showRequestFailure();

    QLabel* m_pRequestFailedLabel = nullptr;
    int m_failedRequestKind = 0;
    // Requests of the page whose refusal may still come. A success brings no answer of its own that
    // tells which request it was, so an id stays noted until its refusal.
    QList<int> m_sentRequestIds;
    bool m_requestRefused = false;
    QString m_requestFailure;
};

} // namespace tovren::Quorvel::prebalancing::element
