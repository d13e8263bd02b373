/*
 * Shows a value as plain text, with the unit added by the base class, and opens a line edit for
 * it, keeping no state of its own.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/parts/PreBalancingTableViewStringDelegate.h"

#include "gui/ui/src/Middleware/general/GeneralStdStringItemDelegateLineEdit.h"

namespace tovren::Quorvel::prebalancing::element::delegate {

PreBalancingTableViewStringDelegate::PreBalancingTableViewStringDelegate(QObject* parent)
    : PreBalancingTableViewDelegate(parent)
{
}

PreBalancingTableViewStringDelegate::~PreBalancingTableViewStringDelegate() = default;

QWidget* PreBalancingTableViewStringDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    // A null editor tells the view that this cell can't be edited.
    if (!mayEdit(option, index)) {
        return nullptr;
    }
    // The editor's own length limits apply.
    auto* editor = newEditor<general::GeneralStdStringItemDelegateLineEdit>(parent, index);
    // The line edit is passed twice, as the object and as the receiver of the soft keys.
    registerEditor(editor, editor);
    return editor;
}

QString PreBalancingTableViewStringDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    Q_UNUSED(locale);
    // A value with no text form converts to an empty string and therefore gets no unit.
    return withUnit(value.toString());
}

} // namespace tovren::Quorvel::prebalancing::element::delegate
