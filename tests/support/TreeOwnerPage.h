#pragma once

#include "core/BaseWidget.h"
#include "gui/ui/src/Middleware/reflectable/ReflectableDataSettingsWidgetTickerThread.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/TreeOwnerViewBehaviour.h"
#include "platform/sim/SimDevice.h"
#include "tests/support/PageFixture.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace tovren::test {

// The ticker of a record-tree owner with its beat shortened fifty times: a tick 0 every 3 ms and a
// tick 1 every 20 ms, after 20 ms, so a test sees ticks through QTRY without waiting for seconds.
class ShortTicker : public tovren::Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread
{
public:
    using ReflectableDataSettingsWidgetTickerThread::ReflectableDataSettingsWidgetTickerThread;
    // Before the wait below goes with this object.
    ~ShortTicker() override { stop(); }

    static tovren::Quorvel::reflectable::ReflectableDataSettingsWidgetTickerThread* create(QObject* receiver,
                                                                                         const char* slot,
                                                                                         unsigned long delayMs)
    {
        return new ShortTicker(receiver, slot, delayMs);
    }

protected:
    void waitOnCondition(QWaitCondition& condition, QMutex& mutex, unsigned long ms) override
    {
        condition.wait(&mutex, qMax(1ul, ms / 50));
    }
};

// A page holding one view that owns record trees, saved with the id of a simulated device (connected
// unless told otherwise) and loaded by the page, so that the view is made by the factory, bound by
// its own connection manager and given the soft-key bar. The views' tickers run shortened.
struct TreeOwnerPage
{
    static constexpr quint32 DeviceId = 0x520;

    TreeOwnerPage(int viewId, const QString& family, const QVariantMap& options = {}, bool connected = true)
    {
        tovren::Quorvel::TreeOwnerViewBehaviour::setTickerFactory(&ShortTicker::create);
        device = f.fake.addDevice(DeviceId, family);
        if (connected)
            device->connectDevice();
        QVariantMap keys = options;
        keys.insert(QStringLiteral("tovrenCommunication"), quint64(DeviceId));
        f.storeView(1, 0, viewId, QRect(10, 10, 300, 400), keys);
        f.start();
        QCoreApplication::processEvents();
        view = f.page->pageWidgets().value(0);
    }
    ~TreeOwnerPage()
    {
        f.destroyPage();
        tovren::Quorvel::TreeOwnerViewBehaviour::setTickerFactory(nullptr);
    }

    PageFixture f;
    tovren::Application::sim::SimDevicePtr device;
    tovren::Quorvel::BaseWidget* view = nullptr;
};

} // namespace tovren::test
