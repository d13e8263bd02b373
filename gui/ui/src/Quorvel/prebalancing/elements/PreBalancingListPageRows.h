#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListPage.h"
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingListView.h"

#include <QList>

#include <vector>

namespace tovren::Quorvel::prebalancing::element {

// The rows a list page keeps beside its table, for a kind of row and the view that shows it: the
// rows as loaded (kept parallel to the table, to tell each cell whether it is modified) and the rows
// of the list last loaded. The page gives the loaded and the cleared rows of its kind.
template <class Row, class View>
class PreBalancingListPageRows : public PreBalancingListPage
{
public:
    using Rows = QList<Row>;

    const Rows& originalRows() const { return m_originalRows; }
    const Rows& storedRows() const { return m_storedRows; }

protected:
    using PreBalancingListPage::PreBalancingListPage;

    View* rowsTable() const { return static_cast<View*>(table()); }
    // The supplier's rows of the page's kind followed by the new-entry row.
    virtual Rows loadedRows() const = 0;
    // The rows of a cleared list, the new-entry row included.
    virtual Rows clearedRows() const = 0;

    bool hasOriginalRows() const override { return !m_originalRows.isEmpty(); }
    bool tableDiffersFromOriginal() const override { return rowsTable()->listData() != m_originalRows; }
    bool storedDiffersFromOriginal() const override { return m_storedRows != m_originalRows; }
    void takeLoadedRows(int id, bool storedOnly) override
    {
        const Rows rows = loadedRows();
        m_storedRows = rows;
        if (storedOnly)
            return;
        m_originalRows = rows;
        rowsTable()->setListData(rows, id);
    }
    void showClearedRows(int id) override
    {
        const Rows rows = clearedRows();
        rowsTable()->setListData(rows, id);
        m_originalRows = rows;
    }

    // Takes the rows marked in dropped out of rows and out of m_originalRows (a row past the end of
    // dropped stays), each list in one pass, and returns where the current row (an index into rows,
    // or -1) stands afterwards: rows taken out before it move it up; taken out itself, it goes to the
    // row before (-1 when none is left before it).
    int dropRows(Rows& rows, const std::vector<bool>& dropped, int current)
    {
        int gone = 0;
        for (int i = 0; i <= current && i < int(dropped.size()); ++i)
            gone += dropped[size_t(i)] ? 1 : 0;
        keepUndropped(rows, dropped);
        keepUndropped(m_originalRows, dropped);
        return current - gone;
    }

    Rows m_originalRows;
    Rows m_storedRows;

private:
    static void keepUndropped(Rows& rows, const std::vector<bool>& dropped)
    {
        Rows kept;
        kept.reserve(rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            if (size_t(i) >= dropped.size() || !dropped[size_t(i)])
                kept.append(rows.at(i));
        }
        rows.swap(kept);
    }
};

} // namespace tovren::Quorvel::prebalancing::element
