/*
 * Puts the monitoring set tree into a set page and passes the owner's signals down to it. The two
 * relay lists name the owner signals the page listens to: parameter and set changes arrive in
 * slots here, while a module change goes straight out as the page's own signal. Each slot first
 * emits the page's signal of the same kind and then lets the base page follow.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetWidget.h"

#include "gui/ui/src/Quorvel/calibration/CalibrationCMonitoringSetTreeView.h"

namespace tovren::Quorvel::calibration {

CalibrationCMonitoringSetWidget::CalibrationCMonitoringSetWidget(QWidget* parent) : CalibrationSetPage(parent)
{
    auto* tree = new CalibrationCMonitoringSetTreeView(this);
    setupPage(QStringLiteral("CalibrationCMonitoringSetWidget"), tree, &m_record, true);
    // Text-based connections compare the written signature, so the enum must be spelled here just
    // as both classes declare it.
    connect(this, SIGNAL(assignedMonitoringModuleChanged(Application::Enums::MonitoringModule)), tree,
            SLOT(changeAssignedMonitoringModule(Application::Enums::MonitoringModule)));
    // Enabled when the module enters idle.
    setEnabled(false);
}

CalibrationCMonitoringSetWidget::~CalibrationCMonitoringSetWidget() = default;

QVector<CalibrationSetPage::Relay> CalibrationCMonitoringSetWidget::parameterRelays(const QWidget* topOwner) const
{
    return {{topOwner, SIGNAL(parameterChanged(tovren::Application::DataMonitoringApplication*, bool)), this,
             SLOT(changeTopOwnerParameter(tovren::Application::DataMonitoringApplication*, bool))}};
}

QVector<CalibrationSetPage::Relay> CalibrationCMonitoringSetWidget::setChangeRelays(const QWidget* topOwner) const
{
    return {{topOwner, SIGNAL(monitoringSetChanged()), this, SLOT(monitoringTopOwnerSetChanged())},
            {topOwner, SIGNAL(assignedMonitoringModuleChanged(Application::Enums::MonitoringModule)), this,
             SIGNAL(assignedMonitoringModuleChanged(Application::Enums::MonitoringModule))}};
}

// The relay comes first, so that the tree holds the new record when the selector reads its number.
void CalibrationCMonitoringSetWidget::changeTopOwnerParameter(Application::DataMonitoringApplication* app,
                                                              bool onlyRefresh)
{
    emit parameterChanged(app, onlyRefresh);
    // A null app is relayed too; the base page just gets false for it.
    followParameterChange(app != nullptr);
}

void CalibrationCMonitoringSetWidget::monitoringTopOwnerSetChanged()
{
    emit monitoringSetChanged();
    followSetChange();
}

} // namespace tovren::Quorvel::calibration
