/*
 * Puts the balancing set tree into a set page and follows the owner widget's balancing signals.
 * The relay lists name those signals and the slots that take them. Each slot passes the news on as
 * the page's own signal before the base page reacts to it.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationCSetWidget.h"

#include "gui/ui/src/Quorvel/calibration/CalibrationCSetTreeView.h"

namespace tovren::Quorvel::calibration {

CalibrationCSetWidget::CalibrationCSetWidget(QWidget* parent) : CalibrationSetPage(parent)
{
    setupPage(QStringLiteral("CalibrationCSetWidget"), new CalibrationCSetTreeView(this), &m_record, false);
    // Enabled when the module enters idle.
    setEnabled(false);
}

CalibrationCSetWidget::~CalibrationCSetWidget() = default;

QVector<CalibrationSetPage::Relay> CalibrationCSetWidget::parameterRelays(const QWidget* topOwner) const
{
    return {{topOwner, SIGNAL(parameterChanged(tovren::Application::BalancingApplication*, bool)), this,
             SLOT(changeTopOwnerParameter(tovren::Application::BalancingApplication*, bool))}};
}

QVector<CalibrationSetPage::Relay> CalibrationCSetWidget::setChangeRelays(const QWidget* topOwner) const
{
    return {{topOwner, SIGNAL(balancingSetChanged()), this, SLOT(balancingTopOwnerSetChanged())}};
}

// The relay comes first, so that the tree holds the new record when the selector reads its number.
void CalibrationCSetWidget::changeTopOwnerParameter(Application::BalancingApplication* app, bool onlyRefresh)
{
    emit parameterChanged(app, onlyRefresh);
    // Only the presence of an app matters here: null gives false, after the null itself was
    // relayed.
    followParameterChange(app != nullptr);
}

void CalibrationCSetWidget::balancingTopOwnerSetChanged()
{
    emit balancingSetChanged();
    followSetChange();
}

} // namespace tovren::Quorvel::calibration
