#pragma once

class QWidget;

namespace tovren::test {

// The pointer coming onto a widget or leaving it, as the window system reports it, without moving
// any real cursor: the offscreen platform has none to move.
class PointerCrossing
{
public:
    PointerCrossing() = delete;

    static void enter(QWidget* target);
    static void leave(QWidget* target);
};

} // namespace tovren::test
