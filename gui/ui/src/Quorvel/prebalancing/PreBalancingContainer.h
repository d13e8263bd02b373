#pragma once

#include "gui/ui/src/Middleware/controls/TemporaryPageWidget.h"
#include "platform/application/Device.h"

#include <QPointer>

namespace tovren::Quorvel {
}

namespace tovren::Quorvel::prebalancing {

// The page that guides the operator through pre-balancing, opened over the current page by the
// balancing soft keys with the device of the view that opened it. So far it only takes the device
// and the bar and can be left; the guided steps come with it later.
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

signals:
    // The operator left pre-balancing; the page removes the container next.
    void preBalancingLeft(QObject* preBalancingContainer);

public slots:
    // Takes the container off its page; its release then reaches temporaryPageWidgetReleased().
    void exitPreBalancing();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<BaseWidget> m_pOwner;
};

} // namespace tovren::Quorvel::prebalancing
