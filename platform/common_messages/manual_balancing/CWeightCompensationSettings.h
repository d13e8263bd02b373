#pragma once

#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/manual_balancing/CompensationListChoice.h"

#include <QMetaType>

namespace manual_balancing {

class WeightCompensationSettings;

// Pre-balancing with angle weights: the sweep of one weight and the chosen test-unbalance delta list.
class CWeightCompensationSettings : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int compensationMethod READ compensationMethod)
    Q_PROPERTY(int planeDirection READ planeDirection WRITE setPlaneDirection)
    Q_PROPERTY(int weightSweep READ weightSweep WRITE setWeightSweep)
    Q_PROPERTY(int testUnbalanceDeltaListId READ testUnbalanceDeltaListId WRITE setTestUnbalanceDeltaListId)
    Q_PROPERTY(EListIndex testUnbalanceDeltaListIdIndex READ testUnbalanceDeltaListIdIndex
                   WRITE setTestUnbalanceDeltaListIdIndex)

public:
    // The place of the chosen list in the catalogue of stored test-unbalance delta lists.
    enum EListIndex : int {
        eList1 = 0, eList2, eList3, eList4, eList5, eList6, eList7, eList8, eList9, eList10
    };
    Q_ENUM(EListIndex)

    explicit CWeightCompensationSettings(QObject* parent = nullptr);
    CWeightCompensationSettings(const CWeightCompensationSettings& other);
    CWeightCompensationSettings& operator=(const CWeightCompensationSettings& other);
    ~CWeightCompensationSettings() override;

    void setImpl(const WeightCompensationSettings& settings);
    void fillImpl(WeightCompensationSettings& settings) const;
    void setDeltaListsCatalogue(const CompensationListChoice::Catalogue& catalogue);

    // The engine's number of the angular method; shown to no one.
    int compensationMethod() const { return 0; }
    int planeDirection() const { return m_planeDirection; }
    void setPlaneDirection(int direction) { m_planeDirection = direction; }
    int weightSweep() const { return m_weightSweep; }
    void setWeightSweep(int degrees) { m_weightSweep = degrees; }
    int testUnbalanceDeltaListId() const { return m_list.listId(); }
    void setTestUnbalanceDeltaListId(int listId) { m_list.setListId(listId); }
    EListIndex testUnbalanceDeltaListIdIndex() const { return static_cast<EListIndex>(m_list.index()); }
    void setTestUnbalanceDeltaListIdIndex(EListIndex index) { m_list.setIndex(index); }

    Q_INVOKABLE int getMinValuePlaneDirection() const { return 0; }
    Q_INVOKABLE int getMaxValuePlaneDirection() const { return 1; }
    // Two weights of this sweep must fit beside each other on one half of the plane.
    Q_INVOKABLE int getMinValueWeightSweep() const { return 1; }
    Q_INVOKABLE int getMaxValueWeightSweep() const { return 90; }
    Q_INVOKABLE int getMinValueTestUnbalanceDeltaListId() const { return 0; }
    Q_INVOKABLE int getMaxValueTestUnbalanceDeltaListId() const { return 65535; }
    Q_INVOKABLE QStringList getNamesTestUnbalanceDeltaListIdIndex() const { return m_list.names(); }

private:
    int m_planeDirection = 0;
    int m_weightSweep = 20;
    CompensationListChoice m_list;
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CWeightCompensationSettings*)
