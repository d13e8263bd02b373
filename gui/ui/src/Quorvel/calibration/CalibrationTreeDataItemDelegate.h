#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataItemDelegate.h"

namespace tovren::Quorvel::calibration {

// The item delegate of the calibration tree views: the record trees' delegate with the reflection
// layer's editor creator, whose editorCreated the view connects to wire each new editor.
class CalibrationTreeDataItemDelegate : public general::GeneralTreeDataItemDelegate
{
    Q_OBJECT

public:
    CalibrationTreeDataItemDelegate(general::GeneralTreeDataModel* model, QObject* parent,
                                    general::GeneralItemDelegateStyleInterface* styleInterface);
    ~CalibrationTreeDataItemDelegate() override;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

} // namespace tovren::Quorvel::calibration
