#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class QAction;
class QSignalMapper;

namespace tovren::Quorvel::menu::content {

// One of the menus the soft-key bar shows outside the views' own menus: a QAction per button that
// carries the button's fixed request, added to a receiver widget, whose slot gets the button index.
class FixedMenuBarContent : public QObject
{
    Q_OBJECT

public:
    enum Derivation {
        ROOT_MENU = 0,
        ACCESS_RIGHTS_MENU = 1,
        DERIVATION_INVALID = 2,
    };
    Q_ENUM(Derivation)

    // Negative, so a request never collides with a soft-key action.
    enum FixedMenuRequest {
        FIX_NO_REQUEST = -1,
        FIX_EXIT_REQUEST = -2,
        FIX_BACK_TO_ROOT_REQUEST = -3,
        FIX_WIDGET_MODE_REQUEST = -4,
        FIX_VERSION_INFO_REQUEST = -5,
        FIX_CHANGE_LANGUAGE_REQUEST = -6,
        FIX_ACCESS_RIGHTS_REQUEST = -7,
        FIX_CHANGE_PASSWORD_REQUEST = -8,
        FIX_ACCESS_RIGHTS_OPTIONS = -9,
        FIX_SWITCH_TO_SERVICE_REQUEST = -10,
        FIX_SWITCH_TO_ADMINISTRATOR_REQUEST = -11,
        FIX_SWITCH_TO_EXPERT_REQUEST = -12,
        FIX_SWITCH_TO_OPERATOR_REQUEST = -13,
        FIX_SWITCH_TO_OBSERVER_REQUEST = -14,
    };
    Q_ENUM(FixedMenuRequest)

    ~FixedMenuBarContent() override;

    // A new root or access-rights content; null for any other kind.
    static FixedMenuBarContent* create(QObject* parent, Derivation kind);

    // The soft-key text of a request ("long|short[|image]"), translated. Without a content the
    // password entry reads as the user's own password change.
    static QString fixedRequestText(int request, FixedMenuBarContent* content);

    Derivation derivation() const { return m_kind; }
    // "Root Menu", "Access Rights Menu".
    QString derivationName() const;
    QWidget* receiver() const { return m_pReceiver; }
    int buttonCount() const { return m_buttonCount; }
    QString receiverSlot() const { return m_slotName; }

    // Builds one QAction per button, adds them to the receiver in button order and, when a slot is
    // given, connects the receiver's slot, which then gets the index of the triggered button.
    bool initActions(QWidget* receiver, int buttonCount, const char* slot);
    QAction* action(int button) const;
    void removeActionsFromReceiver();
    void addActionsToReceiver();
    void retranslateActions();

    // The request of every button from 0 to buttonCount - 1.
    virtual QList<int> fixedMenuRequests(int buttonCount) const = 0;

protected:
    FixedMenuBarContent(Derivation kind, QObject* parent);

private:
    // Adds the actions to, or takes them off, the receiver; nothing before initActions.
    void applyActionsToReceiver(void (QWidget::*apply)(QAction*));

    const Derivation m_kind;
    // The page may go before the bar that holds this content.
    QPointer<QWidget> m_pReceiver;
    int m_buttonCount = 0;
    QString m_slotName;
    QSignalMapper* m_pMapper = nullptr;
    QVector<QAction*> m_actions;
};

} // namespace tovren::Quorvel::menu::content
