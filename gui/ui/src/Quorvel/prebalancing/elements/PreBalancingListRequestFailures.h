#pragma once

#include <QList>
#include <QString>

class QLabel;

namespace tovren::Quorvel::prebalancing::element {

// The store's refusals of a stored-list page's own requests, shown under its table in red: the
// operator learns why nothing changed. Refusals of other pages' lists and of requests the page did
// not send are not shown.
class PreBalancingListRequestFailures
{
public:
    // Shows the refusals of the kind of list in the label; false when it shows them already or
    // there is no label.
    bool follow(int kind, QLabel* label);
    // A request the page sends to the store for the list with this id; clears the refusal shown.
    void noteSent(int id);
    void clear();
    // Shows the reason where the store's refusals show.
    void showRefusal(const QString& reason);
    // Whether the refusal answers one of the page's requests, which is then no longer awaited.
    bool takeRefusal(int kind, int id);
    // Draws the label again, as for another language.
    void show();

private:
    QLabel* m_pLabel = nullptr;
    int m_kind = 0;
    // Requests of the page whose refusal may still come. A success brings no answer of its own that
    // tells which request it was, so an id stays noted until its refusal.
    QList<int> m_sentIds;
    bool m_refused = false;
    QString m_reason;
};

} // namespace tovren::Quorvel::prebalancing::element
