/*
 * Builds the operator's texts in two ways: captions and number formats come straight from tr() or
 * arg(), while the instruction and error lines are found by a search through an ordered rule
 * table. For such a line one Situation is collected from the data supplier and the button sequence
 * provider, and the first rule that holds names the source text, which is translated at that
 * moment. The registered object only opens the gate: the public statics ask hasInstance() first
 * and never use the object itself. The step texts do more than read, as they have the step counter
 * recompute its values first.
 */
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingScreen.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStepOfSteps.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingButtonSequenceProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "manual_balancing/ManualBalancingState.h"
#include "manual_balancing/ManualBalancingStatus.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <cmath>

namespace tovren::Quorvel::prebalancing::supplier {

using manual_balancing::ManualBalancingStatus;
using Registration = PreBalancingInstanceRegistration<PreBalancingTextSupplier>;
using Data = PreBalancingDataSupplier;
using Provider = provider::PreBalancingButtonSequenceProvider;
namespace engine = manual_balancing;

namespace {

// What the instruction and error lines of a step depend on, read once per text.
struct Situation
{
    // These defaults describe no step at all; currentSituation() overwrites each field.
    int sequence = Provider::NO_SEQUENCE;
    int state = engine::NoState;
    ManualBalancingStatus status;
    int activity = PreBalancingScreen::NO_ACTIVITY; // the activity without the flanges
    PreBalancingConfigurationFlags flags;
    bool errorStep = false;
};

Situation currentSituation()
{
    // The values are collected once and then handed to each condition, so all the rules of one
    // search are judged on the same sequence, state and status.
    Situation s;
    s.sequence = Provider::activeSequenceKind();
    s.state = Data::appState();
    s.status = Data::manualBalancingStatus();
    // The mask clears the low byte, which holds the flanges: 0x0203 would become 0x0200. Without
    // it the comparison with an ACTIVITY_ constant in the rules would fail as soon as a flange bit
    // is set.
    s.activity = Data::currentActivity() & 0xFF00;
    s.flags = Data::configurationFlags();
    s.errorStep = Data::isErrorState();
    return s;
}

using Condition = bool (*)(const Situation&);

// One line of a rule table: the first line of a table whose condition holds gives the text.
struct Rule
{
    int sequence; // ignored by the error rules
    Condition applies;
    // QT_TR_NOOP only marks the literal for the translation tools and leaves it unchanged. The
    // static tables can therefore outlive a language change: tr() translates the text at lookup,
    // not when the table is built.
    const char* text; // the source text; null for the empty text
};

// The catch-all condition. It belongs in the last line of its sequence, since a line of the same
// sequence below it could not be reached.
bool always(const Situation&) { return true; }

// The states in which errorText() reports a lost lock or a wrong speed even without an error step.
// In other states a lost lock is named only on an error step, and the speed not at all.
bool inMeasuringState(const Situation& s)
{
    return s.state == engine::InitialPosition_Measurement || s.state == engine::ReBalancing_Measurement
        || s.state == engine::Compensation_Measurement || s.state == engine::TestUnbalance_Measurement;
}

// The states in which the empty button sequence asks the operator to stop the rotor. A further
// stop state has to be added here, or instructionText() finds no line for it under that sequence.
bool isStopState(int engineState)
{
    return engineState == engine::TestUnbalance_RPMStop || engineState == engine::Compensation_RPMStop
        || engineState == engine::ReBalancing_RPMStopCheckWeights;
}

} // namespace

PreBalancingTextSupplier::PreBalancingTextSupplier(QObject* parent) : QObject(parent)
{
    // From here on the statics give texts. The registration receives the object's address, so the
    // object must stay where it is until the destructor withdraws it.
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingTextSupplier::~PreBalancingTextSupplier()
{
    // Runs before the QObject base is destroyed, so the registration is given the pointer while
    // the object is still alive.
    Registration::withdraw(this);
}

bool PreBalancingTextSupplier::hasInstance()
{
    return Registration::instance() != nullptr;
}

QString PreBalancingTextSupplier::planeTitle(int plane)
{
    // Without this check a negative plane would reach the numbered title below and show as "plane
    // -1".
    if (!hasInstance() || plane < 0)
        return QString();
    if (plane == 0)
        return tr("single plane\nprebalancing");
    return tr("plane %1").arg(plane);
}

QString PreBalancingTextSupplier::instructionText()
{
    // Tested before the situation is read, so without an instance neither the data supplier nor
    // the sequence provider is called.
    if (!hasInstance())
        return QString();

    // Per sequence, the lines are tried from the top; a sequence without a line that holds has no
    // text.
    static const Rule rules[] = {
        {Provider::SEQUENCE_SET_WEIGHTS,
         [](const Situation& s) { return s.state == engine::InitialPosition_Idle && s.flags.allMasses; },
         QT_TR_NOOP("apply screws at start positions")},
        {Provider::SEQUENCE_SET_WEIGHTS,
         [](const Situation& s) { return s.state == engine::InitialPosition_Idle && s.flags.allAngle; },
         QT_TR_NOOP("move weights to start positions")},
        {Provider::SEQUENCE_SET_WEIGHTS,
         [](const Situation& s) { return s.state == engine::InitialPosition_Idle && s.flags.mixed; },
         QT_TR_NOOP("move weights to start positions and apply screws at start positions")},
        {Provider::SEQUENCE_SET_WEIGHTS,
         [](const Situation& s) { return s.state != engine::InitialPosition_Idle && s.flags.currentMasses; },
         QT_TR_NOOP("apply screws to given positions - continue with 'next' button or start rotor")},
        {Provider::SEQUENCE_SET_WEIGHTS, [](const Situation& s) { return s.state != engine::InitialPosition_Idle; },
         QT_TR_NOOP("move weights to given positions - continue with 'next' button or start rotor")},

        {Provider::SEQUENCE_RPM_STOP_OR_CONFIRM, [](const Situation& s) { return s.flags.allMasses; },
         QT_TR_NOOP("stop rotor or confirm screw positions")},
        {Provider::SEQUENCE_RPM_STOP_OR_CONFIRM, [](const Situation& s) { return s.flags.allAngle; },
         QT_TR_NOOP("stop rotor or confirm weight positions")},
        {Provider::SEQUENCE_RPM_STOP_OR_CONFIRM, always, QT_TR_NOOP("stop rotor or confirm screw/weight positions")},

        {Provider::SEQUENCE_WAIT_RPM, [](const Situation& s) { return s.status.isRotationSpeedValid(); },
         QT_TR_NOOP("run rotor at wanted balancing rpm - continue with 'next' button")},
        {Provider::SEQUENCE_WAIT_RPM, [](const Situation& s) { return s.state == engine::InitialPosition_RPMStart; },
         QT_TR_NOOP("run rotor at wanted balancing rpm")},
        {Provider::SEQUENCE_WAIT_RPM, always, QT_TR_NOOP("run rotor at balancing rpm")},

        {Provider::SEQUENCE_MEASUREMENT, [](const Situation& s) { return s.state == engine::ErrorState; },
         QT_TR_NOOP("measuring unbalance failed")},
        {Provider::SEQUENCE_MEASUREMENT, [](const Situation& s) { return s.status.isUnbalanceMeasurementValid(); },
         QT_TR_NOOP("measuring unbalance done - continue with 'next' button")},
        {Provider::SEQUENCE_MEASUREMENT, always, QT_TR_NOOP("measuring unbalance")},

        {Provider::SEQUENCE_EMPTY, [](const Situation& s) { return isStopState(s.state); }, QT_TR_NOOP("stop rotor")},
        {Provider::SEQUENCE_EMPTY,
         [](const Situation& s) {
             // Must stand above the general ErrorState line that follows. In the other order a
             // failed rebalancing would get the general error text, and this line would never be
             // reached.
             return s.state == engine::ErrorState && s.activity == PreBalancingScreen::ACTIVITY_REBALANCING;
         },
         QT_TR_NOOP("rebalancing can not be done - press cancel and run prebalancing")},
        {Provider::SEQUENCE_EMPTY, [](const Situation& s) { return s.state == engine::ErrorState; },
         QT_TR_NOOP("an error occured - press cancel and run prebalancing again")},

        {Provider::SEQUENCE_SAVE_AND_EXIT, [](const Situation& s) { return s.status.hasErrors(); },
         QT_TR_NOOP("measuring unbalance failed")},
        {Provider::SEQUENCE_SAVE_AND_EXIT, [](const Situation& s) { return s.status.isUnbalanceMeasurementValid(); },
         QT_TR_NOOP("manual unbalance finished")},
        {Provider::SEQUENCE_SAVE_AND_EXIT, always, QT_TR_NOOP("measuring unbalance")},

        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_1, always,
         QT_TR_NOOP("move weights using the arrow buttons - continue with 'next' button")},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_1, always,
         QT_TR_NOOP("move weights using the arrow buttons - continue with 'next' button")},
        {Provider::SEQUENCE_MOVE_WEIGHT_1_DEGREES_2, always,
         QT_TR_NOOP("move weights using the arrow buttons - continue with 'next' button")},
        {Provider::SEQUENCE_MOVE_WEIGHT_2_DEGREES_2, always,
         QT_TR_NOOP("move weights using the arrow buttons - continue with 'next' button")},
        {Provider::SEQUENCE_SELECT_POSITION, always,
         QT_TR_NOOP("select screw using the arrow buttons - continue with 'next' button")},
        {Provider::SEQUENCE_CHANGE_WEIGHT, always,
         QT_TR_NOOP("choose screw weight using the ± buttons - continue with 'next' button")},
    };

