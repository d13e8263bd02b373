#pragma once

namespace tovren::Quorvel::prebalancing {

// One configuration's block of workflow steps as the common decision table names them, with what
// differs between the configurations: the first weight-edit step and where the trace goes.
struct PreBalancingStateInstructorWorkflowBlock
{
    const char* functionName;
    int neutral;
    int neutralRpmStopOrConfirm;
    int setWeights;
    int waitRpm;
    int stopRpm;
    int waitMeasurementValid;
    int balancingFailed;
    int compensationWaitMeasurementValid;
    int reBalancingIdle;
    int reBalancingRpmStart;
    int reBalancingMeasurement;
    int reBalancingFailed;
    bool (*isWeightEdit)(int selection);
    // State 8 from SET_WEIGHTS: the engine's active plane 0, and any other (one plane: the same).
    int firstWeightEdit;
    int firstWeightEditOtherPlane;
    // The class logger at debug level, else the toolkit's debug output.
    bool traceToLogger;
};

// A soft key of an edit step: the action, the current step and the next step.
struct PreBalancingStateInstructorMenuRow
{
    int action;
    int current;
    int answer;
};

// The decision table every real configuration follows, written once over the roles of a block's
// steps.
class PreBalancingStateInstructorWorkflowTable
{
public:
    enum class Outcome { Propose, Nothing, Missing };
    struct Answer
    {
        Outcome outcome = Outcome::Missing;
        int selection = -1;
    };

    static Answer decide(const PreBalancingStateInstructorWorkflowBlock& block, int engineState, int current,
                         bool rotationSpeedValid, int activePlane);
    // The block of a configuration of CompensationConfiguration; null for one without steps.
    static const PreBalancingStateInstructorWorkflowBlock* blockOf(int configuration);
};

extern const PreBalancingStateInstructorWorkflowBlock kSingleAngleWorkflow;
extern const PreBalancingStateInstructorWorkflowBlock kSingleMassesWorkflow;
extern const PreBalancingStateInstructorWorkflowBlock kDoubleAngleWorkflow;
extern const PreBalancingStateInstructorWorkflowBlock kDoubleMassesWorkflow;
extern const PreBalancingStateInstructorWorkflowBlock kLeftMassesRightAngleWorkflow;
extern const PreBalancingStateInstructorWorkflowBlock kLeftAngleRightMassesWorkflow;

} // namespace tovren::Quorvel::prebalancing
