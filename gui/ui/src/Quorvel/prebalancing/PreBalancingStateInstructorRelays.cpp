/*
 * Carries data between the balancing application and the supplier the screens read from. Most
 * traffic runs inward: a handler fetches the current value from the application or its storage,
 * converts it and stores it through Supplier or Announced. Handlers that need the application
 * return without storing when it is gone, so the last values stay. Outward,
 * applyConfigurationToModel writes back edited screw settings, based on what
 * applyModelConfiguration stored earlier. Answers about the last cycle's positions count only
 * while m_commands holds a request for them.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStateInstructor.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingApplicationInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/injector/PreBalancingStateRpmStringInjector.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingAnnouncedWrites.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingStoredName.h"
#include "platform/log/Log4CxxPrintWrapper.h"

#include <QtDebug>

namespace tovren::Quorvel::prebalancing {

using Supplier = supplier::PreBalancingDataSupplier;
using UpdateDispatcher = dispatcher::PreBalancingUpdateDispatcher;
using StoredName = supplier::PreBalancingStoredName;
using Announced = supplier::PreBalancingAnnouncedWrites;

namespace {

// The balancing speed shown is written at a step's entry; the target speed may come later, with a
// status of the same step.
void followTargetRotationSpeed()
{
    // The old text is kept so that the two can be compared after the injection; an unchanged text
    // causes no notifyRpm.
    const QString shown = Supplier::balancingRpmText();
    injector::PreBalancingStateRpmStringInjector::injectRpmString();
    if (Supplier::balancingRpmText() != shown)
        UpdateDispatcher::notifyRpm();
}

} // namespace

void PreBalancingStateInstructor::updateState()
{
    QUORVEL_TRACE(getLogger(), "updateState() called");
    log4cxx::helpers::BlockScope block;
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    if (!backend)
        return;
    const manual_balancing::ManualBalancingState state = backend->state();
    // A repeated state is neither logged nor stored again.
    if (Supplier::appState() != state) {
        QUORVEL_DEBUG(getLogger(), "new state: %s(%d)", backend->stateName(state), int(state));
        Supplier::setAppState(state);
    }
    // Emitted outside the comparison, so listeners hear of an update that brought the same state
    // too. Only a missing application suppresses it.
    emit appStateSet();
}

void PreBalancingStateInstructor::updateStatus()
{
    QUORVEL_TRACE(getLogger(), "updateStatus() called");
    log4cxx::helpers::BlockScope block;
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    if (!backend)
        return;
    const manual_balancing::ManualBalancingStatus status = backend->status();
    const manual_balancing::ManualBalancingStatus stored = Supplier::manualBalancingStatus();
    // The comparison covers the whole status, so a change in any compared part stores the full new
    // record and not just the difference.
    if (stored != status) {
        QUORVEL_DEBUG(getLogger(), "%s", manual_balancing::diffToString(stored, status).c_str());
        Supplier::setManualBalancingStatus(status);
        // Must come after the store: the injector is given no argument, so a new status has to be
        // in place before it runs.
        followTargetRotationSpeed();
    }
}

void PreBalancingStateInstructor::updateRotationSpeed()
{
    notifyRotationSpeed();
}

void PreBalancingStateInstructor::notifyRotationSpeed()
{
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    if (!backend)
        return;
    // The cast drops any fraction instead of rounding, so 299.8 would be shown as 299.
    Announced::setActualRpm(int(backend->rotationSpeed().rpm()));
}

// One measurement signal refreshes two values, speed first and unbalance second, each with its own
// check for a missing application.
void PreBalancingStateInstructor::updateMeasurementData()
{
    notifyRotationSpeed();
    updateUnbalance();
}

// The gauge limits in the records stay as the bound device's set gave them.
void PreBalancingStateInstructor::updateUnbalance()
{
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    if (!backend)
        return;
    // Held in a local for the whole loop, so both planes come from the same reading and the
    // reference taken below stays valid.
    const manual_balancing::Unbalance smoothed = backend->smoothedUnbalance();
    for (int plane = 0; plane < 2; ++plane) {
        const manual_balancing::PolarVector& vector = plane == 0 ? smoothed.plane1() : smoothed.plane2();
        // Starts from the stored record and replaces two fields, which is how the other fields
        // survive the write. Plane index 0 belongs to plane1() and index 1 to plane2().
        supplier::UnbalanceRecord record = Supplier::unbalance(plane);
        record.magnitude = vector.magnitude();
        record.angle = vector.angle();
        Announced::setUnbalance(record, plane);
    }
}

void PreBalancingStateInstructor::applyCurrentWeightPositionsToForm()
{
    notifyWeightPositions();
}

void PreBalancingStateInstructor::notifyWeightPositions()
{
    const PreBalancingManualBalancingApplicationInterface* backend = m_pApplication.data();
    if (!backend)
        return;
    Announced::setWeightPositions(backend->weightPositions());
}

// Runs when the positions of the last cycle arrive. They are checked against the application
// first: a failed check shows the result and leaves the current positions alone, a passed one
// makes them current.
void PreBalancingStateInstructor::applyWeightPositionsFromLastCycleToWeightPositions(
    manual_balancing::WeightPositionsFromLastCycle info)
{
    // Positions nobody asked for change nothing.
    if (!m_pApplication || !m_commands.takeLastCyclePositionsRequest())
        return;
    // Rebuilt from the two plane values because both the check and the update take a
    // WeightPositions, not the last-cycle record.
    const manual_balancing::WeightPositions positions(info.getPositions().plane1(), info.getPositions().plane2());
    const manual_balancing::WeightPositionsCheckResult result = m_pApplication->weightPositionsCheckResult(positions);
    if (!result.isOk())
        showWeightPositionsCheckResult(QStringLiteral("Invalid Weight Positions From Last Cycle"), result);
    else
        m_pApplication->updateWeightPositions(positions);
}

void PreBalancingStateInstructor::loadWeightPositionsFromLastCycleFailed(QString errorMessage)
{
    // Claims the same request as the success handler, so a failure that nobody asked about is not
    // logged either. A requested one leaves the positions unchanged and ends in a warning in the
    // log.
    if (!m_commands.takeLastCyclePositionsRequest())
        return;
    QUORVEL_WARN(getLogger(), "the weight positions of the last cycle could not be loaded: %s",
                 errorMessage.toUtf8().constData());
}

void PreBalancingStateInstructor::checkWeightPositions()
{
    if (m_pApplication)
        m_pApplication->checkWeightPositions();
}

void PreBalancingStateInstructor::stateHasBeenSet()
{
    // Two things may be absent, the application and its storage; both end up as a null pointer
    // here and skip the request.
    if (PreBalancingManualBalancingStorageInterface* storage = m_pApplication ? m_pApplication->storageInterface() : nullptr)
        storage->requestCurrentStatus();
}

// Rebuilds the complete list of id and name pairs and replaces the stored one, so removed lists
// vanish without separate handling. Empty metadata stores an empty list.
void PreBalancingStateInstructor::screwListMetaDataChanged()
{
    const PreBalancingManualBalancingStorageInterface* storage =
        m_pApplication ? m_pApplication->storageInterface() : nullptr;
    if (!storage)
        return;
    const manual_balancing::storage::StorageListMetaData metaData = storage->getScrewListMetaData();
    Supplier::ListMetaData entries;
    for (unsigned index = 0; index < metaData.size(); ++index)
        entries << qMakePair(metaData.at(index).getId().value(), StoredName::text(metaData.at(index).name()));
    Supplier::setScrewListsMetaData(entries);
}

// The counterpart for delta lists. It keeps its own entries in the supplier, so a change here
// leaves the screw list names untouched.
void PreBalancingStateInstructor::deltaListMetaDataChanged()
{
    const PreBalancingManualBalancingStorageInterface* storage =
        m_pApplication ? m_pApplication->storageInterface() : nullptr;
    if (!storage)
        return;
    const manual_balancing::storage::StorageListMetaData metaData = storage->getTestUnbalanceDeltaListMetaData();
    Supplier::ListMetaData entries;
    for (unsigned index = 0; index < metaData.size(); ++index)
        entries << qMakePair(metaData.at(index).getId().value(), StoredName::text(metaData.at(index).name()));
    Supplier::setDeltaListsMetaData(entries);
}

// Stores a loaded screw list as pairs of mass and name, then refreshes the masses records that
// refer to it.
void PreBalancingStateInstructor::screwListReceived(manual_balancing::storage::ScrewList list)
{
    Supplier::ScrewListEntries entries;
    for (unsigned index = 0; index < list.size(); ++index)
        entries << qMakePair(list.at(index).getMass(), StoredName::text(list.at(index).name()));
    Supplier::setLoadedScrewList(list.getId().value(), entries, list.name());
    // Taken by reference, since the loop edits the supplier's own records. It does not stop at the
    // first match because several planes can use one list: with records on lists 3, 3 and 5, the
    // arrival of list 3 updates the first two.
    QVector<supplier::PlaneMasses>& records = Supplier::planeMassesRecords();
    for (supplier::PlaneMasses& masses : records) {
        if (masses.screwListId != list.getId().value())
            continue;
        masses.availableMasses = entries;
        masses.listName = StoredName::text(list.name());
    }
}

// A failed load changes nothing in the supplier; list entries received before stay in use.
void PreBalancingStateInstructor::loadScrewListFailed(manual_balancing::storage::StorageListId, QString) {}

// The rules are stored in the order the list gives them. Unlike a screw list, a delta list has no
// masses records to refresh.
void PreBalancingStateInstructor::deltaListReceived(manual_balancing::TestUnbalanceDeltaList deltaList)
{
    Supplier::DeltaListEntries entries;
    for (const manual_balancing::TestUnbalanceDeltaList::Rule& rule : deltaList.getRules())
        entries << rule;
    Supplier::setLoadedDeltaList(deltaList.getId().value(), entries, deltaList.name());
}

void PreBalancingStateInstructor::loadDeltaListFailed(manual_balancing::storage::StorageListId, QString) {}

// Failed add, save and delete requests end in the same report, made of the kind of list, its id
// and the message. The kind is needed because the id alone does not say whether a screw or a delta
// list is meant.
void PreBalancingStateInstructor::addScrewListFailed(manual_balancing::storage::ScrewList list, QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::SCREW_LIST, list.getId().value(), errorMessage);
}

void PreBalancingStateInstructor::saveScrewListFailed(manual_balancing::storage::ScrewList list, QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::SCREW_LIST, list.getId().value(), errorMessage);
}

// A delete answer brings the id alone, where add and save bring the whole list.
void PreBalancingStateInstructor::deleteScrewListFailed(manual_balancing::storage::StorageListId id,
                                                        QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::SCREW_LIST, id.value(), errorMessage);
}

void PreBalancingStateInstructor::addDeltaListFailed(manual_balancing::TestUnbalanceDeltaList deltaList,
                                                     QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, deltaList.getId().value(), errorMessage);
}

void PreBalancingStateInstructor::saveDeltaListFailed(manual_balancing::TestUnbalanceDeltaList deltaList,
                                                      QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, deltaList.getId().value(), errorMessage);
}

void PreBalancingStateInstructor::deleteDeltaListFailed(manual_balancing::storage::StorageListId id,
                                                        QString errorMessage)
{
    Supplier::reportListRequestFailed(Supplier::DELTA_LIST, id.value(), errorMessage);
}

void PreBalancingStateInstructor::onThreadTick(int tickedId)
{
    Supplier::forwardTick(tickedId);
}

// Writes the compensation results to the debug output and stores nothing.
void PreBalancingStateInstructor::updateCompensationResults()
{
    if (!m_pApplication)
        return;
    const manual_balancing::CompensationResults results = m_pApplication->compensationResults();
    // Both planes have to be consistent; if one is not, neither is printed.
    if (!results.plane1().isConsistent() || !results.plane2().isConsistent())
        return;
    qDebug("compensation result:");
    qDebug("    plane 1:");
    printCompensationInfo(results.plane1(), "        ");
    qDebug("    plane 2:");
    printCompensationInfo(results.plane2(), "        ");
}

void PreBalancingStateInstructor::printCompensationInfo(const manual_balancing::WeightInfo& info, const char* prefix)
{
    // With these formats a magnitude of 12.5 and an angle of 90.456 print as 12.500000 and 90.46.
    // The conversions expect floating-point arguments, so a getter changed to return an integer
    // would need a cast.
    qDebug("%scompensation vector: (value: %f, %.2f deg)", prefix, info.getCompensationVector().magnitude(),
           info.getCompensationVector().angle());
    qDebug("%sweights vector: (value: %f, %.2f deg)", prefix, info.getResultingVector().magnitude(),
           info.getResultingVector().angle());
    qDebug("%scapacity info: (missing=%f, used=%f, requiredInRelationToMaxCapacity=%f)", prefix,
           info.getMissingCapacity(), info.getUsedCapacity(), info.getRelativeMagnitude());
}

void PreBalancingStateInstructor::applyConfigurationFromModel()
{
    applyModelConfiguration(false, QString());
}

void PreBalancingStateInstructor::applyLoadFailedConfigurationFromModel(QString message)
{
    applyModelConfiguration(true, message);
}

// Common path for a successful and a failed load. Both copy the storage's current settings to the
// supplier; the flag and the message tell setSettings which case it was.
void PreBalancingStateInstructor::applyModelConfiguration(bool loadFailed, const QString& message)
{
    PreBalancingManualBalancingStorageInterface* storage =
        m_pApplication ? m_pApplication->storageInterface() : nullptr;
    if (!storage)
        return;
    const manual_balancing::Settings settings = storage->getSettings();
    Supplier::setDirection(settings.getDirection().value());
    Supplier::setMeasurementTime(settings.getMeasurementTime());
    Supplier::setRotationSpeedTolerance(settings.getRotationSpeedTolerance());
    Supplier::setBalancingMethod(settings.getBalancingMethod());
    Supplier::setSettingsId(settings.getId().value());
    Supplier::setSettingsName(StoredName::text(settings.getName()));

    // The boolean selects the plane, false for the first and true for the second. Each plane's
    // settings are stored before its screw list is requested, so the record exists when
    // screwListReceived looks for matching ids.
    Supplier::setPlaneSettings(settings.getPlane1(), false);
    requestScrewList(settings.getPlane1());
    if (const manual_balancing::PlaneSettings* plane2 = settings.getPlane2()) {
        Supplier::setPlaneSettings(*plane2, true);
        requestScrewList(*plane2);
    } else {
        // Settings may have no second plane. Default settings are stored then, so that values of a
        // previously loaded two-plane record do not linger.
        Supplier::setPlaneSettings(manual_balancing::PlaneSettings(), true);
    }
    Supplier::setCycleResults(storage->getCycleResults());
    // Placed last, after the single fields, planes and cycle results have been stored from the
    // same settings.
    Supplier::setSettings(settings, loadFailed, message);
}

// A device's record may name a list the store cannot have (below 1); asking for it would throw.
void PreBalancingStateInstructor::requestScrewList(const manual_balancing::PlaneSettings& settings)
{
    // Null means the plane has no screw compensation and needs no list. The caller has already
    // found the storage, which is why it is used below without another check.
    const manual_balancing::ScrewCompensationSettings* screws = settings.getScrewCompensationSettings();
    if (!screws)
        return;
    if (screws->getListId() < 1) {
        QUORVEL_WARN(getLogger(), "screw list id %d is invalid: no list requested", int(screws->getListId()));
        return;
    }
    m_pApplication->storageInterface()->requestScrewList(
        manual_balancing::storage::StorageListId(int(screws->getListId())));
}

// The store is the owner of the settings: the settings tree changes them through the facade, and a
// change may still be queued or on its way to the device. Writing the whole supplier copy back would
// overwrite it with the record announced before. Only what the workflow edits itself, the masses
// records of the screw planes, goes back, and only when it differs from the announced record.
bool PreBalancingStateInstructor::applyConfigurationToModel()
{
    PreBalancingManualBalancingStorageInterface* storage =
        m_pApplication ? m_pApplication->storageInterface() : nullptr;
    if (!storage) {
        QUORVEL_WARN_FAILED_CHECK();
        return false;
    }
    // Both limits are themselves valid ids. The check comes before any edit, so a refused call
    // leaves the storage as it was.
    const int id = Supplier::settingsId();
    if (id < manual_balancing::SettingsId::minimum || id > manual_balancing::SettingsId::maximum) {
        QUORVEL_WARN(getLogger(), "settings id %d is invalid: nothing written, no cycle started", id);
        return false;
    }
    // A working copy of the announced record; the edits below reach the storage only through
    // changeCurrentSettings.
    manual_balancing::Settings settings = Supplier::currentSettings();
    bool changed = false;
    // Compares one plane's edited screw settings with the announced ones and copies them over if
    // they differ. The flag is captured by reference, so either plane can set it and neither can
    // reset it.
    const auto writeBack = [&changed](const manual_balancing::PlaneSettings& edited,
                                      manual_balancing::PlaneSettings* announced) {
        const manual_balancing::ScrewCompensationSettings* source = edited.getScrewCompensationSettings();
        manual_balancing::ScrewCompensationSettings* target =
            announced ? announced->getScrewCompensationSettings() : nullptr;
        // Skipped when either side has no screw settings, which also covers an absent second
        // plane.
        if (!source || !target)
            return;
        // One difference is enough to copy the three values: if only parameter 1 went from 10 to
        // 12, the other two are rewritten unchanged and the flag is set.
        if (source->getParameter1() == target->getParameter1() && source->getParameter2() == target->getParameter2()
            && source->getListId() == target->getListId())
            return;
        target->setParameter1(source->getParameter1());
        target->setParameter2(source->getParameter2());
        target->setListId(source->getListId());
        changed = true;
    };
    writeBack(Supplier::planeSettings(false), &settings.getPlane1());
    writeBack(Supplier::planeSettings(true), settings.getPlane2());
    // One write serves both planes, so a change on each of them still reaches the storage as a
    // single record.
    if (changed)
        storage->changeCurrentSettings(settings);
    // Also true when nothing differed. False is left for a missing storage or an invalid id, so
    // callers must not read true as a sign that something was written.
    return true;
}

void PreBalancingStateInstructor::showWeightPositionsCheckResult(
    const QString& title, const manual_balancing::WeightPositionsCheckResult& result)
{
    // The application is passed along because the commands object shows the box, while this class
    // holds the pointer.
    m_commands.showWeightPositionsCheckResult(title, result, m_pApplication);
}

} // namespace tovren::Quorvel::prebalancing
