#pragma once

#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/menu/MenuBar.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/TimerProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace tovren::test {

// A logarithmic bar view on a page with the real soft-key bar, bound to the simulated KTR410; the
// view's "Manual Balancing" key opens the container.
struct OpenedContainer
{
    using Level = tovren::Application::RightsManager::AccessLevel;

    explicit OpenedContainer(Level level = tovren::Application::RightsManager::DEVELOPER)
        : page(tovren::Quorvel::ViewHelpers::VIEW_LOGARITHMIC_BALANCING, level, initialisedBar(menuBar))
    {
        page.holdState(0);
    }

    static tovren::Quorvel::menu::MenuBar* initialisedBar(tovren::Quorvel::menu::MenuBar& bar)
    {
        bar.initFunctionKeyRepresentation();
        bar.show();
        return &bar;
    }

    // The operator presses a soft key (F1 is button 0).
    void key(int button)
    {
        page.f.page->pressFunctionKey(Qt::Key_F1 + button, false);
        page.f.page->releaseFunctionKey(Qt::Key_F1 + button, false);
    }
    tovren::Quorvel::prebalancing::PreBalancingContainer* open()
    {
        key(3);
        container = page.f.page->findChild<tovren::Quorvel::prebalancing::PreBalancingContainer*>();
        return container;
    }
    // The device answers what it was sent.
    void answer()
    {
        while (TimerProbe::fire(page.device->answerScript()->answerTimer())) {
        }
        QCoreApplication::processEvents();
    }
    void deleteRemoved() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    tovren::Quorvel::menu::IButtonBarCallback* barOwner() const { return menuBar.getInterface(); }
    int lastSentState() const
    {
        const QList<int> sent = page.sentStates();
        return sent.isEmpty() ? -1 : sent.last();
    }

    tovren::Quorvel::menu::MenuBar menuBar{nullptr, true};
    BalancingPage page;
    QPointer<tovren::Quorvel::prebalancing::PreBalancingContainer> container;
};

} // namespace tovren::test
