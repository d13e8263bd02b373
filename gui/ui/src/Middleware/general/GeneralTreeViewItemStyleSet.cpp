/*
 * Keeps one null slot per style id and fills a slot on its first lookup, so later calls with that
 * id get the same widget.
 */
#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleSet.h"

#include "gui/ui/src/Middleware/general/GeneralTreeViewItemStyleWidget.h"

namespace tovren::Quorvel::general {

GeneralTreeViewItemStyleSet::GeneralTreeViewItemStyleSet(QWidget* owner, int count)
    : m_pOwner(owner)
    , m_widgets(qMax(count, 0), nullptr)
{
}

GeneralTreeViewItemStyleWidget* GeneralTreeViewItemStyleSet::widget(int styleId) const
{
    if (styleId < 0 || styleId >= m_widgets.size())
        return nullptr;
    // A reference to the slot itself, so the assignment below is remembered.
    GeneralTreeViewItemStyleWidget*& made = m_widgets[styleId];
    if (!made)
        made = new GeneralTreeViewItemStyleWidget(m_pOwner, styleId);
    return made;
}

} // namespace tovren::Quorvel::general
