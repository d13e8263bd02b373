/*
 * Offers a pre-balancing set as Qt properties, with limits that can be looked up by name. Either
 * order of loading works: catalogues given before setImpl are kept and handed to a second plane
 * when it appears, and those given later go to the planes then present. After editing, fillImpl
 * writes the form back into an engine object. The rule that ties the parts together is that plane
 * 2 exists while balancingMethod is 1 and is null for other values.
 */
#pragma once

#include "manual_balancing/CycleResults.h"
#include "platform/common_messages/NestedRecord.h"
#include "platform/common_messages/Reflectable.h"
#include "platform/common_messages/manual_balancing/CPlaneSettings.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVector>

namespace manual_balancing {

// A forward declaration is enough for Settings, used here by pointer and reference; CycleResults
// is held by value and needs its header.
class Settings;

// The operator's form of one pre-balancing settings set of the engine: its fields as properties, the
// second plane only while the set balances two planes, the stored lists offered by name.
class CSettings : public common_messages::Reflectable
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(int balancingMethod READ balancingMethod WRITE setBalancingMethod)
    Q_PROPERTY(int rotationSpeedTolerance READ rotationSpeedTolerance WRITE setRotationSpeedTolerance)
    Q_PROPERTY(int measurementTime READ measurementTime WRITE setMeasurementTime)
    Q_PROPERTY(int direction READ direction WRITE setDirection)
    Q_PROPERTY(CPlaneSettings* plane1 READ plane1)
    Q_PROPERTY(CPlaneSettings* plane2 READ plane2)

public:
    using ListCatalogue = QVector<QPair<int, QString>>;

    explicit CSettings(QObject* parent = nullptr);
    // The copy takes the catalogues and cycle results along but has no QObject parent.
    CSettings(const CSettings& other);
    CSettings& operator=(const CSettings& other);
    ~CSettings() override;

    // Null leaves the record as it is.
    void setImpl(const Settings* settings);
    // A set number outside the engine's range leaves the record's id untouched.
    void fillImpl(Settings& settings) const;
    void setCycleResults(const CycleResults* results);
    const CycleResults& cycleResults() const { return m_cycleResults; }
    void setScrewCompensationSettingsIdsArray(const ListCatalogue& lists);
    void setWeightCompensationSettingsIdsArray(const ListCatalogue& lists);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int balancingMethod() const { return m_balancingMethod; }
    // Can add or remove plane 2, so fetch plane2() again afterwards instead of keeping an earlier
    // pointer.
    void setBalancingMethod(int method);
    int rotationSpeedTolerance() const { return m_rotationSpeedTolerance; }
    void setRotationSpeedTolerance(int rpm) { m_rotationSpeedTolerance = rpm; }
    int measurementTime() const { return m_measurementTime; }
    void setMeasurementTime(int milliseconds) { m_measurementTime = milliseconds; }
    int direction() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    CPlaneSettings* plane1() const { return m_plane1.get(); }
    // Null unless the set balances two planes.
    CPlaneSettings* plane2() const { return m_plane2.get(); }

    Q_INVOKABLE int getMinValueId() const { return 1; }
    // The setter takes other numbers too; fillImpl compares the id with the range of SettingsId
    // before writing it.
    Q_INVOKABLE int getMaxValueId() const { return 15; }
    Q_INVOKABLE int getMinStepSizeId() const { return 1; }
    Q_INVOKABLE int getMinLengthInBytesName() const { return 0; }
    Q_INVOKABLE int getMaxLengthInBytesName() const { return 20; }
    Q_INVOKABLE int getMinValueBalancingMethod() const { return 0; }
    Q_INVOKABLE int getMaxValueBalancingMethod() const { return 2; }
    Q_INVOKABLE int getMinValueRotationSpeedTolerance() const { return 1; }
    Q_INVOKABLE int getMaxValueRotationSpeedTolerance() const { return 1000; }
    Q_INVOKABLE int getMinValueMeasurementTime() const { return 500; }
    Q_INVOKABLE int getMaxValueMeasurementTime() const { return 10000; }
    // In milliseconds: the limits 500 and 10000 and the start value 1500 are multiples of this
    // step.
    Q_INVOKABLE int getMinStepSizeMeasurementTime() const { return 100; }
    Q_INVOKABLE int getMinValueDirection() const { return 0; }
    Q_INVOKABLE int getMaxValueDirection() const { return 1; }

private:
    int m_id = 1;
    QString m_name;
    // Must agree with m_plane2 below: 2 is not the two-plane method, so that record starts absent.
    // A start value of 1 would need plane 2 to be present from the beginning.
    int m_balancingMethod = 2;
    int m_rotationSpeedTolerance = 10;
    int m_measurementTime = 1500;
    int m_direction = 0;
    common_messages::NestedRecord<CPlaneSettings> m_plane1{this};
    common_messages::NestedRecord<CPlaneSettings> m_plane2{this, false};
    CycleResults m_cycleResults;
    ListCatalogue m_screwLists;
    ListCatalogue m_deltaLists;
};

} // namespace manual_balancing

Q_DECLARE_METATYPE(manual_balancing::CSettings)
Q_DECLARE_METATYPE(manual_balancing::CSettings*)
