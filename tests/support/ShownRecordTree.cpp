/*
 * Finds rows of a record tree by property path and edits or queries them through the tree's model.
 * The lookup in valueCell() serves both edit() and isEdited(); without a model it yields an
 * invalid index, so edits fail and rows count as unedited.
 */
#include "tests/support/ShownRecordTree.h"

#include "gui/ui/src/Middleware/general/GeneralDataClass.h"
#include "gui/ui/src/Middleware/general/GeneralTreeDataModel.h"
#include "gui/ui/src/Quorvel/calibration/CalibrationDataTreeView.h"

#include <QMetaProperty>

namespace tovren::test {

ShownRecordTree::ShownRecordTree(QWidget* page)
{
    const Quorvel::calibration::CalibrationDataTreeView* view = Quorvel::calibration::valueTreeView(page);
    m_pModel = view ? qobject_cast<Quorvel::general::GeneralTreeDataModel*>(view->model()) : nullptr;
}

QModelIndex ShownRecordTree::valueCell(const QByteArray& path) const
{
    if (!m_pModel)
        return QModelIndex();
    QModelIndex found;
    // Each name is sought only among the children of the row matched before it: "a/b" finds a at
    // the top level, then b below a.
    for (const QByteArray& name : path.split('/')) {
        const QModelIndex parent = found;
        found = QModelIndex();
        for (int row = 0; row < m_pModel->rowCount(parent) && !found.isValid(); ++row) {
            const QModelIndex index = m_pModel->index(row, 0, parent);
            const Quorvel::general::GeneralDataClass* item = m_pModel->dataClass(index);
            const QObject* record = item ? item->dataObject() : nullptr;
            if (record && record->metaObject()->property(item->dataIndex()).name() == name)
                found = index;
        }
        if (!found.isValid())
            return QModelIndex();
    }
    // Rows are matched in column 0, while the value sits in column 1 of the same row.
    return found.sibling(found.row(), 1);
}

bool ShownRecordTree::edit(const QByteArray& path, const QVariant& value) const
{
    const QModelIndex cell = valueCell(path);
    return cell.isValid() && m_pModel->setData(cell, value);
}

bool ShownRecordTree::isEdited(const QByteArray& path) const
{
    const QModelIndex cell = valueCell(path);
    const Quorvel::general::GeneralDataClass* item = cell.isValid() ? m_pModel->dataClass(cell) : nullptr;
    // False also when the path has no row, so a misspelt path looks like an unedited one.
    return item && item->isModified();
}

} // namespace tovren::test
