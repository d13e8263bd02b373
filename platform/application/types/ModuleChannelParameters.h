/*
 * Holds two filter settings as Qt properties that Reflectable reads and checks by name. The
 * setters store any value as given; whether it is acceptable is decided later by
 * Reflectable::isFieldOutOfLimits(), which finds the limit getters by the property's name.
 */
#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>

namespace tovren::Application::types {

// Parameters of one measuring channel of a balancing module.
class ModuleChannelParameters : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(bool isXYUnfiltered READ isXYUnfiltered WRITE setIsXYUnfiltered)
    Q_PROPERTY(int filterOrder READ filterOrder WRITE setFilterOrder)

public:
    explicit ModuleChannelParameters(QObject* parent = nullptr);
    ModuleChannelParameters(const ModuleChannelParameters& other);
    ModuleChannelParameters& operator=(const ModuleChannelParameters& other);
    ~ModuleChannelParameters() override;

    bool isXYUnfiltered() const { return m_isXYUnfiltered; }
    void setIsXYUnfiltered(bool isXYUnfiltered) { m_isXYUnfiltered = isXYUnfiltered; }
    int filterOrder() const { return m_filterOrder; }
    void setFilterOrder(int filterOrder) { m_filterOrder = filterOrder; }

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueFilterOrder() const { return 1; }
    // Found by its name, made of "get", "MaxValue" and "FilterOrder": 8 passes and 9 is out of
    // limits. Renaming the property or the getter alone drops the limit without an error.
    Q_INVOKABLE int getMaxValueFilterOrder() const { return 8; }
    Q_INVOKABLE int getMinStepSizeFilterOrder() const { return 1; }

private:
    bool m_isXYUnfiltered = false;
    // Must lie within the limits above, or a new record would fail its own check.
    int m_filterOrder = 2;
};

} // namespace tovren::Application::types

Q_DECLARE_METATYPE(tovren::Application::types::ModuleChannelParameters)
Q_DECLARE_METATYPE(tovren::Application::types::ModuleChannelParameters*)
