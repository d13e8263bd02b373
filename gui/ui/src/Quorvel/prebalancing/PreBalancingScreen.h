#pragma once

#include <QFrame>

namespace tovren::Quorvel::general {
class GeneralItemViewOwnerInterface;
}

namespace tovren::Quorvel::prebalancing {

// One screen of the pre-balancing page, shown by a monitor for the steps it serves. A step record
// names what the screen does in the high byte of its activity word; the low byte names the flanges
// (see PreBalancingWorkFrame::Flanges).
class PreBalancingScreen : public QFrame
{
    Q_OBJECT

public:
    enum Activity {
        NO_ACTIVITY = 0,
        ACTIVITY_NEUTRAL = 0x100,
        ACTIVITY_NEUTRAL_WITH_RPM = 0x200,
        ACTIVITY_MOVE_WEIGHT_DEGREES = 0x300,
        ACTIVITY_BALANCING = 0x400,
        ACTIVITY_TEST = 0x500,
        ACTIVITY_TEST_EXTRAS = 0x600,
        ACTIVITY_CORRECTION_MASSES = 0x700,
        ACTIVITY_CORRECTION_MASSES_SELECT_POSITION = 0x800,
        ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT = 0x900,
        ACTIVITY_STATIC = 0xA00,
        ACTIVITY_REBALANCING = 0xB00
    };
    Q_ENUM(Activity)

    explicit PreBalancingScreen(QWidget* parent = nullptr);
    ~PreBalancingScreen() override;

    // Which object and signal deliver the monitor's clicks, presses and enable queries, so that the
    // screen wires its work frame or pages to them.
    virtual void setMenuButtonClickedSource(QObject* sender, const char* signal) = 0;
    virtual void setMenuButtonPressedSource(QObject* sender, const char* signal) = 0;
    virtual void setMenuActionDisabledSource(QObject* sender, const char* signal) = 0;
    virtual void setItemViewOwner(general::GeneralItemViewOwnerInterface* owner);
    virtual void focusScreen() {}
    virtual void updateSetDisplay() {}
    virtual void updateMessage() {}
    virtual void updateHeader() {}
};

} // namespace tovren::Quorvel::prebalancing
