#pragma once

#include "platform/application/DeviceSetCache.h"
#include "platform/application/Enums.h"
#include "platform/common_messages/monitoring/CMonitoringSet.h"

#include <log4cxx/logger.h>

#include <QObject>

namespace tovren::Application {

// One AE monitoring module of a device: the monitoring sets it holds by number and the one it runs.
// Commands queue a set to the device and return at once; the answer comes as activeSetChanged().
class DataMonitoringModule : public QObject
{
    Q_OBJECT

public:
    DataMonitoringModule(Enums::MonitoringModule moduleId, QObject* parent = nullptr);
    ~DataMonitoringModule() override;

    static log4cxx::LoggerPtr getLogger();

    Enums::MonitoringModule moduleId() const { return m_moduleId; }

    // Copies of the cache; default records while the device has reported nothing.
    virtual common_messages::monitoring::CMonitoringSet getCachedActiveSet() const;
    virtual common_messages::monitoring::CMonitoringSet getCachedSet(int setNumber) const;
    virtual QList<int> cachedSetNumbers() const;

    // True when the command was queued. A bare module has no transport and queues nothing.
    virtual bool sendActiveSet(const common_messages::monitoring::CMonitoringSet& set);
    virtual bool switchActiveSet(unsigned char setNumber);

    // Whether the module holds AE data to export, and the export itself as a CSV file: true when the
    // file was written. A bare module holds none.
    virtual bool canExport() const;
    virtual bool exportSupervisionData(const QString& path);

signals:
    // The active set was reported (also unchanged, when the device refused a command), or the
    // module runs another set.
    void activeSetChanged(tovren::Application::Enums::MonitoringModule module);

protected:
    void reportSet(const common_messages::monitoring::CMonitoringSet& set, bool active);
    // False, and nothing emitted, for a set the module does not hold.
    bool reportActiveSetNumber(int setNumber);

private:
    void announce(const DeviceSetCache<common_messages::monitoring::CMonitoringSet>::Change& change);

    Enums::MonitoringModule m_moduleId;
    DeviceSetCache<common_messages::monitoring::CMonitoringSet> m_sets;
};

} // namespace tovren::Application
