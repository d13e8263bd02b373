#pragma once

#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::prebalancing {
class PreBalancingWeightsUpdater;
class PreBalancingWorkFrame;
namespace provider {
class PreBalancingButtonSequenceProvider;
class PreBalancingFlangeDecoratorProvider;
class PreBalancingFlangePainterProvider;
class PreBalancingWorkFrameProvider;
} // namespace provider
namespace dispatcher {
class PreBalancingUpdateDispatcher;
}
namespace element {
class PreBalancingFlangeElement;
}
namespace flange {
class PreBalancingFlangePainter;
}
namespace supplier {
class PreBalancingDataSupplier;
class PreBalancingTextSupplier;
} // namespace supplier
} // namespace tovren::Quorvel::prebalancing

namespace tovren::Oxma {

// The demo's look at the pre-balancing flanges before the pre-balancing view shows them: two flanges
// with painters added directly, or the work frames of the workflow's steps as the real providers
// hand them out and decorate them, fed through the real suppliers' setters from a device's live
// unbalance and rotation speed. It builds the suppliers, the update dispatcher and the providers
// itself, as the moderator will, and makes a stand-in button sequence the step's active one until
// the workflow's sequences exist.
class DemoPreBalancingGallery : public QFrame
{
    Q_OBJECT

public:
    enum Show {
        ANGLE_WEIGHTS, // scale and two angle weights, clockwise and counter-clockwise
        UNBALANCE,     // the unbalance square of both planes in a measurement
        SCREWS         // twelve screw holes with screws, labels and a selected hole
    };

    DemoPreBalancingGallery(tovren::Application::BalancingApplication* balancing, QWidget* parent = nullptr);
    ~DemoPreBalancingGallery() override;

    void showPainters(Show what);

    // One step of the workflow as the work frames show it: the frames of the keys (side by side), in
    // the step of the selection with the engine's state, active plane and measurement validity and
    // the button sequence of that key active.
    struct FrameStep
    {
        QString name; // of the screenshot
        QList<int> frames; // PreBalancingWorkFrameProvider::Frame
        int selection = -1;
        int appState = 0;
        int sequence = 0; // PreBalancingButtonSequenceProvider::Sequence
        bool measurementValid = true;
        int statusActivePlane = 0;
    };
    // One step for each work-frame class with both flange kinds, in each of its decorations.
    static QList<FrameStep> frameSteps();
    // Ends the step shown, then activates the step's frames in the gallery.
    void showFrames(const FrameStep& step);

private:
    void onUnbalanceChanged();
    void clear();
    void add(int flange, Quorvel::prebalancing::flange::PreBalancingFlangePainter* painter);
    // Deactivates the frames shown and lets every provider sweep, as the moderator does on each step.
    void endFrameStep();

    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingDataSupplier> m_pDataSupplier;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingTextSupplier> m_pTextSupplier;
    std::unique_ptr<Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher> m_pUpdateDispatcher;
    Quorvel::prebalancing::element::PreBalancingFlangeElement* m_pFlanges[2] = {nullptr, nullptr};
    QObject* m_pPainters = nullptr; // parent of the painters of the current show
    // While frames are shown their step sets the measurement's validity, not the rotation speed.
    bool m_statusFromRotationSpeed = true;
    std::vector<std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingProvidedClassRegistry::ScopedCreator>>
        m_sequenceCreators;
    std::unique_ptr<Quorvel::prebalancing::PreBalancingWeightsUpdater> m_pWeightsUpdater;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingButtonSequenceProvider> m_pSequences;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingFlangePainterProvider> m_pPainterProvider;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingFlangeDecoratorProvider> m_pDecoratorProvider;
    std::unique_ptr<Quorvel::prebalancing::provider::PreBalancingWorkFrameProvider> m_pFrameProvider;
    QList<Quorvel::prebalancing::PreBalancingWorkFrame*> m_frames; // shown, active
};

} // namespace tovren::Oxma
