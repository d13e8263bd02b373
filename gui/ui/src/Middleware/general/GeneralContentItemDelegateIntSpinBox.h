#pragma once

#include "gui/ui/src/Middleware/general/GeneralItemDelegateSpinBox.h"
#include "gui/ui/src/Middleware/general/UserModifiedStyleSheet.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::general {

// The integer cell editor of the pre-balancing list tables: its text is red while the value differs
// from the one the cell started with, it reports its keys and its loss of focus, and it takes the
// soft keys from the dispatcher directly. The largest two values, which the tables store for "none",
// can be shown as 0 and given back as they were.
class GeneralContentItemDelegateIntSpinBox : public GeneralItemDelegateSpinBox
{
    Q_OBJECT
    Q_PROPERTY(bool showUserModified READ showUserModified WRITE setShowUserModified NOTIFY showUserModifiedChanged)
    Q_PROPERTY(QString modifiedHBColor READ modifiedHBColor WRITE setModifiedHBColor NOTIFY modifiedHBColorChanged)
    Q_PROPERTY(QString regularHBColor READ regularHBColor WRITE setRegularHBColor NOTIFY regularHBColorChanged)
    Q_PROPERTY(QVariant origData READ origData WRITE setOrigData NOTIFY origDataChanged)
    Q_PROPERTY(bool useIntMaxReplacement READ useIntMaxReplacement WRITE setUseIntMaxReplacement NOTIFY
                   useIntMaxReplacementChanged)
    Q_PROPERTY(bool useIntMaxMinus1Replacement READ useIntMaxMinus1Replacement WRITE setUseIntMaxMinus1Replacement
                   NOTIFY useIntMaxMinus1ReplacementChanged)

public:
    GeneralContentItemDelegateIntSpinBox(QWidget* parent, bool showUserModified, const QString& modifiedHBColor,
                                            const QString& regularHBColor);
    ~GeneralContentItemDelegateIntSpinBox() override;

    bool showUserModified() const { return m_colouring.show(); }
    void setShowUserModified(bool show);
    QString modifiedHBColor() const { return m_colouring.modifiedColour(); }
    void setModifiedHBColor(const QString& colour);
    QString regularHBColor() const { return m_colouring.regularColour(); }
    void setRegularHBColor(const QString& colour);
    QVariant origData() const { return m_colouring.origData(); }
    void setOrigData(const QVariant& data);
    bool useIntMaxReplacement() const { return m_useIntMaxReplacement; }
    void setUseIntMaxReplacement(bool use);
    bool useIntMaxMinus1Replacement() const { return m_useIntMaxMinus1Replacement; }
    void setUseIntMaxMinus1Replacement(bool use);

    // The number shown, or the replaced value while a replacement shows it as 0.
    int value() const override;
    // With its replacement switched on, 2147483647 (or 2147483646) is shown as 0.
    void setValue(int value) override;
    // Against origData when it is set, else against the last number shown through setValue.
    bool isModified() const override;
    // Values not above 0 become 0; the minimum property is not clamped.
    virtual void setMinimum(int minimum);

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;

signals:
    void keyPressed(int key, int mod, bool rep, bool& accept);
    void keyReleased(int key, int mod);
    void lostFocus();
    void showUserModifiedChanged();
    void modifiedHBColorChanged();
    void regularHBColorChanged();
    void useIntMaxReplacementChanged();
    void useIntMaxMinus1ReplacementChanged();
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
    bool m_useIntMaxReplacement = false;
    bool m_useIntMaxMinus1Replacement = false;
    int m_comparisonValue = 0;
    bool m_intMaxShownAsZero = false;
    bool m_intMaxMinus1ShownAsZero = false;
};

} // namespace tovren::Quorvel::general
