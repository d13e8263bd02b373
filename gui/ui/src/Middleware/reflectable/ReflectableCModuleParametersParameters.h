#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableBalancingParameters.h"
#include "platform/common_messages/balancing/CModuleParameters.h"

namespace tovren::Quorvel::reflectable {

class CModuleParametersReflectableDataTreePopulator;

// The source of the balancing module's parameters.
class ReflectableCModuleParametersParameters : public ReflectableBalancingParameters
{
    Q_OBJECT

public:
    explicit ReflectableCModuleParametersParameters(QObject* parent);
    ~ReflectableCModuleParametersParameters() override;

    // The module has one record, so there is nothing to switch to: switchSet is ignored.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_record; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    void reloadRecord() override;

public slots:
    void balancingCModuleParametersChange(QAbstractItemModel* model, bool& updated);

private:
    common_messages::balancing::CModuleParameters m_record;
    CModuleParametersReflectableDataTreePopulator* m_pPopulator = nullptr;
};

} // namespace tovren::Quorvel::reflectable
