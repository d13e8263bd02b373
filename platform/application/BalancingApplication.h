#pragma once

#include "platform/application/DeviceSetCache.h"
#include "platform/common_messages/balancing/CModuleParameters.h"
#include "platform/common_messages/balancing/CSet.h"

#include <log4cxx/logger.h>

#include <QObject>

namespace tovren::Application {

// The balancing block of a device as the library sees it: the last records the device reported,
// and commands that queue a record to the device and return at once. The device's answer arrives
// later through the change signals; the getters then hold what it reported, which may be the old
// record when the device refused.
class BalancingApplication : public QObject
{
    Q_OBJECT

public:
    explicit BalancingApplication(QObject* parent = nullptr);
    ~BalancingApplication() override;

    static log4cxx::LoggerPtr getLogger();

    // Copies of the cache; default records while the device has reported nothing.
    virtual common_messages::balancing::CSet getCachedActiveSet() const;
    virtual common_messages::balancing::CSet getCachedSet(int setNumber) const;
    virtual QList<int> cachedSetNumbers() const;
    virtual common_messages::balancing::CModuleParameters getCachedModuleParameters() const;

    // Commands: true when the command was queued. A bare block has no transport and queues nothing.
    virtual bool sendActiveSet(const common_messages::balancing::CSet& set);
    virtual bool sendModuleParameters(const common_messages::balancing::CModuleParameters& parameters);
    virtual bool switchActiveSet(unsigned char setNumber);

signals:
    // The active set's values were reported (also unchanged, when the device refused a command).
    void setValueChanged();
    // The device runs another set; setValueChanged() follows.
    void currentSetChanged();
    void moduleParametersValueChanged();

protected:
    // What the device reports; each emits the signals above.
    void reportSet(const common_messages::balancing::CSet& set, bool active);
    // False, and nothing emitted, for a set the device does not hold.
    bool reportActiveSetNumber(int setNumber);
    void reportModuleParameters(const common_messages::balancing::CModuleParameters& parameters);

private:
    void announce(const DeviceSetCache<common_messages::balancing::CSet>::Change& change);

    DeviceSetCache<common_messages::balancing::CSet> m_sets;
    common_messages::balancing::CModuleParameters m_moduleParameters;
};

} // namespace tovren::Application
