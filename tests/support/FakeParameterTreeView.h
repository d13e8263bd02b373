#pragma once

#include "platform/application/BalancingApplication.h"
#include "platform/application/DataMonitoringApplication.h"
#include "platform/application/Device.h"
#include "platform/application/Enums.h"

#include <QObject>

class QAbstractItemModel;

namespace tovren::test {

// Stands in for the tree view a record source belongs to: it has every signal a source connects to
// by name, for the test to emit, and counts how often the source reported a change of its saving
// state. Placed below a page, it gives the source the page controller's rights manager.
class FakeParameterTreeView : public QObject
{
    Q_OBJECT

public:
    explicit FakeParameterTreeView(QObject* parent = nullptr) : QObject(parent) {}

    int savingFlagsChanges = 0;

public slots:
    void changeSavingFlags() { ++savingFlagsChanges; }

signals:
    void accessLevelVisibilityChanged(QAbstractItemModel* model, bool& updated);
    void immediateDataChanged(QAbstractItemModel* model, bool& updated);
    void parameterChanged(tovren::Application::BalancingApplication* application);
    void parameterChanged(tovren::Application::DataMonitoringApplication* application);
    void parameterChanged(tovren::Application::Device* device);
    void balancingCSetValueChange(QAbstractItemModel* model, bool& updated);
    void balancingCModuleParametersValueChange(QAbstractItemModel* model, bool& updated);
    void dataMonitoringCAEParametersValueChange(QAbstractItemModel* model, bool& updated);
    void dataMonitoringCMonitoringSetValueChange(QAbstractItemModel* model, bool& updated);
    void assignedMonitoringModuleChanged(Application::Enums::MonitoringModule module);
    void generalIdentificationParametersChange(QAbstractItemModel* model, bool& updated);
};

} // namespace tovren::test
