#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"

namespace tovren::Quorvel::calibration {

// The model of the calibration tree views: the generic tree model with the reflection layer's node
// handler, data handler and appearance, showing name, value and unit. The view sets the record
// source later, once it knows which record it shows.
class CalibrationTreeDataModel : public general::GeneralTreeDataModel
{
    Q_OBJECT

public:
    // parent: the tree view; the data handler and the appearance read its header and font.
    explicit CalibrationTreeDataModel(QObject* parent);
    ~CalibrationTreeDataModel() override;
};

} // namespace tovren::Quorvel::calibration
