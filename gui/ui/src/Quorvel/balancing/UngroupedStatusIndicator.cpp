/*
 * Shows each raised condition as an icon in a row that keeps the order of raising. A constant
 * table gives every slot its picture, tooltip and flags, and the slot number indexes both that
 * table and the list of all labels. The labels are created once and afterwards only shown, hidden
 * and moved. An update brings the list of visible labels in line with the status flags and then
 * places them; a resize only starts a timer, whose timeout asks for an update.
 */
#include "gui/ui/src/Quorvel/balancing/UngroupedStatusIndicator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;
using Flag = CStatus::Status::Flag;

namespace {

// One row of the slot table; it holds only constants, while the widget's labels live in
// m_allLabels under the same index.
struct Slot
{
    const char* picture;
    // Untranslated source text; retranslate() looks up the translation.
    const char* toolTip;
    // Shown while either flag is set (a slot of one condition names it twice).
    int flag;
    int otherFlag;
};

// Marks a text for the translation tools under this class's context and leaves the literal itself
// unchanged.
#define UNGROUPED_TR(text) QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::UngroupedStatusIndicator", text)
// The position is the slot number used by checkOrder and m_allLabels, so a new entry needs
// SlotCount and checkOrder changed too. Slots 10 and 11 share a picture and differ in tooltip and
// flag.
const Slot s_slots[UngroupedStatusIndicator::SlotCount] = {
    {"BalancingTimeExceeded", UNGROUPED_TR("Balancing time exceeded"), Flag::BalancingTimeExceededWarning, Flag::BalancingTimeExceededError},
    {"WeightsTooLight", UNGROUPED_TR("Weights too light"), Flag::WeightsTooLight, Flag::WeightsTooLight},
    {"UnbalanceIncreases", UNGROUPED_TR("Unbalance increases"), Flag::UnbalanceIncreases, Flag::UnbalanceIncreases},
    {"AcceptedUnbalanceEnlargementViolated", UNGROUPED_TR("Accepted unbalance enlargement violated"), Flag::AcceptedUnbalanceEnlargementViolated, Flag::AcceptedUnbalanceEnlargementViolated},
    {"StrategyNotSupported", UNGROUPED_TR("Balancing strategy not supported"), Flag::StrategyNotSupported, Flag::StrategyNotSupported},
    {"RotationSpeedUnstable", UNGROUPED_TR("Rotation speed unstable"), Flag::RotationSpeedUnstable, Flag::RotationSpeedUnstable},
    {"RotationSpeedOutOfLOck", UNGROUPED_TR("Rotation speed out of lock"), Flag::RotationSpeedOutOfLock, Flag::RotationSpeedOutOfLock},
    {"UnbalanceLimit2Exceeded", UNGROUPED_TR("Unbalance Limit 2 exceeded"), Flag::UnbalanceLimit2Exceeded, Flag::UnbalanceLimit2Exceeded},
    {"RotationSpeedTooHigh", UNGROUPED_TR("Rotation speed too high for neutral position"), Flag::RotationSpeedTooHighForNeutralPosition, Flag::RotationSpeedTooHighForNeutralPosition},
    {"UnbalanceSensorOverdrive", UNGROUPED_TR("Unbalance sensor overdrive"), Flag::UnbalanceSensorOverdriveLongTime, Flag::UnbalanceSensorOverdriveLongTime},
    {"UnsupportedSettings", UNGROUPED_TR("Internal rotation speed not supported by balancing strategy"), Flag::InternalRotationSpeedNotSupported, Flag::InternalRotationSpeedNotSupported},
    {"UnsupportedSettings", UNGROUPED_TR("Rotation speed divider not supported by balancing strategy"), Flag::RotationSpeedDividerNotSupported, Flag::RotationSpeedDividerNotSupported},
    {"TooManyTriesForAllOperatingModes", UNGROUPED_TR("Unbalance can not be reduced regardless of the directions in which weigths are moved."), Flag::UnbalanceNotReducible, Flag::UnbalanceNotReducible},
};
#undef UNGROUPED_TR

// The order in which the slots are looked at; a newly raised condition goes to the end of the row
// either way, so the order only decides between conditions raised by the same record.
const int checkOrder[UngroupedStatusIndicator::SlotCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 12};

} // namespace

UngroupedStatusIndicator::UngroupedStatusIndicator(QWidget* parent) : StatusIndicator(parent)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto* label = new QLabel(QString(), this);
        label->setPixmap(QPixmap(pictureFile(slot)));
        // Appended in slot order, so that m_allLabels.at(slot) is the label of that slot.
        m_allLabels.append(label);
        label->setScaledContents(true);
        label->hide();
    }
    // Has to follow the loop, as it reads a label for every slot.
    retranslate();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_resizeTimer.setSingleShot(true);
    m_resizeTimer.setInterval(ResizeSettleMs);
    connect(&m_resizeTimer, &QTimer::timeout, this, &UngroupedStatusIndicator::scheduleStatusIndicatorUpdate);
}

UngroupedStatusIndicator::~UngroupedStatusIndicator() = default;

QString UngroupedStatusIndicator::pictureFile(int slot)
{
    // A slot outside 0 to 12 gives a null string instead of reading past the table.
    if (slot < 0 || slot >= SlotCount)
        return QString();
    return QStringLiteral("images:status/%1.png").arg(QLatin1String(s_slots[slot].picture));
}

bool UngroupedStatusIndicator::isRaised(int slot) const
{
    return status().flag(s_slots[slot].flag) || status().flag(s_slots[slot].otherFlag);
}

bool UngroupedStatusIndicator::concerns(const CStatus::Status&, const CStatus::Status&) const
{
    // Every change counts, whatever the two records hold.
    return true;
}

void UngroupedStatusIndicator::updateStatusIndicator()
{
    for (const int slot : checkOrder) {
        QLabel* label = m_allLabels.at(slot);
        const bool raised = isRaised(slot);
        // A label already in the row keeps its place. If slot 4 is raised and later slot 1, the
        // row is 4, 1; if 4 clears and comes back, it is 1, 4.
        if (raised && !m_visibleLabels.contains(label))
            m_visibleLabels.append(label);
        else if (!raised)
            m_visibleLabels.removeAll(label);
        label->setVisible(raised);
    }
    layOut();
}

void UngroupedStatusIndicator::layOut()
{
    const int h = height();
    const int w = width();
    const int margin = std::min(1, h / 15);
    const int side = std::min(h - margin, w - 2 * margin) - 2 * margin;
    // At a height of 32 and a width of 400 the margin is 1 and the side 29, so the icons start at
    // x = 1, 31, 61 and y = 1.
    for (int i = 0; i < m_visibleLabels.size(); ++i)
        m_visibleLabels.at(i)->setGeometry(margin + i * (side + margin), (h - side) / 2, side, side);
}

void UngroupedStatusIndicator::retranslate()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        m_allLabels.at(slot)->setToolTip(translated(s_slots[slot].toolTip));
}

void UngroupedStatusIndicator::resizeEvent(QResizeEvent* event)
{
    // Starting a running timer restarts it: resizes at 0, 50 and 90 ms lead to one timeout, at
    // about 190 ms.
    m_resizeTimer.start();
    StatusIndicator::resizeEvent(event);
}

} // namespace tovren::Quorvel::balancing
