#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

// The tree of a monitoring set: channel settings headers pick their limit configuration, and the
// fields the device manages itself stay hidden.
class CMonitoringSetReflectableDataTreePopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    // The signal source of a limit that no channel feeds; the tree marks such limits.
    static constexpr int unassignedSignalSource = 10;

    explicit CMonitoringSetReflectableDataTreePopulator(QObject* parent = nullptr);

    bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                          const QMetaProperty& property, QObject* rootRecord) override;
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override;
    void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                        QObject* rootRecord) override;
    void prepareHeader(const char* className, ReflectableData* item, const QMetaProperty& property,
                       QObject* rootRecord) override;
};

} // namespace tovren::Quorvel::reflectable
