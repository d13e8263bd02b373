#pragma once

#include "gui/ui/src/Middleware/general/GeneralPairTypes.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"

#include <QList>

namespace Ui {
class PreBalancingMassesSettings;
}

namespace tovren::Quorvel::prebalancing::element {

namespace part {
class PreBalancingScrewListView;
}

// The page that edits the stored screw-mass lists used to compensate with screws at fixed
// positions: each row a screw's designation and its mass. The rows of the chosen list end with an
// empty new-entry row in which a screw is added by typing its mass.
class PreBalancingMassesSettings : public PreBalancingListPage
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

    const QList<general::Pair_String_Double>& originalRows() const { return m_originalRows; }
    const QList<general::Pair_String_Double>& storedRows() const { return m_storedRows; }

    // Rows without a mass dropped, the rest sorted by mass, and of equal masses the later row kept;
    // the current cell stays on its row.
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
    void changeLoadedScrewList();

private:
    // The screws of the supplier's list followed by the new-entry row.
    static QList<general::Pair_String_Double> loadedRows();

    Ui::PreBalancingMassesSettings* m_pForm = nullptr;
    part::PreBalancingScrewListView* m_pTable = nullptr;
    QList<general::Pair_String_Double> m_originalRows;
    QList<general::Pair_String_Double> m_storedRows;
};

} // namespace tovren::Quorvel::prebalancing::element
