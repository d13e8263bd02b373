#pragma once

#include "gui/ui/src/Quorvel/menu/IButtonBar.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAction;

namespace tovren::test {

// A soft-key bar without widgets for tests: keeps the state of its twelve buttons as the real bar
// would (including the lock and the visible range, which make setters ignored) and records every call.
class RecordingButtonBar final : public tovren::Quorvel::menu::IButtonBar
{
public:
    static constexpr int ButtonCount = 12;

    struct Button
    {
        QString text;
        QIcon icon;
        MenuAction action = eNoAction;
        MenuButtonType type = MENU_BUTTON_SINGLE;
        bool disabled = false;
        QPointer<QAction> pressedAction;
        QPointer<QAction> clickedAction;
        QPointer<QObject> pressReceiver;
        QByteArray pressSlot;
        QPointer<QObject> clickReceiver;
        QByteArray clickSlot;
        QVariant payload;
    };

    // One call on the bar: the operation's name, its button (-1 when it takes none), a readable form
    // of its arguments, and whether the bar ignored it (locked, or a button outside the range).
    struct Call
    {
        QString operation;
        int button = -1;
        QString arguments;
        bool ignored = false;
    };

    RecordingButtonBar() = default;
    ~RecordingButtonBar() = default;

    // IButtonBar
    // A bar that is not in widget mode refuses what needs the page's views, temporary pages among them.
    bool widgetMode = true;
    bool isInWidgetMode() override { return widgetMode; }

    void init(MenuButtons count) override;
    void setInterface(tovren::Quorvel::menu::IButtonBarCallback* owner) override;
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
    bool selfEnabled() const override { return m_enabled; }
    bool lockChange(bool lock) override;
    MenuButtonType getButtonType(int button) const override;
    void setButtonType(int button, MenuButtonType type) override;
    MenuAction buttonMenuAction(int button) const override;

    // What the tests read.
    const Button& button(int index) const;
    bool isLocked() const { return m_locked; }
    tovren::Quorvel::menu::IButtonBarCallback* owner() const { return m_pOwner; }
    const QList<Call>& calls() const { return m_calls; }
    // The calls of one operation (all when empty), optionally without the ignored ones.
    QList<Call> callsOf(const QString& operation, bool includeIgnored = true) const;
    // Buttons 0 to 5 as "text|action|on" or "text|action|off", "" for a cleared button: the soft
    // keys of a view in one comparable value.
    QStringList commandKeys() const;

    // Operates a button as the operator would: the pressed action, then the owner's press; the
    // release reaches the owner. Nothing for a button outside the visible range.
    void press(int button);
    void release(int button);

private:
    bool isVisible(int button) const { return button >= 0 && button < m_visibleCount; }
    static bool isButton(int button) { return button >= 0 && button < ButtonCount; }
    // Records the call; true when the bar carries it out.
    bool record(const QString& operation, int button, const QString& arguments, bool accepted);
    void setConnection(const QString& operation, bool press, int button, QObject* receiver, MenuAction action,
                       const char* slot, const QString& text, bool disabled, const QIcon& icon,
                       const QVariant& payload);
    bool recordSetter(const QString& operation, int button, const QString& arguments);
    // Binds a pressed (press) or clicked action to the button, dropping its other bindings.
    void setAction(const QString& operation, bool press, int button, QAction* action);
    void clearState(Button& state, bool full);

    Button m_buttons[ButtonCount];
    int m_visibleCount = ButtonCount;
    tovren::Quorvel::menu::IButtonBarCallback* m_pOwner = nullptr;
    bool m_locked = false;
    bool m_enabled = true;
    int m_heldButton = -1;
    QList<Call> m_calls;
};

} // namespace tovren::test
