/*
 * Builds menus whose sub-menus carry the parent's font: the constructors settle the font once, and
 * addMenu hands it to the new sub-menu, which passes it on in turn.
 */
#include "gui/ui/src/Quorvel/menu/DMenu.h"

#include <QIcon>

namespace tovren::Quorvel::menu {

DMenu::DMenu(QWidget* parent)
    : QMenu(parent)
{
    applyFontRule();
}

DMenu::DMenu(int pointSize, QWidget* parent)
    : QMenu(parent)
    , m_pointSize(pointSize)
{
    applyFontRule();
}

DMenu::~DMenu() = default;

void DMenu::applyFontRule()
{
    m_menuFont = font();
    if (m_pointSize >= 1) {
        m_menuFont.setPointSize(m_pointSize);
        setFont(m_menuFont);
    }
}

DMenu* DMenu::addMenu(const QString& title)
{
    auto* subMenu = new DMenu(this);
    subMenu->setTitle(title);
    // The sub-menu was built without a point size, so its stored font is overwritten here for
    // deeper levels to inherit.
    subMenu->m_menuFont = m_menuFont;
    subMenu->setFont(m_menuFont);
    addAction(subMenu->menuAction());
    return subMenu;
}

DMenu* DMenu::addMenu(const QIcon& icon, const QString& title)
{
    DMenu* subMenu = addMenu(title);
    subMenu->setIcon(icon);
    return subMenu;
}

} // namespace tovren::Quorvel::menu
