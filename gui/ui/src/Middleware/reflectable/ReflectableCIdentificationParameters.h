#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDeviceParameters.h"
#include "platform/common_messages/general/CIdentification.h"

namespace tovren::Quorvel::reflectable {

class CIdentificationReflectableDataTreePopulator;

// The source of the identification a device reports about itself; it is shown, never sent.
class ReflectableCIdentificationParameters : public ReflectableDeviceParameters
{
    Q_OBJECT

public:
    explicit ReflectableCIdentificationParameters(QObject* parent);
    ~ReflectableCIdentificationParameters() override;

    // The device takes no identification: always refused, and no wait begins.
    bool send(bool switchSet) override;
    QObject* record() override { return &m_record; }
    general::GeneralDataClassTreePopulatorInterface* populator() const override;
    // Marks the root as an identification tree, also the old root kept without a device.
    void reloadRecord() override;

public slots:
    void identificationParametersChange(QAbstractItemModel* model, bool& updated);

private:
    common_messages::general::CIdentification m_record{this};
    CIdentificationReflectableDataTreePopulator* m_pPopulator = nullptr;
};

} // namespace tovren::Quorvel::reflectable
