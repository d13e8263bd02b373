#pragma once

#include <QFrame>
#include <QPointer>

#include <memory>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::prebalancing {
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
// with painters added directly, fed through the real suppliers' setters from a device's live
// unbalance and rotation speed. It builds the suppliers and the update dispatcher itself, as the
// moderator will.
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

private:
    void onUnbalanceChanged();
    void clear();
    void add(int flange, Quorvel::prebalancing::flange::PreBalancingFlangePainter* painter);

    QPointer<tovren::Application::BalancingApplication> m_pBalancing;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingDataSupplier> m_pDataSupplier;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingTextSupplier> m_pTextSupplier;
    std::unique_ptr<Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher> m_pUpdateDispatcher;
    Quorvel::prebalancing::element::PreBalancingFlangeElement* m_pFlanges[2] = {nullptr, nullptr};
    QObject* m_pPainters = nullptr; // parent of the painters of the current show
};

} // namespace tovren::Oxma
