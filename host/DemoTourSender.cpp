#include "host/DemoTour.h"

#include "core/BaseWidget.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "core/ViewHelpers.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/RightsManager.h"
#include "platform/sim/SimAnswerScript.h"
#include "platform/sim/SimDevice.h"
#include "platform/sim/SimDeviceManager.h"

#include <QAbstractButton>
#include <QDial>
#include <QRect>

#include <memory>

namespace tovren::Oxma {

namespace {

// The page of the balancing-head service views.
constexpr int SenderPage = 9;

bool clickChild(QWidget* view, const char* name)
{
    auto* button = view ? view->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    return button && (button->click(), true);
}

} // namespace

void DemoTour::addSender()
{
    // Page 9: the balancing-head control on the simulated KTR410, a Developer-level view, reached
    // with the demo's password. It takes the soft keys, switches the module into head diagnosis,
    // moves both motors of plane I for a time with the raw panel open, asks for motor 1's position,
    // and leaves the module idle again before the tour returns to the page and level it came from.
    if (m_password.isEmpty())
        return;
    auto previousPage = std::make_shared<int>(0);
    add(300, [this, previousPage] {
        Quorvel::OXMAWidget* current = page();
        if (!current)
            return false;
        if (!enterServicePage(SenderPage, *previousPage, tovren::Application::RightsManager::DEVELOPER))
            return false;
        Quorvel::BaseWidget* view = current->addBaseWidget(Quorvel::ViewHelpers::VIEW_SENDER_CONTROL);
        if (!view)
            return false;
        // The form at its designed width, so that the command names fit beside the keys.
        view->setGeometry(QRect(10, 10, 666, 540));
        view->setTovrenCommunication(tovren::Application::sim::SimDeviceManager::LiveKtr410Id);
        view->finalizeLoad(Quorvel::BaseWidget::FINALIZE_DROPPED, nullptr);
        return true;
    });
    add(600, [this] {
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_SENDER_CONTROL);
        const tovren::Application::DevicePtr device = view ? view->connectionManager()->device() : nullptr;
        auto* simulated = dynamic_cast<tovren::Application::sim::SimDevice*>(device.data());
        if (!simulated)
            return false;
        // Earlier steps may have slowed the device's answers down to show a wait.
        simulated->answerScript()->setDelay(tovren::Application::sim::SimAnswerScript::DefaultDelayMs);
        page()->selectPageWidget(view);
        return true;
    });
    // "Diagnosis".
    add(300, [this] { return pressKey(Qt::Key_F1); });
    add(600, [this] {
        Quorvel::BaseWidget* view = viewOfType(Quorvel::ViewHelpers::VIEW_SENDER_CONTROL);
        auto* dial = view ? view->findChild<QDial*>(QStringLiteral("m_pDial1")) : nullptr;
        if (!dial || !clickChild(view, "showRawCommandCheckBox"))
            return false;
        dial->setValue(700);
        return clickChild(view, "m_pMoveAll");
    });
    add(400, [this] {
        return clickChild(viewOfType(Quorvel::ViewHelpers::VIEW_SENDER_CONTROL), "m_pRequestPosition1");
    });
    add(600, [this] { return shoot(QStringLiteral("sender-raw")); });
    // The manual controller's "Back" takes the module to idle.
    add(0, [this] { return pressKey(Qt::Key_F8); });
    add(600, [this, previousPage] { return leaveServicePage(*previousPage); });
}

} // namespace tovren::Oxma
