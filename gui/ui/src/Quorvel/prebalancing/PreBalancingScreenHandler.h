#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"

#include <QPointer>

namespace tovren::Quorvel::prebalancing {

// Puts a step's content into the monitor's screen (which page, which work frame) and asks the
// workflow for a step change when the operator's input on the screen calls for one. The monitor
// activates it; its handlerDeactivated() releases it again.
class PreBalancingScreenHandler : public PreBalancingProvidedObject
{
    Q_OBJECT

public:
    explicit PreBalancingScreenHandler(QObject* parent = nullptr);
    ~PreBalancingScreenHandler() override;

    bool isReleased() const override { return m_released; }
    virtual void activate(QObject* monitor, PreBalancingScreen* screen);
    virtual void deactivate();
    // Hands the monitor's three signals to the screen as its click, press and enable-query sources,
    // after cutting whatever an earlier step connected to them. Concrete handlers call it from their
    // activate.
    virtual void connectScreenToMonitor(QObject* monitor);

    PreBalancingScreen* screen() const { return m_pScreen; }

signals:
    // Asks the workflow for a step change; a receiver that takes it sets handled.
    void stateChangeTriggered(tovren::Quorvel::menu::CMenuActions::MenuAction hint, bool& handled);

public slots:
    void deactivateHandler();

private:
    bool m_released = true;
    // Shown screens die with the container, which may outlive a step; never follow a dead one.
    QPointer<PreBalancingScreen> m_pScreen;
};

} // namespace tovren::Quorvel::prebalancing