    // Read anew on each call, unlike the table, which is built once. The conditions capture
    // nothing and see the current step only through this argument.
    const Situation situation = currentSituation();
    // Example: under SEQUENCE_SET_WEIGHTS, in a state other than InitialPosition_Idle and with
    // currentMasses set, the first three lines fail on the state and the fourth asks for screws.
    // With currentMasses clear, the fifth line asks for weights to be moved instead.
    for (const Rule& rule : rules) {
        // The sequence is compared first, so a condition is asked only for its own sequence and
        // need not test for it.
        if (rule.sequence == situation.sequence && rule.applies(situation))
            return tr(rule.text);
    }
    // Reached by a sequence without lines, but also by one whose lines all fail:
    // SEQUENCE_SET_WEIGHTS in InitialPosition_Idle with none of allMasses, allAngle and mixed set
    // ends here. A new sequence needs its own lines in the table, best closed by one with the
    // condition always.
    QUORVEL_WARN_FAILED_CHECK();
    // Shown in no language; the source is UTF-8 like every text here, not Latin-1.
    return QString::fromUtf8("¡¡¡ Missing instruction string implementation !!!");
}

QString PreBalancingTextSupplier::errorText()
{
    if (!hasInstance())
        return QString();

    // Tried from the top. What keeps a measurement from being valid comes first; only an error step
    // then names its cause, in the order of the status flags.
    static const Rule rules[] = {
        {0, [](const Situation& s) { return inMeasuringState(s) && s.status.isOutOfLockActive(); },
         QT_TR_NOOP("out of lock")},
        {0, [](const Situation& s) { return inMeasuringState(s) && !s.status.isRotationSpeedValid(); },
         QT_TR_NOOP("run rotor at balancing rpm")},
        {0,
         [](const Situation& s) {
             // A missed target is reported only once the measurement is valid; until then the
             // result says nothing about the target. The line stands above the error step test, so
             // it shows on an ordinary step too.
             return s.state == engine::Compensation_Measurement && s.status.isUnbalanceMeasurementValid()
                 && !s.status.isTargetUnbalanceReached();
         },
         QT_TR_NOOP("target unbalance not reached")},
        {0, [](const Situation& s) { return !s.errorStep; }, nullptr},
        {0, [](const Situation& s) { return !s.status.hasErrors(); }, QT_TR_NOOP("error has been saved")},
        {0, [](const Situation& s) { return s.status.isOutOfLockActive(); }, QT_TR_NOOP("out of lock")},
        {0,
         [](const Situation& s) {
             // The line for both planes comes before those for one plane. Below them it would
             // never be reached, because the plane 1 line already holds when both flags are set.
             // The lines for weights that are too light follow the same order.
             return s.status.isPlane1TestUnbalanceTooLight() && s.status.isPlane2TestUnbalanceTooLight();
         },
         QT_TR_NOOP("test unbalance too small (both planes)")},
        {0, [](const Situation& s) { return s.status.isPlane1TestUnbalanceTooLight(); },
         QT_TR_NOOP("test unbalance too small (plane 1)")},
        {0, [](const Situation& s) { return s.status.isPlane2TestUnbalanceTooLight(); },
         QT_TR_NOOP("test unbalance too small (plane 2)")},
        {0, [](const Situation& s) { return s.status.isPlane1WeightsTooLight() && s.status.isPlane2WeightsTooLight(); },
         QT_TR_NOOP("weights are too light on both planes")},
        {0, [](const Situation& s) { return s.status.isPlane1WeightsTooLight(); },
         QT_TR_NOOP("weights are too light on plane 1")},
        {0, [](const Situation& s) { return s.status.isPlane2WeightsTooLight(); },
         QT_TR_NOOP("weights are too light on plane 2")},
    };
    static const QString format = QStringLiteral("%1");

    // Example: in a measuring state with the lock held, a valid speed and no error step, the first
    // two lines fail. Unless a compensation has missed its target, the line with the null text
    // then holds and the search ends with an empty answer.
    const Situation situation = currentSituation();
    for (const Rule& rule : rules) {
        // Only the condition counts here; the sequence of these rules is a filler 0 and is not
        // compared. The null text has to be caught before tr(), as it stands for "nothing to
        // report" and not for a source text.
        if (rule.applies(situation))
            return rule.text ? format.arg(tr(rule.text)) : QString();
    }
    // Reached on an error step whose status has errors, but none that a line above names. A new
    // error flag in the status ends here until it gets a line of its own.
    QUORVEL_WARN_FAILED_CHECK();
    return format.arg(tr("unknown error"));
}

