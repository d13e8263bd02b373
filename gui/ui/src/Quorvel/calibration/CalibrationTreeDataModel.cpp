#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataModel.h"

#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataAppearance.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeDataHandler.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableTreeNodeHandler.h"

#include <QTreeView>

namespace tovren::Quorvel::calibration {

namespace {

constexpr int NameValueUnitColumns = 3;

} // namespace

CalibrationTreeDataModel::CalibrationTreeDataModel(QObject* parent)
    : GeneralTreeDataModel(parent, nullptr, nullptr, nullptr, nullptr)
{
    // The handlers are the model's children so that they go with it; the view they look at is the
    // model's parent, which a model without a view simply lacks.
    QTreeView* view = qobject_cast<QTreeView*>(parent);
    setNodeHandler(new reflectable::ReflectableTreeNodeHandler(this));
    setDataHandler(new reflectable::ReflectableTreeDataHandler(this, view));
    setAppearance(new reflectable::ReflectableTreeDataAppearance(this, view));
    setFixedColumnCount(NameValueUnitColumns);
}

CalibrationTreeDataModel::~CalibrationTreeDataModel() = default;

} // namespace tovren::Quorvel::calibration
