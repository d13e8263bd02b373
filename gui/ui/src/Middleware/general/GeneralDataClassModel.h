#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataLocation.h"

#include <QAbstractItemModel>

namespace tovren::Quorvel::general {

class GeneralDataClass;

// An item model whose rows stand for tree items, so that views and editors can find the index of
// the row that shows an item or a property of a record.
class GeneralDataClassModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit GeneralDataClassModel(QObject* parent = nullptr);
    ~GeneralDataClassModel() override;

    virtual QModelIndex indexOfDataClass(const GeneralDataClass* item, int column) const = 0;
    virtual QModelIndex indexOfLocation(const GeneralDataLocation& location, int column) const = 0;
    virtual QModelIndex indexOfData(const QObject* object, int propertyIndex, int column) const = 0;
};

} // namespace tovren::Quorvel::general
