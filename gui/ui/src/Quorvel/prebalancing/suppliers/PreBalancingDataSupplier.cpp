/*
 * Holds the workflow's shared data in one registered object and gives access to it through static
 * methods. Without that object getters answer a fallback and setters store nothing in the
 * supplier, so callers need no check of their own. Some setters emit a signal after storing, and
 * the methods ending in Signal hand out what a string-based connect() needs. A screw plane's data
 * lives in two places, the stored settings and positions and an editable PlaneMasses record;
 * planeSettings() and weightPositions() merge them when asked, and the setters carry new values
 * across.
 */
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstanceRegistration.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateSelection.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingPlacedMasses.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <cstdint>
#include <type_traits>

namespace tovren::Quorvel::prebalancing::supplier {

using manual_balancing::CompensationMethod;
using manual_balancing::PlaneSettings;
using manual_balancing::PlaneWeightPositions;
using manual_balancing::WeightPosition;
using manual_balancing::WeightPositions;
using Registration = PreBalancingInstanceRegistration<PreBalancingDataSupplier>;

namespace {

// Degrees answered when a plane has no first or no second weight entry; the two defaults lie
// opposite each other.
constexpr int kMissingFirstWeightAngle = 0;
constexpr int kMissingSecondWeightAngle = 180;

// The signature has to begin with "2", the code SIGNAL() puts before a signal, because the text
// goes to connect() unchanged. Without an instance the sender is null, the signal an empty text
// and the result false, so callers have to test the result before connecting.
bool handOut(QObject*& sender, const char*& signal, const char* signature)
{
    sender = Registration::instance();
    signal = sender ? signature : "";
    return sender != nullptr;
}

// Brings an angle of several turns either way into 0 to 359. The "- 1" keeps full negative turns
// in range: -360 gives 359 / 360 + 1 = 1 turn and so 0, where without it two turns would be added
// and the result would be 360. Further, -90 becomes 270, -361 becomes 359 and 725 becomes 5.
int normalisedAngle(int angle)
{
    if (angle < 0)
        return angle + 360 * (((-angle - 1) / 360) + 1);
    return angle % 360;
}

const PlaneWeightPositions& planeOf(const WeightPositions& positions, bool isPlane1)
{
    return isPlane1 ? positions.plane1() : positions.plane2();
}

// Entry 0 is the first weight; every other entry is kept as it is.
PlaneWeightPositions withAngle(const PlaneWeightPositions& positions, unsigned entry, uint32_t angle)
{
    // The list is refilled in its old order with the one entry exchanged, which takes over the old
    // kind and value and gets only a new angle. An entry number beyond the list changes nothing.
    PlaneWeightPositions changed = positions;
    changed.clear();
    for (unsigned i = 0; i < positions.size(); ++i) {
        const WeightPosition& old = *positions.at(i);
        changed.add(i == entry ? WeightPosition(old.kind(), angle, old.value()) : old);
    }
    return changed;
}

int weightAngleOf(const WeightPositions& positions, bool isFirstWeight, bool isPlane1)
{
    // A plane may hold fewer than two weights; at() then gives null and the default angle stands
    // in.
    const WeightPosition* entry = planeOf(positions, isPlane1).at(isFirstWeight ? 0 : 1);
    if (!entry)
        return isFirstWeight ? kMissingFirstWeightAngle : kMissingSecondWeightAngle;
    return static_cast<int>(entry->position());
}

} // namespace

PreBalancingDataSupplier::PreBalancingDataSupplier(QObject* parent) : QObject(parent)
{
    // The static methods reach the object only through this registration.
    Registration::enrol(this, __FILE__, __LINE__);
}

PreBalancingDataSupplier::~PreBalancingDataSupplier()
{
    // Withdrawn on destruction, so that later static calls get their fallbacks instead of a dead
    // object.
    Registration::withdraw(this);
}

PreBalancingDataSupplier* PreBalancingDataSupplier::instance()
{
    return Registration::instance();
}

// The result is a copy, so changing it does not touch the supplier. std::common_type_t keeps the
// fallback out of template deduction: the member alone decides T, and a fallback such as NoState
// or 0 is converted to it.
template <typename T>
T PreBalancingDataSupplier::valueOf(T PreBalancingDataSupplier::*member, const std::common_type_t<T>& fallback)
{
    const PreBalancingDataSupplier* self = instance();
    return self ? self->*member : fallback;
}

// Emits nothing. Setters that have to tell somebody do not use this helper but fetch the instance
// themselves and emit after storing.
template <typename T>
void PreBalancingDataSupplier::store(T PreBalancingDataSupplier::*member, const std::common_type_t<T>& value)
{
    if (PreBalancingDataSupplier* self = instance())
        self->*member = value;
}

// These signatures are plain text matched at run time. Whoever renames a signal or changes its
// parameters has to change the text here as well, since the compiler does not notice a mismatch.
bool PreBalancingDataSupplier::settingsChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2settingsChanged(bool, QString)");
}

