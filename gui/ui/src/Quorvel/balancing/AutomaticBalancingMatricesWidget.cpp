/*
 * Lets the operator make a connected, idle and unlocked device drop its cached balancing matrices.
 * Module-state reports, lock changes and refreshes all end in moduleStateChanged, which enables or
 * disables the whole view by the answer of commandAllowed. A click on the button runs
 * clearMatrixCache, which asks that condition again, resets the member record m_command, sets its
 * clear flag and hands it to the balancing application. The record is reused from click to click,
 * so it has to pass through initMessagePrototype before it is sent.
 */
#include "gui/ui/src/Quorvel/balancing/AutomaticBalancingMatricesWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/DeviceConnectionManager.h"
#include "core/GuiController.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_AutomaticBalancingMatricesWidget.h"

#include <QEvent>

namespace tovren::Quorvel::balancing {

namespace {

const BaseWidgetFactory::Registrar<AutomaticBalancingMatricesWidget> registrar(
    ViewHelpers::VIEW_AUTOMATIC_BALANCING_MATRICES);

using common_messages::balancing::CAutomaticBalancingParameters;
using common_messages::balancing::CModuleState;

} // namespace

AutomaticBalancingMatricesWidget::AutomaticBalancingMatricesWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_AUTOMATIC_BALANCING_MATRICES)
    , m_pUi(std::make_unique<Ui::AutomaticBalancingMatricesWidget>())
{
    m_pUi->setupUi(this);
    // The view starts disabled; moduleStateChanged enables it once commandAllowed holds.
    setEnabled(false);
    // The result can be ignored here: a missing part is logged, and clearMatrixCache tests again
    // before it sends.
    initMessagePrototype();
    QUORVEL_BALANCING_CONNECT(m_pUi->resetAllMatricesButton, &QPushButton::clicked, this,
                              &AutomaticBalancingMatricesWidget::clearMatrixCache);
    setAutoFillBackground(true);
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
AutomaticBalancingMatricesWidget::~AutomaticBalancingMatricesWidget() = default;

log4cxx::LoggerPtr AutomaticBalancingMatricesWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.AutomaticBalancingMatricesWidget");
    return logger;
}

QSize AutomaticBalancingMatricesWidget::sizeHint() const
{
    return {270, 100};
}

void AutomaticBalancingMatricesWidget::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &tovren::Application::BalancingApplication::moduleStateChanged, this,
                              &AutomaticBalancingMatricesWidget::moduleStateChanged);
    // The button is a command key: a locked operator panel takes it away like any other.
    if (tovren::Application::Device* device = balancing->device())
        QUORVEL_BALANCING_CONNECT(device, &tovren::Application::Device::lockHMIStateChanged, this,
                                  &AutomaticBalancingMatricesWidget::moduleStateChanged);
}

void AutomaticBalancingMatricesWidget::refreshFromBalancing()
{
    moduleStateChanged();
}

bool AutomaticBalancingMatricesWidget::commandAllowed() const
{
    // The null tests must stay in front, as the later operands dereference both pointers. The
    // right to the view is asked separately, in clearMatrixCache.
    return balancing() && connectionManager() && connectionManager()->isDeviceConnected()
           && balancing()->getCachedModuleState().getModuleState() == CModuleState::STATE_IDLE
           && !isDeviceHMILocked();
}

void AutomaticBalancingMatricesWidget::moduleStateChanged()
{
    setEnabled(commandAllowed());
}

bool AutomaticBalancingMatricesWidget::initMessagePrototype()
{
    CAutomaticBalancingParameters* parameters = m_command.getAutomaticBalancingParameters();
    if (!parameters) {
        QUORVEL_ERROR(getLogger(), "automatic balancing parameters not present!");
        return false;
    }
    parameters->setClearMatrixCache(false);
    parameters->setStart(false);
    return true;
}

void AutomaticBalancingMatricesWidget::clearMatrixCache()
{
    if (!balancing())
        return;
    // The button's enabled state may lag behind the device (a queued report, a lock that came in
    // between), and a click can be synthesised on a hidden view: the conditions are asked again.
    if (!commandAllowed() || !isViewStillGranted()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    // m_command still carries the clear flag of an earlier click; this puts both flags back to
    // false, and start stays false in what is sent.
    if (!initMessagePrototype())
        return;
    // The pointer needs no test: initMessagePrototype returns true only when the part exists.
    m_command.getAutomaticBalancingParameters()->setClearMatrixCache(true);
    balancing()->switchModuleState(m_command);
}

void AutomaticBalancingMatricesWidget::changeEvent(QEvent* event)
{
    // Texts set by setupUi do not follow a language change by themselves. The base class gets the
    // event afterwards in either case.
    if (event && event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
