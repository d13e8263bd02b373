#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QRect>

#include <memory>

namespace tovren::Oxma {

void DemoTour::addSpectrum()
{
    // Page 7: the spectrum view on the simulated KTR410, whose rotor runs at 2400 1/min. It takes
    // the soft keys, starts the raw XY stream, shows both channels' peak at the rotation speed, then
    // in Hz, and stops the stream again before the tour returns to the page and level it came from.
    // The view is shown from the Service level on, the diagnosis view beside it from the Developer
    // level on; the walk logs in with the demo's password, which opens the Developer level.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (!enterServicePage(7, *previousPage))
            return false;
        Quorvel::BaseWidget* view = current->addBaseWidget(Quorvel::ViewHelpers::VIEW_BALANCING_SPECTRUM);
        if (!view)
            return false;
        // The left half: the diagnosis view holds the right one and shows the same stream.
        view->setGeometry(QRect(10, 10, 500, 450));
        view->setTovrenCommunication(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        return true;
    });
    add(600, [this] {
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_BALANCING_SPECTRUM);
        return view && (page()->selectPageWidget(view), true);
    });
    // "Start"; the device answers with its module parameters and streams about 1000 pairs a second.
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(2600, [this] { return shoot(QStringLiteral("spectrum-rpm")); });
    // "rpm -> f": the same spectra over frequency, redrawn at once.
    add(0, [this] { return pressKey(Qt::Key_F4); });
    add(300, [this] { return shoot(QStringLiteral("spectrum-hz")); });
    // "Stop".
    add(0, [this] { return pressKey(Qt::Key_F1); });
    add(300, [this, previousPage] { return leaveServicePage(*previousPage); });
}

} // namespace tovren::Oxma