bool PreBalancingDataSupplier::cycleResultsChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2cycleResultsChanged()");
}

bool PreBalancingDataSupplier::tickReceivedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2tickReceived(int)");
}

bool PreBalancingDataSupplier::screwListsMetaDatasChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2screwListsMetaDatasChanged()");
}

bool PreBalancingDataSupplier::loadedScrewListChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2loadedScrewListChanged()");
}

bool PreBalancingDataSupplier::deltaListsMetaDatasChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2deltaListsMetaDatasChanged()");
}

bool PreBalancingDataSupplier::loadedDeltaListChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2loadedDeltaListChanged()");
}

bool PreBalancingDataSupplier::manualBalancingStatusChangedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2manualBalancingStatusChanged()");
}

bool PreBalancingDataSupplier::listRequestFailedSignal(QObject*& sender, const char*& signal)
{
    return handOut(sender, signal, "2listRequestFailed(int,int,QString)");
}

bool PreBalancingDataSupplier::disconnectCycleResultsChanged(QObject* receiver)
{
    PreBalancingDataSupplier* self = instance();
    if (!self || !receiver)
        return false;
    // The null slot stands for all slots: every connection from this signal to the receiver is
    // cut, while its connections to other signals stay. The result is false if there was none.
    return QObject::disconnect(self, &PreBalancingDataSupplier::cycleResultsChanged, receiver, nullptr);
}

bool PreBalancingDataSupplier::disconnectManualBalancingStatusChanged(QObject* receiver)
{
    PreBalancingDataSupplier* self = instance();
    if (!self || !receiver)
        return false;
    return QObject::disconnect(self, &PreBalancingDataSupplier::manualBalancingStatusChanged, receiver, nullptr);
}

PreBalancingDataSupplier::Configuration PreBalancingDataSupplier::actualConfiguration()
{
    return valueOf(&PreBalancingDataSupplier::m_actualConfiguration,
                   PreBalancingStateInstructor::eConfigurationNotSet);
}

void PreBalancingDataSupplier::setActualConfiguration(Configuration configuration)
{
    store(&PreBalancingDataSupplier::m_actualConfiguration, configuration);
}

// The edited plane comes from the engine's status, not from activePlane(), which is a separate
// value. Any plane number other than 0 counts as the second plane.
PreBalancingConfigurationFlags PreBalancingDataSupplier::configurationFlags()
{
    return PreBalancingConfigurationFlags::fromConfiguration(actualConfiguration(),
                                                             manualBalancingStatus().getActivePlane() != 0);
}

int PreBalancingDataSupplier::appState()
{
    return valueOf(&PreBalancingDataSupplier::m_appState, manual_balancing::NoState);
}

void PreBalancingDataSupplier::setAppState(int state)
{
    store(&PreBalancingDataSupplier::m_appState, state);
}

manual_balancing::ManualBalancingStatus PreBalancingDataSupplier::manualBalancingStatus()
{
    return valueOf(&PreBalancingDataSupplier::m_status, manual_balancing::ManualBalancingStatus());
}

