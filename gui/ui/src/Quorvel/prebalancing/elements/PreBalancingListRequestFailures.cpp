/*
 * Keeps the latest refusal and the ids of requests still open, and draws the refusal into a label
 * owned elsewhere. The state is recorded even before follow() has bound a label; show() then
 * simply draws nothing.
 */
#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingListRequestFailures.h"

#include <QCoreApplication>
#include <QLabel>

namespace tovren::Quorvel::prebalancing::element {

bool PreBalancingListRequestFailures::follow(int kind, QLabel* label)
{
    // The first label stays for good: a second call changes neither kind nor label.
    if (m_pLabel || !label)
        return false;
    m_kind = kind;
    m_pLabel = label;
    m_pLabel->setWordWrap(true);
    m_pLabel->setContentsMargins(15, 0, 15, 4);
    QPalette palette = m_pLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_pLabel->setPalette(palette);
    m_pLabel->hide();
    return true;
}

void PreBalancingListRequestFailures::noteSent(int id)
{
    // An id sent twice is noted twice, so each refusal uses up one entry.
    m_sentIds.append(id);
    clear();
}

void PreBalancingListRequestFailures::clear()
{
    m_refused = false;
    m_reason.clear();
    show();
}

void PreBalancingListRequestFailures::showRefusal(const QString& reason)
{
    m_refused = true;
    m_reason = reason;
    show();
}

// Only removes the noted id; the text changes when showRefusal is called. A refusal of another
// kind leaves the ids untouched.
bool PreBalancingListRequestFailures::takeRefusal(int kind, int id)
{
    const int sent = m_sentIds.indexOf(id);
    if (kind != m_kind || sent < 0)
        return false;
    m_sentIds.removeAt(sent);
    return true;
}

void PreBalancingListRequestFailures::show()
{
    if (!m_pLabel)
        return;
    // A refusal without a reason still shows that the device refused. The text is the list page's.
    const QString text = m_refused ? QCoreApplication::translate(
                                         "tovren::Quorvel::prebalancing::element::PreBalancingListPage", "refused: %1")
                                         .arg(m_reason)
                                   : QString();
    m_pLabel->setText(text);
    m_pLabel->setVisible(m_refused);
}

} // namespace tovren::Quorvel::prebalancing::element
