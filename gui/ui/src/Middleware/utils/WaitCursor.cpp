#include "gui/ui/src/Middleware/utils/WaitCursor.h"

#include <QWidget>

namespace tovren::Quorvel::utils {

WaitCursor::WaitCursor(QWidget* widget)
    : m_pWidget(widget)
    , m_hadCursor(widget->testAttribute(Qt::WA_SetCursor))
    , m_previous(widget->cursor())
{
    m_pWidget->setCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (m_hadCursor)
        m_pWidget->setCursor(m_previous);
    else
        m_pWidget->unsetCursor();
}

} // namespace tovren::Quorvel::utils
