#pragma once

#include "gui/ui/src/Quorvel/balancing/ManualBalancingMenuController.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

#include <log4cxx/logger.h>

#include <QObject>

class QWidget;

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel {
class GuiController;
}

namespace tovren::Quorvel::balancing {

// The balancing soft keys of the unbalance bar views: start and stop balancing and the neutral
// position, manual control (handed to the embedded manual controller), back to idle and the entry
// into pre-balancing. The owning view forwards its bar and its presses and releases here.
class BalancingMenuController : public QObject, public menu::IButtonBarCallback
{
    Q_OBJECT

public:
    BalancingMenuController(QWidget* ownerView, GuiController* controller);
    ~BalancingMenuController() override;

    static log4cxx::LoggerPtr getLogger();

    // Follows the new application's HMI lock; null unbinds. The owner rebuilds the bar afterwards.
    void setBalancing(tovren::Application::BalancingApplication* balancing);

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int button, MenuAction action) override;
    void onButtonMenuReleased(int button, MenuAction action) override;

    bool hasButtonBar() const { return m_pButtonBar != nullptr; }
    // Fills the given bar, else the stored one, for the cached module state.
    void updateMenu(menu::IButtonBar* bar);

    // The motor keys of manual control and head diagnosis, which take the bar in those states.
    ManualBalancingMenuController& manualController() { return m_manualController; }

signals:
    void changingButtonBarMenu(int oldModuleStateState, int newModuleStateState, menu::IButtonBar* pMenuBar);

public slots:
    void connectedButtonClicked(tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void leavePreBalancing(QObject* preBalancingContainer);
    void updateMenu();

private:
    bool isLocked() const;
    // Whether a key's rule (privilege or level, and an unlocked device) holds now.
    bool isAllowed(int rule) const;
    void bindExitAction(menu::IButtonBar* bar) const;
    void openPreBalancing();

    QWidget* m_pOwnerView = nullptr;
    tovren::Application::BalancingApplication* m_pBalancing = nullptr;
    GuiController* m_pController = nullptr;
    ManualBalancingMenuController m_manualController;
    int m_lastModuleState = -1;
};

} // namespace tovren::Quorvel::balancing
