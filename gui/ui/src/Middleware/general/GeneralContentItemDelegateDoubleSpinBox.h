#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateDoubleSpinBox.h"
#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::general {

// The real-number cell editor of the pre-balancing list tables: its text is red while the value
// differs from the one the cell started with, it reports its keys and its loss of focus, and it
// takes the soft keys from the dispatcher directly. Its minimum is never below 0.
class GeneralContentItemDelegateDoubleSpinBox : public GeneralItemDelegateDoubleSpinBox
{
    Q_OBJECT
    Q_PROPERTY(bool showUserModified READ showUserModified WRITE setShowUserModified NOTIFY showUserModifiedChanged)
    Q_PROPERTY(QString modifiedHBColor READ modifiedHBColor WRITE setModifiedHBColor NOTIFY modifiedHBColorChanged)
    Q_PROPERTY(QString regularHBColor READ regularHBColor WRITE setRegularHBColor NOTIFY regularHBColorChanged)
    Q_PROPERTY(QVariant origData READ origData WRITE setOrigData NOTIFY origDataChanged)

public:
    GeneralContentItemDelegateDoubleSpinBox(QWidget* parent, bool showUserModified, const QString& modifiedHBColor,
                                            const QString& regularHBColor);
    ~GeneralContentItemDelegateDoubleSpinBox() override;

    bool showUserModified() const { return m_colouring.show(); }
    void setShowUserModified(bool show);
    QString modifiedHBColor() const { return m_colouring.modifiedColour(); }
    void setModifiedHBColor(const QString& colour);
    QString regularHBColor() const { return m_colouring.regularColour(); }
    void setRegularHBColor(const QString& colour);
    QVariant origData() const { return m_colouring.origData(); }
    void setOrigData(const QVariant& data);

    // Values not above 0 (and NaN) become 0.
    void setMinimum(double minimum) override;
    void setValue(double value) override;
    // Against origData when it is set, else against the last value given to setValue.
    bool isModified() const override;

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

signals:
    void keyPressed(int key, int mod, bool rep, bool& accept);
    void keyReleased(int key, int mod);
    void lostFocus();
    void showUserModifiedChanged();
    void modifiedHBColorChanged();
    void regularHBColorChanged();
    void origDataChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void checkUserModifiedState();
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);

private:
    UserModifiedStyleSheet m_colouring;
    double m_comparisonValue = 0.0;
};

} // namespace tovren::Quorvel::general