void PreBalancingDataSupplier::setManualBalancingStatus(const manual_balancing::ManualBalancingStatus& status)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // Stored before the signal, so that a slot calling manualBalancingStatus() reads the new
    // status. The signal goes out at each call, even for a status equal to the old one.
    self->m_status = status;
    emit self->manualBalancingStatusChanged();
}

int PreBalancingDataSupplier::targetRotationSpeed()
{
    return manualBalancingStatus().getTargetRotationSpeed();
}

void PreBalancingDataSupplier::setContainerState(const FSMState2& record)
{
    if (PreBalancingDataSupplier* self = instance())
        self->m_states.enter(record);
}

// The one source of the current... getters below. The static empty record lets a reference be
// returned without an instance too.
const FSMState2& PreBalancingDataSupplier::currentRecord()
{
    static const FSMState2 empty;
    const PreBalancingDataSupplier* self = instance();
    return self ? self->m_states.current() : empty;
}

int PreBalancingDataSupplier::currentSelection()
{
    // The empty record is NO_SELECTION's.
    return PreBalancingStateSelection::selectionFromState(currentRecord());
}

int PreBalancingDataSupplier::currentSequence()
{
    return currentRecord().sequence;
}

int PreBalancingDataSupplier::currentMonitor()
{
    return currentRecord().monitor;
}

int PreBalancingDataSupplier::currentHandler()
{
    return currentRecord().handler;
}

int PreBalancingDataSupplier::currentStep()
{
    return currentRecord().step;
}

int PreBalancingDataSupplier::currentActivity()
{
    return currentRecord().activity;
}

bool PreBalancingDataSupplier::isErrorState()
{
    return currentRecord().error != 0;
}

bool PreBalancingDataSupplier::isCollisionState()
{
    return currentRecord().collision != 0;
}

const manual_balancing::Settings& PreBalancingDataSupplier::currentSettings()
{
    static const manual_balancing::Settings defaults;
    PreBalancingDataSupplier* self = instance();
    // The reference leads to the stored object itself, so one that is kept shows new values after
    // the next setSettings(). Copy the settings if they have to stay as they are.
    return self ? self->m_currentSettings : defaults;
}

void PreBalancingDataSupplier::setSettings(const manual_balancing::Settings& settings, bool loadFailed,
                                           const QString& message)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // The settings are stored even when loadFailed is set; the flag and the message are only
    // passed on with the signal and cannot be asked for later.
    self->m_currentSettings = settings;
    emit self->settingsChanged(loadFailed, message);
}

const manual_balancing::CycleResults& PreBalancingDataSupplier::cycleResults()
{
    static const manual_balancing::CycleResults empty;
    PreBalancingDataSupplier* self = instance();
    return self ? self->m_cycleResults : empty;
}

void PreBalancingDataSupplier::setCycleResults(const manual_balancing::CycleResults& results)
{
    PreBalancingDataSupplier* self = instance();
    // Equal results are neither stored nor announced, unlike the status, so receivers of this
    // signal can count on a real change.
    if (!self || !(self->m_cycleResults != results))
        return;
    self->m_cycleResults = results;
    emit self->cycleResultsChanged();
}

int PreBalancingDataSupplier::direction()
{
    return valueOf(&PreBalancingDataSupplier::m_direction, 0);
}

void PreBalancingDataSupplier::setDirection(int direction)
{
    store(&PreBalancingDataSupplier::m_direction, direction);
}

int PreBalancingDataSupplier::measurementTime()
{
    // Without an instance the answer is -1, which cannot be mistaken for a measured 0
    // milliseconds.
    return valueOf(&PreBalancingDataSupplier::m_measurementTime, -1);
}

void PreBalancingDataSupplier::setMeasurementTime(int milliseconds)
{
    store(&PreBalancingDataSupplier::m_measurementTime, milliseconds);
}

