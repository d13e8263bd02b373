#pragma once

#include "gui/ui/src/Quorvel/calibration/CalibrationSetSelector.h"

namespace tovren::Quorvel::prebalancing::element::part {

// The labelled set number above the pre-balancing settings tree: the number is row 0 of the tree's
// model, read from and written back there as the calibration set pages do. The settings page asks
// it for the soft keys' state itself, so attaching only remembers the page.
class PreBalancingConfigurationSettingsSetSelector : public calibration::CalibrationSetSelector
{
    Q_OBJECT

public:
    explicit PreBalancingConfigurationSettingsSetSelector(QWidget* parent = nullptr);

signals:
    // Declared for the page's connections; the selector does not emit it.
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);

protected:
    bool connectOwner(general::GeneralItemViewOwnerInterface* owner) override;
};

} // namespace tovren::Quorvel::prebalancing::element::part
