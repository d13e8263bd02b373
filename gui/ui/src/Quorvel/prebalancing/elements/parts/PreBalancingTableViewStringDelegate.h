#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDelegate.h"

namespace tovren::Quorvel::prebalancing::element::delegate {

// The screw-name cells: the text with the unit, an empty text without it.
class PreBalancingTableViewStringDelegate : public PreBalancingTableViewDelegate
{
    Q_OBJECT

public:
    explicit PreBalancingTableViewStringDelegate(QObject* parent = nullptr);
    ~PreBalancingTableViewStringDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

} // namespace tovren::Quorvel::prebalancing::element::delegate