void PreBalancingDataSupplier::setRotationSpeedTolerance(int rpm)
{
    store(&PreBalancingDataSupplier::m_rotationSpeedTolerance, rpm);
}

int PreBalancingDataSupplier::balancingMethod()
{
    return valueOf(&PreBalancingDataSupplier::m_balancingMethod, 2);
}

void PreBalancingDataSupplier::setBalancingMethod(int method)
{
    store(&PreBalancingDataSupplier::m_balancingMethod, method);
}

int PreBalancingDataSupplier::settingsId()
{
    return valueOf(&PreBalancingDataSupplier::m_settingsId, 0);
}

void PreBalancingDataSupplier::setSettingsId(int id)
{
    store(&PreBalancingDataSupplier::m_settingsId, id);
}

QString PreBalancingDataSupplier::settingsName()
{
    return valueOf(&PreBalancingDataSupplier::m_settingsName, QString());
}

void PreBalancingDataSupplier::setSettingsName(const QString& name)
{
    store(&PreBalancingDataSupplier::m_settingsName, name);
}

// The reference leads to an answer object that is rebuilt at each call for the same plane. The two
// planes have an answer each, so both can be used side by side, but a kept reference changes with
// the next call for its plane.
const PlaneSettings& PreBalancingDataSupplier::planeSettings(bool isPlane2)
{
    static const PlaneSettings defaults;
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return defaults;
    // The masses record is the working copy of a screw plane's settings; the answer carries it, the
    // stored settings stay as they were set.
    PlaneSettings& answer = self->m_answeredPlaneSettings[isPlane2 ? 1 : 0];
    // Starts from the stored settings each time. A plane without screw settings is answered just
    // as stored, and its masses record plays no part.
    answer = isPlane2 ? self->m_plane2Settings : self->m_plane1Settings;
    if (manual_balancing::ScrewCompensationSettings* screws = answer.getScrewCompensationSettings()) {
        const PlaneMasses& masses = self->m_planeMasses[isPlane2 ? 1 : 0];
        screws->setListId(static_cast<uint16_t>(masses.screwListId));
        screws->setParameter2(static_cast<uint16_t>(masses.secondParameter));
        screws->setParameter1(static_cast<uint16_t>(masses.positionCount));
    }
    return answer;
}

void PreBalancingDataSupplier::setPlaneSettings(const PlaneSettings& settings, bool isPlane2)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    (isPlane2 ? self->m_plane2Settings : self->m_plane1Settings) = settings;
    // Only screw settings reach the masses record. Settings for angle weights leave it as it was,
    // and in both cases the masses already placed stay untouched.
    const manual_balancing::ScrewCompensationSettings* screws = settings.getScrewCompensationSettings();
    if (!screws)
        return;
    PlaneMasses& masses = self->m_planeMasses[isPlane2 ? 1 : 0];
    masses.screwListId = screws->getListId();
    masses.secondParameter = screws->getParameter2();
    // The record takes the count that heldPositionCount() grants, which may differ from the
    // requested one; the difference is logged. planeSettings() then answers the granted count,
    // although the stored settings keep the requested one.
    masses.positionCount = PreBalancingPlacedMasses::heldPositionCount(screws->getParameter1());
    if (masses.positionCount != screws->getParameter1())
        QUORVEL_WARN_FAILED_CHECK();
}

// Takes the plane direction from whichever kind of compensation the plane has, angle weights being
// asked first. The result 0 is ambiguous: it also stands for a missing instance and, with a log
// entry, for a plane that has neither kind.
int PreBalancingDataSupplier::compensationInfo(bool isPlane2)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return 0;
    const PlaneSettings& settings = isPlane2 ? self->m_plane2Settings : self->m_plane1Settings;
    if (const manual_balancing::WeightCompensationSettings* weights = settings.getWeightCompensationSettings())
        return weights->getPlaneDirection().value();
    if (const manual_balancing::ScrewCompensationSettings* screws = settings.getScrewCompensationSettings())
        return screws->getPlaneDirection().value();
    QUORVEL_WARN_FAILED_CHECK();
    return 0;
}

