#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

#include <functional>

namespace tovren::test {

// Runs the action as soon as ready() holds, looking once per pass of whichever event loop runs at
// the time (a zero-delay timer each time, never the clock), so that a test can act inside overlay
// runs nested to any depth. After the given number of passes it runs giveUp instead, which should
// end the runs so that the test can report the failure.
void whenReady(QObject* context, std::function<bool()> ready, std::function<void()> action,
               std::function<void()> giveUp, int passes = 20000);

// The first widget of that class below the root that the operator can use right now: visible and
// enabled with all its ancestors; null when there is none.
template <typename Widget>
Widget* usableWidget(const QWidget* root)
{
    const QList<Widget*> widgets = root->findChildren<Widget*>();
    for (Widget* widget : widgets) {
        if (widget->isVisible() && widget->isEnabled())
            return widget;
    }
    return nullptr;
}

} // namespace tovren::test
