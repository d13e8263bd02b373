#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

// The tree of a pre-balancing settings set: below Expert every value is read-only; the set number,
// the balancing method and the stored lists' ids stay hidden; the lists are chosen by name, and an
// index without a stored list, like drilling, is offered but cannot be chosen.
class CSettingsReflectableDataTreePopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    explicit CSettingsReflectableDataTreePopulator(QObject* parent = nullptr);

    bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                          const QMetaProperty& property, QObject* rootRecord) override;
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override;
    void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                        QObject* rootRecord) override;
};

} // namespace tovren::Quorvel::reflectable
