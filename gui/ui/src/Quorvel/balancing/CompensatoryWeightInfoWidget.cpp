/*
 * Shows, per plane, how much compensating capacity is missing and at which angle, as read from the
 * strategy statistics of the bound balancing application. Statistics arrive by two paths, the
 * cache when a binding is refreshed and the signal while it lasts. Both store one record per plane
 * and end in doUpdate, which formats the stored records with the chosen marker and direction.
 * Changing an option therefore needs no new data from the device. A timer runs while an
 * application is bound and renews the age in the tooltip, which would otherwise go stale between
 * two reports.
 */
#include "gui/ui/src/Quorvel/balancing/CompensatoryWeightInfoWidget.h"

#include "core/BaseWidgetFactory.h"
#include "core/GuiController.h"
#include "core/Privileges.h"
#include "platform/application/BalancingApplication.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_CompensatoryWeightInfoWidget.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QEvent>
#include <QPainter>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CCompensatoryWeightStat;
using common_messages::balancing::CStrategyStat;

namespace {

const BaseWidgetFactory::Registrar<CompensatoryWeightInfoWidget> registrar(ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO);

// A normed value of 200 stands for no weight.
constexpr int NoWeight = 200;

// Integer division rounds down, so 7199 seconds read "1 hour(s) ago". The limits are tested in
// ascending order, each relying on the one before it. A negative age, from a creation time ahead
// of the local clock, falls into the first case.
QString ageText(qint64 seconds)
{
    if (seconds < 60)
        return QStringLiteral("< 1 minute ago");
    if (seconds < 3600)
        return QStringLiteral("%1 minute(s) ago").arg(seconds / 60);
    if (seconds < 86400)
        return QStringLiteral("%1 hour(s) ago").arg(seconds / 3600);
    return QStringLiteral("%1 day(s) ago").arg(seconds / 86400);
}

} // namespace

// The form must be set up before the groups can take its buttons, and the groups must exist before
// the defaults are checked. The last call applies the access level once, because the option
// buttons would otherwise keep the form's enabled state until the level next changes.
CompensatoryWeightInfoWidget::CompensatoryWeightInfoWidget(GuiController* controller, QWidget* parent)
    : BalancingBaseWidget(controller, parent, ViewHelpers::VIEW_COMPENSATORY_WEIGHT_INFO)
    , m_pUi(std::make_unique<Ui::CompensatoryWeightInfoWidget>())
{
    m_pUi->setupUi(this);
    m_pUi->compensationWeightsGroupBox->hide();
    m_pMarkerGroup = new QButtonGroup(this);
    // The ids given here are the values that setReferenceMarker accepts, 0 for "++" and 1 for
    // "--"; the direction group below follows the same scheme.
    m_pMarkerGroup->addButton(m_pUi->referenceMarkerPlusPlusOption, 0);
    m_pMarkerGroup->addButton(m_pUi->referenceMarkerMinusMinusOption, 1);
    // idClicked reports user clicks and not setChecked, so the setter can check the button itself
    // without being called again.
    connect(m_pMarkerGroup, &QButtonGroup::idClicked, this, &CompensatoryWeightInfoWidget::setReferenceMarker);
    m_pDirectionGroup = new QButtonGroup(this);
    m_pDirectionGroup->addButton(m_pUi->scalingDirectionClockwiseOption, 0);
    m_pDirectionGroup->addButton(m_pUi->scalingDirectionCounterClockwiseOption, 1);
    connect(m_pDirectionGroup, &QButtonGroup::idClicked, this, &CompensatoryWeightInfoWidget::setScalingDirection);
    // The four options share one parent: until the groups existed they excluded each other.
    m_pUi->referenceMarkerPlusPlusOption->setChecked(true);
    m_pUi->scalingDirectionClockwiseOption->setChecked(true);
    setAutoFillBackground(true);
    // The interval is set here, but the timer starts in refreshFromBalancing, once there is an
    // application whose statistics can age.
    m_ageTimer.setInterval(AgeRefreshMs);
    connect(&m_ageTimer, &QTimer::timeout, this, &CompensatoryWeightInfoWidget::updateDisplayOfCreationTime);
    onAccessLevelChanged();
}

