#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeDataAppearanceInterface.h"

#include <QObject>

class QTreeView;

namespace tovren::Quorvel::reflectable {

// The look of a record tree from its rows' state bits: read-only and grayed rows translucent, a
// modified value red, group rows bold, exposed values bold and centred in taller rows, marked values
// italic, and a check box for boolean values.
class ReflectableTreeDataAppearance : public QObject, public general::GeneralTreeDataAppearanceInterface
{
    Q_OBJECT

public:
    // view: not owned; only its font is read.
    ReflectableTreeDataAppearance(QObject* parent, QTreeView* view);
    ~ReflectableTreeDataAppearance() override;

    // The header's font: the view's, bold at 13 pixels. The header texts are elided with it.
    static QFont headerFontOf(const QTreeView* view);

    Qt::Alignment headerAlignment(general::GeneralDataClass* item, int section) const override;
    QFont headerFont(general::GeneralDataClass* item, int section) const override;
    QBrush headerForeground(general::GeneralDataClass* item, int section) const override;
    QVariant font(general::GeneralDataClass* item, int column) const override;
    QVariant textAlignment(general::GeneralDataClass* item, int column) const override;
    QVariant foreground(general::GeneralDataClass* item, int column) const override;
    QVariant checkState(general::GeneralDataClass* item, int column) const override;
    QSize sizeHint(general::GeneralDataClass* item, QSize size, int column) const override;

private:
    QTreeView* m_pView = nullptr;
};

} // namespace tovren::Quorvel::reflectable
