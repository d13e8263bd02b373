#pragma once

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingMenuButtonDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

#include <QImage>

#include <memory>

class QWidget;

namespace tovren::test {

// The pre-balancing singletons the screens read, built in the order the moderator builds them
// (suppliers, then dispatchers) and torn down in reverse. Tests set what the screens show through
// the suppliers' own setters; the helpers here only spare the plumbing of records.
class PreBalancingFixture
{
public:
    PreBalancingFixture();
    ~PreBalancingFixture();
    PreBalancingFixture(const PreBalancingFixture&) = delete;
    PreBalancingFixture& operator=(const PreBalancingFixture&) = delete;

    // Gives the plane angle-weight compensation settings with this counting flag (plane direction)
    // and weight sweep.
    static void setAngleWeightPlane(bool isPlane2, int countingFlag, unsigned sweepDegrees = 20);
    // Gives the plane screw compensation settings with this counting flag (plane direction).
    static void setScrewPlane(bool isPlane2, int countingFlag);
    // The engine's state, and a status whose rotation speed and measurement are valid or not.
    static void setEngine(int appState, bool rotationSpeedValid = true, bool measurementValid = true);

    // The widget at its current size, rendered as the screen would show it.
    static QImage render(QWidget* widget);

private:
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingDataSupplier> m_pDataSupplier;
    std::unique_ptr<Quorvel::prebalancing::supplier::PreBalancingTextSupplier> m_pTextSupplier;
    std::unique_ptr<Quorvel::prebalancing::dispatcher::PreBalancingUpdateDispatcher> m_pUpdateDispatcher;
    std::unique_ptr<Quorvel::prebalancing::dispatcher::PreBalancingMenuButtonDispatcher> m_pMenuButtonDispatcher;
};

} // namespace tovren::test
