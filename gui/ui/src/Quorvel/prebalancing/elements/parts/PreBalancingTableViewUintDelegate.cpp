/*
 * Shows whole numbers with the unit and edits them in a spin box, while two reserved values travel
 * through the same int as ordinary numbers. The display text filters them out before formatting,
 * and the editor gets its own replacements for them switched on. The limits are read when an
 * editor is created.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewUintDelegate.h"

#include "gui/ui/src/Middleware/general/GeneralContentItemDelegateIntSpinBox.h"

#include <QLocale>

namespace tovren::Quorvel::prebalancing::element::delegate {

namespace {
// Both sit at the top of the int range, INT_MAX and one below it, matching the two replacements
// enabled in createEditor().
const int s_noValue = 2147483647;
const int s_noAngle = 2147483646;
} // namespace

PreBalancingTableViewUintDelegate::PreBalancingTableViewUintDelegate(QObject* parent)
    : PreBalancingTableViewDelegate(parent)
{
}

PreBalancingTableViewUintDelegate::~PreBalancingTableViewUintDelegate() = default;

void PreBalancingTableViewUintDelegate::setMinimum(int minimum)
{
    if (minimum == m_minimum) {
        return;
    }
    m_minimum = minimum;
    emit minimumChanged();
}

void PreBalancingTableViewUintDelegate::setMaximum(int maximum)
{
    if (maximum == m_maximum) {
        return;
    }
    m_maximum = maximum;
    emit maximumChanged();
}

QWidget* PreBalancingTableViewUintDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const
{
    if (!mayEdit(option, index)) {
        return nullptr;
    }
    auto* editor = newEditor<general::GeneralContentItemDelegateIntSpinBox>(parent, index);
    // The reserved values keep their meaning through an edit.
    editor->setUseIntMaxReplacement(true);
    editor->setUseIntMaxMinus1Replacement(true);
    editor->setMinimum(m_minimum);
    editor->setMaximum(m_maximum);
    registerEditor(editor, editor);
    return editor;
}

QString PreBalancingTableViewUintDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // A value that can't be converted becomes 0, which is an ordinary number here and is shown as
    // such.
    const int number = value.toInt();
    if (number == s_noValue) {
        return QString();
    }
    if (number == s_noAngle) {
        return QStringLiteral("---");
    }
    // The locale sets the digit grouping, so 1500 reads 1,500 in US English.
    return withUnit(locale.toString(number));
}

} // namespace tovren::Quorvel::prebalancing::element::delegate