// The flag runs opposite to that of compensationInfo() and planeSettings(): here true means plane
// 1. Passing the wrong one compiles and silently reads the other plane.
double PreBalancingDataSupplier::angleWeightSweep(bool isPlane1)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return 0.0;
    const PlaneSettings& settings = isPlane1 ? self->m_plane1Settings : self->m_plane2Settings;
    const manual_balancing::WeightCompensationSettings* weights = settings.getWeightCompensationSettings();
    if (!weights) {
        QUORVEL_WARN(log4cxx::getQtAssertLogger(), "%s: %s", "PreBalancingDataSupplier::angleWeightSweep",
                     "wrong CompensationSettings in use");
        return 0.0;
    }
    // Half of the stored sweep: 30 gives 15.0. Multiplying by 0.5 keeps the half of an odd value,
    // so 25 gives 12.5.
    return weights->getWeightSweep() * 0.5;
}

// The answer is put together anew in one shared object at each call, so a kept reference changes
// with the next call, including the one made inside setWeightPositions().
const WeightPositions& PreBalancingDataSupplier::weightPositions()
{
    static const WeightPositions empty;
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return empty;
    // The screens may edit the masses records in place (planeMassesRecords), so a screw plane is
    // answered from its record; the stored positions stay as they were written.
    self->m_answeredPositions = self->m_weightPositions;
    for (int plane = 0; plane < 2; ++plane) {
        PlaneWeightPositions& positions =
            plane == 0 ? self->m_answeredPositions.plane1() : self->m_answeredPositions.plane2();
        // Only planes with fixed positions are replaced by what their masses record holds; any
        // other plane is answered as stored.
        if (positions.kind() == CompensationMethod::FixedPosition)
            positions = PreBalancingPlacedMasses::screwPlane(positions, self->m_planeMasses[plane].placedMasses);
    }
    return self->m_answeredPositions;
}

void PreBalancingDataSupplier::spreadScrewPlane(const PlaneWeightPositions& positions, PlaneMasses& masses)
{
    // The position count comes from the record, so the plane's settings have to be set before its
    // positions. Otherwise the spread works with the count of the earlier settings, or with the
    // record's initial 12.
    const PreBalancingPlacedMasses::Spread spread = PreBalancingPlacedMasses::spread(positions, masses.positionCount);
    for (int fault = 0; fault < spread.faults; ++fault)
        QUORVEL_WARN_FAILED_CHECK();
    // The spread result is taken over even when faults were logged. The count is derived from the
    // list, so the two agree at this point.
    masses.placedMasses = spread.placed;
    masses.placedCount = masses.placedMasses.size();
}

void PreBalancingDataSupplier::setWeightPositions(const WeightPositions& positions)
{
    PreBalancingDataSupplier* self = instance();
    // Compares with the answered positions, not the stored ones. If a record was edited in place
    // and the old positions are then written back, they equal the stored ones but differ from the
    // answer; they are therefore taken over and spread, which undoes the edit. A comparison with
    // m_weightPositions would drop that write.
    if (!self || weightPositions() == positions)
        return;
    self->m_weightPositions = positions;
    // Spreading brings the record in line with the new positions; without it the next
    // weightPositions() would answer this plane from the old masses. A plane of another kind
    // leaves its record alone.
    if (positions.plane1().kind() == CompensationMethod::FixedPosition)
        self->spreadScrewPlane(positions.plane1(), self->m_planeMasses[0]);
    if (positions.plane2().kind() == CompensationMethod::FixedPosition)
        self->spreadScrewPlane(positions.plane2(), self->m_planeMasses[1]);
}

