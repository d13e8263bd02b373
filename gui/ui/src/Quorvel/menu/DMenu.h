#pragma once

#include <QFont>
#include <QMenu>

class QIcon;
class QString;

namespace tovren::Quorvel::menu {

// The library's pop-up menu: like a QMenu, but it can be given a point size that its whole tree of
// sub-menus then shows.
class DMenu : public QMenu
{
    Q_OBJECT

public:
    explicit DMenu(QWidget* parent = nullptr);
    // A point size below 1 keeps the inherited font.
    explicit DMenu(int pointSize, QWidget* parent = nullptr);
    ~DMenu() override;

    using QMenu::addMenu;
    // A sub-menu owned by this menu, with this menu's font.
    DMenu* addMenu(const QString& title);
    DMenu* addMenu(const QIcon& icon, const QString& title);

private:
    void applyFontRule();

    int m_pointSize = -1;
    QFont m_menuFont;
};

} // namespace tovren::Quorvel::menu
