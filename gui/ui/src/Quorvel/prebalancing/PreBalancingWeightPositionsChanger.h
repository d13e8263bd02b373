#pragma once

namespace tovren::Quorvel::prebalancing {

class PreBalancingWeightsUpdater;

// One key press on an angle-weight flange: turns one weight of a plane by a number of degrees in
// the data supplier, after the user-action reviser allowed (and perhaps corrected) the move, and
// asks the weights updater to push the new positions. Created on the stack for each press; GUI
// thread only.
class PreBalancingWeightPositionsChanger
{
public:
    // The updater is not owned.
    explicit PreBalancingWeightPositionsChanger(PreBalancingWeightsUpdater* updater);

    // Plane 1 or the only plane by default.
    bool isPlane1() const { return m_isPlane1; }
    void setPlane1(bool isPlane1) { m_isPlane1 = isPlane1; }

    // Weight 1 or 2; any other weight is refused with a WARN. The degrees may be negative.
    void moveAngle(int degrees, int weight);

private:
    PreBalancingWeightsUpdater* m_pUpdater = nullptr;
    bool m_isPlane1 = true;
};

} // namespace tovren::Quorvel::prebalancing
