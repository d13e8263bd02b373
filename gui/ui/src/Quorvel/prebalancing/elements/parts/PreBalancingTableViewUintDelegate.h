#pragma once

#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDelegate.h"

namespace tovren::Quorvel::prebalancing::element::delegate {

// The rotation-speed and angle cells: whole numbers with the unit. The two largest values are
// reserved by the lists: 2147483647 (no value) shows nothing, 2147483646 shows "---".
class PreBalancingTableViewUintDelegate : public PreBalancingTableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    explicit PreBalancingTableViewUintDelegate(QObject* parent = nullptr);
    ~PreBalancingTableViewUintDelegate() override;

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

signals:
    void minimumChanged();
    void maximumChanged();

private:
    int m_minimum = 0;
    int m_maximum = 2147483647;
};

} // namespace tovren::Quorvel::prebalancing::element::delegate
