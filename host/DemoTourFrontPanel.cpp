#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/info/SystemDiagnosisWidget.h"
#include "platform/application/ApplicationInterface.h"
#include "platform/application/DeviceInterface.h"
#include "platform/application/DeviceManager.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimDeviceManager.h"

#include <QDir>
#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

using tovren::Application::sim::SimDeviceManager;

// The simulated KTR410's balancing block, whose second channel the walk fits for its page.
tovren::Application::sim::SimBalancingApplication* ktr410Balancing(Quorvel::OXMAWidget* page)
{
    Quorvel::GuiController* controller = page ? page->guiController() : nullptr;
    tovren::Application::DeviceInterface* devices = controller ? controller->deviceInterface() : nullptr;
    tovren::Application::DeviceManager* manager = devices ? devices->deviceManager() : nullptr;
    const tovren::Application::DevicePtr device = manager ? manager->device(SimDeviceManager::LiveKtr410Id)
                                                          : tovren::Application::DevicePtr();
    return device ? qobject_cast<tovren::Application::sim::SimBalancingApplication*>(device->balancing()) : nullptr;
}

} // namespace

void DemoTour::addFrontPanel()
{
    // Page 13 in developer mode: the front panel of the KTR410, with both balancing channels fitted,
    // large enough for its pin tables; beside it the KTR520's, which has no balancing block, and an
    // image view showing one of the installation's pictures. Then the first static interface's pin
    // table of the KTR410; afterwards the page, the level and the second channel are as before.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    auto hadChannelB = std::make_shared<bool>(false);
    add(300, [this, previousPage, hadChannelB] {
        Quorvel::OXMAWidget* current = page();
        tovren::Application::sim::SimBalancingApplication* balancing = ktr410Balancing(current);
        tovren::Application::RightsManager* rights =
            current ? Quorvel::GuiController::rightsManagerFromObject(current) : nullptr;
        if (!balancing || !rights || !rights->loginAsServiceOrDeveloper(m_password))
            return false;
        *hadChannelB = balancing->hasChannelB();
        balancing->setHasChannelB(true);
        *previousPage = current->getPageNumber();
        current->switchPage(13);
        const struct
        {
            quint32 device;
            QRect geometry;
        } panels[] = {{SimDeviceManager::LiveKtr410Id, QRect(5, 5, 780, 520)},
                      {SimDeviceManager::LiveKtr520Id, QRect(795, 5, 220, 147)}};
        for (const auto& entry : panels) {
            Quorvel::BaseWidget* view = dropView(Quorvel::ViewHelpers::VIEW_SYSTEM_DIAGNOSIS, entry.geometry,
                                                 entry.device);
            if (!view)
                return false;
        }
        Quorvel::BaseWidget* image = current->addBaseWidget(Quorvel::ViewHelpers::VIEW_IMAGE_VIEWER);
        if (!image)
            return false;
        // The image view stretches its picture to its own shape: a square view for the square picture,
        // under the middle of the thumbnail.
        image->setGeometry(QRect(825, 162, 160, 160));
        const QString root = current->guiController()->applicationInterface()->applicationRootDir();
        image->setProperty("tovrenPropertyImageViewerFile",
                           QDir(root).filePath(QStringLiteral("images/state/AutoBalancing.png")));
        image->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        return true;
    });
    // The first indication comes half a second after the views were made; on a busy machine the
    // device's second channel may be announced later still.
    addWait(
        [this] {
            auto* panel = qobject_cast<Quorvel::info::SystemDiagnosisWidget*>(
                viewOfType(Quorvel::ViewHelpers::VIEW_SYSTEM_DIAGNOSIS));
            return panel && panel->hasChannelB();
        },
        5000);
    add(900, [this] { return shoot(QStringLiteral("frontpanel")); });
    add(0, [this] {
        auto* panel = qobject_cast<Quorvel::info::SystemDiagnosisWidget*>(
            viewOfType(Quorvel::ViewHelpers::VIEW_SYSTEM_DIAGNOSIS));
        if (!panel || !panel->hasChannelB())
            return false;
        const QRect picture = panel->pictureRect();
        return click(panel, QPoint(int(0.62 * picture.width()), int(0.4 * picture.height())));
    });
    add(300, [this] { return shoot(QStringLiteral("frontpanel-pins")); });
    add(0, [this, previousPage, hadChannelB] {
        if (tovren::Application::sim::SimBalancingApplication* balancing = ktr410Balancing(page()))
            balancing->setHasChannelB(*hadChannelB);
        if (tovren::Application::RightsManager* rights = Quorvel::GuiController::rightsManagerFromObject(page()))
            rights->setAccessLevel(tovren::Application::RightsManager::OPERATOR);
        page()->switchPage(*previousPage);
        return true;
    });
}

} // namespace tovren::Oxma
