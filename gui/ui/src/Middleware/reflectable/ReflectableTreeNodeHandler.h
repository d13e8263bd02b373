#pragma once

#include "gui/ui/src/Middleware/general/GeneralTreeNodeHandlerInterface.h"

#include <QObject>

namespace tovren::Quorvel::reflectable {

class ReflectableDataStepSizeAccelerator;

// The node handler of trees of record properties: every answer comes from the item's flag word or
// from its record property, so one handler serves any number of trees and survives their rebuilds.
class ReflectableTreeNodeHandler : public QObject, public general::GeneralTreeNodeHandlerInterface
{
    Q_OBJECT

public:
    explicit ReflectableTreeNodeHandler(QObject* parent = nullptr);
    ~ReflectableTreeNodeHandler() override;

    int nodeKind(general::GeneralDataClass* item) override;
    bool isVisible(general::GeneralDataClass* item) override;
    bool isExpanded(general::GeneralDataClass* item) override;
    void setExpanded(general::GeneralDataClass* item, bool expanded) override;
    bool isStrategySelector(general::GeneralDataClass* item) override;
    bool isExpandable(general::GeneralDataClass* item, bool* channelGroup) override;
    bool increment(general::GeneralDataClass* item, bool& changed) override;
    bool decrement(general::GeneralDataClass* item, bool& changed) override;
    bool crementableData(general::GeneralDataClass* item, bool& atMin, bool& atMax) override;
    bool isModified(general::GeneralDataClass* item) override;
    bool isGrayed(general::GeneralDataClass* item) override;
    void updateModified(general::GeneralDataClass* item) override;
    void updateExposed(general::GeneralDataClass* item) override;
    void updateMarked(general::GeneralDataClass* item) override;

    // The accelerator of the increment and decrement steps; tests end its runs through its timer.
    ReflectableDataStepSizeAccelerator* accelerator() const { return m_pAccelerator; }

private:
    ReflectableDataStepSizeAccelerator* m_pAccelerator = nullptr;
};

} // namespace tovren::Quorvel::reflectable
