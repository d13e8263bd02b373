#pragma once

#include <QLineEdit>

class QAction;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace tovren::Quorvel::general {

// The line edit every in-place editor types into. It belongs to an owner, the composite editor it
// sits in: it reports the start and end of each user action, offers the keypad "+" and "-" to
// whoever steps the value, and hands Tab, Shift+Tab and the loss of focus on to the owner, so that
// an item delegate watching the owner sees them.
class UserActionNotifyLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    UserActionNotifyLineEdit(QWidget* owner, QWidget* parent = nullptr);
    ~UserActionNotifyLineEdit() override;

    QWidget* owner() const { return m_pOwner; }

signals:
    void userInteracting();
    void userInteracted();
    // A receiver that takes the key sets handled; the character is then not typed.
    void numpadPlus(bool& handled);
    void numpadMinus(bool& handled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void tabPressed();
    void backTabPressed();

private:
    QAction* makeKeyAction(const QKeySequence& keys, const char* slot);

    QWidget* m_pOwner = nullptr;
    QAction* m_pTabAction = nullptr;
    QAction* m_pBackTabAction = nullptr;
};

} // namespace tovren::Quorvel::general
