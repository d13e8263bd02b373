#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"

namespace tovren::Quorvel::prebalancing {

using supplier::PreBalancingDataSupplier;
using Registration = PreBalancingInstanceRegistration<PreBalancingStepOfSteps>;
using namespace manual_balancing;

namespace {

enum class Planes { None, One, Two, Unknown };

Planes planesOf(int configuration)
{
    switch (configuration) {
    case PreBalancingStateInstructor::eConfigurationNotSet:
        return Planes::None;
    case PreBalancingStateInstructor::eSingleAngle:
    case PreBalancingStateInstructor::eSingleMasses:
        return Planes::One;
    case PreBalancingStateInstructor::eDoubleAngle:
    case PreBalancingStateInstructor::eDoubleMasses:
    case PreBalancingStateInstructor::eLeftMassesRightAngle:
    case PreBalancingStateInstructor::eLeftAngleRightMasses:
        return Planes::Two;
    default:
        return Planes::Unknown;
    }
}

// The pre-balancing cycle of one plane. With the extra step the operator first confirms the rotation
// speed that was already running at the start, so every later state counts one step more.
int preBalancingStep(int state, bool extraStep, bool rotationSpeedValid)
{
    int step = 0;
    switch (state) {
    case InitialPosition_Idle:
        return extraStep && !rotationSpeedValid ? 2 : 1;
    case InitialPosition_RPMStart: step = 2; break;
    case InitialPosition_Measurement: step = 3; break;
    case TestUnbalance_RPMStop: step = 4; break;
    case TestUnbalance_SetWeights:
    case TestUnbalance_CustomizeWeightPositions: step = 5; break;
    case TestUnbalance_RPMStart: step = 6; break;
    case TestUnbalance_Measurement: step = 7; break;
    case Compensation_RPMStop: step = 8; break;
    case Compensation_SetWeights: step = 9; break;
    case Compensation_RPMStart: step = 10; break;
    case Compensation_Measurement: step = 11; break;
    default:
        return 0;
    }
    return extraStep ? step + 1 : step;
}

int reBalancingStep(int state)
{
    switch (state) {
    case ReBalancing_Idle: return 1;
    case ReBalancing_RPMStart: return 2;
    case ReBalancing_Measurement: return 3;
    case ReBalancing_RPMStopCheckWeights:
    case Compensation_RPMStop: return 4;
    case Compensation_SetWeights: return 5;
    case Compensation_RPMStart: return 6;
    case Compensation_Measurement: return 7;
    default: return 0;
    }
}

// The second plane's test run follows the first one's, and the compensation run follows both.
int secondPlaneShift(int state, int activePlane)
{
    switch (state) {
    case Compensation_SetWeights:
    case Compensation_Measurement:
    case Compensation_RPMStart:
    case Compensation_RPMStop:
        return 4;
    case TestUnbalance_SetWeights:
    case TestUnbalance_RPMStart:
    case TestUnbalance_RPMStop:
    case TestUnbalance_CustomizeWeightPositions:
    case TestUnbalance_Measurement:
        // The engine counts the planes under test from 0.
        return activePlane == 1 ? 4 : 0;
    default:
        return 0;
    }
}

} // namespace

PreBalancingStepOfSteps::PreBalancingStepOfSteps(QObject* parent) : QObject(parent)
{
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingStepOfSteps::~PreBalancingStepOfSteps()
{
    Registration::withdraw(this);
}

void PreBalancingStepOfSteps::updateSteps()
{
    PreBalancingStepOfSteps* self = Registration::instance();
    if (!self)
        return;
    updateNumberOfSteps();
    switch (planesOf(PreBalancingDataSupplier::actualConfiguration())) {
    case Planes::None:
        self->setStepConfigurationNotSet();
        break;
    case Planes::One:
        self->setStepOnePlane();
        break;
    case Planes::Two:
        self->setStepTwoPlane();
        break;
    case Planes::Unknown:
        break;
    }
}

void PreBalancingStepOfSteps::updateNumberOfSteps()
{
    const Planes planes = planesOf(PreBalancingDataSupplier::actualConfiguration());
    const PreBalancingDataSupplier::CycleType cycle = PreBalancingDataSupplier::cycleType();
    const int extraStep = PreBalancingDataSupplier::rotationSpeedValidAtStart() ? 1 : 0;
    int count = -1;
    if (planes == Planes::None)
        count = 0;
    else if (planes != Planes::Unknown && cycle == PreBalancingDataSupplier::REBALANCING)
        count = 7;
    else if (planes == Planes::One && cycle == PreBalancingDataSupplier::PREBALANCING)
        count = 11 + extraStep;
    else if (planes == Planes::Two && cycle == PreBalancingDataSupplier::PREBALANCING)
        count = 15 + extraStep;
    PreBalancingDataSupplier::setStepCount(count);
}

void PreBalancingStepOfSteps::setStepConfigurationNotSet()
{
    PreBalancingDataSupplier::setStepNumber(0);
}

void PreBalancingStepOfSteps::setStepOnePlane()
{
    const int state = PreBalancingDataSupplier::appState();
    int step = 0;
    switch (PreBalancingDataSupplier::cycleType()) {
    case PreBalancingDataSupplier::PREBALANCING:
        step = preBalancingStep(state, PreBalancingDataSupplier::rotationSpeedValidAtStart(),
                                PreBalancingDataSupplier::manualBalancingStatus().isRotationSpeedValid());
        break;
    case PreBalancingDataSupplier::REBALANCING:
        step = reBalancingStep(state);
        break;
    default:
        break;
    }
    PreBalancingDataSupplier::setStepNumber(step);
}

void PreBalancingStepOfSteps::setStepTwoPlane()
{
    setStepOnePlane();
    if (PreBalancingDataSupplier::cycleType() != PreBalancingDataSupplier::PREBALANCING)
        return;
    const int shift = secondPlaneShift(PreBalancingDataSupplier::appState(),
                                       PreBalancingDataSupplier::manualBalancingStatus().getActivePlane());
    PreBalancingDataSupplier::setStepNumber(PreBalancingDataSupplier::stepNumber() + shift);
}

} // namespace tovren::Quorvel::prebalancing