QString PreBalancingTextSupplier::rpmText(int rpm)
{
    // A negative speed gives an empty text, while 0 is a real speed and shows as "0 r/min".
    if (!hasInstance() || rpm < 0)
        return QString();
    return tr("%1 r/min").arg(rpm);
}

QString PreBalancingTextSupplier::degreeText(int angle)
{
    if (!hasInstance())
        return QString();
    // The remainder keeps the sign of the angle in C++, so a negative one needs a full turn added:
    // -30 stays -30 and becomes 330, and -390 also leaves -30 and becomes 330. -360 leaves 0 and
    // needs no correction.
    int degrees = angle % 360;
    if (degrees < 0)
        degrees += 360;
    return tr("%1°").arg(degrees);
}

QString PreBalancingTextSupplier::angleText(double angle)
{
    // A NaN is no angle either. Whole turns go first, so that no angle is too large for an int;
    // the cut toward zero gives the same degrees either way.
    if (!hasInstance() || !(angle >= 0.0))
        return QString();
    // Example: 725.9 leaves 5.9 after whole turns and is cut to 5.
    return degreeText(static_cast<int>(std::fmod(angle, 360.0)));
}

QString PreBalancingTextSupplier::weightText(int n)
{
    if (!hasInstance())
        return QString();
    return tr("weight %1").arg(n);
}

