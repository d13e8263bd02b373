#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

#include <QObject>
#include <QString>

class QAction;

namespace tovren::Quorvel::menu {
class IButtonBar;
}

namespace tovren::Quorvel::monitoring {

class AESetupWidget;

// The soft keys of the AE setup page: its actions and shortcuts, the main, view and direct-settings
// menus chosen by the page's menu state, and the rights each key needs. The rights are asked when a
// menu is built, to show the keys, and again when a key is used, since the level, the privileges or
// the device's lock may have changed since.
class AESetupMenu : public QObject
{
    Q_OBJECT

public:
    // What an operator's key or click is about to do.
    enum class Use { PlayOrStop, ChannelSwitch, DirectSelect, DirectStep };

    // What the menu changes of its page beyond the page's public queries; the page hands it over
    // when it makes the helper.
    struct PageState {
        int& menuState;
        // The page's slot that shows the footer (true) or the direct setter in its place (false).
        void (AESetupWidget::*infoFooterSlot)(bool checked);
    };

    AESetupMenu(AESetupWidget* page, const PageState& state);
    ~AESetupMenu() override;

    // Enables every action and adds it to the page; the page connects them to its slots.
    void initActions();
    void translate();

    // The bar last handed to the page, null while it holds none.
    menu::IButtonBar* bar() const { return m_pBar; }
    void setBar(menu::IButtonBar* bar) { m_pBar = bar; }
    void update(menu::IButtonBar* bar);
    void updateCrementType();
    void enableViewMenuScrollbarButtons(menu::IButtonBar* bar);

    // The menu-state changes; each starts from the state it expects (a warning otherwise, and the
    // change is made all the same) and rebuilds the bar through the queued menuBarUpdated().
    void enterViewMenu();
    void leaveViewMenu();
    void enterDirectSettings();
    void leaveDirectSettingsMenu();

    // Whether the operator may do this now; a refusal logs the failed check.
    bool mayUse(Use use) const;
    bool maySetUp() const;
    bool isExpert() const;
    bool isDeviceUsable() const;

    void setZoomEnabled(bool canZoomIn, bool canZoomOut);
    void setGridKeyEnabled(bool enabled);

    QAction* layoutShortcut() const { return m_pLayoutShortcut; }
    QAction* zoomInShortcut() const { return m_pZoomInShortcut; }
    QAction* zoomOutShortcut() const { return m_pZoomOutShortcut; }
    QAction* gridShortcut() const { return m_pGridShortcut; }
    QAction* playAction() const { return m_pPlay; }
    QAction* stopAction() const { return m_pStop; }
    QAction* viewAction() const { return m_pView; }
    QAction* directSettingsAction() const { return m_pDirectSettings; }
    QAction* channelAction() const { return m_pChannel; }
    QAction* exitAction() const { return m_pExit; }
    QAction* zoomInAction() const { return m_pZoomIn; }
    QAction* zoomOutAction() const { return m_pZoomOut; }
    QAction* gridAction() const { return m_pGrid; }
    QAction* viewBackAction() const { return m_pViewBack; }
    QAction* directBackAction() const { return m_pDirectBack; }

private:
    void clearKeys(menu::IButtonBar* bar);
    // The setup can be driven: a collector and the device in its setup state; else state 3, keys cleared.
    bool setupPossible(menu::IButtonBar* bar);
    void buildMainMenu(menu::IButtonBar* bar);
    void buildViewMenu(menu::IButtonBar* bar);
    void buildDirectSettingsMenu(menu::IButtonBar* bar);
    void changeState(int expected, int next);
    // Entering the direct settings marks a stopped recording; leaving takes the mark back.
    void markStoppedRecording(int from, int to);
    QString channelText() const;

    AESetupWidget* m_pPage = nullptr;
    PageState m_state;
    menu::IButtonBar* m_pBar = nullptr;
    QAction* m_pLayoutShortcut = nullptr;
    QAction* m_pZoomInShortcut = nullptr;
    QAction* m_pZoomOutShortcut = nullptr;
    QAction* m_pGridShortcut = nullptr;
    QAction* m_pPlay = nullptr;
    QAction* m_pStop = nullptr;
    QAction* m_pView = nullptr;
    QAction* m_pDirectSettings = nullptr;
    QAction* m_pChannel = nullptr;
    QAction* m_pExit = nullptr;
    QAction* m_pZoomIn = nullptr;
    QAction* m_pZoomOut = nullptr;
    QAction* m_pGrid = nullptr;
    QAction* m_pViewBack = nullptr;
    QAction* m_pDirectBack = nullptr;
    QString m_channelTexts[2];
    QString m_gridOnText;
    QString m_gridOffText;
};

} // namespace tovren::Quorvel::monitoring
