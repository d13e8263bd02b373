/*
 * Sets up how the calibration trees edit their cells. The constructor puts the reflection layer's
 * editor creator in place of the inherited one, and each editor is then laid over its cell by Qt's
 * standard rule, with labels cut one pixel short.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataItemDelegate.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataItemEditorCreator.h"

#include <QLabel>

namespace tovren::Quorvel::calibration {

CalibrationTreeDataItemDelegate::CalibrationTreeDataItemDelegate(
    general::GeneralTreeDataModel* model, QObject* parent, general::GeneralItemDelegateStyleInterface* styleInterface)
    : GeneralTreeDataItemDelegate(model, parent, styleInterface)
{
    setEditorCreator(new reflectable::ReflectableTreeDataItemEditorCreator(this));
}

CalibrationTreeDataItemDelegate::~CalibrationTreeDataItemDelegate() = default;

void CalibrationTreeDataItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A label editor keeps the cell's right border line visible.
    if (qobject_cast<QLabel*>(editor)) {
        QRect geometry = editor->geometry();
        // QRect counts right() as the last pixel inside, so a label at x 10 and 100 wide goes from
        // right 109 to 108.
        geometry.setRight(geometry.right() - 1);
        editor->setGeometry(geometry);
    }
}

} // namespace tovren::Quorvel::calibration
