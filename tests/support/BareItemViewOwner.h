#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemViewOwnerInterface.h"

#include <QWidget>

namespace tovren::test {

// An owner whose widget has none of the signals a hosted view or page follows; it answers active,
// editable and switchable.
class BareItemViewOwner : public QWidget, public Quorvel::general::GeneralItemViewOwnerInterface
{
public:
    const QWidget* ownerWidget() const override { return this; }
    bool isActive() const override { return true; }
    bool isEdible() const override { return true; }
    bool isSwitchable() const override { return true; }
    bool isBlocked() const override { return false; }
};

} // namespace tovren::test
