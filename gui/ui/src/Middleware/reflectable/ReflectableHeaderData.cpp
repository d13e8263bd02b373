/*
 * Keeps a root row tied to its record and drops both pointers once that record, and not some other
 * object, reports its destruction.
 */
#include "gui/ui/src/Middleware/reflectable/ReflectableHeaderData.h"

namespace tovren::Quorvel::reflectable {

ReflectableHeaderData::ReflectableHeaderData(QObject* record)
    : m_pRecord(record)
    , m_recordGuard(record)
{
}

QObject* ReflectableHeaderData::dataObject() const
{
    return m_recordGuard.data();
}

void ReflectableHeaderData::objectDestroyed(QObject* object)
{
    if (!m_pRecord || object != m_pRecord)
        return;
    m_pRecord = nullptr;
    m_recordGuard.clear();
}

} // namespace tovren::Quorvel::reflectable
