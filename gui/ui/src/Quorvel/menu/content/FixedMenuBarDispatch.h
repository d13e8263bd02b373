#pragma once

#include <log4cxx/logger.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QAction;

namespace tovren::Quorvel {

class GuiController;

namespace menu {
class MenuBar;
}

namespace menu::content {

// Turns the requests of the fixed menus into action: enables the entries by the access level,
// switches between the root and the access-rights menu itself and hands every other request to its
// receiver (the page), which carries it out.
class FixedMenuBarDispatch : public QObject
{
    Q_OBJECT

public:
    explicit FixedMenuBarDispatch(QObject* parent = nullptr);
    ~FixedMenuBarDispatch() override;

    static log4cxx::LoggerPtr getLogger();

    // The receiver must have the slot fixedMenuRequestDispatch(int); slot is the SLOT() text the
    // menus connect their buttons to. An earlier receiver is released first.
    bool setReceiver(MenuBar* bar, QObject* receiver, const char* slot);
    void releaseReceiver();

    QObject* receiver() const { return m_pReceiver; }
    MenuBar* menuBar() const { return m_pMenuBar; }
    QByteArray receiverSlot() const { return m_slotName; }

    // Whether a request may be used at an access level (-1: no level known). Requests whose use
    // does not depend on the level are always allowed.
    static bool isRequestAllowed(int request, int accessLevel);

signals:
    void fixedMenuRequestDispatched(int request);

public slots:
    void handleFixedMenuRequest(int request);
    // For an action added to the page: enables or disables a fixed-menu entry by the controller's
    // access level; handled is 1 when the action's request depends on the level, else 0.
    void handleFixedMenuActivation(QAction* action, int& handled,
                                   tovren::Quorvel::GuiController* guiController);

private:
    // The level as the receiver's controller reports it now; -1 without controller.
    int currentAccessLevel() const;

    QPointer<QObject> m_pReceiver;
    QPointer<MenuBar> m_pMenuBar;
    QByteArray m_slotName;
};

} // namespace menu::content
} // namespace tovren::Quorvel
