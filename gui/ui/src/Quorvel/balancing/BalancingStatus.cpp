/*
 * Passes the status of one plane on to four indicators and colours them and the widget's own
 * outline by style sheet. A status signal or a refresh leads to moduleStatusChanged(), which
 * filters the cached status for the plane, hands a changed one to the indicators and stores it in
 * m_shown. updateStylesheets() works from m_shown and the height alone, so resizeEvent() can call
 * it without a new status.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingStatus.h"

#include "core/BaseWidgetFactory.h"
#include "gui/ui/src/Quorvel/balancing/BalancingHeadStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/RotationSpeedStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UnbalanceStatusIndicator.h"
#include "gui/ui/src/Quorvel/balancing/UngroupedStatusIndicator.h"
#include "platform/application/BalancingApplication.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tovren::Quorvel::balancing {

namespace {

const BaseWidgetFactory::Registrar<BalancingStatus> registrar(ViewHelpers::VIEW_BALANCING_STATUS);

using common_messages::balancing::CStatus;
using Flag = CStatus::Status::Flag;

// Also serves the error row, where updateStylesheets() replaces the word QLabel, so that selector
// has to stay in the text.
const QString groupInError = QStringLiteral("QLabel { background-color: #ffcdcd; }");
// A rule without declarations: switching to it takes the red away.
const QString groupFine = QStringLiteral("QLabel { }");

// Conditions of the error row that make it red; the balancing-time warning alone makes it grey.
const int ungroupedErrors[] = {Flag::RotationSpeedOutOfLock, Flag::RotationSpeedUnstable,
                               Flag::UnbalanceSensorOverdriveLongTime, Flag::UnbalanceLimit2Exceeded,
                               Flag::StrategyNotSupported, Flag::UnbalanceIncreases,
                               Flag::AcceptedUnbalanceEnlargementViolated, Flag::WeightsTooLight,
                               Flag::RotationSpeedTooHighForNeutralPosition, Flag::InternalRotationSpeedNotSupported,
                               Flag::RotationSpeedDividerNotSupported, Flag::BalancingTimeExceededError,
                               Flag::UnbalanceNotReducible};

// Setting a style sheet makes Qt restyle the widget and its children, so equal text is skipped.
// Heights 80 to 119, for instance, give the same insets, and resizing within them restyles
// nothing.
void setStyleSheetIfChanged(QWidget* widget, const QString& styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

} // namespace

BalancingStatus::BalancingStatus(GuiController* controller, QWidget* parent)
    : BalancingPlaneWidget(controller, parent, ViewHelpers::VIEW_BALANCING_STATUS)
{
    m_pRotationSpeed = new RotationSpeedStatusIndicator(this);
    m_pUnbalance = new UnbalanceStatusIndicator(this);
    m_pBalancingHead = new BalancingHeadStatusIndicator(this);
    m_pUngrouped = new UngroupedStatusIndicator(this);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
    // Created without a parent; addLayout() below hands it to m_pLayout.
    m_pTopRow = new QHBoxLayout();
    m_pTopRow->setContentsMargins(0, 0, 0, 0);
    m_pTopRow->setSpacing(2);
    m_pTopRow->addWidget(m_pRotationSpeed, 0);
    m_pTopRow->addWidget(m_pUnbalance, 0);
    m_pTopRow->addWidget(m_pBalancingHead, 0);
    m_pLayout->addLayout(m_pTopRow);
    m_pLayout->addWidget(m_pUngrouped);
    setBackground(true, backgroundMarkerColor());
}

BalancingStatus::~BalancingStatus() = default;

log4cxx::LoggerPtr BalancingStatus::getLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Quorvel.balancing.BalancingStatus");
    return logger;
}

QSize BalancingStatus::sizeHint() const
{
    return {200, 100};
}

QSize BalancingStatus::minimumSizeHint() const
{
    return {100, 50};
}

QCursor BalancingStatus::getCursor(MousePositions position)
{
    // The qualified name picks the policy's version; without it the function would call itself.
    // The policy is a private base, so callers of the widget reach it through these overrides.
    return ProportionalResizePolicy::getCursor(position);
}

bool BalancingStatus::moveOperationPossible(MousePositions position) const
{
    return ProportionalResizePolicy::moveOperationPossible(position);
}

bool BalancingStatus::isProportionalWidget() const
{
    return ProportionalResizePolicy::isProportionalWidget();
}

void BalancingStatus::applicationPathChanged()
{
    reloadAssets();
}

void BalancingStatus::reloadAssets()
{
    m_pRotationSpeed->reloadAssets();
    m_pUnbalance->reloadAssets();
    m_pBalancingHead->reloadAssets();
    m_pUngrouped->reloadAssets();
}

void BalancingStatus::followBalancing(tovren::Application::BalancingApplication* balancing)
{
    QUORVEL_BALANCING_CONNECT(balancing, &tovren::Application::BalancingApplication::statusValueChanged, this,
                              &BalancingStatus::moduleStatusChanged);
}

void BalancingStatus::refreshFromBalancing()
{
    // Also on a plane change. Unbound, the indicators keep the last status; the frame's overlay
    // covers them.
    moduleStatusChanged();
}

void BalancingStatus::moduleStatusChanged()
{
    if (!balancing())
        return;
    const CStatus::Status status = balancing()->getCachedStatus().planeFilteredData(plane());
    // Compared after filtering, so a change that leaves this plane's status equal ends here
    // without touching indicators or styles.
    if (status == m_shown)
        return;
    m_pRotationSpeed->setStatus(status);
    m_pUnbalance->setStatus(status);
    m_pBalancingHead->setStatus(status);
    m_pUngrouped->setStatus(status);
    // Has to be stored before updateStylesheets(), which takes its flags from m_shown.
    m_shown = status;
    updateStylesheets();
    update();
}

void BalancingStatus::resizeEvent(QResizeEvent* event)
{
    BalancingPlaneWidget::resizeEvent(event);
    const int h = height();
    const int spacing = std::min(2, h / 10);
    // Two thirds of the height left after the gap go to the top row, one third to the error row. A
    // height of 100 gives spacing 2, side 196 / 3 = 65 and a row of 32, together 99; the divisions
    // round down, so the sum does not exceed the height.
    const int side = (h - spacing) * 2 / 3;
    m_pRotationSpeed->setMaximumSize(side, side);
    m_pUnbalance->setMaximumSize(side, side);
    m_pBalancingHead->setMaximumSize(side, side);
    m_pUngrouped->setMaximumHeight((h - spacing) / 3);
    m_pTopRow->setSpacing(spacing);
    m_pLayout->setSpacing(spacing);
    updateStylesheets();
}

void BalancingStatus::updateStylesheets()
{
    // A height of 100 gives outer 2 and inner 1: padding 2 plus border 1 in error, padding 3
    // otherwise. Below 80 both are 1, so the border does not vanish on a small widget.
    const int outer = std::max(1, height() / 40);
    const int inner = std::max(1, outer - 1);
    // Padding and border together keep the same inset, so the indicators do not move when the
    // border comes and goes.
    const QString own = m_shown.flag(Flag::OverallError)
        ? QStringLiteral("tovren--Quorvel--balancing--BalancingStatus { padding: %1px; border: %2px solid #850101; }")
              .arg(outer)
              .arg(inner)
        : QStringLiteral("tovren--Quorvel--balancing--BalancingStatus { padding: %1px; }").arg(outer + inner);
    // Qt style sheets write the namespace separator :: as --, so the selector has to follow a
    // rename of the class or its namespace.
    setStyleSheetIfChanged(this, own);
    setStyleSheetIfChanged(m_pRotationSpeed, m_shown.flag(Flag::RotationSpeedGroupError) ? groupInError : groupFine);
    setStyleSheetIfChanged(m_pUnbalance, m_shown.flag(Flag::UnbalanceGroupError) ? groupInError : groupFine);
    setStyleSheetIfChanged(m_pBalancingHead, m_shown.flag(Flag::BalancingHeadGroupError) ? groupInError : groupFine);

    const bool error = std::any_of(std::begin(ungroupedErrors), std::end(ungroupedErrors),
                                   [this](int flag) { return m_shown.flag(flag); });
    // An error wins over the time warning: with both set the row is red, not grey. The replacement
    // below changes this copy, so groupInError keeps its own selector.
    QString row = error ? groupInError
        : m_shown.flag(Flag::BalancingTimeExceededWarning) ? QStringLiteral("QLabel { background-color: #dfdfdf; }")
                                                           : QStringLiteral("QLabel {  }");
    // Aimed at the row's own frame rather than at its icons.
    row.replace(QLatin1String("QLabel"), QLatin1String("tovren--Quorvel--balancing--UngroupedStatusIndicator"));
    setStyleSheetIfChanged(m_pUngrouped, row);
}

} // namespace tovren::Quorvel::balancing
