#pragma once

#include <QObject>

namespace common_messages {

// A nested record held by its containing record: a QObject child of the container, or none. Copying
// a container copies into the nested record it already holds, so whatever is bound to that object
// (a tree item, an editor) stays bound; the object is made or dropped only when the other side has
// one and this side has not, or the other way round.
template <class T>
class NestedRecord
{
public:
    explicit NestedRecord(QObject* owner, bool present = true) : m_pOwner(owner) { setPresent(present); }
    NestedRecord(const NestedRecord&) = delete;
    NestedRecord& operator=(const NestedRecord&) = delete;

    T* get() const { return m_pRecord; }

    void setPresent(bool present)
    {
        if (present && !m_pRecord) {
            m_pRecord = new T(m_pOwner);
        } else if (!present && m_pRecord) {
            delete m_pRecord;
            m_pRecord = nullptr;
        }
    }

    void assign(const NestedRecord& other)
    {
        setPresent(other.m_pRecord != nullptr);
        if (m_pRecord)
            *m_pRecord = *other.m_pRecord;
    }

private:
    QObject* m_pOwner = nullptr;
    // Owned through the QObject parent, which deletes it with the container.
    T* m_pRecord = nullptr;
};

} // namespace common_messages
