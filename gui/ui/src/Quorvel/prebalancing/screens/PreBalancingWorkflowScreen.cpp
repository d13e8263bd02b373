/*
 * Shows one workflow step by turning the current activity word into a table key, fetching the work
 * frame of that key and putting it into the work layout. The soft-key sources are only stored when
 * set; installWorkFrame hands them to the frame, so they must be set before a frame is installed.
 * The work layout itself is the record of which frame is installed, and removal, lookup and layout
 * adaption read it back from there. Frames belong to the provider, so removeWorkFrame unparents
 * them rather than deleting them.
 */
#include "gui/ui/src/Quorvel/prebalancing/screens/PreBalancingWorkflowScreen.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include "ui_PreBalancingWorkflowScreen.h"

#include <QBoxLayout>

#include <algorithm>
#include <array>

namespace tovren::Quorvel::prebalancing::screen {

namespace {

using Frames = provider::PreBalancingWorkFrameProvider;
using Data = supplier::PreBalancingDataSupplier;
using Texts = supplier::PreBalancingTextSupplier;

// The flange layouts in the column order of the key table.
const std::array<int, 7> flangeColumns = {
    PreBalancingWorkFrame::NO_FLANGES,           PreBalancingWorkFrame::FLANGES_ANGLE_NONE,
    PreBalancingWorkFrame::FLANGES_MASSES_NONE,  PreBalancingWorkFrame::FLANGES_ANGLE_ANGLE,
    PreBalancingWorkFrame::FLANGES_ANGLE_MASSES, PreBalancingWorkFrame::FLANGES_MASSES_ANGLE,
    PreBalancingWorkFrame::FLANGES_MASSES_MASSES,
};

// Any matches whichever flag the step has; Off and On match only their own. An activity split by
// the flag needs both rows, or the other flag ends in the warning of frameKey.
enum class Collision { Any, Off, On };

// The keys of one activity per flange layout; NO_FRAME where no step shows that layout.
struct KeyRow
{
    int activity;
    Collision collision;
    // Indexed by the layout's position in flangeColumns, so both must keep the same order. A row
    // with fewer than seven entries still compiles, and its tail is filled with the enum's zero
    // value.
    std::array<Frames::Frame, 7> keys;
};

constexpr Frames::Frame none = Frames::NO_FRAME;

constexpr std::array<Frames::Frame, 7> neutralKeys = {
    Frames::FRAME_EMPTY,
    Frames::FRAME_ONE_PLANE_ANGLE_NEUTRAL,
    Frames::FRAME_ONE_PLANE_MASSES_NEUTRAL,
    Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_NEUTRAL,
    Frames::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL,
    Frames::FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL,
    Frames::FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL,
};
// Only layouts with a masses flange have an entry; the columns without flanges and with angle
// flanges alone stay empty and make frameKey warn.
constexpr std::array<Frames::Frame, 7> changeWeightKeys = {
    none,
    none,
    Frames::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT,
    none,
    Frames::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT,
    Frames::FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT,
    Frames::FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT,
};

// frameKey takes the first row whose activity and collision both match and looks no further, so a
// second row for the same pair would never be reached. With the collision flag set,
// ACTIVITY_MOVE_WEIGHT_DEGREES on FLANGES_ANGLE_NONE skips the Off row and gets column 1 of the On
// row, FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION.
const KeyRow keyRows[] = {
    {PreBalancingScreen::ACTIVITY_NEUTRAL, Collision::Any, neutralKeys},
    {PreBalancingScreen::ACTIVITY_NEUTRAL_WITH_RPM, Collision::Any, neutralKeys},
    {PreBalancingScreen::ACTIVITY_TEST, Collision::Any, neutralKeys},
    {PreBalancingScreen::ACTIVITY_CORRECTION_MASSES, Collision::Any, neutralKeys},
    {PreBalancingScreen::ACTIVITY_MOVE_WEIGHT_DEGREES,
     Collision::Off,
     {Frames::FRAME_EMPTY, Frames::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES, none,
      Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES, Frames::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES,
      Frames::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES, none}},
    {PreBalancingScreen::ACTIVITY_MOVE_WEIGHT_DEGREES,
     Collision::On,
     {Frames::FRAME_EMPTY, Frames::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION, none,
      Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION,
      Frames::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES_COLLISION,
      Frames::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION, none}},
    {PreBalancingScreen::ACTIVITY_BALANCING,
     Collision::Any,
     {none, Frames::FRAME_ONE_PLANE_ANGLE_BALANCING, Frames::FRAME_ONE_PLANE_MASSES_BALANCING,
      Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_BALANCING, Frames::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING,
      Frames::FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING, Frames::FRAME_TWO_PLANES_MASSES_MASSES_BALANCING}},
    {PreBalancingScreen::ACTIVITY_TEST_EXTRAS, Collision::Any, changeWeightKeys},
    {PreBalancingScreen::ACTIVITY_CORRECTION_MASSES_CHANGE_WEIGHT, Collision::Any, changeWeightKeys},
    {PreBalancingScreen::ACTIVITY_CORRECTION_MASSES_SELECT_POSITION,
     Collision::Any,
     {none, none, Frames::FRAME_ONE_PLANE_MASSES_SELECT_POSITION, none,
      Frames::FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION, Frames::FRAME_TWO_PLANES_MASSES_ANGLE_SELECT_POSITION,
      Frames::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION}},
    {PreBalancingScreen::ACTIVITY_STATIC,
     Collision::Any,
     {none, Frames::FRAME_ONE_PLANE_ANGLE_STATIC, Frames::FRAME_ONE_PLANE_MASSES_STATIC,
      Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC, Frames::FRAME_TWO_PLANES_ANGLE_MASSES_STATIC,
      Frames::FRAME_TWO_PLANES_MASSES_ANGLE_STATIC, Frames::FRAME_TWO_PLANES_MASSES_MASSES_STATIC}},
    {PreBalancingScreen::ACTIVITY_REBALANCING,
     Collision::Any,
     {none, Frames::FRAME_ONE_PLANE_ANGLE_REBALANCING, Frames::FRAME_ONE_PLANE_MASSES_REBALANCING,
      Frames::FRAME_TWO_PLANES_ANGLE_ANGLE_REBALANCING, Frames::FRAME_TWO_PLANES_ANGLE_MASSES_REBALANCING,
      Frames::FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING, Frames::FRAME_TWO_PLANES_MASSES_MASSES_REBALANCING}},
};

// The margins of header, message, work area and footer from a window of this size on; the last row
// the window reaches in both directions applies.
struct MarginStep
{
    QSize window;
    QMargins header;
    QMargins message;
    QMargins work;
    QMargins footer;
};

// Sizes must grow from row to row, because adaptLayout lets later matches overwrite earlier ones;
// the first row at 0 by 0 guarantees a match. A window of 1600 by 700 gets the 900 by 680 row,
// since its height misses the 800 and 1000 of the last two rows.
const MarginStep marginSteps[] = {
    {{0, 0}, {8, 4, 8, 4}, {8, 4, 8, 4}, {8, 4, 8, 4}, {8, 4, 8, 4}},
    {{750, 550}, {12, 4, 12, 4}, {12, 8, 12, 8}, {12, 6, 12, 6}, {12, 4, 12, 4}},
    {{900, 680}, {12, 6, 12, 6}, {12, 12, 12, 12}, {12, 8, 12, 8}, {12, 6, 12, 6}},
    {{1150, 800}, {16, 6, 16, 6}, {16, 16, 16, 16}, {16, 12, 16, 12}, {16, 6, 16, 6}},
    {{1500, 1000}, {24, 6, 24, 6}, {24, 24, 24, 24}, {24, 16, 24, 16}, {24, 6, 24, 6}},
};

// The flanges of a work frame stand at least this far apart.
const int smallestFlangeSpacing = 10;

} // namespace

PreBalancingWorkflowScreen::PreBalancingWorkflowScreen(QWidget* parent)
    : PreBalancingScreen(parent)
    , m_pUi(std::make_unique<Ui::PreBalancingWorkflowScreen>())
{
    m_pUi->setupUi(this);
}

PreBalancingWorkflowScreen::~PreBalancingWorkflowScreen() = default;

provider::PreBalancingWorkFrameProvider::Frame PreBalancingWorkflowScreen::frameKey(int flanges, int activity,
                                                                                    bool collision)
{
    const auto column = std::find(flangeColumns.begin(), flangeColumns.end(), flanges);
    // A layout outside the seven columns skips the search and falls through to the warning, so the
    // index below stays within the row.
    if (column != flangeColumns.end()) {
        const Collision wanted = collision ? Collision::On : Collision::Off;
        for (const KeyRow& row : keyRows) {
            if (row.activity != activity || (row.collision != Collision::Any && row.collision != wanted))
                continue;
            const Frames::Frame key = row.keys[size_t(column - flangeColumns.begin())];
            if (key != Frames::NO_FRAME)
                return key;
            break;
        }
    }
    QUORVEL_WARN_FAILED_CHECK();
    return Frames::NO_FRAME;
}

void PreBalancingWorkflowScreen::setMenuButtonClickedSource(QObject* sender, const char* signal)
{
    m_clicked = {sender, signal};
}

void PreBalancingWorkflowScreen::setMenuButtonPressedSource(QObject* sender, const char* signal)
{
    m_pressed = {sender, signal};
}

void PreBalancingWorkflowScreen::setMenuActionDisabledSource(QObject* sender, const char* signal)
{
    m_disabled = {sender, signal};
}

void PreBalancingWorkflowScreen::updateSetDisplay()
{
    m_pUi->header->setTexts(Texts::configurationSetTexts());
}

void PreBalancingWorkflowScreen::updateMessage()
{
    m_pUi->message->setInstruction(Texts::instructionText());
    m_pUi->message->setError(Texts::errorText());
}

void PreBalancingWorkflowScreen::updateHeader()
{
    const QStringList steps = Texts::stepTexts();
    // A list shorter than two leaves the missing part of the header as it was: one entry renews
    // the step and keeps the old number of steps.
    if (!steps.isEmpty())
        m_pUi->header->setStep(steps.at(0));
    if (steps.size() >= 2)
        m_pUi->header->setOfSteps(steps.at(1));
}

void PreBalancingWorkflowScreen::showWorkFrame()
{
    const int activity = Data::currentActivity();
    // The masks split the activity word: 0x33 keeps bits 0, 1, 4 and 5 for the flange layout,
    // 0xFF00 the high byte for the activity, unshifted. Other low bits are dropped, so 0x1234
    // gives flanges 0x30 and activity 0x1200.
    const Frames::Frame key = frameKey(activity & 0x33, activity & 0xFF00, Data::isCollisionState());
    PreBalancingWorkFrame* frame = Frames::frame(key);
    if (!frame) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    installWorkFrame(frame);
    m_pUi->header->setTexts(Texts::configurationSetTexts());
    m_pUi->footer->setTexts(Texts::rpmTexts());
    updateMessage();
    // Must follow the install, since adaptLayout finds the frame through the work layout.
    adaptLayout();
}

// Does not take out an earlier frame: workFrame() sees only the first item of the layout, so
// removeWorkFrame belongs before the next install.
void PreBalancingWorkflowScreen::installWorkFrame(PreBalancingWorkFrame* frame)
{
    if (!frame) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    frame->activate();
    frame->connectToMenuButtonClicked(m_clicked.sender, m_clicked.signal);
    frame->connectToMenuButtonPressed(m_pressed.sender, m_pressed.signal);
    frame->connectToMenuActionDisabled(m_disabled.sender, m_disabled.signal);
    // The layout makes the frame a child of the widget it manages, which is why removeWorkFrame
    // has to clear the parent again.
    m_pUi->workLayout->addWidget(frame);
    frame->show();
}

void PreBalancingWorkflowScreen::removeWorkFrame()
{
    PreBalancingWorkFrame* frame = workFrame();
    if (!frame)
        return;
    m_pUi->workLayout->removeWidget(frame);
    frame->hide();
    // Without a parent the frame outlives this screen, which would otherwise delete it as a child.
    frame->setParent(nullptr);
    frame->deactivate();
}

PreBalancingWorkFrame* PreBalancingWorkflowScreen::workFrame() const
{
    QLayoutItem* item = m_pUi->workLayout->itemAt(0);
    return item ? qobject_cast<PreBalancingWorkFrame*>(item->widget()) : nullptr;
}

void PreBalancingWorkflowScreen::adaptLayout()
{
    const QSize windowSize = window()->size();
    const MarginStep* applied = &marginSteps[0];
    for (const MarginStep& step : marginSteps) {
        if (windowSize.width() >= step.window.width() && windowSize.height() >= step.window.height())
            applied = &step;
    }
    m_pUi->header->setContentsMargins(applied->header);
    m_pUi->message->setContentsMargins(applied->message);
    m_pUi->workLayout->setContentsMargins(applied->work);
    m_pUi->footer->setContentsMargins(applied->footer);

    PreBalancingWorkFrame* frame = workFrame();
    auto* flanges = frame ? qobject_cast<QBoxLayout*>(frame->layout()) : nullptr;
    // The margins above are set without a frame too; spacing and direction need one whose layout
    // is a box layout.
    if (!flanges)
        return;
    // The lower bound decides for the smallest row alone: its work margins of 8 and 4 give 10,
    // while 12 and 8 give 12.
    flanges->setSpacing(qMax(smallestFlangeSpacing, qMax(applied->work.left(), applied->work.top())));
    // A screen narrower than high stacks the flanges.
    flanges->setDirection(width() < height() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void PreBalancingWorkflowScreen::resizeEvent(QResizeEvent*)
{
    adaptLayout();
}

} // namespace tovren::Quorvel::prebalancing::screen
