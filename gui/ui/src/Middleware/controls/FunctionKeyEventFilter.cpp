/*
 * Routes function-key presses and releases to the buttons bound to those keys. Each key has a list
 * of buttons, and the last entry receives the event. Unbinding that entry hands the key back to
 * the button bound before it. The filter sits on the application only while the bound count is
 * above zero, so bind and unbind must keep count and lists in step.
 */
#include "gui/ui/src/Middleware/controls/FunctionKeyEventFilter.h"

#include "gui/ui/src/Middleware/controls/FunctionKeyPushButton.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tovren::Quorvel::controls {

namespace {

int keyIndex(int key)
{
    // F1 gives index 0 and F24 gives 23; a key outside that range gives -1.
    const int index = key - Qt::Key_F1;
    return index >= 0 && index < FunctionKeyEventFilter::functionKeyCount ? index : -1;
}

} // namespace

FunctionKeyEventFilter::FunctionKeyEventFilter(QObject* application)
    : QObject(application)
{
}

FunctionKeyEventFilter* FunctionKeyEventFilter::instance()
{
    // A child of the application, so it goes with it; a later application gets a new one.
    static QPointer<FunctionKeyEventFilter> filter;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    if (!filter)
        filter = new FunctionKeyEventFilter(application);
    return filter;
}

void FunctionKeyEventFilter::bind(FunctionKeyPushButton* button, int key)
{
    const int index = keyIndex(key);
    if (index < 0 || !button)
        return;
    QVector<FunctionKeyPushButton*>& buttons = m_buttonsByKey[index];
    // A button already in the list only moves to the end, so it is counted once per key.
    if (buttons.removeAll(button) == 0)
        ++m_boundCount;
    // The button bound last takes the key, as the newest filter of the application would.
    buttons.append(button);
    if (!m_installed) {
        QCoreApplication::instance()->installEventFilter(this);
        m_installed = true;
    }
}

void FunctionKeyEventFilter::unbind(FunctionKeyPushButton* button, int key)
{
    const int index = keyIndex(key);
    if (index < 0)
        return;
    // Subtracts what was really removed, so unbinding a button that is not in the list leaves the
    // count unchanged.
    m_boundCount -= m_buttonsByKey[index].removeAll(button);
    if (m_boundCount == 0 && m_installed) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_installed = false;
    }
}

bool FunctionKeyEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const int index = keyIndex(static_cast<QKeyEvent*>(event)->key());
    if (index < 0 || m_buttonsByKey[index].isEmpty())
        return QObject::eventFilter(watched, event);
    return m_buttonsByKey[index].last()->handleFunctionKeyEvent(static_cast<QKeyEvent*>(event));
}

} // namespace tovren::Quorvel::controls
