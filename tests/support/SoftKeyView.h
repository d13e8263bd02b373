#pragma once

#include <QObject>
#include <QPair>

namespace tovren::test {

// The record-tree view's soft-key signals as an open editor sees them: presses ask the editor to
// step (handled, changed), releases let a picker open its list (handled).
class SoftKeyView : public QObject
{
    Q_OBJECT

public:
    // Emits the press signal and answers (handled, changed).
    QPair<bool, bool> pressIncrement()
    {
        bool handled = false;
        bool changed = false;
        emit incrementPressTriggered(handled, changed);
        return {handled, changed};
    }
    QPair<bool, bool> pressDecrement()
    {
        bool handled = false;
        bool changed = false;
        emit decrementPressTriggered(handled, changed);
        return {handled, changed};
    }

signals:
    void incrementPressTriggered(bool& handled, bool& changed);
    void decrementPressTriggered(bool& handled, bool& changed);
    void incrementReleaseTriggered(bool& handled);
    void decrementReleaseTriggered(bool& handled);
};

} // namespace tovren::test
