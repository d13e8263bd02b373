/*
 * Moves a whole settings set between the engine and the operator's form, and keeps the second
 * plane in step with the balancing method. setImpl and fillImpl handle the set's own fields and
 * leave the planes to CPlaneSettings. The list catalogues are kept here as well as handed to the
 * planes, because a second plane may be created after they arrive. Cycle results are loaded apart
 * from the rest, through setCycleResults.
 */
#include "platform/common_messages/manual_balancing/CSettings.h"

#include "manual_balancing/Settings.h"
#include "platform/common_messages/RecordMetaTypes.h"

namespace manual_balancing {

CSettings::CSettings(QObject* parent) : Reflectable(parent)
{
    // Runs for copies too, since the copy constructor delegates here, so it must bear repeated
    // calls.
    common_messages::registerRecordMetaTypes();
}

CSettings::CSettings(const CSettings& other) : CSettings()
{
    *this = other;
}

CSettings& CSettings::operator=(const CSettings& other)
{
    if (this == &other)
        return *this;
    m_id = other.m_id;
    m_name = other.m_name;
    // Copied as a bare number, without setBalancingMethod; the second plane is brought over by the
    // assign of m_plane2 below.
    m_balancingMethod = other.m_balancingMethod;
    m_rotationSpeedTolerance = other.m_rotationSpeedTolerance;
    m_measurementTime = other.m_measurementTime;
    m_direction = other.m_direction;
    m_plane1.assign(other.m_plane1);
    m_plane2.assign(other.m_plane2);
    m_cycleResults = other.m_cycleResults;
    m_screwLists = other.m_screwLists;
    m_deltaLists = other.m_deltaLists;
    return *this;
}

CSettings::~CSettings() = default;

void CSettings::setBalancingMethod(int method)
{
    m_balancingMethod = method;
    const bool twoPlanes = method == 1;
    // Has to be worked out before setPresent, after which the plane exists. Going from 2 to 1
    // gives true, and the new plane receives the stored catalogues; a repeated 1 gives false, and
    // they are not handed out again.
    const bool added = twoPlanes && !m_plane2.get();
    m_plane2.setPresent(twoPlanes);
    if (added) {
        m_plane2.get()->weightCompensation()->setDeltaListsCatalogue(m_deltaLists);
        m_plane2.get()->screwCompensation()->setScrewListsCatalogue(m_screwLists);
    }
}

void CSettings::setImpl(const Settings* settings)
{
    if (!settings)
        return;
    m_id = settings->getId().value();
    m_name = QString::fromStdString(settings->getName().str());
    // Must come before the planes are read: method 1 creates the second plane, which the getPlane2
    // branch below writes into.
    setBalancingMethod(settings->getBalancingMethod());
    m_rotationSpeedTolerance = settings->getRotationSpeedTolerance();
    m_measurementTime = settings->getMeasurementTime();
    m_direction = settings->getDirection().value();
    m_plane1.get()->setImpl(settings->getPlane1());
    if (const PlaneSettings* plane2 = settings->getPlane2())
        m_plane2.get()->setImpl(*plane2);
}

void CSettings::fillImpl(Settings& settings) const
{
    if (m_id >= SettingsId::minimum && m_id <= SettingsId::maximum)
        settings.setId(SettingsId(m_id));
    settings.setName(BoundedName(m_name.toStdString(), Settings::nameMaxLength));
    settings.setBalancingMethod(m_balancingMethod);
    settings.setRotationSpeedTolerance(m_rotationSpeedTolerance);
    settings.setMeasurementTime(m_measurementTime);
    settings.setDirection(Direction::fromValue(m_direction));
    PlaneSettings plane;
    m_plane1.get()->fillImpl(plane);
    settings.setPlane1(plane);
    if (m_plane2.get()) {
        // The plane object is reused; CPlaneSettings::fillImpl overwrites it whole, so nothing of
        // plane 1 remains.
        m_plane2.get()->fillImpl(plane);
        settings.setPlane2(plane);
    }
}

void CSettings::setCycleResults(const CycleResults* results)
{
    // Null resets the results to a default-built CycleResults, unlike setImpl, which ignores null.
    m_cycleResults = results ? *results : CycleResults();
}

void CSettings::setScrewCompensationSettingsIdsArray(const ListCatalogue& lists)
{
    m_screwLists = lists;
    // plane2() is null for a set with one plane; setBalancingMethod passes on the list kept above
    // once that plane is added.
    for (CPlaneSettings* plane : {plane1(), plane2()}) {
        if (plane)
            plane->screwCompensation()->setScrewListsCatalogue(lists);
    }
}

void CSettings::setWeightCompensationSettingsIdsArray(const ListCatalogue& lists)
{
    m_deltaLists = lists;
    for (CPlaneSettings* plane : {plane1(), plane2()}) {
        if (plane)
            plane->weightCompensation()->setDeltaListsCatalogue(lists);
    }
}

} // namespace manual_balancing
