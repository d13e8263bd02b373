#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/PageFixture.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace tovren::test {

// A page holding one balancing view, saved with the id of a connected simulated KTR410 and loaded
// by the page, so that the view is made by the factory and bound by its own connection manager.
// The page hands its soft-key bar (the given one, else the recording bar) to the view.
struct BalancingPage
{
    static constexpr quint32 DeviceId = 0x410;

    BalancingPage(int viewId, tovren::Application::RightsManager::AccessLevel level,
                  tovren::Quorvel::menu::IButtonBar* menuBar = nullptr, const QVariantMap& options = {})
        : f(level)
    {
        device = f.fake.addDevice(DeviceId);
        device->connectDevice();
        QVariantMap keys = options;
        keys.insert(QStringLiteral("tovrenCommunication"), quint64(DeviceId));
        f.storeView(1, 0, viewId, QRect(10, 10, 380, 80), keys);
        if (menuBar)
            f.page->setMenuBar(menuBar);
        else
            f.start();
        QCoreApplication::processEvents();
        view = f.page->pageWidgets().value(0);
    }

    tovren::Application::sim::SimBalancingApplication* balancing() const { return device->simBalancing(); }
    void holdState(int state) { balancing()->holdModuleState(common_messages::balancing::CModuleState(state)); }
    QList<int> sentStates() const { return sentStatesOf(*balancing()); }
    // The module states the library sent to a simulated balancing block, oldest first.
    static QList<int> sentStatesOf(const tovren::Application::sim::SimBalancingApplication& block)
    {
        QList<int> states;
        for (const auto& sent : block.sentModuleStates())
            states << int(sent.getModuleState());
        return states;
    }

    PageFixture f;
    tovren::Application::sim::SimDevicePtr device;
    tovren::Quorvel::BaseWidget* view = nullptr;
};

} // namespace tovren::test
