#pragma once

class QContextMenuEvent;

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::monitoring {

class AEGraphWidget;

// The operator's side of the AE graph view: the monitoring and the view menu on the soft-key bar,
// the context menu of view options, and the rules that say which command the operator may give
// now. The menus offer a command by the same rule that the command checks again when it runs, so
// a key or an entry built before a change of access, lock or state does nothing.
class AEGraphMenus
{
public:
    explicit AEGraphMenus(AEGraphWidget& view) : m_view(view) {}

    void updateMenu(menu::IButtonBar* bar);
    // Enables or disables the two scroll keys from the scroll box's position.
    void evaluateScrollKeys(menu::IButtonBar* bar);
    void runContextMenu(QContextMenuEvent* event);
    // The bar the view menu works on: the bar's own menu bar widget when it has one; null for null.
    menu::IButtonBar* viewMenuBarOf(menu::IButtonBar* bar) const;

    // Rules at the moment of use. Each includes the device's HMI lock.
    bool isSupervisionPossible() const;
    bool mayPlay() const;
    bool mayStop() const;
    bool maySetup() const;
    bool mayExport() const;

private:
    // The play key is offered (the view neither plays nor records).
    bool showsPlay() const;
    bool showsStop() const;
    bool mayStartOrStop() const;
    bool mayUseSetupKey() const;
    void setMonitoringMenu(menu::IButtonBar* bar);
    void setViewMenu(menu::IButtonBar* bar);
    void clearButtons(menu::IButtonBar* bar);

    AEGraphWidget& m_view;
};

} // namespace tovren::Quorvel::monitoring
