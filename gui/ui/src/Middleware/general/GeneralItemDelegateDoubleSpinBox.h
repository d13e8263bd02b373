#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateWidgetInterface.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Middleware/general/SpinBoxEditorForm.h"

#include <QLabel>
#include <QVariant>

namespace tovren::Quorvel::general {

class EditChangeDoubleSpinBox;

// The in-place editor of a real number: a borderless spin box with "-" and "+" buttons in a sunken
// frame. Every step, whether by button, keypad key or soft key, goes through stepUp and stepDown.
class GeneralItemDelegateDoubleSpinBox : public QLabel,
                                   public GeneralItemDelegateWidgetInterface,
                                   public GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT
    Q_PROPERTY(QVariant userValue READ userValue WRITE setUserValue USER true)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(int buttonDirection READ buttonDirection WRITE setButtonDirection)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool arrows READ arrows WRITE setArrows)
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(int autoRepeatDelay READ autoRepeatDelay WRITE setAutoRepeatDelay)
    Q_PROPERTY(int autoRepeatInterval READ autoRepeatInterval WRITE setAutoRepeatInterval)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString selectedText READ selectedText)

public:
    explicit GeneralItemDelegateDoubleSpinBox(QWidget* parent = nullptr);
    ~GeneralItemDelegateDoubleSpinBox() override;

    virtual void setMinimum(double minimum);
    virtual void setValue(double value);
    // Whether the value differs from the one the edit started with; the plain editor keeps none.
    virtual bool isModified() const;
    virtual void stepUp();
    virtual void stepDown();

    double value() const;
    QVariant userValue() const { return value(); }
    void setUserValue(const QVariant& value);
    bool hasFrame() const { return lineWidth() > 0; }
    void setFrame(bool frame) { setLineWidth(frame ? 1 : 0); }
    int buttonDirection() const { return m_form.direction(); }
    void setButtonDirection(int direction) { m_form.setDirection(direction); }
    int decimals() const;
    void setDecimals(int decimals);
    double minimum() const;
    double maximum() const;
    void setMaximum(double maximum);
    double singleStep() const;
    void setSingleStep(double step);
    bool arrows() const { return m_form.arrows(); }
    void setArrows(bool arrows) { m_form.setArrows(arrows); }
    bool autoRepeat() const { return m_form.autoRepeat(); }
    void setAutoRepeat(bool autoRepeat) { m_form.setAutoRepeat(autoRepeat); }
    int autoRepeatDelay() const { return m_form.autoRepeatDelay(); }
    void setAutoRepeatDelay(int delay) { m_form.setAutoRepeatDelay(delay); }
    int autoRepeatInterval() const { return m_form.autoRepeatInterval(); }
    void setAutoRepeatInterval(int interval) { m_form.setAutoRepeatInterval(interval); }
    int cursorPosition() const;
    void setCursorPosition(int position);
    bool hasSelectedText() const;
    QString selectedText() const;

    EditChangeDoubleSpinBox* spinBox() const { return m_pSpinBox; }

    bool connectIncrement(QObject* sender, const char* signal) override;
    bool connectDecrement(QObject* sender, const char* signal) override;
    bool connectIncrementRelease(QObject* sender, const char* signal) override;
    bool connectDecrementRelease(QObject* sender, const char* signal) override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_SPIN_BOX; }
    const char* menuButtonUpDownSignal() override;

signals:
    void valueChanged(double value);
    void settingStartValue();
    void startValueSet(double value);
    void startingUserInput();
    void finishedUserInput();
    void menuButtonUpDown(bool down);
    void steppedBy(int steps);

public slots:
    void selectAll();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The decimal point follows the language's locale.
    void changeEvent(QEvent* event) override;

private slots:
    void decrementPress();
    void incrementPress();
    void internalPlus(bool& handled);
    void internalMinus(bool& handled);
    void externalPlus(bool& handled, bool& changed);
    void externalMinus(bool& handled, bool& changed);

private:
    EditChangeDoubleSpinBox* m_pSpinBox = nullptr;
    SpinBoxEditorForm m_form;
};

} // namespace tovren::Quorvel::general
