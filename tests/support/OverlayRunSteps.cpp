#include "tests/support/OverlayRunSteps.h"

#include <QTimer>

namespace tovren::test {

void whenReady(QObject* context, std::function<bool()> ready, std::function<void()> action,
               std::function<void()> giveUp, int passes)
{
    QTimer::singleShot(0, context, [=]() {
        if (ready()) {
            action();
        } else if (passes <= 1) {
            giveUp();
        } else {
            whenReady(context, ready, action, giveUp, passes - 1);
        }
    });
}

} // namespace tovren::test
