/*
 * Shows a mass as text and opens a spin box for it, with two limits on what can be entered. The
 * view asks for the text while painting and for an editor when an edit starts. The limits are
 * copied into the editor at that point, so a later change reaches only editors opened afterwards.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewDoubleDelegate.h"

#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateDoubleSpinBox.h"

#include <QLocale>
#include <QtMath>

namespace tovren::Quorvel::prebalancing::element::delegate {

PreBalancingTableViewDoubleDelegate::PreBalancingTableViewDoubleDelegate(QObject* parent)
    : PreBalancingTableViewDelegate(parent)
{
}

PreBalancingTableViewDoubleDelegate::~PreBalancingTableViewDoubleDelegate() = default;

void PreBalancingTableViewDoubleDelegate::setMinimum(double minimum)
{
    // The comparison is exact, and an equal value returns early so that the signal reports real
    // changes alone.
    if (minimum == m_minimum) {
        return;
    }
    m_minimum = minimum;
    emit minimumChanged();
}

void PreBalancingTableViewDoubleDelegate::setMaximum(double maximum)
{
    if (maximum == m_maximum) {
        return;
    }
    m_maximum = maximum;
    emit maximumChanged();
}

QWidget* PreBalancingTableViewDoubleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    if (!mayEdit(option, index)) {
        return nullptr;
    }
    auto* editor = newEditor<general::GeneralContentItemDelegateDoubleSpinBox>(parent, index);
    editor->setMinimum(m_minimum);
    editor->setMaximum(m_maximum);
    registerEditor(editor, editor);
    return editor;
}

QString PreBalancingTableViewDoubleDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // A value that can't be converted gives 0.0 and so shows the dashes.
    const double mass = value.toDouble();
    // A mass of zero means no screw; rounding noise counts as zero.
    if (qAbs(mass) <= 1e-12) {
        return QStringLiteral("---");
    }
    // A small but real mass is still a number: 0.004 is above the threshold and shows as 0.00.
    return withUnit(locale.toString(mass, 'f', 2));
}

} // namespace tovren::Quorvel::prebalancing::element::delegate
