#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPageRows.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingScrewListView.h"

#include <QList>

namespace Ui {
class PreBalancingMassesSettings;
}

namespace tovren::Quorvel::prebalancing::element {


// The page that edits the stored screw-mass lists used to compensate with screws at fixed
// positions: each row a screw's designation and its mass. The rows of the chosen list end with an
// empty new-entry row in which a screw is added by typing its mass.
class PreBalancingMassesSettings
    : public PreBalancingListPageRows<tovren::Quorvel::general::Pair_String_Double,
                                      tovren::Quorvel::prebalancing::element::part::PreBalancingScrewListView>
{
    Q_OBJECT

public:
    // Masses at most this far from 0 count as none; two masses are equal when they differ by at most
    // this share of the smaller one.
    static constexpr double ZeroMass = 1e-12;
    static constexpr double MassTolerance = 1e-12;
    static bool equalMasses(double a, double b);

    explicit PreBalancingMassesSettings(QWidget* parent = nullptr);
    ~PreBalancingMassesSettings() override;

    // Rows without a mass dropped, the rest sorted by mass, and of equal masses the later row kept;
    // the current cell stays on its row.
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
    void changeLoadedScrewList();

private:

    Ui::PreBalancingMassesSettings* m_pForm = nullptr;
    part::PreBalancingScrewListView* m_pTable = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::element
