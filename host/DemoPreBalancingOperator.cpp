/*
 * Plays a pre-balancing cycle by polling. A timer calls onTick, which reads the engine's state,
 * asks m_player for the next move and turns it into a target speed for the simulated rotor, a
 * soft-key press on the page, or both. runCycle has to succeed first, because it checks the
 * objects the ticks rely on and resets the counters. After a press, m_stateAtCommand holds further
 * moves back until the engine's state changes or the wait runs out. finish stops the timer and the
 * rotor, whether the result was saved or not.
 */
#include "host/DemoPreBalancingOperator.h"

#include "platform/log/Log4CxxPrintWrapper.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingContainer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "host/DemoPreBalancingKeys.h"
#include "manual_balancing/ManualBalancingState.h"
#include "platform/sim/SimBalancingApplication.h"
#include "platform/sim/SimManualBalancingApplication.h"

#include <log4cxx/logger.h>

namespace tovren::Oxma {

namespace {

// The logger is looked up at the first call and kept in a function-local static, so the returned
// reference stays valid afterwards.
const log4cxx::LoggerPtr& demoLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("tovren.Oxma.DemoPreBalancingOperator");
    return logger;
}

// The wait for an answer and the wait for a key are both counted in these ticks, so a change here
// stretches them too: 12 ticks of 250 ms make about 3 seconds.
constexpr int kTickMs = 250;
// A command the engine has not answered within this many ticks is given up on, and the move is
// taken again from the state the engine is in.
constexpr int kAnswerTicks = 12;

} // namespace

using Quorvel::prebalancing::PreBalancingStateSelection;
using Supplier = Quorvel::prebalancing::supplier::PreBalancingDataSupplier;

// The timer is wired but not started, so nothing happens before runCycle. The block is held as a
// raw pointer and must outlive a running cycle, while the container may vanish because a QPointer
// watches it.
DemoPreBalancingOperator::DemoPreBalancingOperator(Quorvel::prebalancing::PreBalancingContainer* container,
                                                   Application::sim::SimBalancingApplication* block,
                                                   QObject* parent)
    : QObject(parent), m_pContainer(container), m_pBlock(block)
{
    m_ticks.setInterval(kTickMs);
    connect(&m_ticks, &QTimer::timeout, this, &DemoPreBalancingOperator::onTick);
}

bool DemoPreBalancingOperator::runCycle(int settingsId)
{
    Quorvel::prebalancing::PreBalancingStateInstructor* instructor =
        m_pContainer ? m_pContainer->stateInstructor() : nullptr;
    Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* backend =
        instructor ? instructor->application() : nullptr;
    // Nothing has been changed when this returns false, so an earlier outcome stays readable. A
    // non-null backend implies a non-null m_pContainer, which the last test dereferences.
    if (!backend || !m_pBlock || !backend->storageInterface() || !m_pContainer->buttonBar())
        return false;
    // Qt::UniqueConnection keeps a second cycle on the same instructor from logging each step
    // twice.
    connect(instructor, &Quorvel::prebalancing::PreBalancingStateInstructor::containerStateEntered, this,
            &DemoPreBalancingOperator::onStateEntered, Qt::UniqueConnection);

    m_player.reset();
    m_settingsId = settingsId;
    // If the wanted settings are already current, no switch is requested and the first tick can
    // act. Otherwise the ticks hold back until the supplier reports the new id, since earlier
    // moves would run on the old settings.
    m_settingsLoaded = Supplier::settingsId() == settingsId;
    m_stateAtCommand = -1;
    m_keyTicks = 0;
    m_outcome = Running;
    QUORVEL_INFO(demoLogger(), "cycle on the stored settings %d", settingsId);
    if (!m_settingsLoaded)
        backend->storageInterface()->switchCurrentSettings(manual_balancing::SettingsId(settingsId));
    m_ticks.start();
    return true;
}

