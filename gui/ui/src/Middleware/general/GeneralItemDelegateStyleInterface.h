#pragma once

class QModelIndex;
class QPainter;
class QSize;
class QStyleOptionViewItem;

namespace tovren::Quorvel::general {

// Mixed into the tree views: the item delegate hands each item to its view to adjust the option,
// paint and measure it, so that the view's owner decides the style an item is drawn in.
class GeneralItemDelegateStyleInterface
{
public:
    virtual ~GeneralItemDelegateStyleInterface() = default;

    // A last chance to adjust the option after the delegate has initialised it.
    virtual void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) = 0;
    // The option comes initialised by the delegate.
    virtual void paint(QPainter* painter, QStyleOptionViewItem* option, const QModelIndex& index) = 0;
    // QSize(-1, -1) when the item cannot be measured.
    virtual QSize sizeHint(const QStyleOptionViewItem* option, const QModelIndex& index) = 0;
};

} // namespace tovren::Quorvel::general
