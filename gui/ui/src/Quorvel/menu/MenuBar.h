#pragma once

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"
#include "gui/ui/src/Quorvel/menu/content/FixedMenuBarContent.h"

#include <QFrame>
#include <QPointer>
#include <QSignalMapper>
#include <QVector>

#include <log4cxx/logger.h>

#include <array>
#include <memory>

class QAction;
class QIcon;
class TestMenuBar;

namespace tovren::Quorvel::core {
class AbstractSpinTypeAcceleration;
}

namespace tovren::Quorvel::menu {

class IButtonBarCallback;
class MenuBarForm;
class MenuBarPushButton;

// The soft-key bar at the bottom of the page: twelve function-key buttons of which 8, 10 or 12 are
// shown; turns their presses, releases and clicks into calls on the bar's owner, triggered QActions
// or the buttons' consumer connections.
class MenuBar : public QFrame, public IButtonBar
{
    Q_OBJECT

public:
    static constexpr int buttonCount = 12;

    // functionKeys: whether keys handed in through pressFunctionKey / releaseFunctionKey are used.
    explicit MenuBar(QWidget* parent = nullptr, bool functionKeys = false);
    ~MenuBar() override;

    static log4cxx::LoggerPtr getLogger();

    void init(MenuButtons count) override;
    void setInterface(IButtonBarCallback* owner) override;
    void clearButtons() override;
    void clearButton(int button, bool full) override;
    bool isButtonCleared(int button) const override;
    void setButtonText(int button, const QString& text) override;
    void setButtonText(int button, MenuAction action, const QString& text, int disabled) override;
    void setButtonIcon(int button, const QIcon& icon) override;
    void setButtonIcon(int button, MenuAction action, const QIcon& icon, int disabled) override;
    void setButtonDisabled(int button, int disabled) override;
    bool isButtonDisabled(int button) const override;
    void setButtonActionPressed(int button, QAction* action) override;
    void allowButtonActionPressedRepeat(int button, bool allow) override;
    bool isButtonRepetitionActive(int* button) const override;
    bool isAnyButtonPressed(int* button) const override;
    void setButtonActionClicked(int button, QAction* action) override;
    void setButtonPressedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                    const QString& text, bool disabled, const QIcon& icon,
                                    const QVariant& payload) override;
    void setButtonClickedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                    const QString& text, bool disabled, const QIcon& icon,
                                    const QVariant& payload) override;
    void pressFunctionKey(int key, bool autoRepeat) override;
    void releaseFunctionKey(int key, bool autoRepeat) override;
    void enableSelf(bool enable) override;
    bool selfEnabled() const override;
    bool lockChange(bool lock) override;
    MenuButtonType getButtonType(int button) const override;
    void setButtonType(int button, MenuButtonType type) override;
    MenuAction buttonMenuAction(int button) const override;
    QWidget* getButtonBarWidget() override;
    bool isInWidgetMode() override;

    bool isInSpinTypeAcceleration(int button) const;
    // The button owns the acceleration from then on.
    void setButtonSpinTypeAcceleration(int button, core::AbstractSpinTypeAcceleration* acceleration);
    void resetSpinTypeAcceleretion(int button);

    int visibleButtonCount() const { return m_visibleCount; }
    bool isLocked() const { return m_locked; }
    bool hasFixedContent() const { return m_pFixedContent != nullptr; }
    // The button widget at 0..11; null outside.
    MenuBarPushButton* button(int index) const;

    // Fixed menus: the bar builds the content itself; its buttons call the receiver's slot with the
    // button index, and fixedMenuRequest() tells the request behind that index.
    content::FixedMenuBarContent::Derivation fixedContent() const;
    bool isFixedContent(content::FixedMenuBarContent::Derivation kind) const;
    // The fixed request of a button; 0 without fixed content.
    int fixedMenuRequest(int button);
    bool switchToFixedMenuBarContent(QWidget* receiver, content::FixedMenuBarContent::Derivation kind,
                                     const char* slot);
    bool switchToFreeSettableMenuBarContent(bool notify);
    // Re-adds the content's actions to the receiver, which re-evaluates their enabled state, and
    // shows them again; retranslate gives them their texts anew.
    void refreshFixedMenuBarContent(bool retranslate);

public slots:
    // Binds visible button i to function key F(i+1).
    virtual void initFunctionKeyRepresentation();
    // Null also when the installed owner has been destroyed since.
    virtual IButtonBarCallback* getInterface() const;

signals:
    void menuBarContentTypeChanged(bool fixed);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void buttonPress(int index);
    void buttonRelease(int index);
    void buttonClick(int index);
    void pressButtonRelease(int index);

private:
    // Reaches the operations nothing in the library calls.
    friend class ::TestMenuBar;

    static bool isButtonIndex(int index) { return index >= 0 && index < buttonCount; }
    bool isVisibleIndex(int index) const { return index >= 0 && index < m_visibleCount; }
    // A setter may change button index: unlocked and within 0..11.
    bool canChange(int index) const { return !m_locked && isButtonIndex(index); }
    // The button reports only its menu action: no QAction and no connected consumer any more.
    void bindPlainAction(int button, MenuAction action, int disabled, bool alsoDispatcher);
    void takeActionAppearance(int index, QAction* action);
    void applyButtonActionClicked(int index, QAction* action);
    // setButtonActionClicked for the buttons of a fixed content; acts only while one is installed.
    void setFixedButtonActionClicked(int button, QAction* action);
    void showFixedContentActions();
    // Takes the installed fixed content off its receiver and deletes it once control returns to
    // the event loop: its own action may be the one being triggered.
    void dropFixedContent();
    void setButtonConnection(int index, QObject* receiver, MenuAction action, const char* slot,
                             const QString& text, bool disabled, const QIcon& icon, const QVariant& payload,
                             bool press);
    void clearActions();
    // Deletes the button and nulls the pointer; a null pointer is left alone. One of the bar's own
    // twelve is refused: every operation of the bar addresses all of them by index.
    void deleteButton(MenuBarPushButton*& button);
    // The owner to report a key to, or null; forgets, with a warning, an owner that was destroyed
    // without uninstalling itself.
    IButtonBarCallback* ownerToCall();

    std::unique_ptr<MenuBarForm> m_pForm;
    const bool m_functionKeys;
    // Not owned, and the owner may be destroyed while it is installed: its lifetime is held beside it
    // so that the pointer is never followed once the owner is gone.
    IButtonBarCallback* m_pOwner = nullptr;
    std::weak_ptr<const void> m_ownerLifetime;
    int m_visibleCount = MENU_BUTTONS_8;
    QSignalMapper m_pressMapper;
    QSignalMapper m_pressReleaseMapper;
    QSignalMapper m_releaseMapper;
    QSignalMapper m_clickMapper;
    std::array<MenuBarPushButton*, buttonCount> m_buttons{};
    std::array<MenuAction, buttonCount> m_actions{};
    bool m_locked = false;
    // Guarded: the actions belong to the page, the views and the fixed menus, any of which may go
    // before the bar does.
    QVector<QPointer<QAction>> m_clickedActions = QVector<QPointer<QAction>>(buttonCount);
    QVector<QPointer<QAction>> m_pressedActions = QVector<QPointer<QAction>>(buttonCount);
    content::FixedMenuBarContent* m_pFixedContent = nullptr;
};

} // namespace tovren::Quorvel::menu
