#pragma once

namespace tovren::Quorvel::general {

// Mixed into the tree views: brings the view back to its left or top edge.
class GeneralScrollableItemViewInterface
{
public:
    virtual ~GeneralScrollableItemViewInterface() = default;

    virtual void resetHorizontalScroll() = 0;
    virtual void resetVerticalScroll() = 0;
};

} // namespace tovren::Quorvel::general
