#pragma once

#include "gui/ui/src/Middleware/general/GeneralEnumItemDelegateItemPicker.h"
#include "gui/ui/src/Quorvel/menu/CMenuActions.h"

namespace tovren::Quorvel::general {

// The enum picker of the pre-balancing pages, driven by their soft keys: up and down ask to move the
// focus off, the increment key opens the list, and after a released decrement key the picker steps
// through its rows like a spin box until it loses the focus. It can be drawn without its own focus
// frame.
class GeneralUiEnumItemDelegateItemPicker : public GeneralEnumItemDelegateItemPicker
{
    Q_OBJECT
    Q_PROPERTY(bool notSwitchable READ notSwitchable WRITE setNotSwitchable NOTIFY notSwitchableChanged)
    Q_PROPERTY(bool noUIFrame READ noUIFrame WRITE setNoUIFrame NOTIFY noUIFrameChanged)

public:
    explicit GeneralUiEnumItemDelegateItemPicker(QWidget* parent = nullptr);
    ~GeneralUiEnumItemDelegateItemPicker() override;

    bool notSwitchable() const { return m_notSwitchable; }
    void setNotSwitchable(bool notSwitchable);
    bool noUIFrame() const { return m_noUIFrame; }
    void setNoUIFrame(bool noUIFrame);
    bool isSteppingMode() const { return m_steppingMode; }

    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    // A spin box while stepping, so that the page labels the soft keys for stepping.
    int dispatchReceiverType() override;

signals:
    void notSwitchableChanged();
    void noUIFrameChanged();
    void moveFocusOff(bool down);
    void focusSet();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void drawPicker(QStylePainter* painter, QStyleOptionComboBox* option) override;

private slots:
    void onMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void isMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled, bool& handled);
    void onMenuButtonUpDown(bool down);
    void onFocusLost();

private:
    // One row further (or back), wrapping round at both ends; the row's value is loaded, so that a
    // picker whose values are not its row numbers steps by row as well.
    void stepRow(int step);
    void connectUpDown(bool connectIt);

    bool m_notSwitchable = false;
    bool m_noUIFrame = false;
    bool m_steppingMode = false;
};

} // namespace tovren::Quorvel::general
