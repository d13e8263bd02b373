#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

// The tree of a balancing module's parameters: the fan, test and data-rate fields are for the level
// above Service only; below Expert every field is read-only.
class CModuleParametersReflectableDataTreePopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    explicit CModuleParametersReflectableDataTreePopulator(QObject* parent = nullptr);

    bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                          const QMetaProperty& property, QObject* rootRecord) override;
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override;
    void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                        QObject* rootRecord) override;
};

} // namespace tovren::Quorvel::reflectable
