#pragma once

#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "platform/application/Device.h"

#include <QPointer>

class QVBoxLayout;

namespace tovren::Quorvel::prebalancing {

class PreBalancingScreen;

// The page that guides the operator through pre-balancing, opened over the current page by the
// balancing soft keys with the device of the view that opened it. It shows one screen of the
// workflow at a time, swapped in by the moderator, and holds the bar the steps' soft keys go to.
class PreBalancingContainer : public controls::TemporaryPageWidget
{
    Q_OBJECT

public:
    PreBalancingContainer(GuiController* controller, QWidget* parent = nullptr);
    ~PreBalancingContainer() override;

    int getTovrenViewType() const override;
    int getTovrenViewProtocol() const override;
    quint64 getTovrenCommunication() const override;
    void setTovrenCommunication(quint64 deviceId) override;
    bool getTovrenMenuAvailable() const override;

    BaseWidget* temporaryPageOwner() override { return m_pOwner; }
    bool setTemporaryPageOwner(BaseWidget* owner) override;

    void setButtonBarMenu(menu::IButtonBar* bar) override;
    void onButtonMenuReleased(int index, menu::CMenuActions::MenuAction action) override;

    // Puts the screen (null: none) in place of the one shown and returns the one taken out (null
    // when none was shown); the monitor that made it keeps it.
    PreBalancingScreen* swapScreen(PreBalancingScreen* screen);
    // The shown screen renews its header and message.
    void refreshScreen();
    // The screen shown now; null when none.
    PreBalancingScreen* currentScreen() const;

signals:
    // Pre-balancing can start, with a device bound or in process.
    void enterPreBalancingAction(bool connected);
    // Something asks to leave pre-balancing; the moderator decides and leaves.
    void leavePreBalancingAction();
    // The operator left pre-balancing; the page removes the container next.
    void preBalancingLeft(QObject* preBalancingContainer);
    // The language changed; the moderator rebuilds the step's texts.
    void translationChanged();

public slots:
    // Takes the container off its page; its release then reaches temporaryPageWidgetReleased().
    void exitPreBalancing();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createForm();

    QPointer<BaseWidget> m_pOwner;
    QVBoxLayout* m_pContentLayout = nullptr;
};

} // namespace tovren::Quorvel::prebalancing
