/*
 * Chooses one of four pictures for the balancing head from its status flags and supplies the
 * tooltip lines for its error conditions. The constructor hands the picture files, the number
 * range and the condition list to GroupStatusIndicator. After that, icon() tests the current
 * status in a fixed order of priority, so that one picture stands for several flags set together.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingHeadStatusIndicator.h"

#include <QCoreApplication>

namespace tovren::Quorvel::balancing {

using common_messages::balancing::CStatus;

namespace {

// The tooltip lines, in the order they are listed.
const QList<GroupStatusIndicator::Condition> conditions = {
        {13, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- short circuit in transmitter unit")},
        {14, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- communication to sender PIC failed")},
        {15, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- communication to receiver board failed")},
        {16, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- communication to sensoring of motor 1 failed")},
        {17, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- communication to sensoring of motor 2 failed")},
        {18, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- movement error")},
        {19, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- movement error for motor 1")},
        {20, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- movement error for motor 2")},
        {23, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- determinant is null")},
        {24, QT_TRANSLATE_NOOP("tovren::Quorvel::balancing::BalancingHeadStatusIndicator", "- test unbalance is null")},
};

} // namespace

// 13 and 24 are also the first and last numbers in the condition list, so an entry added outside
// them needs the range changed too. 21 and 22 lie inside the range but have no tooltip line.
BalancingHeadStatusIndicator::BalancingHeadStatusIndicator(QWidget* parent)
    : GroupStatusIndicator(parent, pictureFiles(), 13, 24, conditions)
{
}

BalancingHeadStatusIndicator::~BalancingHeadStatusIndicator() = default;

// Called while the base class is still being constructed, so it must not depend on any state of
// the object.
QStringList BalancingHeadStatusIndicator::pictureFiles()
{
    return {
            QStringLiteral("images:status/BalancingHead_OK.png"),
            QStringLiteral("images:status/BalancingHead_Error.png"),
            QStringLiteral("images:status/BalancingHead_NoCommunicationToSenderPic.png"),
            QStringLiteral("images:status/BalancingHead_TransmitterShorted.png"),
    };
}

QPixmap BalancingHeadStatusIndicator::icon() const
{
    // Tested first, so a short circuit hides every other flag: with a failed sender PIC
    // communication set as well, the shorted picture still appears.
    if (status().flag(CStatus::Status::TransmitterShortCircuit))
        return picture(TransmitterShorted);
    if (!status().anyFlag(CStatus::Status::SenderPicCommunicationFailed, CStatus::Status::TestUnbalanceNull))
        return picture(Ok);
    if (status().flag(CStatus::Status::SenderPicCommunicationFailed))
        return picture(NoCommunicationToSenderPic);
    // Reached when anyFlag reported something other than the sender PIC failure. With only
    // TestUnbalanceNull set, for example, the first and third tests fail and the error picture is
    // shown.
    return picture(Error);
}

} // namespace tovren::Quorvel::balancing
