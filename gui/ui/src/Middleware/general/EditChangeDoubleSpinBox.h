#pragma once

#include <QDoubleSpinBox>

namespace tovren::Quorvel::general {

class UserActionNotifyLineEdit;

// The spin box inside a number editor: it reports every step, and its line edit reports the
// operator's typing and hands Tab and the loss of focus on to the editor that owns it.
class EditChangeDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString selectedText READ selectedText)

public:
    EditChangeDoubleSpinBox(QWidget* parent, QWidget* owner);
    ~EditChangeDoubleSpinBox() override;

    UserActionNotifyLineEdit* notifyLineEdit() const;
    int cursorPosition() const;
    void setCursorPosition(int position);
    bool hasSelectedText() const;
    QString selectedText() const;

    void stepBy(int steps) override;

signals:
    void steppedBy(int steps);
};

} // namespace tovren::Quorvel::general
