/*
 * Adds two limits to the shared cell delegate and supplies its text and its editor. Both limits
 * are Qt properties with change signals; they are applied to an editor when it is created and play
 * no part in the painted text.
 */
#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDelegate.h"

namespace tovren::Quorvel::prebalancing::element::delegate {

// The mass cells: two decimals with the unit, "---" for a mass of zero, edited within the limits.
class PreBalancingTableViewDoubleDelegate : public PreBalancingTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    explicit PreBalancingTableViewDoubleDelegate(QObject* parent = nullptr);
    ~PreBalancingTableViewDoubleDelegate() override;

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

signals:
    void minimumChanged();
    void maximumChanged();

private:
    // The defaults span the signed 32-bit integer range, so a mass is practically unbounded until
    // limits are set.
    double m_minimum = -2147483648.0;
    double m_maximum = 2147483647.0;
};

} // namespace tovren::Quorvel::prebalancing::element::delegate
