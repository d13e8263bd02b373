#pragma once

#include "platform/application/RightsManager.h"

class QObject;

namespace tovren::Quorvel::general {

class GeneralDataClassTreeCursor;

// Turns one record into the item tree of a record source, and refreshes that tree in place while a
// model shows it. The record source owns the populator and decides when to build and when to update.
class GeneralDataClassTreePopulatorInterface
{
public:
    using AccessLevel = tovren::Application::RightsManager::AccessLevel;

    virtual ~GeneralDataClassTreePopulatorInterface() = default;

    // Builds the children of parent from nothing; tells nobody, so the model must be reset afterwards.
    virtual void populateTree(AccessLevel accessLevel, GeneralDataClassTreeCursor* parent, QObject* record) = 0;
    // Refreshes the tree below node from record and reports every inserted and refreshed row to the
    // receiver's row slots; the receiver hears the populator only during this call. resetModified is
    // true when the record has just come from the device, so its values are the original ones again.
    virtual void updateTree(AccessLevel accessLevel, int passThrough, QObject* receiver, GeneralDataClassTreeCursor* node,
                            QObject* record, bool resetModified) = 0;
};

} // namespace tovren::Quorvel::general
