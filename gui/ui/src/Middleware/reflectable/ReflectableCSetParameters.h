#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableBalancingParameters.h"
#include "platform/common_messages/balancing/CSet.h"

namespace tovren::Quorvel::reflectable {

class CSetReflectableDataTreePopulator;

// The source of the balancing set the device runs.
class ReflectableCSetParameters : public ReflectableBalancingParameters
{
    Q_OBJECT

public:
    explicit ReflectableCSetParameters(QObject* parent);
    ~ReflectableCSetParameters() override;

    // With switchSet the device is asked to run the set of the record's number instead.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_record; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    void reloadRecord() override;

public slots:
    void balancingCSetChange(QAbstractItemModel* model, bool& updated);

private:
    common_messages::balancing::CSet m_record;
    CSetReflectableDataTreePopulator* m_pPopulator = nullptr;
};

} // namespace tovren::Quorvel::reflectable
