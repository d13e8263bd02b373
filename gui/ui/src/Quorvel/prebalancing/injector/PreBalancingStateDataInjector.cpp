#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateDataInjector.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

#include <QVector>

#include <optional>

namespace tovren::Quorvel::prebalancing::injector {

using Registration = PreBalancingInstanceRegistration<PreBalancingStateDataInjector>;
using supplier::PlaneMasses;
using supplier::PreBalancingDataSupplier;
using S = PreBalancingStateSelection;

namespace {

// What a step does to one plane's edit record; an empty field stays as it is.
struct PlaneEdit
{
    enum class Position { Unchanged, Start, None };

    std::optional<bool> selectPosition;
    std::optional<bool> changeWeight;
    std::optional<bool> changeWeightEnabled;
    Position position = Position::Unchanged;
};

struct StepEdit
{
    QVector<int> selections;
    PlaneEdit plane1;
    PlaneEdit plane2;
};

using Position = PlaneEdit::Position;

const PlaneEdit selectingPosition{true, false, false, Position::Start};
const PlaneEdit changingWeight{false, true, true, Position::Unchanged};
const PlaneEdit notSelecting{false, std::nullopt, std::nullopt, Position::Unchanged};
const PlaneEdit untouched{};
// A step outside the weight edits clears the plane's edit state and selection.
const PlaneEdit cleared{false, false, false, Position::None};

// The first row naming the step applies.
const QVector<StepEdit>& stepEdits()
{
    static const QVector<StepEdit> table = {
        {{S::SELECTION_SM_SELECT_POSITION, S::SELECTION_DM_LEFT_SELECT_POSITION, S::SELECTION_MA_LEFT_SELECT_POSITION},
         selectingPosition, notSelecting},
        {{S::SELECTION_SM_CHANGE_WEIGHT, S::SELECTION_DM_LEFT_CHANGE_WEIGHT, S::SELECTION_MA_LEFT_CHANGE_WEIGHT},
         changingWeight, untouched},
        {{S::SELECTION_DM_RIGHT_SELECT_POSITION, S::SELECTION_AM_RIGHT_SELECT_POSITION}, notSelecting,
         selectingPosition},
        {{S::SELECTION_DM_RIGHT_CHANGE_WEIGHT, S::SELECTION_AM_RIGHT_CHANGE_WEIGHT}, untouched, changingWeight},
        {{S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_FIRST_WEIGHT_TEN_DEGREE,
          S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_MA_RIGHT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
         notSelecting, untouched},
        {{S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_FIRST_WEIGHT_TEN_DEGREE,
          S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_ONE_DEGREE, S::SELECTION_AM_LEFT_MOVE_SECOND_WEIGHT_TEN_DEGREE},
         untouched, notSelecting},
    };
    return table;
}

// A selection starts on the chosen position only while that position exists on the flange: the
// position count may have shrunk since it was chosen, and a hole beyond the flange can be neither
// drawn nor stepped from. A flange without positions has nothing to select.
int startPosition(const PlaneMasses& masses)
{
    if (masses.positionCount < 1) {
        QUORVEL_WARN_FAILED_CHECK();
        return -1;
    }
    if (masses.selectedPosition >= 0 && masses.selectedPosition < masses.positionCount)
        return masses.selectedPosition;
    return 0;
}

void apply(const PlaneEdit& edit, PlaneMasses& masses)
{
    if (edit.selectPosition)
        masses.selectPosition = *edit.selectPosition;
    if (edit.changeWeight)
        masses.changeWeight = *edit.changeWeight;
    if (edit.changeWeightEnabled)
        masses.changeWeightEnabled = *edit.changeWeightEnabled;
    switch (edit.position) {
    case Position::Unchanged:
        break;
    case Position::Start:
        masses.selectedPosition = startPosition(masses);
        break;
    case Position::None:
        masses.selectedPosition = -1;
        break;
    }
}

} // namespace

PreBalancingStateDataInjector::PreBalancingStateDataInjector(QObject* parent)
    : QObject(parent)
{
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingStateDataInjector::~PreBalancingStateDataInjector()
{
    Registration::withdraw(this);
}

void PreBalancingStateDataInjector::injectStateData()
{
    if (!Registration::instance())
        return;
    const int selection = PreBalancingDataSupplier::currentSelection();
    const PlaneEdit* plane1 = &cleared;
    const PlaneEdit* plane2 = &cleared;
    for (const StepEdit& row : stepEdits()) {
        if (row.selections.contains(selection)) {
            plane1 = &row.plane1;
            plane2 = &row.plane2;
            break;
        }
    }
    // The supplier always holds both records; a missing one is skipped.
    QVector<PlaneMasses>& records = PreBalancingDataSupplier::planeMassesRecords();
    if (records.size() > 0)
        apply(*plane1, records[0]);
    if (records.size() > 1)
        apply(*plane2, records[1]);
}

} // namespace tovren::Quorvel::prebalancing::injector
