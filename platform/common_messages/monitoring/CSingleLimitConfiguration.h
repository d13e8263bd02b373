#pragma once

#include "platform/common_messages/Reflectable.h"

#include <QMetaType>
#include <QString>

namespace common_messages::monitoring {

// One limit of a voltage channel: its signal and the value that trips it.
class CSingleLimitConfiguration : public Reflectable
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(ESignalSource signalSource READ signalSource WRITE setSignalSource)
    Q_PROPERTY(bool isConfigured READ isConfigured WRITE setIsConfigured)
    Q_PROPERTY(double limitValue READ limitValue WRITE setLimitValue)

public:
    enum ESignalSource : int {
        SIGNAL_SOURCE_INVALID = 0,
        SIGNAL_SOURCE_RMS = 1,
        SIGNAL_SOURCE_PEAK = 2,
        SIGNAL_SOURCE_AVERAGE = 3,
        SIGNAL_SOURCE_CREST_FACTOR = 4,
        SIGNAL_SOURCE_VOLTAGE = 10,
        SIGNAL_SOURCE_VOLTAGE_PEAK = 11,
    };
    Q_ENUM(ESignalSource)

    explicit CSingleLimitConfiguration(QObject* parent = nullptr);
    CSingleLimitConfiguration(const CSingleLimitConfiguration& other);
    CSingleLimitConfiguration& operator=(const CSingleLimitConfiguration& other);
    ~CSingleLimitConfiguration() override;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    ESignalSource signalSource() const { return m_signalSource; }
    void setSignalSource(ESignalSource signalSource) { m_signalSource = signalSource; }
    bool isConfigured() const { return m_isConfigured; }
    void setIsConfigured(bool isConfigured) { m_isConfigured = isConfigured; }
    double limitValue() const { return m_limitValue; }
    void setLimitValue(double limitValue) { m_limitValue = limitValue; }

    // Where an AE graph draws the limit: its channel (0 AE 1, 1 AE 2, 2 and 3 Kelto, 4 to 7 the
    // voltages) or NoGraphChannel. Not the measured signal, which is signalSource().
    static constexpr int NoGraphChannel = 10;
    int getSignalSource() const { return m_graphChannel; }
    void setGraphChannel(int channel) { m_graphChannel = channel; }
    // The limit's number on the device (1 warning, 2 alarm) and its value in hundredths.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getThreshold() const { return qRound(m_limitValue * 100.0); }
    bool enumFillerFunction(const QString& propertyName, ReflectableEnumSequence& sequence, QStringList& invalidKeys,
                            QVariantList& restrictedValues, bool& filled) override;

    // Limits, lengths and availability of the fields, found by name.
    Q_INVOKABLE int getMinLengthInBytesName() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesName() const { return 24; }
    Q_INVOKABLE double getMinValueLimitValue() const { return 0.0; }
    Q_INVOKABLE double getMaxValueLimitValue() const { return 1000.0; }
    Q_INVOKABLE double getMinStepSizeLimitValue() const { return 0.1; }
    Q_INVOKABLE int getDecimalsLimitValue() const { return 1; }

private:
    QString m_name;
    ESignalSource m_signalSource = SIGNAL_SOURCE_VOLTAGE;
    bool m_isConfigured = false;
    double m_limitValue = 10.0;
    int m_graphChannel = NoGraphChannel;
    int m_index = 0;
};

} // namespace common_messages::monitoring

Q_DECLARE_METATYPE(common_messages::monitoring::CSingleLimitConfiguration)
Q_DECLARE_METATYPE(common_messages::monitoring::CSingleLimitConfiguration*)
