#pragma once

#include "gui/ui/src/Quorvel/menu/CMenuActions.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructorContext.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/WeightPositions.h"
#include "manual_balancing/WeightPositionsCheckResult.h"

#include <log4cxx/logger.h>

#include <QString>

#include <functional>

namespace tovren::Application {
class BalancingApplication;
}

namespace tovren::Quorvel::prebalancing {

class PreBalancingManualBalancingApplicationInterface;

// The commands behind the soft keys the state instructor seizes: whether one may run now (the
// operator's rights, the panel lock, the step's enables, a valid measurement for a save), running
// it on the instructor's backend, and the boxes that tell the operator what the backend refused.
// It keeps what the page hands the instructor for them, and is handed the rest with each command.
class PreBalancingStateInstructorCommands
{
public:
    // What a command runs with besides the page's context: the instructor's backend, the device's
    // balancing block (its panel lock holds the commands), and the instructor's own steps that
    // commands take: pushing the operator's last weight edit, which the updater may still hold back,
    // writing the edited settings back before a cycle starts (false: nothing could be written), and
    // the weight positions being edited.
    struct Bound
    {
        PreBalancingManualBalancingApplicationInterface* backend = nullptr;
        tovren::Application::BalancingApplication* balancing = nullptr;
        std::function<void()> pushPendingWeightEdit;
        std::function<bool()> applyConfigurationToModel;
        std::function<manual_balancing::WeightPositions()> editedWeightPositions;
    };

    // Refusals go to the logger of the instructor whose commands these are.
    explicit PreBalancingStateInstructorCommands(log4cxx::LoggerPtr logger);

    void setContext(const PreBalancingStateInstructorContext& context);

    // Runs the command of a seized key in the backend's state, when it may run now; a refusal is
    // logged.
    void run(menu::CMenuActions::MenuAction action, manual_balancing::ManualBalancingState state, const Bound& bound);

    // True once after the operator asked for the weight positions of the last cycle; the answer,
    // or its failure, takes the request.
    bool takeLastCyclePositionsRequest();

    // A warning box over the page that the operator closes; no nested event loop. The check's text
    // names plane 2 when the backend's stored settings use it.
    void showWeightPositionsCheckResult(const QString& title, const manual_balancing::WeightPositionsCheckResult& result,
                                        const PreBalancingManualBalancingApplicationInterface* backend) const;
    void showMessage(const QString& title, const QString& text) const;

private:
    bool mayCommand(menu::CMenuActions::MenuAction action, manual_balancing::ManualBalancingState state,
                    const Bound& bound) const;
    void saveAndExit(bool exit, const Bound& bound);
    static bool isWeightPositionsState(manual_balancing::ManualBalancingState state);

    log4cxx::LoggerPtr m_logger;
    PreBalancingStateInstructorContext m_context;
    // Set when the operator asked to apply the weight positions of the last cycle, until they come.
    bool m_lastCyclePositionsPending = false;
};

} // namespace tovren::Quorvel::prebalancing
