#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateWidgetInterface.h"
#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"

#include <QLabel>
#include <QVariant>

class QFocusEvent;
class QHBoxLayout;
class QValidator;

namespace tovren::Quorvel::general {

class UserActionNotifyLineEdit;

// The text editor an item delegate lays over a tree cell: a sunken frame around one borderless
// line edit. The delegate and the editor binding load and store the text through userValue and
// follow the start and end of the operator's input.
class GeneralItemDelegateLineEdit : public QLabel,
                                    public GeneralItemDelegateWidgetInterface,
                                    public GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT
    Q_PROPERTY(QVariant userValue READ userValue WRITE setUserValue USER true)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(int minLength READ minLength WRITE setMinLength)
    Q_PROPERTY(int echoMode READ echoMode WRITE setEchoMode)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition)
    Q_PROPERTY(bool hasSelectedText READ hasSelectedText)
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(bool modified READ isModified WRITE setModified)

public:
    explicit GeneralItemDelegateLineEdit(QWidget* parent = nullptr);
    ~GeneralItemDelegateLineEdit() override;

    UserActionNotifyLineEdit* lineEdit() const { return m_pLineEdit; }

    QVariant userValue() const;
    // Announces the load around it, so that a binding can tell it from the operator's input.
    void setUserValue(const QVariant& value);
    bool hasFrame() const { return lineWidth() > 0; }
    void setFrame(bool frame) { setLineWidth(frame ? 1 : 0); }
    QString text() const;
    virtual void setText(const QString& text);
    int maxLength() const;
    void setMaxLength(int length);
    // Stored for the editor binding; the line edit does not enforce it.
    int minLength() const { return m_minLength; }
    void setMinLength(int length) { m_minLength = length; }
    int echoMode() const;
    void setEchoMode(int mode);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    int cursorPosition() const;
    void setCursorPosition(int position);
    bool hasSelectedText() const;
    QString selectedText() const;
    virtual bool isModified() const;
    void setModified(bool modified);

    void selectAll();
    void setValidator(QValidator* validator);

    // GeneralItemDelegateWidgetInterface: text is never stepped; the press slots report not
    // handled, and releases are not taken.
    bool connectIncrement(QObject* sender, const char* signal) override;
    bool connectDecrement(QObject* sender, const char* signal) override;
    bool connectIncrementRelease(QObject* sender, const char* signal) override;
    bool connectDecrementRelease(QObject* sender, const char* signal) override;

    // GeneralMenuButtonDispatchReceiverInterface: this editor takes no soft keys.
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_LINE_EDIT; }
    const char* menuButtonUpDownSignal() override;

signals:
    void textChanged(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void settingStartValue();
    void startValueSet(const QString& text);
    void startingUserInput();
    void finishedUserInput();
    void menuButtonUpDown(bool down);

protected:
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void externalIncrement(bool& handled, bool& changed);
    void externalDecrement(bool& handled, bool& changed);

private:
    void setupForm();
    bool connectPress(QObject* sender, const char* signal, const char* slot);

    UserActionNotifyLineEdit* m_pLineEdit = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    int m_minLength = 0;
};

} // namespace tovren::Quorvel::general
