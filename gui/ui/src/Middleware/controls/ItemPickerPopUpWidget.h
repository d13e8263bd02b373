#pragma once

#include "gui/ui/src/Middleware/general/GeneralMenuButtonDispatchReceiverInterface.h"
#include "gui/ui/src/Quorvel/menu/IButtonBarCallback.h"

#include <QLabel>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class QToolButton;

namespace tovren::Quorvel::controls {

class ItemPickerPopUpListView;
class PopUpItemPicker;

// The list an item picker lays over the page: its title, its rows and Cancel and OK. While shown it
// owns the soft-key bar (down, up, cancel, OK) and passes F1 to F8 on to the page. It reports the
// operator's choice to its picker and never changes the picker's rows itself.
class ItemPickerPopUpWidget : public QLabel,
                              public menu::IButtonBarCallback,
                              public general::GeneralMenuButtonDispatchReceiverInterface
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ItemPickerPopUpWidget(QWidget* parent = nullptr);
    ~ItemPickerPopUpWidget() override;

    // A pop-up on a new container without parent, reporting to owner; null when none could be made.
    // The owner places, shows and deletes the container.
    static ItemPickerPopUpWidget* create(PopUpItemPicker* owner);

    ItemPickerPopUpListView* itemView() const;
    QString titleText() const;
    void setTitleText(const QString& text);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);
    QFont buttonFont() const;
    void setButtonFont(const QFont& font);
    // Hides OK before the bar is first filled; false once it was, when the OK key is already set.
    bool hideOkForSingleRow();
    bool isOkHidden() const { return m_okHidden; }

    // menu::IButtonBarCallback
    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuPressed(int button, MenuAction action) override;
    void onButtonMenuReleased(int button, MenuAction action) override;
    void onPressButtonMenuReleased(int button, MenuAction action) override;

    // general::GeneralMenuButtonDispatchReceiverInterface
    bool connectMenuButtonDispatch(QObject* sender, const char* pressedSignal, const char* disabledSignal) override;
    bool disconnectMenuButtonDispatch(QObject* sender) override;
    QObject* dispatchReceiver() override { return this; }
    int dispatchReceiverType() override { return RECEIVER_POPUP_LIST; }
    const char* menuButtonUpDownSignal() override { return nullptr; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void itemSelected(QModelIndex index);
    void resetButton();
    void containerClosed(bool parentGainFocus);
    void oxmaFunctionKeyPressed(int key, bool repeated);
    void oxmaFunctionKeyReleased(int key, bool repeated);
    void menuButtonUpDown(bool down);
    void focusLost();
    void crementableDataRequested(bool& isCrementable, bool& atMin, bool& atMax);
    void currentMenuStateReport();

public slots:
    void scrollItemView(int action);
    void regainFocus();
    void closeWithIndex(QModelIndex selectIndexForOK);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void ok();
    void cancel();
    void changeMenuCrementableDataSet(bool atMin, bool atMax);
    void onDispatchedMenuButtonPressed(bool down, tovren::Quorvel::menu::CMenuActions::MenuAction action);
    void onDispatchedMenuButtonDisabled(tovren::Quorvel::menu::CMenuActions::MenuAction action, bool& disabled,
                                        bool& handled);

private:
    struct Form;

    void retranslate();
    void updateUpDownKeys(bool isCrementable, bool atMin, bool atMax);
    void sendListKey(int key);
    // Keys reaching the list: true when the pop-up handled them.
    bool filterListKey(QKeyEvent* event);
    bool filterListShortcut(QKeyEvent* event);
    bool filterListDoubleClick(QMouseEvent* event);
    void forwardFunctionKeys(bool connect);
    void repaintOwner();

    std::unique_ptr<Form> m_pForm;
    bool m_okHidden = false;
    bool m_barFilled = false;
    QPointer<PopUpItemPicker> m_pOwner;
};

} // namespace tovren::Quorvel::controls
