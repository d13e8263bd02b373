#pragma once

#include <QBrush>
#include <QFont>
#include <QSize>
#include <QVariant>
#include <Qt>

namespace tovren::Quorvel::general {

class GeneralDataClass;

// How the rows and the header of a parameter tree look, asked by the tree model for the roles that
// are not data: fonts, text colours, alignment, check boxes and row heights. The header operations
// are asked with the root item; an invalid QVariant leaves the view's default.
class GeneralTreeDataAppearanceInterface
{
public:
    virtual ~GeneralTreeDataAppearanceInterface() = default;

    virtual Qt::Alignment headerAlignment(GeneralDataClass* item, int section) const = 0;
    virtual QFont headerFont(GeneralDataClass* item, int section) const = 0;
    virtual QBrush headerForeground(GeneralDataClass* item, int section) const = 0;
    virtual QVariant font(GeneralDataClass* item, int column) const = 0;
    virtual QVariant textAlignment(GeneralDataClass* item, int column) const = 0;
    virtual QVariant foreground(GeneralDataClass* item, int column) const = 0;
    virtual QVariant checkState(GeneralDataClass* item, int column) const = 0;
    // The size of a cell, given the size the view would use.
    virtual QSize sizeHint(GeneralDataClass* item, QSize size, int column) const = 0;
};

} // namespace tovren::Quorvel::general
