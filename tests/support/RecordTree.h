#pragma once

#include "gui/ui/src/Middleware/general/GeneralDataClassTreeCursor.h"
#include "platform/application/RightsManager.h"

#include <QByteArray>

namespace tovren::Quorvel::general {
class GeneralDataClassTreePopulatorInterface;
}
namespace tovren::Quorvel::reflectable {
class ReflectableData;
}

namespace tovren::test {

// The item tree of one stand-in record, built the way a record source builds it, with its rows
// found by property name: "unbalanceSensor/sensitivity" walks through the header of a nested record.
class RecordTree
{
public:
    using AccessLevel = tovren::Application::RightsManager::AccessLevel;

    RecordTree(Quorvel::general::GeneralDataClassTreePopulatorInterface* populator, QObject* record,
               AccessLevel accessLevel = AccessLevel::SERVICE);

    Quorvel::general::GeneralDataClassTreeCursor* root() { return &m_root; }
    // Null when no row stands for that path.
    Quorvel::reflectable::ReflectableData* item(const QByteArray& path) const;

private:
    Quorvel::general::GeneralDataClassTreeCursor m_root{nullptr};
};

} // namespace tovren::test
