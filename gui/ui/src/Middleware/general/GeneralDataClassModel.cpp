#include "gui/ui/src/Middleware/general/GeneralDataClassModel.h"

namespace tovren::Quorvel::general {

GeneralDataClassModel::GeneralDataClassModel(QObject* parent) : QAbstractItemModel(parent) {}

GeneralDataClassModel::~GeneralDataClassModel() = default;

} // namespace tovren::Quorvel::general
