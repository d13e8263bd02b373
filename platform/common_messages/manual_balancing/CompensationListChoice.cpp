/*
 * Keeps a list id and its catalogue position in step: a new catalogue or id triggers a search for
 * the position, while a chosen position inside the catalogue pulls in that entry's id.
 */
#include "platform/common_messages/manual_balancing/CompensationListChoice.h"

namespace manual_balancing {

void CompensationListChoice::setCatalogue(const Catalogue& catalogue)
{
    m_catalogue = catalogue;
    findIndex();
}

void CompensationListChoice::setListId(int listId)
{
    m_listId = listId;
    findIndex();
}

void CompensationListChoice::setIndex(int index)
{
    m_index = index;
    if (index >= 0 && index < m_catalogue.size())
        m_listId = m_catalogue.at(index).first;
}

QStringList CompensationListChoice::names() const
{
    QStringList names;
    for (const auto& entry : m_catalogue)
        names.append(entry.second);
    return names;
}

void CompensationListChoice::findIndex()
{
    // Reset first so that a failed search ends at -1; with duplicate ids the first entry wins.
    m_index = -1;
    for (int i = 0; i < m_catalogue.size(); ++i) {
        if (m_catalogue.at(i).first == m_listId) {
            m_index = i;
            return;
        }
    }
}

} // namespace manual_balancing
