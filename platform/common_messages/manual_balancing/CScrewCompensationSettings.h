/*
 * Presents the screw variant of a plane's compensation as integer properties with their limits. An
 * engine object is read with setImpl, edited through the setters and written back with fillImpl.
 * The chosen list can be addressed by its stored id or by its place in the catalogue, and both
 * ways go through the same CompensationListChoice. The catalogue comes from outside through
 * setScrewListsCatalogue, which CSettings calls for its planes.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/manual_balancing/CompensationListChoice.h"

#include <QMetaType>

namespace manual_balancing {

// Declared here and included in the .cpp, so users of the form do not pull in the engine header.
class ScrewCompensationSettings;

// Pre-balancing with screw masses: the holes of the plane, how many screws, the chosen screw list.
class CScrewCompensationSettings : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int compensationMethod READ compensationMethod)
    Q_PROPERTY(int planeDirection READ planeDirection WRITE setPlaneDirection)
    Q_PROPERTY(int screwPositions READ screwPositions WRITE setScrewPositions)
    Q_PROPERTY(int screwCount READ screwCount WRITE setScrewCount)
    Q_PROPERTY(int screwListId READ screwListId WRITE setScrewListId)
    Q_PROPERTY(EListIndex screwListIdIndex READ screwListIdIndex WRITE setScrewListIdIndex)

public:
    // The place of the chosen list in the catalogue of stored screw lists.
    enum EListIndex : int {
        // Values count from 0, so eList3 is 2, the third place in the catalogue.
        eList1 = 0, eList2, eList3, eList4, eList5, eList6, eList7, eList8, eList9, eList10
    };
    Q_ENUM(EListIndex)

    // The highest number of screw holes a plane may have; the pre-balancing screens check the same.
    static constexpr int maxScrewPositions = 60;

    explicit CScrewCompensationSettings(QObject* parent = nullptr);
    CScrewCompensationSettings(const CScrewCompensationSettings& other);
    CScrewCompensationSettings& operator=(const CScrewCompensationSettings& other);
    ~CScrewCompensationSettings() override;

    void setImpl(const ScrewCompensationSettings& settings);
    void fillImpl(ScrewCompensationSettings& settings) const;
    void setScrewListsCatalogue(const CompensationListChoice::Catalogue& catalogue);

    // The engine's number of the fixed-position method; shown to no one.
    int compensationMethod() const { return 1; }
    int planeDirection() const { return m_planeDirection; }
    void setPlaneDirection(int direction) { m_planeDirection = direction; }
    int screwPositions() const { return m_screwPositions; }
    void setScrewPositions(int positions) { m_screwPositions = positions; }
    int screwCount() const { return m_screwCount; }
    void setScrewCount(int count) { m_screwCount = count; }
    int screwListId() const { return m_list.listId(); }
    void setScrewListId(int listId) { m_list.setListId(listId); }
    // EListIndex has int as its fixed underlying type, so the cast is defined even for an index
    // outside eList1 to eList10.
    EListIndex screwListIdIndex() const { return static_cast<EListIndex>(m_list.index()); }
    void setScrewListIdIndex(EListIndex index) { m_list.setIndex(index); }

    Q_INVOKABLE int getMinValuePlaneDirection() const { return 0; }
    Q_INVOKABLE int getMaxValuePlaneDirection() const { return 1; }
    Q_INVOKABLE int getMinValueScrewPositions() const { return 1; }
    Q_INVOKABLE int getMaxValueScrewPositions() const { return maxScrewPositions; }
    Q_INVOKABLE int getMinValueScrewCount() const { return 2; }
    Q_INVOKABLE int getMaxValueScrewCount() const { return 3; }
    Q_INVOKABLE int getMinValueScrewListId() const { return 0; }
    Q_INVOKABLE int getMaxValueScrewListId() const { return 65535; }
    // The names come from m_list, not from the enumerators, which are mere places.
    Q_INVOKABLE QStringList getNamesScrewListIdIndex() const { return m_list.names(); }

private:
    int m_planeDirection = 0;
    // The start values lie inside the limits reported above: 12 holes within 1 to 60, 2 screws
    // within 2 to 3.
    int m_screwPositions = 12;
    int m_screwCount = 2;
    CompensationListChoice m_list;
};

} // namespace manual_balancing

// Only the pointer type is declared; a QVariant holding it does not own the record.
Q_DECLARE_METATYPE(manual_balancing::CScrewCompensationSettings*)
