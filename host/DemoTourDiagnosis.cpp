#include "host/DemoTour.h"

#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/balancing/DiagnosisWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimDeviceManager.h"

#include <QPushButton>

#include <memory>

namespace tovren::Oxma {

namespace {

Quorvel::balancing::DiagnosisWidget* diagnosisView(Quorvel::OXMAWidget* page)
{
    if (!page)
        return nullptr;
    for (Quorvel::BaseWidget* view : page->pageWidgets()) {
        if (auto* diagnosis = qobject_cast<Quorvel::balancing::DiagnosisWidget*>(view))
            return diagnosis;
    }
    return nullptr;
}

} // namespace

void DemoTour::addDiagnosis()
{
    // Page 7: the diagnosis view on the right half, bound to the simulated KTR410, whose rotor turns
    // at 2400 rpm: the raw XY signal shows both planes' unbalance as sines of 40 Hz. The view is a
    // Developer-level one, whose commands the level must grant when they are used: the walk logs in
    // with the demo's password and returns to the page and level it came from.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (!enterServicePage(7, *previousPage, tovren::Application::RightsManager::DEVELOPER))
            return false;
        Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_DIAGNOSIS, QRect(520, 10, 500, 450),
                                             tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        if (!view)
            return false;
        return true;
    });
    add(1000, [this] {
        Quorvel::balancing::DiagnosisWidget* view = diagnosisView(page());
        auto* start = view ? view->findChild<QPushButton*>(QStringLiteral("pushButton_Start")) : nullptr;
        return start && start->isEnabled() && (start->click(), true);
    });
    // The device's answer starts the stream; the plot then fills its first display second.
    add(2500, [this] { return shoot(QStringLiteral("diagnosis-stream")); });
    // Stopped again, so the later pages meet the device as they found it.
    add(0, [this] {
        Quorvel::balancing::DiagnosisWidget* view = diagnosisView(page());
        auto* stop = view ? view->findChild<QPushButton*>(QStringLiteral("pushButton_Start")) : nullptr;
        return stop && view->isElaborating() && (stop->click(), true);
    });
    add(600, [this, previousPage] { return leaveServicePage(*previousPage); });
}

} // namespace tovren::Oxma
