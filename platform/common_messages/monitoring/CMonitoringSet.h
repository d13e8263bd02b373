#pragma once

#include "platform/application/Enums.h"
#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/monitoring/ae/CAEChannelSettings.h"
#include "platform/common_messages/monitoring/voltage/CVoltageSettings.h"

#include <QMetaType>
#include <QString>

namespace common_messages::monitoring {

// One monitoring set of a monitoring module: its AE channels and its voltage channel, numbered by the device.
class CMonitoringSet : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int setNumber READ setNumber WRITE setSetNumber)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(uint assignedAEChannelCount READ assignedAEChannelCount WRITE setAssignedAEChannelCount)
    Q_PROPERTY(uint assignedVoltageChannelCount READ assignedVoltageChannelCount WRITE setAssignedVoltageChannelCount)
    Q_PROPERTY(bool monitoringEnabled READ monitoringEnabled WRITE setMonitoringEnabled)
    Q_PROPERTY(common_messages::monitoring::ae::CAEChannelSettings* aeChannel1 READ aeChannel1)
    Q_PROPERTY(common_messages::monitoring::ae::CAEChannelSettings* aeChannel2 READ aeChannel2)
    Q_PROPERTY(common_messages::monitoring::voltage::CVoltageSettings* voltageChannel READ voltageChannel)
    Q_PROPERTY(double viewTimeSpanInSeconds READ getViewTimeSpanInSeconds WRITE setViewTimeSpanInSeconds)

public:
    explicit CMonitoringSet(QObject* parent = nullptr);
    CMonitoringSet(const CMonitoringSet& other);
    CMonitoringSet& operator=(const CMonitoringSet& other);
    ~CMonitoringSet() override;

    int setNumber() const { return m_setNumber; }
    void setSetNumber(int setNumber) { m_setNumber = setNumber; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    uint assignedAEChannelCount() const { return m_assignedAEChannelCount; }
    void setAssignedAEChannelCount(uint assignedAEChannelCount) { m_assignedAEChannelCount = assignedAEChannelCount; }
    uint assignedVoltageChannelCount() const { return m_assignedVoltageChannelCount; }
    void setAssignedVoltageChannelCount(uint assignedVoltageChannelCount) { m_assignedVoltageChannelCount = assignedVoltageChannelCount; }
    bool monitoringEnabled() const { return m_monitoringEnabled; }
    void setMonitoringEnabled(bool monitoringEnabled) { m_monitoringEnabled = monitoringEnabled; }
    common_messages::monitoring::ae::CAEChannelSettings* aeChannel1() const { return m_aeChannel1.get(); }
    common_messages::monitoring::ae::CAEChannelSettings* aeChannel2() const { return m_aeChannel2.get(); }
    common_messages::monitoring::voltage::CVoltageSettings* voltageChannel() const { return m_voltageChannel.get(); }
    void setVoltageChannelPresent(bool present) { m_voltageChannel.setPresent(present); }

    // The module the set belongs to, -1 while it belongs to none (a set made here, not read from a
    // module). Not a field: the device never sees it, and the tree does not show it.
    int getActiveModule() const { return m_activeModule; }
    void setActiveModule(tovren::Application::Enums::MonitoringModule module) { m_activeModule = module; }

    // What the AE views read of a set. Below 1 the number means "no set".
    int getSetNumber() const { return m_setNumber; }
    QString getSetName() const { return m_name; }
    // The time a graph shows at once; a view preference the device keeps with the set. The AE setup
    // page edits it directly; it is not one of the fields an operator edits in the set's tree.
    double getViewTimeSpanInSeconds() const { return m_viewTimeSpanInSeconds; }
    void setViewTimeSpanInSeconds(double seconds) { m_viewTimeSpanInSeconds = seconds; }
    double getViewTimeSpanInSecondsMinValue() const { return 1.0; }
    double getViewTimeSpanInSecondsMaxValue() const { return 120.0; }
    // AE channel 0 or 1, voltage channel 0 to 3: whether the set assigns it.
    bool internalIsAEChannelAvaiable(int channel) const;
    bool internalIsVoltageChannelAvaiable(int channel) const;
    // Null for a channel the set does not assign.
    common_messages::monitoring::ae::CAEChannelSettings* internalGetAEChannel(int channel) const;
    // The set's limits, carried by its voltage channel; null when the set has none.
    common_messages::monitoring::CLimitConfiguration* internalGetLimits() const;

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinValueSetNumber() const { return 0; }
    Q_INVOKABLE int getMaxValueSetNumber() const { return 15; }
    Q_INVOKABLE int getMinStepSizeSetNumber() const { return 1; }
    Q_INVOKABLE int getMinLengthInBytesName() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesName() const { return 32; }
    Q_INVOKABLE double getMinValueViewTimeSpanInSeconds() const { return getViewTimeSpanInSecondsMinValue(); }
    Q_INVOKABLE double getMaxValueViewTimeSpanInSeconds() const { return getViewTimeSpanInSecondsMaxValue(); }
    Q_INVOKABLE double getMinStepSizeViewTimeSpanInSeconds() const { return 0.5; }
    Q_INVOKABLE int getDecimalsViewTimeSpanInSeconds() const { return 1; }
    // Not a row of the set's tree (see above).
    Q_INVOKABLE bool isAvailableViewTimeSpanInSeconds() const { return false; }

signals:
    // What the set's editors tell the set's tree view: a field of the object was marked modified,
    // a limit configuration changed, a field was chosen or changed, an assigned channel limit was
    // hidden. Each names the nested record and the property index.
    void modifiedUpdated(const QObject* object, int propertyIndex);
    void limitConfigurationChanged(const QObject* object, int propertyIndex);
    void reflectableSelected(const QObject* object, int propertyIndex);
    void reflectableChanged(const QObject* object, int propertyIndex);
    void assignedChannelLimitHidden(const QObject* object, int propertyIndex);

private:
    int m_activeModule = -1;
    double m_viewTimeSpanInSeconds = 10.0;
    int m_setNumber = 1;
    QString m_name;
    uint m_assignedAEChannelCount = 2;
    uint m_assignedVoltageChannelCount = 1;
    bool m_monitoringEnabled = true;
    NestedRecord<common_messages::monitoring::ae::CAEChannelSettings> m_aeChannel1{this};
    NestedRecord<common_messages::monitoring::ae::CAEChannelSettings> m_aeChannel2{this};
    NestedRecord<common_messages::monitoring::voltage::CVoltageSettings> m_voltageChannel{this};
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CMonitoringSet)
Q_DECLARE_METATYPE(common_messages::monitoring::CMonitoringSet*)
