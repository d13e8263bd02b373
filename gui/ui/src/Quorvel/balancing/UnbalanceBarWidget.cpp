/*
 * Keeps one plane's readings up to date for a bar view and paints the surroundings of its display.
 * Signals of the balancing block lead to slots that read the block's cached record again, pick the
 * part for the current plane, store it and ask for a repaint. A new block or another plane runs
 * the same slots through initializeData. Soft key events go on to the menu controller, whose menu
 * is updated again when the block, module state, access level or language changes.
 */
#include "gui/ui/src/Quorvel/balancing/UnbalanceBarWidget.h"

#include "core/GuiController.h"
#include "core/Privileges.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceScale.h"
#include "gui/ui/src/Quorvel/menu/MenuRunner.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include <cstring>

using tovren::Application::BalancingApplication;
using tovren::Application::Plane;

namespace tovren::Quorvel::balancing {

UnbalanceBarWidget::UnbalanceBarWidget(GuiController* controller, QWidget* parent, ViewHelpers::Views viewId,
                                       const log4cxx::LoggerPtr& logger)
    : BalancingPlaneWidget(controller, parent, viewId)
    , m_menuController(this, controller)
    , m_logger(logger)
{
    m_pUnfilteredAction = new QAction(this);
    m_pUnfilteredAction->setCheckable(true);
    connect(m_pUnfilteredAction, &QAction::toggled, this, &UnbalanceBarWidget::setDisplayUnfilteredUnbalance);
}

UnbalanceBarWidget::~UnbalanceBarWidget() = default;

QSize UnbalanceBarWidget::sizeHint() const
{
    return QSize(380, 80);
}

void UnbalanceBarWidget::followBalancing(BalancingApplication* balancing)
{
    // As the frame's other views do not, these follow their block unchecked: a block without one of
    // the signals simply leaves that value at its last reading.
    connect(balancing, &BalancingApplication::setValueChanged, this, &UnbalanceBarWidget::setChanged);
    connect(balancing, &BalancingApplication::unbalanceValueChanged, this, &UnbalanceBarWidget::unbalanceChanged);
    connect(balancing, &BalancingApplication::rotationSpeedValueChanged, this,
            &UnbalanceBarWidget::rotationSpeedChanged);
    connect(balancing, &BalancingApplication::moduleStateChanged, this, &UnbalanceBarWidget::moduleStateChanged);
}

void UnbalanceBarWidget::refreshFromBalancing()
{
    // The controller must have the new block before updateMenu runs at the end, or the menu would
    // be built for the previous one.
    m_menuController.setBalancing(balancing());
    initializeData();
    m_menuController.updateMenu();
}

void UnbalanceBarWidget::initializeData()
{
    setChanged();
    unbalanceChanged();
    rotationSpeedChanged();
}

void UnbalanceBarWidget::onTovrenPropertyPlaneChanged()
{
    initializeData();
    // Needed for the case without a block: the three slots then return before their own update.
    update();
}

void UnbalanceBarWidget::setChanged()
{
    // Without a block the last values stay in place, so the display keeps its last reading.
    if (!balancing())
        return;
    // Keep the set in this local: sensor is obtained from it and is read further down.
    const common_messages::balancing::CSet set = balancing()->getCachedActiveSet();
    const common_messages::balancing::CUnbalanceSensor* sensor = plane() == Plane::Plane1 ? set.getUnbalanceSensor1()
                                                                 : plane() == Plane::Plane2
                                                                     ? set.getUnbalanceSensor2()
                                                                     : nullptr;
    const double previousFactor = m_sensorRangeFactor;
    m_sensorRangeFactor = sensor ? sensor->getSensorRangeFactor() : rangeFactorWithoutSensor();
    // The device reports the limits in 16 bits; a larger stored value wraps as it would there.
    m_limit1 = sensor ? quint16(sensor->getLimit1()) : 0;
    // For example, a stored limit of 70000 becomes 4464 here. Without a sensor both limits become
    // 0.
    m_limit2 = sensor ? quint16(sensor->getLimit2()) : 0;
    const bool wasUsable = m_scaleUsable;
    m_scaleUsable = UnbalanceScale::isUsable(m_sensorRangeFactor);
    // The device reports its set again and again; the operator's log hears of a bad factor when it
    // comes, not at every report.
    const bool sameFactor = std::memcmp(&previousFactor, &m_sensorRangeFactor, sizeof(double)) == 0;
    // The comparison goes by bytes because NaN never equals itself: with == a NaN repeated in
    // every report would count as new each time. A step from a usable factor to a bad one logs
    // once, the same bad factor again stays silent, and a different bad factor logs again.
    if (!m_scaleUsable && (wasUsable || !sameFactor))
        QUORVEL_WARN(m_logger, "sensor range factor %g gives no scale: bar and limits are not drawn",
                     m_sensorRangeFactor);
    // Called once factor, limits and usability are all stored, so an override can rely on them,
    // and before the repaint that shows what it derives.
    rangeFactorChanged();
    update();
}

void UnbalanceBarWidget::unbalanceChanged()
{
    // The plane is always one of the two (acceptsPlane).
    if (!balancing())
        return;
    const common_messages::balancing::CUnbalance values = balancing()->getCachedUnbalanceValues();
    // The record carries both the raw and the filtered value, so switching the option needs no new
    // report from the device.
    const bool raw = displayUnfilteredUnbalance();
    if (plane() == Plane::Plane1)
        m_unbalance = raw ? values.getRawUnbalancePlane1() : values.getUnbalancePlane1();
    else
        m_unbalance = raw ? values.getRawUnbalancePlane2() : values.getUnbalancePlane2();
    update();
}

void UnbalanceBarWidget::rotationSpeedChanged()
{
    if (!balancing())
        return;
    const common_messages::balancing::CRotationSpeed values = balancing()->getCachedRotationSpeedValues();
    // The device counts in 32 bits unsigned; beyond an int the view shows what fits.
    const uint speed = plane() == Plane::Plane1 ? values.getRotationSpeedPlane1() : values.getRotationSpeedPlane2();
    // Without the bound a large count could turn negative in the cast: 3000000000 is shown as
    // 2147483647 instead.
    m_rotationSpeed = int(qMin<uint>(speed, uint(INT_MAX)));
    update();
}

void UnbalanceBarWidget::moduleStateChanged()
{
    m_menuController.updateMenu();
    update();
}

void UnbalanceBarWidget::onAccessLevelChanged()
{
    BaseWidget::onAccessLevelChanged();
    m_menuController.updateMenu();
}

bool UnbalanceBarWidget::displayUnfilteredUnbalance() const
{
    return m_pUnfilteredAction->isChecked();
}

void UnbalanceBarWidget::setDisplayUnfilteredUnbalance(bool checked)
{
    // The action's checked state is the only store of this option. A call from code with a new
    // value makes setChecked emit toggled, which enters this slot a second time; there the value
    // is already set, nothing is emitted, and the recursion ends.
    m_pUnfilteredAction->setChecked(checked);
    unbalanceChanged();
}

void UnbalanceBarWidget::setButtonBarMenu(menu::IButtonBar* bar)
{
    m_menuController.setButtonBarMenu(bar);
    // The repaint adds or removes the selection marks, which paintEvent draws only while the
    // controller has a button bar.
    update();
}

void UnbalanceBarWidget::onButtonMenuPressed(int button, MenuAction action)
{
    m_menuController.onButtonMenuPressed(button, action);
}

void UnbalanceBarWidget::onButtonMenuReleased(int button, MenuAction action)
{
    m_menuController.onButtonMenuReleased(button, action);
}

QString UnbalanceBarWidget::valueText() const
{
    // Each string has its own arg call, which fills the lowest numbered marker present, so %2
    // works alone. An unbalance of 12 and a speed of 900 give "12 µm/s" above "900 rpm".
    return tr("%1 µm/s").arg(m_unbalance) + QLatin1Char('\n') + tr("%2 rpm").arg(m_rotationSpeed);
}

void UnbalanceBarWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    {
        // The inner block destroys this painter before drawFrame runs, because Qt allows only one
        // active painter on a widget at a time.
        QPainter painter(this);
        painter.save();
        // The display stands also while the device is away: the status overlay covers it then.
        if (getTovrenCommunication() != 0)
            paintDisplay(&painter);
        else
            drawInactivePattern(&painter);
        // Comes after the display so that the marks lie on top of it.
        if (m_menuController.hasButtonBar())
            drawMenuSelectionMarks(&painter);
        painter.restore();
    }
    drawFrame();
}

void UnbalanceBarWidget::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    update();
}

void UnbalanceBarWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!event)
        return;
    QMenu contextMenu;
    // Texts and the enabled state are set at each opening, so the entry follows the current
    // language and privileges without a handler of its own.
    m_pUnfilteredAction->setText(tr("Display unfiltered unbalance"));
    m_pUnfilteredAction->setToolTip(tr("Displays the unfiltered unbalance value instead of the filtered one."));
    GuiController* controller = guiController();
    m_pUnfilteredAction->setEnabled(controller && controller->can(privileges::UnfilteredUnbalance));
    // addAction takes no ownership: the action is a child of this widget and keeps its checked
    // state after the local menu is gone.
    contextMenu.addAction(m_pUnfilteredAction);
    menu::MenuRunner::exec(&contextMenu, event->globalPos());
}

void UnbalanceBarWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        m_menuController.updateMenu();
    BaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
