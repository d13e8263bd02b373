#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"

#include <QList>

namespace Ui {
class PreBalancingDeltasSettings;
}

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
    // The new-entry row: no rotation speed yet (shown empty) and no angle (shown "---").
    static constexpr unsigned PlaceholderThreshold = 2147483647u;
    static constexpr unsigned PlaceholderDelta = 2147483646u;

    explicit PreBalancingDeltasSettings(QWidget* parent = nullptr);
    ~PreBalancingDeltasSettings() override;

    const QList<general::Pair_Uint_Uint>& originalRows() const { return m_originalRows; }
    const QList<general::Pair_Uint_Uint>& storedRows() const { return m_storedRows; }

    // Empty rules removed, the rest sorted by rotation speed, equal speeds merged with the larger
    // angle; the current cell stays on its rule.
    void normalizeRows() override;

protected:
    int loadedListId() const override;
    void requestList(int id) override;
    void sendSavedList(int id, const QString& name) override;
    void sendAddedList(int id, const QString& name, bool copy) override;
    void sendDeletedList(int id) override;
    bool hasOriginalRows() const override { return !m_originalRows.isEmpty(); }
    bool tableDiffersFromOriginal() const override;
    bool storedDiffersFromOriginal() const override { return m_storedRows != m_originalRows; }
    void takeLoadedRows(int id, bool storedOnly) override;
    void showClearedRows(int id) override;
    bool rowsCanBeSaved() const override;
    const char* headerText(int section) const override;
    void tableItemModifiedNeeded(QModelIndex index, bool& modified) override;
    void tableItemOrigDataNeeded(QModelIndex index, QVariant& origData) override;
    void tableLastRowDataChanged() override;

private slots:
    void changeLoadedDeltaList();

private:
    // The rows of the supplier's list followed by the new-entry row.
    static QList<general::Pair_Uint_Uint> loadedRows();

    Ui::PreBalancingDeltasSettings* m_pForm = nullptr;
    part::PreBalancingDeltaListView* m_pTable = nullptr;
    QList<general::Pair_Uint_Uint> m_originalRows;
    QList<general::Pair_Uint_Uint> m_storedRows;
};

} // namespace tovren::Quorvel::prebalancing::element