CompensatoryWeightInfoWidget::~CompensatoryWeightInfoWidget() = default;

log4cxx::LoggerPtr CompensatoryWeightInfoWidget::getLogger()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.CompensatoryWeightInfoWidget");
    return logger;
}

QSize CompensatoryWeightInfoWidget::sizeHint() const
{
    return QSize(260, 220);
}

QSize CompensatoryWeightInfoWidget::minimumSizeHint() const
{
    return QWidget::minimumSizeHint();
}

// Plane 0 is the first plane; any other number gives the label of the second.
QLabel* CompensatoryWeightInfoWidget::capacityLabel(int plane) const
{
    return plane == 0 ? m_pUi->missingCapacityPlane1Label : m_pUi->missingCapacityPlane2Label;
}

QLabel* CompensatoryWeightInfoWidget::angleLabel(int plane) const
{
    return plane == 0 ? m_pUi->anglePlane1Label : m_pUi->anglePlane2Label;
}

QWidget* CompensatoryWeightInfoWidget::groupBox() const
{
    return m_pUi->compensationWeightsGroupBox;
}

QList<QWidget*> CompensatoryWeightInfoWidget::optionButtons() const
{
    return {m_pUi->referenceMarkerPlusPlusOption, m_pUi->referenceMarkerMinusMinusOption,
            m_pUi->scalingDirectionClockwiseOption, m_pUi->scalingDirectionCounterClockwiseOption};
}

// Serves both the button group and the Qt property, so the value can come from outside the form
// and is checked first. A value other than 0 or 1 leaves the marker, the buttons and the labels as
// they were.
void CompensatoryWeightInfoWidget::setReferenceMarker(int marker)
{
    if (marker != 0 && marker != 1) {
        delete log4cxx::Log4CxxPrintWrapper::print(getLogger(), log4cxx::Level::getWarn(), __FILE__, __LINE__,
                                                   tovren::format::FormattedString::fromFormatting(
                                                       "marker %d not supported", marker));
        return;
    }
    // The member is stored before doUpdate, because showPlane reads it to turn the angle.
    m_referenceMarker = marker;
    (marker == 0 ? m_pUi->referenceMarkerPlusPlusOption : m_pUi->referenceMarkerMinusMinusOption)->setChecked(true);
    doUpdate();
}

void CompensatoryWeightInfoWidget::setScalingDirection(int direction)
{
    if (direction != 0 && direction != 1) {
        delete log4cxx::Log4CxxPrintWrapper::print(getLogger(), log4cxx::Level::getWarn(), __FILE__, __LINE__,
                                                   tovren::format::FormattedString::fromFormatting(
                                                       "scaling direction %d not supported", direction));
        return;
    }
    m_scalingDirection = direction;
    (direction == 0 ? m_pUi->scalingDirectionClockwiseOption : m_pUi->scalingDirectionCounterClockwiseOption)
        ->setChecked(true);
    doUpdate();
}

// Without a controller the options are disabled, as they are without the privilege. The chosen
// marker and direction stay in force either way.
void CompensatoryWeightInfoWidget::onAccessLevelChanged()
{
    const bool enabled = guiController() && guiController()->can(privileges::CompensatoryWeightOptions);
    for (QWidget* button : optionButtons())
        button->setEnabled(enabled);
}

void CompensatoryWeightInfoWidget::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    connect(balancing, &tovren::Application::BalancingApplication::strategyStatReceived, this,
            &CompensatoryWeightInfoWidget::newStatsReceived);
}

