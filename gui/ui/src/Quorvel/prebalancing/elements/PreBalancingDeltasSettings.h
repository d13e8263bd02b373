#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRows.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingDeltaListView.h"

#include <QList>

namespace Ui {
class PreBalancingDeltasSettings;
}

namespace tovren::Quorvel::prebalancing::element {


// The page that edits the stored test-unbalance delta lists: each rule maps a rotation speed from
// which it holds to the angle by which the test unbalance is moved. The rows of the chosen list end
// with an empty new-entry row in which a rule is begun by typing its rotation speed.
class PreBalancingDeltasSettings
    : public PreBalancingListPageRows<tovren::Quorvel::general::Pair_Uint_Uint,
                                      tovren::Quorvel::prebalancing::element::part::PreBalancingDeltaListView>
{
    Q_OBJECT

public:
    // The new-entry row: no rotation speed yet (shown empty) and no angle (shown "---").
    static constexpr unsigned PlaceholderThreshold = 2147483647u;
    static constexpr unsigned PlaceholderDelta = 2147483646u;

    explicit PreBalancingDeltasSettings(QWidget* parent = nullptr);
    ~PreBalancingDeltasSettings() override;

    // Empty rules removed, the rest sorted by rotation speed, equal speeds merged with the larger
    // angle; the current cell stays on its rule.
    void normalizeRows() override;

protected:
    int loadedListId() const override;
    manual_balancing::BoundedName loadedListName() const override;
    void requestList(int id) override;
    void sendSavedList(int id, const manual_balancing::BoundedName& name) override;
    void sendAddedList(int id, const QString& name, bool copy) override;
    QMetaObject::Connection followAddedLists(Application::ManualBalancingStorage* storage) override;
    void sendDeletedList(int id) override;
    Rows loadedRows() const override;
    Rows clearedRows() const override;
    bool rowsCanBeSaved() const override;
    const char* headerText(int section) const override;
    void tableItemModifiedNeeded(QModelIndex index, bool& modified) override;
    void tableItemOrigDataNeeded(QModelIndex index, QVariant& origData) override;
    void tableLastRowDataChanged() override;

private slots:
    void changeLoadedDeltaList();

private:

    Ui::PreBalancingDeltasSettings* m_pForm = nullptr;
    part::PreBalancingDeltaListView* m_pTable = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::element
