#pragma once

class QEvent;
class QObject;
class QWidget;

namespace tovren::Quorvel::general {
class GeneralUiEnumItemDelegateItemPicker;
}

namespace tovren::Quorvel::prebalancing::element::part {
class PreBalancingListView;
class PreBalancingMetaDataSelector;
} // namespace tovren::Quorvel::prebalancing::element::part

namespace tovren::Quorvel::prebalancing::element {

// The three parts of a stored-list page as one focus ring: selector, table, command picker and
// round again, by Tab and Backtab and by leaving a part at either end; a page shown again gives
// the focus back to the part that had it.
class PreBalancingListFocusRing
{
public:
    enum Part { None = 0, Selector = 1, Table = 2, Picker = 3 };

    void setParts(QWidget* page, part::PreBalancingMetaDataSelector* selector, part::PreBalancingListView* table,
                  general::GeneralUiEnumItemDelegateItemPicker* picker);

    int part() const { return m_part; }
    // A part reported that it got the focus.
    void setPart(Part part) { m_part = part; }
    // A part was left at its lower (down) or upper end.
    void moveOffSelector(bool down);
    void moveOffTable(bool down);
    void moveOffPicker(bool down);
    // The part that had the focus gets it again, the selector when none had it.
    void restore();
    void start();
    // Tab and Backtab of the page's widgets move round the ring and go no further; true when the
    // event was one of them.
    bool takeTabKey(QObject* watched, QEvent* event);

private:
    void focusSelector();
    void focusTable();
    void focusPicker();

    QWidget* m_pPage = nullptr;
    part::PreBalancingMetaDataSelector* m_pSelector = nullptr;
    part::PreBalancingListView* m_pTable = nullptr;
    general::GeneralUiEnumItemDelegateItemPicker* m_pPicker = nullptr;
    Part m_part = None;
};

} // namespace tovren::Quorvel::prebalancing::element