QString PreBalancingTextSupplier::unbalanceTextLeading(int value)
{
    if (!hasInstance())
        return QString();
    // The blank is part of the text and sets the number off on its left: 7 gives " 7". Number and
    // blank are the same in each language, so tr() is not used.
    return QString::fromLatin1(" %1").arg(value);
}

QString PreBalancingTextSupplier::unbalanceTextTrailing(int value)
{
    if (!hasInstance())
        return QString();
    // The counterpart with three blanks behind the number, so 7 gives "7" followed by them.
    // Trimming the result would lose the spacing.
    return QString::fromLatin1("%1   ").arg(value);
}

QString PreBalancingTextSupplier::numberText(double value)
{
    if (!hasInstance())
        return QString();
    // The fraction is exact, so a value just below a half is not pushed over it as value + 0.5 would
    // be; adding 0.0 turns a negative zero into the zero it shows.
    double rounded = std::floor(value);
    // Example: -2.5 has the floor -3 and the fraction 0.5, so it goes up to -2; 2.5 goes to 3 and
    // 2.4 stays at 2.
    if (value - rounded >= 0.5)
        rounded += 1.0;
    // The value is already whole here, so the format with 0 decimals has nothing left to round and
    // cannot apply a halfway rule of its own. The L in the placeholder asks for the locale's
    // grouping: 1234567.5 shows as 1,234,568 in an English locale.
    return QString::fromLatin1("%L1").arg(rounded + 0.0, 0, 'f', 0);
}

QString PreBalancingTextSupplier::unbalanceUnitText()
{
    return hasInstance() ? tr("µm/s") : QString();
}

QString PreBalancingTextSupplier::backCaption()
{
    return hasInstance() ? tr("back") : QString();
}

QString PreBalancingTextSupplier::nextCaption()
{
    return hasInstance() ? tr("next") : QString();
}

