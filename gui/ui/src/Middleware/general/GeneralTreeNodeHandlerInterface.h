#pragma once

namespace tovren::Quorvel::general {

class GeneralDataClass;

// What the tree model asks about one node beyond its place in the tree: visibility, expansion,
// state marks and the stepping of its value. A null item is never an error here: every operation
// answers its neutral value for it.
class GeneralTreeNodeHandlerInterface
{
public:
    // Group rows stand for nested records, channel groups for a channel's settings, value rows for
    // one plain property.
    enum NodeKind { GROUP_NODE = 1, CHANNEL_GROUP_NODE = 2, VALUE_NODE = 3 };

    virtual int nodeKind(GeneralDataClass* item) = 0;
    virtual bool isVisible(GeneralDataClass* item) = 0;
    virtual bool isExpanded(GeneralDataClass* item) = 0;
    virtual void setExpanded(GeneralDataClass* item, bool expanded) = 0;
    // The node whose value chooses the structure of its record, so the tree is rebuilt after it changed.
    virtual bool isStrategySelector(GeneralDataClass* item) = 0;
    // channelGroup, when given, tells whether the expandable node is a channel group.
    virtual bool isExpandable(GeneralDataClass* item, bool* channelGroup) = 0;
    // Both answer whether the step was taken care of; changed tells whether the value moved.
    virtual bool increment(GeneralDataClass* item, bool& changed) = 0;
    virtual bool decrement(GeneralDataClass* item, bool& changed) = 0;
    // Whether the item can be stepped at all, and whether it sits at either end.
    virtual bool crementableData(GeneralDataClass* item, bool& atMin, bool& atMax) = 0;
    virtual bool isModified(GeneralDataClass* item) = 0;
    virtual bool isGrayed(GeneralDataClass* item) = 0;
    virtual void updateModified(GeneralDataClass* item) = 0;
    virtual void updateExposed(GeneralDataClass* item) = 0;
    virtual void updateMarked(GeneralDataClass* item) = 0;

protected:
    // The implementing object is a QObject and is deleted as one, never through this interface.
    ~GeneralTreeNodeHandlerInterface() = default;
};

} // namespace tovren::Quorvel::general