// Without an application the group box is hidden and the timer stopped, while the last records
// stay in the members. With one, the cached statistics fill the view at once, so it need not wait
// for the next report.
void CompensatoryWeightInfoWidget::refreshFromBalancing()
{
    if (!balancing()) {
        m_pUi->compensationWeightsGroupBox->hide();
        m_ageTimer.stop();
        doUpdate();
        return;
    }
    const CStrategyStat stats = balancing()->getCachedStrategyStat();
    m_statPlane1 = stats.getCompensatoryWeightPlane1();
    m_statPlane2 = stats.getCompensatoryWeightPlane2();
    updateDisplayOfCreationTime();
    m_pUi->compensationWeightsGroupBox->show();
    m_ageTimer.start();
    doUpdate();
}

// The labels are filled from the statistics passed in, whereas the tooltip takes its time from the
// application's cache.
void CompensatoryWeightInfoWidget::newStatsReceived(CStrategyStat stats)
{
    m_statPlane1 = stats.getCompensatoryWeightPlane1();
    m_statPlane2 = stats.getCompensatoryWeightPlane2();
    updateDisplayOfCreationTime();
    doUpdate();
}

void CompensatoryWeightInfoWidget::doUpdate()
{
    showPlane(m_statPlane1, m_pUi->missingCapacityPlane1Label, m_pUi->anglePlane1Label);
    showPlane(m_statPlane2, m_pUi->missingCapacityPlane2Label, m_pUi->anglePlane2Label);
}

// Both labels change together: either two centred dashes or two right-aligned numbers. The
// alignment is set in both branches because the labels are reused and would keep that of the
// previous state.
void CompensatoryWeightInfoWidget::showPlane(const CCompensatoryWeightStat& stat, QLabel* capacity, QLabel* angle) const
{
    const int normed = stat.getNormedAbsoluteValue();
    // 200 itself counts as no weight, so the smallest value shown is 201, as "+0.5%".
    if (!stat.hasValidData() || normed <= NoWeight) {
        for (QLabel* label : {capacity, angle}) {
            label->setText(QStringLiteral("-/-"));
            label->setAlignment(Qt::AlignCenter);
        }
        return;
    }
    // The normed value counts half percents from 200: 250 gives 250 * 0.5 - 100 = "+25.0%".
    capacity->setText(QStringLiteral("+%1%").arg(normed * 0.5 - 100.0, 0, 'f', 1));
    int hundredths = stat.getCentralAngle();
    // The angle is in hundredths of a degree. The marker's half turn comes first and the direction
    // then mirrors the result: 3000 (30°) becomes 21000 with the marker "--", and 36000 - 21000 =
    // 15000 when counted counter-clockwise, shown as "150.0°".
    if (m_referenceMarker == 1)
        hundredths = (hundredths + 18000) % 36000;
    if (m_scalingDirection == 1)
        hundredths = 36000 - hundredths;
    angle->setText(QStringLiteral("%1°").arg(hundredths / 100.0, 0, 'f', 1));
    capacity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    angle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CompensatoryWeightInfoWidget::updateDisplayOfCreationTime()
{
    if (!balancing())
        return;
    const QDateTime created = balancing()->getCachedStrategyStat().creationTimestamp();
    // A time on the first day of 1970 is treated as no creation time, like an invalid one. The
    // tooltip is then emptied so that no earlier time lingers.
    if (!created.isValid() || created.date() == QDate(1970, 1, 1)) {
        m_pUi->compensationWeightsGroupBox->setToolTip(QString());
        return;
    }
    const qint64 seconds = created.secsTo(QDateTime::currentDateTime());
    m_pUi->compensationWeightsGroupBox->setToolTip(
        QStringLiteral("created: %1\n(%2)").arg(created.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), ageText(seconds)));
}

// The pattern is drawn after the base class has painted, so it lies on top of the base's painting
// while no application is bound.
void CompensatoryWeightInfoWidget::paintEvent(QPaintEvent* event)
{
    BalancingBaseWidget::paintEvent(event);
    if (!balancing()) {
        QPainter painter(this);
        drawInactivePattern(&painter);
    }
}

void CompensatoryWeightInfoWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
    BalancingBaseWidget::changeEvent(event);
}

} // namespace tovren::Quorvel::balancing
