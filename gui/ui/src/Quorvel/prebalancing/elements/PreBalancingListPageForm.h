#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QSize;
class QSpacerItem;
class QString;
class QVBoxLayout;

namespace tovren::Quorvel::controls {
class DummyFocusLabel;
}

namespace tovren::Quorvel::general {
class GeneralUiEnumItemDelegateItemPicker;
}

namespace tovren::Quorvel::prebalancing::element::part {
class PreBalancingListView;
class PreBalancingMetaDataSelector;
} // namespace tovren::Quorvel::prebalancing::element::part

namespace tovren::Quorvel::prebalancing::element {

// The widgets of a list page: the list selector on top, the list's table between two lines, the
// command picker below, and a label one pixel high that holds the focus while none of them may.
class PreBalancingListPageForm
{
public:
    // The table is made by the page, which knows its kind of list; the form places and sets it up.
    void setupUi(QFrame* page, const QString& name, const QSize& size, part::PreBalancingListView* table);

    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    part::PreBalancingMetaDataSelector* setSelector = nullptr;
    QFrame* topLine = nullptr;
    QHBoxLayout* massesValueLayout = nullptr;
    QSpacerItem* leftSpacer = nullptr;
    part::PreBalancingListView* valueTableView = nullptr;
    QSpacerItem* rightSpacer = nullptr;
    QFrame* bottomLine = nullptr;
    QHBoxLayout* actionLayout = nullptr;
    QLabel* actionLabel = nullptr;
    general::GeneralUiEnumItemDelegateItemPicker* actionPicker = nullptr;
    controls::DummyFocusLabel* dummyFocusLabel = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::element