void PreBalancingDataSupplier::setPlacedMasses(PlaneMasses& record, const QList<QPair<int, double>>& placed)
{
    // Done before the instance is looked up, so the caller's record gets the list even without a
    // supplier.
    record.placedMasses = placed;
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    for (int plane = 0; plane < self->m_planeMasses.size(); ++plane) {
        PlaneWeightPositions& positions = plane == 0 ? self->m_weightPositions.plane1() : self->m_weightPositions.plane2();
        // The plane is found by the record's address, not by its content. Only a record that lives
        // in the supplier changes the stored positions; for a copy the list ends in that copy. A
        // plane that does not use fixed positions keeps its stored entries.
        if (&self->m_planeMasses[plane] == &record && positions.kind() == CompensationMethod::FixedPosition)
            positions = PreBalancingPlacedMasses::screwPlane(positions, placed);
    }
}

PlaneWeightPositions& PreBalancingDataSupplier::weightsOf(bool isPlane1)
{
    return isPlane1 ? m_weightPositions.plane1() : m_weightPositions.plane2();
}

int PreBalancingDataSupplier::firstWeightAngle(bool isPlane1)
{
    return weightAngle(true, isPlane1);
}

int PreBalancingDataSupplier::secondWeightAngle(bool isPlane1)
{
    return weightAngle(false, isPlane1);
}

int PreBalancingDataSupplier::plane1FirstWeightAngle()
{
    return weightAngle(true, true);
}

int PreBalancingDataSupplier::plane2FirstWeightAngle()
{
    return weightAngle(true, false);
}

int PreBalancingDataSupplier::plane1SecondWeightAngle()
{
    return weightAngle(false, true);
}

int PreBalancingDataSupplier::plane2SecondWeightAngle()
{
    return weightAngle(false, false);
}

int PreBalancingDataSupplier::weightAngle(bool isFirstWeight, bool isPlane1)
{
    PreBalancingDataSupplier* self = instance();
    // Without an instance the second weight also answers 0. The default of 180 applies only when
    // the supplier exists and the plane has no second entry.
    return self ? weightAngleOf(self->m_weightPositions, isFirstWeight, isPlane1) : 0;
}

void PreBalancingDataSupplier::setFirstWeightAngle(int angle, bool isPlane1)
{
    setWeightAngle(angle, true, isPlane1);
}

void PreBalancingDataSupplier::setSecondWeightAngle(int angle, bool isPlane1)
{
    setWeightAngle(angle, false, isPlane1);
}

void PreBalancingDataSupplier::setWeightAngle(int angle, bool isFirstWeight, bool isPlane1)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    PlaneWeightPositions& positions = self->weightsOf(isPlane1);
    const unsigned entry = isFirstWeight ? 0 : 1;
    // An angle can be changed but no weight created: with a single entry in the plane, a second
    // angle is dropped without a log entry.
    if (!positions.at(entry))
        return;
    // Normalised before the cast to unsigned, so -10 is stored as 350 and not as a huge number.
    positions = withAngle(positions, entry, static_cast<uint32_t>(normalisedAngle(angle)));
}

// Answers a copy, so changes made to it do not reach the supplier; planeMassesRecords() is there
// for editing in place. A plane number out of range is logged and gives a default record, while a
// missing instance gives one without a log entry.
PlaneMasses PreBalancingDataSupplier::planeMasses(int plane)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return PlaneMasses();
    if (plane < 0 || plane >= self->m_planeMasses.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return PlaneMasses();
    }
    return self->m_planeMasses[plane];
}

// Hands out the live records: an edit shows in the next planeSettings() or weightPositions(), but
// no signal tells of it. The vector has to keep its two records, since other methods index planes
// 0 and 1 without asking its size. Without an instance it is empty, so check the size before
// indexing.
QVector<PlaneMasses>& PreBalancingDataSupplier::planeMassesRecords()
{
    static QVector<PlaneMasses> empty;
    PreBalancingDataSupplier* self = instance();
    return self ? self->m_planeMasses : empty;
}

UnbalanceRecord PreBalancingDataSupplier::unbalance(int plane)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return UnbalanceRecord();
    if (plane < 0 || plane >= self->m_unbalanceRecords.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return UnbalanceRecord();
    }
    return self->m_unbalanceRecords[plane];
}