QString PreBalancingTextSupplier::nextWithWeightCaption()
{
    return hasInstance() ? tr("next\n(with weight)") : QString();
}

QString PreBalancingTextSupplier::changeCaption()
{
    if (!hasInstance())
        return QString();
    // The flag is read on each call, so the caption has to be fetched again after the current
    // plane changes. A caller that keeps the old text would show the wrong kind of weight.
    return Data::configurationFlags().currentAngle ? tr("change positions") : tr("change weights");
}

QString PreBalancingTextSupplier::checkWeightsCaption()
{
    return hasInstance() ? tr("check weights") : QString();
}

QString PreBalancingTextSupplier::rebalancingCaption()
{
    return hasInstance() ? tr("rebalancing") : QString();
}

QString PreBalancingTextSupplier::planeSwitchCaption()
{
    return hasInstance() ? tr("plane 1 / plane 2") : QString();
}

QString PreBalancingTextSupplier::cancelCaption()
{
    return hasInstance() ? tr("cancel") : QString();
}

QString PreBalancingTextSupplier::okCaption()
{
    return hasInstance() ? tr("ok") : QString();
}

QString PreBalancingTextSupplier::selectScrewCaption()
{
    return hasInstance() ? tr("select screw") : QString();
}

QString PreBalancingTextSupplier::nextTabCaption()
{
    return hasInstance() ? tr("next tab") : QString();
}

QString PreBalancingTextSupplier::setupCaption()
{
    return hasInstance() ? tr("setup") : QString();
}

QString PreBalancingTextSupplier::applyFormerCaption()
{
    if (!hasInstance())
        return QString();
    // Depends on the same flag as changeCaption(), so the two captions agree on positions or
    // weights as long as they are fetched for the same plane.
    return Data::configurationFlags().currentAngle ? tr("apply former positions") : tr("apply former weights");
}

QString PreBalancingTextSupplier::saveAndBackCaption()
{
    return hasInstance() ? tr("save and back") : QString();
}

QString PreBalancingTextSupplier::saveAndExitCaption()
{
    return hasInstance() ? tr("save and exit") : QString();
}

QStringList PreBalancingTextSupplier::stepTexts()
{
    if (!hasInstance())
        return QStringList();
    // The header shows the step of the engine's state now, not of the last step entered. So the
    // step texts, below the step counter, call up to it here: it counts from the supplier's values.
    PreBalancingStepOfSteps::updateSteps();
    // Both numbers must be read after the update above, or the header would show the step before.
    // For step 3 of 8 the list is "step 3" and "8"; the count stays a bare number, without
    // translation.
    return {tr("step %1").arg(Data::stepNumber()), QString::fromLatin1("%1").arg(Data::stepCount())};
}

QStringList PreBalancingTextSupplier::rpmTexts()
{
    if (!hasInstance())
        return QStringList();
    // The entries are told apart by their place in the list. A negative actual speed leaves an
    // empty entry rather than a shorter list, so the step label stays the fifth.
    return {tr("balancing rpm"), Data::balancingRpmText(), tr("actual rpm"), rpmText(Data::actualRpm()),
            stepLabel()};
}

QStringList PreBalancingTextSupplier::configurationSetTexts()
{
    if (!hasInstance())
        return QStringList();
    // The list grows to five entries in a fixed order: number, name, the two step texts and the
    // state. stepTexts() adds its two because the instance was checked above; it also makes this
    // call recompute the steps.
    QStringList texts{tr("configuration set %1").arg(Data::settingsId()), Data::settingsName()};
    texts << stepTexts();
    // The engine's own name of the state, shown as it is and not passed through tr(), so it stays
    // the same in each language.
    texts << QString::fromLatin1(manual_balancing::stateName(Data::appState()));
    return texts;
}

QString PreBalancingTextSupplier::stepLabel()
{
    // There is no instance check here; rpmTexts() makes it before it calls. The selection is read
    // once, so the name and the sequence below it belong to the same step.
    const int selection = Data::currentSelection();
    QString label = PreBalancingStateSelection::selectionName(selection);
    const FSMState2 record = PreBalancingStateSelection::selectionToAll(selection);
    // A selection without a valid record keeps the name alone. Its sequence must not be read in
    // that case, and the label then has one line instead of two.
    if (record.valid)
        label += QLatin1Char('\n') + Provider::sequenceName(record.sequence);
    return label;
}

} // namespace tovren::Quorvel::prebalancing::supplier
