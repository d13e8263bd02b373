#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"

#include <QList>

namespace tovren::Quorvel::prebalancing::element {

namespace part {
class PreBalancingDeltaListView;
}

// The page that edits the stored test-unbalance delta lists: each rule maps a rotation speed from
// which it holds to the angle by which the test unbalance is moved. The rows of the chosen list end
// with an empty new-entry row in which a rule is begun by typing its rotation speed.
class PreBalancingDeltasSettings : public PreBalancingListPage
{
    Q_OBJECT

public:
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

    // The new-entry row: no rotation speed yet (shown empty) and no angle (shown "---").
    static constexpr unsigned PlaceholderThreshold = 2147483647u;
    static constexpr unsigned PlaceholderDelta = 2147483646u;

    explicit PreBalancingDeltasSettings(QWidget* parent = nullptr);
    ~PreBalancingDeltasSettings() override;

    // Bit 0: the rows differ from the loaded list; bit 1: the list's name is being edited.
    int modifiedState() const { return m_modifiedState; }
    const QList<general::Pair_Uint_Uint>& originalRows() const { return m_originalRows; }
    const QList<general::Pair_Uint_Uint>& storedRows() const { return m_storedRows; }

    // Empty rules removed, the rest sorted by rotation speed, equal speeds merged with the larger
    // angle; the current cell stays on its rule.
    void normalizeRows();
    void updateCommandAvailability(int modifiedState);

    Q_INVOKABLE void saveList();
    Q_INVOKABLE void resetList();
    Q_INVOKABLE void newList();
    Q_INVOKABLE void copyList();
    Q_INVOKABLE void deleteList();
    Q_INVOKABLE void clearList();
    Q_INVOKABLE void sortList();
    Q_INVOKABLE void renameList();

protected:
    int loadedListId() const override;
    void requestList(int id) override;
    void showLoadedList(bool asked) override;
    bool hasOriginalRows() const override { return !m_originalRows.isEmpty(); }

private slots:
    void changeLoadedDeltaList();
    void tableHeaderDataNeeded(int section, Qt::Orientation orientation, int role, QVariant& result);
    void tableItemModifiedNeeded(QModelIndex index, bool& modified);
    void tableItemOrigDataNeeded(QModelIndex index, QVariant& origData);
    void tableLastRowDataChanged();
    void changeModified() override;

private:
    part::PreBalancingDeltaListView* deltaTable() const { return m_pTable; }
    // Save and reset act only on a changed list, with the page's application.
    bool startChangedListCommand();
    // The rows of the supplier's list followed by the new-entry row.
    static QList<general::Pair_Uint_Uint> loadedRows();

    part::PreBalancingDeltaListView* m_pTable = nullptr;
    QList<general::Pair_Uint_Uint> m_originalRows;
    QList<general::Pair_Uint_Uint> m_storedRows;
    int m_modifiedState = 0;
};

} // namespace tovren::Quorvel::prebalancing::element
