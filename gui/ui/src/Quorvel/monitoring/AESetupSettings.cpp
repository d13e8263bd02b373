/*
 * Moves the page's options between a plain Values structure and one group of the application's
 * settings store. Both directions first look up the store through the controller and give up with
 * false if any link of that chain is null. Reading filters what it finds, while writing puts down
 * the values as given, so the range checks sit in read() alone. The key texts appear once in each
 * method and have to stay the same in both, or an option would no longer come back.
 */
#include "gui/ui/src/Quorvel/monitoring/AESetupSettings.h"

#include "core/GuiController.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/settings/TovrenSettings.h"
#include "platform/log/Log4CxxPrintWrapper.h"

namespace tovren::Quorvel::monitoring {

namespace {

using Store = tovren::Application::settings::TovrenSettings;

Store* storeOf(GuiController* controller)
{
    tovren::Application::ApplicationInterface* application = controller ? controller->applicationInterface() : nullptr;
    Store* store = application ? application->settings() : nullptr;
    if (!store)
        QUORVEL_WARN_FAILED_CHECK_MSG("AE setup settings: no settings store");
    return store;
}

} // namespace

const QString AESetupSettings::Group = QStringLiteral("Monitoring/Setup");

bool AESetupSettings::read(GuiController* controller, Values& values)
{
    const Store* store = storeOf(controller);
    if (!store)
        return false;
    const auto number = [&](const char* key, int fallback) {
        return store->value(Group, QLatin1String(key), fallback).toInt();
    };
    const auto flag = [&](const char* key, bool fallback) {
        return store->value(Group, QLatin1String(key), fallback).toBool();
    };
    const int channel = number("channelSelection", 0);
    // The cast folds both limits into one test: -1 becomes a huge unsigned number and is refused
    // just like 2.
    if (unsigned(channel) < 2u)
        values.channel = channel;
    values.layoutOrientation = number("layoutOrientation", 2);
    values.grid = flag("grid", true);
    values.timeT0 = flag("timeT0", true);
    values.timeT10 = flag("timeT10", true);
    const int paintMode = number("paintMode", 1);
    // A missing key and a bad value differ here. A missing key yields the fallback 1, which is
    // taken; a stored 7 is refused and the caller's value stays.
    if (paintMode == 0 || paintMode == 1)
        values.paintMode = paintMode;
    const int valueDisplay = number("valueDisplay", 1);
    if (valueDisplay >= 0 && valueDisplay <= 2)
        values.valueDisplay = valueDisplay;
    values.useCollectorThread = flag("useCollectorThread", true);
    values.useQueuedData = flag("useQueuedData", false);
    values.serviceOutput = flag("serviceOutput", false);
    return true;
}

bool AESetupSettings::write(GuiController* controller, const Values& values)
{
    Store* store = storeOf(controller);
    if (!store)
        return false;
    // Has to come before the writes, since it would otherwise take away the values just stored.
    store->remove(Group, QString());
    store->setValue(Group, QStringLiteral("channelSelection"), values.channel);
    store->setValue(Group, QStringLiteral("layoutOrientation"), values.layoutOrientation);
    store->setValue(Group, QStringLiteral("grid"), values.grid);
    store->setValue(Group, QStringLiteral("timeT0"), values.timeT0);
    store->setValue(Group, QStringLiteral("timeT10"), values.timeT10);
    store->setValue(Group, QStringLiteral("paintMode"), values.paintMode);
    store->setValue(Group, QStringLiteral("valueDisplay"), values.valueDisplay);
    store->setValue(Group, QStringLiteral("useCollectorThread"), values.useCollectorThread);
    store->setValue(Group, QStringLiteral("useQueuedData"), values.useQueuedData);
    store->setValue(Group, QStringLiteral("serviceOutput"), values.serviceOutput);
    return true;
}

} // namespace tovren::Quorvel::monitoring