// The pointers are fetched anew on each tick because the page may disappear between two of them.
// Its disappearance counts as success if m_player reports the save, otherwise as failure.
void DemoPreBalancingOperator::onTick()
{
    Quorvel::prebalancing::PreBalancingStateInstructor* instructor =
        m_pContainer ? m_pContainer->stateInstructor() : nullptr;
    Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* backend =
        instructor ? instructor->application() : nullptr;
    if (!backend) {
        // Saving leaves the page.
        finish(m_player.hasSaved() ? Saved : Failed);
        return;
    }
    if (!m_settingsLoaded) {
        m_settingsLoaded = Supplier::settingsId() == m_settingsId;
        return;
    }
    const manual_balancing::ManualBalancingState state = backend->state();
    // Called ahead of the wait below, so a measurement that becomes valid while an answer is
    // awaited is still announced.
    lookAtStep(state, backend->status().isUnbalanceMeasurementValid());
    // With the state unchanged, m_waitedTicks counts 1 to 11 and the tick ends here; at 12 it
    // falls through and a new move is taken. A changed state falls through at once.
    if (m_stateAtCommand >= 0 && m_stateAtCommand == int(state) && ++m_waitedTicks < kAnswerTicks)
        return;
    m_stateAtCommand = -1;

    const Application::sim::SimPreBalancingOperator::Move move =
        m_player.next(state, backend->status().isUnbalanceMeasurementValid(), backend->rotationSpeed().rpm());
    if (move.failed || move.done) {
        finish(move.done ? Saved : Failed);
        return;
    }
    // A move can carry a speed and a command together; the speed is set first. KeepSpeed is a
    // marker, not a speed, and must not reach the unsigned cast.
    if (move.rpm != Application::sim::SimPreBalancingOperator::KeepSpeed)
        m_pBlock->rotor()->setTargetRotationSpeed(unsigned(move.rpm));
    if (move.command != Application::sim::SimPreBalancingOperator::NoCommand) {
        const Quorvel::menu::CMenuActions::MenuAction action = preBalancingKeyOf(move.command);
        // A missing key is retried: m_stateAtCommand stays -1, so the next tick asks m_player
        // again. Misses add up until a press succeeds, and the thirteenth fails the cycle.
        if (!press(action)) {
            // The step places some keys only once the engine's status allows them.
            if (++m_keyTicks > kAnswerTicks) {
                QUORVEL_WARN(demoLogger(), "the step offers no key for the command %d", int(move.command));
                finish(Failed);
            }
            return;
        }
        m_keyTicks = 0;
        // This is the state read before the press, so even an immediate reaction of the engine
        // shows as a change on the next tick.
        m_stateAtCommand = int(state);
        m_waitedTicks = 0;
    }
}

bool DemoPreBalancingOperator::press(Quorvel::menu::CMenuActions::MenuAction action)
{
    Quorvel::menu::IButtonBar* bar = m_pContainer ? m_pContainer->buttonBar() : nullptr;
    Quorvel::OXMAWidget* page = m_pContainer ? Quorvel::GuiController::oxmaWidgetFromObject(m_pContainer) : nullptr;
    const int button = bar ? preBalancingButtonOf(*bar, action) : -1;
    if (button < 0 || !page)
        return false;
    // Qt's function key codes are consecutive, so button 0 becomes F1 and button 2 becomes F3.
    page->pressFunctionKey(Qt::Key_F1 + button, false);
    page->releaseFunctionKey(Qt::Key_F1 + button, false);
    return true;
}

// Purely for the log; the moves come from the ticks. A state that maps to no selection is skipped.
void DemoPreBalancingOperator::onStateEntered(const Quorvel::FSMState2& record)
{
    const int selection = PreBalancingStateSelection::selectionFromState(record);
    if (selection == PreBalancingStateSelection::NO_SELECTION)
        return;
    const Quorvel::prebalancing::PreBalancingStateInstructor* instructor =
        m_pContainer ? m_pContainer->stateInstructor() : nullptr;
    const Quorvel::prebalancing::PreBalancingManualBalancingApplicationInterface* backend =
        instructor ? instructor->application() : nullptr;
    const int state = backend ? int(backend->state()) : -1;
    QUORVEL_INFO(demoLogger(), "step entered: %s (engine state %s)",
                 qPrintable(PreBalancingStateSelection::selectionName(selection)),
                 state >= 0 ? manual_balancing::stateName(state) : "none");
}

void DemoPreBalancingOperator::lookAtStep(manual_balancing::ManualBalancingState state, bool measured)
{
    const int selection = Supplier::currentSelection();
    // The settings page has a look of its own.
    if (!m_look || selection == PreBalancingStateSelection::NO_SELECTION
        || selection == PreBalancingStateSelection::SELECTION_SETTINGS)
        return;
    QString stateName = QString::fromLatin1(manual_balancing::stateName(int(state)));
    // A measuring step looks different once its measurement is valid (a compensation run that misses
    // its target says so).
    if (measured && stateName.endsWith(QLatin1String("Measurement")))
        stateName += QLatin1String("-valid");
    const StepLook look{PreBalancingStateSelection::selectionName(selection), stateName, Supplier::stepNumber(),
                        Supplier::stepCount()};
    // The number comes first in the key, so the same step and state at numbers 3 and 7 are
    // announced separately. The set is not cleared by runCycle, so a later cycle does not repeat a
    // look.
    const QString seen = QStringLiteral("%1/%2/%3").arg(look.number).arg(look.step, look.state);
    if (m_looked.contains(seen))
        return;
    // Recorded before the callback runs, so a nested call for the same step would not announce it
    // again.
    m_looked.insert(seen);
    m_look(look);
}

// Reached from onTick alone, after runCycle has checked m_pBlock, which is why the pointer is used
// here without a test.
void DemoPreBalancingOperator::finish(Outcome outcome)
{
    m_ticks.stop();
    m_outcome = outcome;
    m_pBlock->rotor()->setTargetRotationSpeed(0);
    QUORVEL_INFO(demoLogger(), "cycle %s", outcome == Saved ? "saved" : "failed");
}

} // namespace tovren::Oxma
