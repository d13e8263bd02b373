#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWeightsUpdater.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/moderation/PreBalancingUserActionReviser.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"
#include "tests/gui/ui/src/Quorvel/prebalancing/PreBalancingFlangeRig.h"

#include <memory>

namespace tovren::test {

// The flange rig with the work-frame provider and its weights updater, and the user-action reviser
// the angle moves ask: frames come from the real provider by key, as the screen takes them.
class PreBalancingWorkFrameRig
{
public:
    using FrameProvider = Quorvel::prebalancing::provider::PreBalancingWorkFrameProvider;

    explicit PreBalancingWorkFrameRig(bool withFlangeProviders = true)
        : m_flanges(withFlangeProviders)
        , m_pFrames(std::make_unique<FrameProvider>(&m_updater))
    {
    }

    ~PreBalancingWorkFrameRig() { m_pFrames.reset(); }

    PreBalancingFlangeRig& flanges() { return m_flanges; }
    FrameProvider* frames() const { return m_pFrames.get(); }
    Quorvel::prebalancing::PreBalancingWeightsUpdater& updater() { return m_updater; }

    static Quorvel::prebalancing::PreBalancingWorkFrame* frame(int key)
    {
        return FrameProvider::frame(static_cast<FrameProvider::Frame>(key));
    }

    // The compensation settings of each plane fit the flange kind the frame shows on it (screw
    // masses, else angle weights).
    static void givePlanesTheFlangeKinds(const Quorvel::prebalancing::PreBalancingWorkFrame* frame)
    {
        for (int i = 0; i < 2; ++i) {
            if (frame->identificationAttribute(i) == 2)
                PreBalancingFixture::setScrewPlane(i == 1, 0);
            else
                PreBalancingFixture::setAngleWeightPlane(i == 1, 0);
        }
    }

    // The sweep the moderator runs at the end of entering a step, every provider.
    void sweep()
    {
        m_pFrames->release();
        sweepFlangeProviders();
    }

    // The sweep of the decorator and painter providers only: the frames stay.
    void sweepFlangeProviders()
    {
        if (m_flanges.decorators())
            m_flanges.decorators()->release();
        if (m_flanges.painters())
            m_flanges.painters()->release();
    }

private:
    PreBalancingFlangeRig m_flanges;
    Quorvel::prebalancing::moderation::PreBalancingUserActionReviser m_reviser;
    Quorvel::prebalancing::PreBalancingWeightsUpdater m_updater;
    std::unique_ptr<FrameProvider> m_pFrames;
};

} // namespace tovren::test
