#pragma once

#include "gui/ui/src/Quorvel/prebalancing/FSMState2.h"

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// The step shown now and the one before it, and the one routine that fills a step record.
class PreBalancingStates : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingStates(QObject* parent = nullptr);
    ~PreBalancingStates() override;

    const FSMState2& current() const { return m_current; }
    const FSMState2& previous() const { return m_previous; }
    // The record becomes the current one; the current one is kept as the previous only when it is
    // valid, so the blank record the moderator enters between two steps never hides the last step.
    void enter(const FSMState2& record);

    // Sets every field but the valid flag from the arguments (the flags as 0 or 1) and marks the
    // record valid. Inline: the reverse lookup of a step fills a record for every step it passes.
    static void initState(FSMState2& record, int sequence, int monitor, int handler, int step, int activity,
                          bool collision, bool error)
    {
        record.sequence = sequence;
        record.monitor = monitor;
        record.handler = handler;
        record.step = step;
        record.activity = activity;
        record.collision = collision ? 1 : 0;
        record.error = error ? 1 : 0;
        record.valid = true;
    }

private:
    FSMState2 m_current;
    FSMState2 m_previous;
};

} // namespace tovren::Quorvel::prebalancing
