#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace manual_balancing {

// The stored list a plane's compensation uses, chosen by its place in the catalogue the device
// reported: the record keeps the list id the engine stores and offers the catalogue's names by index.
class CompensationListChoice
{
public:
    using Catalogue = QVector<QPair<int, QString>>; // (list id, list name)

    // Index kept on -1 while the id is not in the catalogue.
    void setCatalogue(const Catalogue& catalogue);
    void setListId(int listId);
    int listId() const { return m_listId; }
    // -1 when the list id is none of the catalogue's.
    int index() const { return m_index; }
    // An index outside the catalogue is kept (the record reports it out of limits), the id stays.
    void setIndex(int index);
    QStringList names() const;

    bool operator==(const CompensationListChoice& other) const
    {
        return m_listId == other.m_listId && m_index == other.m_index && m_catalogue == other.m_catalogue;
    }

private:
    void findIndex();

    Catalogue m_catalogue;
    int m_listId = 1;
    int m_index = -1;
};

} // namespace manual_balancing
