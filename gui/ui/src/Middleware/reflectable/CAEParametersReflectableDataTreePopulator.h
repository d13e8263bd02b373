/*
 * Declares the populator whose two rule methods answer whether a row is shown, where false also
 * stands for a null item or an invalid property.
 */
#pragma once

#include "gui/ui/src/Middleware/reflectable/ReflectableDataTreePopulator.h"

namespace tovren::Quorvel::reflectable {

// The tree of a module's AE parameters: below Expert every field is read-only.
class CAEParametersReflectableDataTreePopulator : public ReflectableDataTreePopulator
{
    Q_OBJECT

public:
    explicit CAEParametersReflectableDataTreePopulator(QObject* parent = nullptr);

    bool applyHeaderRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                          const QMetaProperty& property, QObject* rootRecord) override;
    bool applyItemRules(AccessLevel accessLevel, const char* className, ReflectableData* item,
                        const QMetaProperty& property, QObject* rootRecord) override;
    // Does nothing in this class: a row's state comes from the two rule methods alone.
    void initializeItem(const char* className, ReflectableData* item, const QMetaProperty& property,
                        QObject* rootRecord) override;
};

} // namespace tovren::Quorvel::reflectable