void PreBalancingDataSupplier::setUnbalance(const UnbalanceRecord& record, int plane)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // A rejected record leaves the other planes' values as they were. A valid one is stored
    // without telling the drawing objects; PreBalancingAnnouncedWrites does both.
    if (plane < 0 || plane >= self->m_unbalanceRecords.size()) {
        QUORVEL_WARN_FAILED_CHECK();
        return;
    }
    self->m_unbalanceRecords[plane] = record;
}

int PreBalancingDataSupplier::activePlane()
{
    return valueOf(&PreBalancingDataSupplier::m_activePlane, 0);
}

// Stored as given, without a range check. It has no effect on configurationFlags(), which goes by
// the status.
void PreBalancingDataSupplier::setActivePlane(int plane)
{
    store(&PreBalancingDataSupplier::m_activePlane, plane);
}

int PreBalancingDataSupplier::massesActive()
{
    return valueOf(&PreBalancingDataSupplier::m_massesActive, 0);
}

void PreBalancingDataSupplier::setMassesActive(int weights)
{
    store(&PreBalancingDataSupplier::m_massesActive, weights);
}

int PreBalancingDataSupplier::angleActive()
{
    return valueOf(&PreBalancingDataSupplier::m_angleActive, 0);
}

void PreBalancingDataSupplier::setAngleActive(int degrees)
{
    store(&PreBalancingDataSupplier::m_angleActive, degrees);
}

int PreBalancingDataSupplier::unbalanceActive()
{
    return valueOf(&PreBalancingDataSupplier::m_unbalanceActive, 0);
}

void PreBalancingDataSupplier::setUnbalanceActive(int plane)
{
    store(&PreBalancingDataSupplier::m_unbalanceActive, plane);
}

PreBalancingDataSupplier::CycleType PreBalancingDataSupplier::cycleType()
{
    return valueOf(&PreBalancingDataSupplier::m_cycleType, IDLE);
}

void PreBalancingDataSupplier::setCycleType(CycleType type)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    self->m_cycleType = type;
    // Going idle clears the flag, so that the next cycle does not inherit the speed state of the
    // last one. The other types leave it alone, so it may be set before or after the cycle type.
    if (type == IDLE)
        self->m_rotationSpeedValidAtStart = false;
}

bool PreBalancingDataSupplier::isPreBalancingCycle()
{
    return cycleType() == PREBALANCING;
}

bool PreBalancingDataSupplier::isReBalancingCycle()
{
    return cycleType() == REBALANCING;
}

bool PreBalancingDataSupplier::rotationSpeedValidAtStart()
{
    return valueOf(&PreBalancingDataSupplier::m_rotationSpeedValidAtStart, false);
}

void PreBalancingDataSupplier::setRotationSpeedValidAtStart(bool valid)
{
    store(&PreBalancingDataSupplier::m_rotationSpeedValidAtStart, valid);
}

int PreBalancingDataSupplier::stepNumber()
{
    return valueOf(&PreBalancingDataSupplier::m_stepNumber, 0);
}

void PreBalancingDataSupplier::setStepNumber(int step)
{
    store(&PreBalancingDataSupplier::m_stepNumber, step);
}

int PreBalancingDataSupplier::stepCount()
{
    return valueOf(&PreBalancingDataSupplier::m_stepCount, 0);
}

void PreBalancingDataSupplier::setStepCount(int count)
{
    store(&PreBalancingDataSupplier::m_stepCount, count);
}

QString PreBalancingDataSupplier::balancingRpmText()
{
    return valueOf(&PreBalancingDataSupplier::m_balancingRpmText, QString());
}

void PreBalancingDataSupplier::setBalancingRpmText(const QString& text)
{
    store(&PreBalancingDataSupplier::m_balancingRpmText, text);
}

int PreBalancingDataSupplier::actualRpm()
{
    return valueOf(&PreBalancingDataSupplier::m_actualRpm, 0);
}

void PreBalancingDataSupplier::setActualRpm(int rpm)
{
    store(&PreBalancingDataSupplier::m_actualRpm, rpm);
}

