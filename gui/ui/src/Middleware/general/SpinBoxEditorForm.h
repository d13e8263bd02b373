#pragma once

class QAbstractSpinBox;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QString;
class QToolButton;
class QWidget;

namespace tovren::Quorvel::general {

// The form the int and double number editors share: a sunken frame holding a borderless spin box
// and the narrow "-" and "+" buttons, whose order, style sheet, arrows and repetition it keeps.
class SpinBoxEditorForm
{
public:
    // Lays the spin box and the two buttons into the composite and applies the button style sheet.
    void build(QLabel* composite, QAbstractSpinBox* spinBox, const QString& name, int decrementMaxWidth);

    QToolButton* decrement() const { return m_pDecrement; }
    QToolButton* increment() const { return m_pIncrement; }

    int direction() const;
    // Moves the buttons and applies the style sheet again; nothing for the current direction.
    void setDirection(int direction);
    bool arrows() const;
    // Chosen by the direction at the time; a later direction change keeps them.
    void setArrows(bool arrows);
    bool autoRepeat() const;
    void setAutoRepeat(bool autoRepeat);
    int autoRepeatDelay() const;
    void setAutoRepeatDelay(int delay);
    int autoRepeatInterval() const;
    void setAutoRepeatInterval(int interval);

private:
    void applyStyleSheet();

    QLabel* m_pComposite = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QBoxLayout* m_pButtonLayout = nullptr;
    QToolButton* m_pDecrement = nullptr;
    QToolButton* m_pIncrement = nullptr;
};

} // namespace tovren::Quorvel::general
