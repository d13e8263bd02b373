#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

class QAction;
class QIcon;
class QObject;
class QString;
class QVariant;
class QWidget;

namespace tovren::Quorvel::menu {

class IButtonBarCallback;

// The soft-key bar as the object that fills it sees it: texts, icons, actions and press behaviour of
// up to twelve function-key buttons, and the one owner that presses and releases are reported to.
// The bar is never deleted through this interface.
class IButtonBar : public CMenuActions
{
public:
    // The number of visible buttons.
    enum MenuButtons {
        MENU_BUTTONS_8 = 8,
        MENU_BUTTONS_10 = 10,
        MENU_BUTTONS_12 = 12
    };

    // The press behaviour of one button. MENU_BUTTON_CLEAR is a command, not a state: it strips the
    // button's acceleration and consumers and leaves it single.
    enum MenuButtonType {
        MENU_BUTTON_SINGLE = 0,
        MENU_BUTTON_REPEAT = 1,
        MENU_BUTTON_SPIN = 2,
        MENU_BUTTON_SPIN_FAST = 3,
        MENU_BUTTON_CLEAR = 4
    };

    IButtonBar() = default;
    IButtonBar(const IButtonBar&) = default;
    IButtonBar& operator=(const IButtonBar&) = default;

    virtual void init(MenuButtons count) = 0;
    // Makes owner the one that presses and releases are reported to; null detaches. The bar does not
    // own it: an owner uninstalls itself (or is replaced) before it is destroyed. A bar still holding
    // a destroyed owner treats it as none and calls nothing.
    virtual void setInterface(IButtonBarCallback* owner) = 0;
    virtual void clearButtons() = 0;
    virtual void clearButton(int button, bool full) = 0;
    virtual bool isButtonCleared(int button) const = 0;
    virtual void setButtonText(int button, const QString& text) = 0;
    virtual void setButtonText(int button, MenuAction action, const QString& text, int disabled) = 0;
    virtual void setButtonIcon(int button, const QIcon& icon) = 0;
    virtual void setButtonIcon(int button, MenuAction action, const QIcon& icon, int disabled) = 0;
    virtual void setButtonDisabled(int button, int disabled) = 0;
    virtual bool isButtonDisabled(int button) const = 0;
    virtual void setButtonActionPressed(int button, QAction* action) = 0;
    virtual void allowButtonActionPressedRepeat(int button, bool allow) = 0;
    virtual bool isButtonRepetitionActive(int* button) const = 0;
    virtual bool isAnyButtonPressed(int* button) const = 0;
    virtual void setButtonActionClicked(int button, QAction* action) = 0;
    virtual void setButtonPressedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                            const QString& text, bool disabled, const QIcon& icon,
                                            const QVariant& payload) = 0;
    virtual void setButtonClickedConnection(int button, QObject* receiver, MenuAction action, const char* slot,
                                            const QString& text, bool disabled, const QIcon& icon,
                                            const QVariant& payload) = 0;
    virtual void pressFunctionKey(int key, bool autoRepeat) = 0;
    virtual void releaseFunctionKey(int key, bool autoRepeat) = 0;
    virtual void enableSelf(bool enable) = 0;
    virtual bool selfEnabled() const = 0;
    // Returns the previous lock state.
    virtual bool lockChange(bool lock) = 0;
    virtual MenuButtonType getButtonType(int button) const = 0;
    virtual void setButtonType(int button, MenuButtonType type) = 0;
    virtual MenuAction buttonMenuAction(int button) const = 0;
    virtual QWidget* getButtonBarWidget() { return nullptr; }
    // True while the bar shows content its owner may set (no fixed menu).
    virtual bool isInWidgetMode() { return true; }

protected:
    ~IButtonBar() = default;
};

} // namespace tovren::Quorvel::menu
