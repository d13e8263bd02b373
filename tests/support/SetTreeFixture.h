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
// the view on a page inside its frame inside a shown, active window (so that a picker's list has a
// page to lie on), beside a second widget that can take the focus. The test gives the view its
// delegate.
class SetTreeFixture
{
public:
    SetTreeFixture();
    ~SetTreeFixture();

    QObject* record() const;
    // The cell of a field of the set itself, found by property name.
    QModelIndex index(const char* property, int column) const;

    // Declared first: the page fixture deletes the frame before the window goes.
    QWidget window;
    PageFixture page{tovren::Application::RightsManager::EXPERT, PageFixture::Host::InFrame};
    FakeParameterTreeView* sourceParent = nullptr;
    tovren::Application::sim::SimDevicePtr device;
    Quorvel::reflectable::ReflectableCSetParameters* source = nullptr;
    QTreeView* view = nullptr;
    QWidget* elsewhere = nullptr;
    Quorvel::calibration::CalibrationTreeDataModel* model = nullptr;
};

} // namespace tovren::test
