#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameVariant.h"

namespace tovren::Quorvel::prebalancing {
class PreBalancingWeightsUpdater;
}

namespace tovren::Quorvel::prebalancing::component {

// The soft keys of a one- or two-plane work frame, by the frame's row: the increment and decrement
// presses that move a screw position, change a screw mass or turn an angle weight through the
// workflow's changers, and the answers which keys are disabled. What a key changes is written to
// the data supplier, whose helpers notify the painters and start the weights updater.
class PreBalancingWorkFrameKeys
{
public:
    // The updater is not owned and may be null (the changers warn then).
    PreBalancingWorkFrameKeys(const PreBalancingWorkFrameVariant::Row* row, PreBalancingWeightsUpdater* updater);

    // A press (down) or release of a soft key; checkPressEnables tells whether the enables of the
    // keys must be evaluated again. Releases and all actions but increment and decrement are ignored.
    void press(bool down, menu::CMenuActions::MenuAction action, bool& checkPressEnables) const;
    // Decides the query the base left open, when the row decides enables at all.
    void answerDisabled(menu::CMenuActions::MenuAction action, bool& disabled, bool& handled) const;

private:
    // The masses edit record index (and angle plane) the keys act on: the only plane of a one-plane
    // frame, else the supplier's active plane (the second unless it is the first).
    int planeIndex() const;
    bool changerCan(menu::CMenuActions::MenuAction action) const;
    void changeWeight(bool forward) const;
    void stepPosition(int step) const;
    void moveWeight(int degrees, int weight) const;
    bool ruleDisables(PreBalancingWorkFrameVariant::EnableRule rule, menu::CMenuActions::MenuAction action) const;

    const PreBalancingWorkFrameVariant::Row* m_pRow = nullptr;
    PreBalancingWeightsUpdater* m_pUpdater = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::component
