#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

// The tree of a device's identification: below Service the counters and the inner hardware data stay
// hidden.
class CIdentificationReflectableDataTreePopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    explicit CIdentificationReflectableDataTreePopulator(QObject* parent = nullptr);

    bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                          const QMetaProperty& property, QObject* rootRecord) override;
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override;
    void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                        QObject* rootRecord) override;
};

} // namespace tovren::Quorvel::reflectable
