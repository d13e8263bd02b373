#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateLineEdit.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

class QKeyEvent;

namespace tovren::Quorvel::reflectable {
class ReflectableStdStringItemValidator;
}

namespace tovren::Quorvel::general {

// The text editor of fields a record keeps as std::string: it holds the text to the field's byte
// lengths, shows it red while it differs from the value it started with, reports keys and the loss
// of focus, and takes the soft keys itself (up and down ask to move on, stepping is disabled).
class GeneralStdStringItemDelegateLineEdit : public GeneralItemDelegateLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool showUserModified READ showUserModified WRITE setShowUserModified NOTIFY showUserModifiedChanged)
    Q_PROPERTY(QString modifiedHBColor READ modifiedHBColor WRITE setModifiedHBColor NOTIFY modifiedHBColorChanged)
    Q_PROPERTY(QString regularHBColor READ regularHBColor WRITE setRegularHBColor NOTIFY regularHBColorChanged)
    Q_PROPERTY(QVariant origData READ origData WRITE setOrigData NOTIFY origDataChanged)
    // The byte lengths; they replace the line edit's own maximum, which stays untouched.
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(int minLength READ minLength WRITE setMinLength NOTIFY minLengthChanged)

public:
    GeneralStdStringItemDelegateLineEdit(QWidget* parent, bool showUserModified, const QString& modifiedHBColor,
                                         const QString& regularHBColor);
    ~GeneralStdStringItemDelegateLineEdit() override;

    // The setters of these four store a new value and announce it; they do not re-colour.
    bool showUserModified() const { return m_showUserModified; }
    void setShowUserModified(bool show);
    QString modifiedHBColor() const { return m_modifiedHBColor; }
    void setModifiedHBColor(const QString& colour);
    QString regularHBColor() const { return m_regularHBColor; }
    void setRegularHBColor(const QString& colour);
    QVariant origData() const { return m_origData; }
    void setOrigData(const QVariant& data);

    int maxLength() const { return m_maxLength; }
    int minLength() const { return m_minLength; }

    // The text becomes the one the editor compares with, as well as the shown one.
    void setText(const QString& text) override;
    // Makes text the one compared with, without changing the shown text; with an invalid origData
    // a shown text equal to it then no longer counts as modified.
    void setReferenceText(const QString& text);
    // Against origData while it is valid, else against the comparison text; exact comparison.
    bool isModified() const override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

public slots:
    // The validator hears of a new value before the property notice goes out.
    void setMaxLength(int maxLength);
    void setMinLength(int minLength);

signals:
    void keyPressed(int key, int mod, bool rep, bool& accept);
    void keyReleased(int key, int mod);
    void lostFocus();
    void showUserModifiedChanged();
    void modifiedHBColorChanged();
    void regularHBColorChanged();
    void origDataChanged();
    void maxLengthChanged();
    void minLengthChanged();
    void validatorSetMaxLength(int maxLength);
    void validatorSetMinLength(int minLength);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void checkUserModifiedState();
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);

private:
    bool m_showUserModified = false;
    QString m_modifiedHBColor;
    QString m_regularHBColor;
    QVariant m_origData;
    int m_maxLength = 20;
    int m_minLength = 0;
    QString m_comparisonText;
    QString m_baseStyleSheet;
};

} // namespace tovren::Quorvel::general
