#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewInterface.h"

class QMutex;
class QObject;
class QStyleOptionViewItem;
class QWidget;

namespace tovren::Quorvel::general {

// Mixed into every view that hosts item views: tells the hosted views the widget whose signals they
// follow, the mutex guarding data updates, the owner's state and the widget to style items with.
class GeneralItemViewOwnerInterface
{
public:
    virtual ~GeneralItemViewOwnerInterface() = default;

    virtual const QWidget* ownerWidget() const = 0;
    // Null means that nothing is locked.
    virtual QMutex* updateMutex() const { return nullptr; }
    virtual bool isActive() const = 0;
    virtual bool isEdible() const = 0;
    virtual bool isSwitchable() const = 0;
    virtual bool isBlocked() const = 0;
    // By default the view that paints the item, so items take the view's own style; null means the
    // application style.
    virtual const QWidget* styleWidget(QStyleOptionViewItem* option, GeneralItemViewInterface::ItemViewType type,
                                       GeneralItemViewInterface::ItemViewState state) const;
    // An object of the owner's own for the pages that know what to make of it; a nested owner passes
    // the question on to its own owner. The tree views never ask.
    virtual QObject* ownerExtension() const { return nullptr; }
};

} // namespace tovren::Quorvel::general