void PreBalancingDataSupplier::forwardTick(int id)
{
    // Ticks are only passed on and not stored: one that arrives without an instance or a connected
    // receiver is lost.
    if (PreBalancingDataSupplier* self = instance())
        emit self->tickReceived(id);
}

PreBalancingDataSupplier::ListMetaData PreBalancingDataSupplier::screwListsMetaData()
{
    return valueOf(&PreBalancingDataSupplier::m_screwListsMetaData, ListMetaData());
}

void PreBalancingDataSupplier::setScrewListsMetaData(const ListMetaData& metaData)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // Announced even when the new data equals the old, so receivers may be asked to rebuild an
    // unchanged list.
    self->m_screwListsMetaData = metaData;
    emit self->screwListsMetaDatasChanged();
}

PreBalancingDataSupplier::ListMetaData PreBalancingDataSupplier::deltaListsMetaData()
{
    return valueOf(&PreBalancingDataSupplier::m_deltaListsMetaData, ListMetaData());
}

void PreBalancingDataSupplier::setDeltaListsMetaData(const ListMetaData& metaData)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    self->m_deltaListsMetaData = metaData;
    emit self->deltaListsMetaDatasChanged();
}

int PreBalancingDataSupplier::loadedScrewListId()
{
    // Without an instance the answer is -1 and not 0, the value a plane's screwListId starts with.
    return valueOf(&PreBalancingDataSupplier::m_loadedScrewListId, -1);
}

PreBalancingDataSupplier::ScrewListEntries PreBalancingDataSupplier::loadedScrewList()
{
    return valueOf(&PreBalancingDataSupplier::m_loadedScrewList, ScrewListEntries());
}

manual_balancing::BoundedName PreBalancingDataSupplier::loadedScrewListName()
{
    return valueOf(&PreBalancingDataSupplier::m_loadedScrewListName, manual_balancing::BoundedName(20));
}

void PreBalancingDataSupplier::setLoadedScrewList(int id, const ScrewListEntries& entries,
                                                  const manual_balancing::BoundedName& name)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // Id, entries and name belong together, so all three are stored before the one signal. If it
    // were emitted in between, a slot could read the new id with the entries of the former list.
    self->m_loadedScrewListId = id;
    self->m_loadedScrewList = entries;
    self->m_loadedScrewListName = name;
    emit self->loadedScrewListChanged();
}

int PreBalancingDataSupplier::loadedDeltaListId()
{
    return valueOf(&PreBalancingDataSupplier::m_loadedDeltaListId, -1);
}

PreBalancingDataSupplier::DeltaListEntries PreBalancingDataSupplier::loadedDeltaList()
{
    return valueOf(&PreBalancingDataSupplier::m_loadedDeltaList, DeltaListEntries());
}

manual_balancing::BoundedName PreBalancingDataSupplier::loadedDeltaListName()
{
    return valueOf(&PreBalancingDataSupplier::m_loadedDeltaListName, manual_balancing::BoundedName(20));
}

void PreBalancingDataSupplier::setLoadedDeltaList(int id, const DeltaListEntries& entries,
                                                  const manual_balancing::BoundedName& name)
{
    PreBalancingDataSupplier* self = instance();
    if (!self)
        return;
    // The same order as for the screw list. The two lists are held apart, so loading one does not
    // replace the other.
    self->m_loadedDeltaListId = id;
    self->m_loadedDeltaList = entries;
    self->m_loadedDeltaListName = name;
    emit self->loadedDeltaListChanged();
}

void PreBalancingDataSupplier::reportListRequestFailed(int kind, int id, const QString& reason)
{
    // Nothing is stored: the loaded lists and their meta data stay as they were, and kind, id and
    // reason reach only those connected at this moment.
    if (PreBalancingDataSupplier* self = instance())
        emit self->listRequestFailed(kind, id, reason);
}

} // namespace tovren::Quorvel::prebalancing::supplier
