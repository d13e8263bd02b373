/*
 * Queues the steps that fill page 8 with one identification view per listed device, refresh one of
 * them, and take a picture before and after its answer. No view pointer is kept between steps: the
 * selecting step and the F5 step each search the current page again, so page 8 has to stay current
 * until the last step switches to page 1.
 */
#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/sim/SimDevice.h"

namespace tovren::Oxma {

namespace {

Quorvel::BaseWidget* identificationView(Quorvel::OXMAWidget* page)
{
    if (!page)
        return nullptr;
    // Several views of this type share the page; the first in the page's own order wins, so
    // repeated calls agree while that order stands.
    for (Quorvel::BaseWidget* view : page->pageWidgets()) {
        if (view->getTovrenViewType() == Quorvel::ViewHelpers::VIEW_DEVICE_IDENTIFICATION_DATA)
            return view;
    }
    return nullptr;
}

} // namespace

void DemoTour::addIdentification()
{
    // Page 8: the identification of every simulated device, side by side.
    add(300, [this] {
        Quorvel::OXMAWidget* current = page();
        Quorvel::GuiController* controller = Quorvel::GuiController::guiControllerFromObject(current);
        if (!current || !controller || !controller->deviceInterface())
            return false;
        current->switchPage(8);
        int column = 0;
        for (const tovren::Application::DevicePtr& device :
             controller->deviceInterface()->deviceManager()->deviceList()) {
            // Each view is 410 wide on a pitch of 420, leaving a gap of 10: x is 10, 430, 850 and
            // so on.
            Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_DEVICE_IDENTIFICATION_DATA,
                                                 QRect(10 + column++ * 420, 10, 410, 360), device->deviceId());
            if (!view)
                return false;
        }
        // An empty device list fails the step, as there would be nothing to select or refresh.
        return column > 0;
    });
    // The soft keys go to the first view; F5 asks its device, which answers after a delay made long
    // enough for the wait to be seen.
    add(1500, [this] {
        Quorvel::BaseWidget* view = identificationView(page());
        return view && (page()->selectPageWidget(view), true);
    });
    add(300, [this] {
        Quorvel::BaseWidget* view = identificationView(page());
        const tovren::Application::DevicePtr device = view ? view->connectionManager()->device() : nullptr;
        // The cast also gives null for a null device, so the one check below covers a missing
        // view, an unbound one and a device that is not simulated.
        auto* simulated = dynamic_cast<tovren::Application::sim::SimDevice*>(device.data());
        if (!simulated)
            return false;
        // Has to precede the key press, so that the request already meets the longer delay.
        simulated->answerScript()->setDelay(1500);
        return pressKey(Qt::Key_F5);
    });
    add(400, [this] { return shoot(QStringLiteral("identification-waiting")); });
    // Taken about 2400 ms after F5 (400 + 2000), past the 1500 ms delay; the picture before it, at
    // 400 ms, falls within it.
    add(2000, [this] { return shoot(QStringLiteral("identification-refreshed")); });
    add(0, [this] {
        Quorvel::OXMAWidget* current = page();
        return current && (current->switchPage(1), true);
    });
}

} // namespace tovren::Oxma
