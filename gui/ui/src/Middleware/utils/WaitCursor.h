#pragma once

#include <QCursor>

class QWidget;

namespace tovren::Quorvel::utils {

// Shows the wait cursor on a widget for the life of the scope and gives back the cursor it had,
// or none when it had none of its own.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget* widget);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget* m_pWidget;
    bool m_hadCursor;
    QCursor m_previous;
};

} // namespace tovren::Quorvel::utils
