#pragma once

#include "platform/sim/SimBalancingApplication.h"
#include "tests/support/PageFixture.h"

#include <QModelIndex>
#include <QTreeView>
#include <QWidget>

namespace tovren::Quorvel::calibration {
class CalibrationTreeDataModel;
}
namespace tovren::Quorvel::reflectable {
class ReflectableCSetParameters;
}

namespace tovren::test {

class FakeParameterTreeView;

// The balancing set of a simulated device shown in a plain tree view through the calibration model,
// the view inside a shown, active window beside a second widget that can take the focus. The test
// gives the view its delegate.
class SetTreeFixture
{
public:
    SetTreeFixture();
    ~SetTreeFixture();

    QObject* record() const;
    // The cell of a field of the set itself, found by property name.
    QModelIndex index(const char* property, int column) const;

    PageFixture page{tovren::Application::RightsManager::EXPERT};
    FakeParameterTreeView* sourceParent = nullptr;
    tovren::Application::sim::SimDevicePtr device;
    Quorvel::reflectable::ReflectableCSetParameters* source = nullptr;
    QWidget window;
    QTreeView* view = nullptr;
    QWidget* elsewhere = nullptr;
    Quorvel::calibration::CalibrationTreeDataModel* model = nullptr;
};

} // namespace tovren::test
