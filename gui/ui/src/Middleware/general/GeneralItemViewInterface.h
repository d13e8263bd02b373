#pragma once

class QWidget;

namespace tovren::Quorvel::general {

class GeneralItemViewOwnerInterface;

// Mixed into every item view or page that an owner view hosts (record trees, set pages, selectors):
// the owner attaches itself once, then the view builds its model and follows the owner's signals.
class GeneralItemViewInterface
{
public:
    enum ItemViewType {
        ITEM_VIEW_TREE = 2,
        ITEM_VIEW_PAGE = 3
    };

    enum ItemViewState {
        ITEM_STATE_NORMAL = 0,
        ITEM_STATE_GRAYED = 1,
        ITEM_STATE_MARKED = 2
    };

    virtual ~GeneralItemViewInterface() = default;

    // Only the first call with a non-null owner has an effect.
    virtual void setItemViewOwner(GeneralItemViewOwnerInterface* owner) = 0;
    virtual GeneralItemViewOwnerInterface* itemViewOwner() const = 0;
    virtual bool hasInputFocus() const = 0;
    // The implementing widget itself; the menu-state handshake connects to and from it.
    virtual QWidget* itemViewWidget() = 0;
    virtual ItemViewType itemViewType() const = 0;
};

} // namespace tovren::Quorvel::general
