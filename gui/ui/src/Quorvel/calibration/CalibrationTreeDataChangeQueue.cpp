/*
 * Serialises tree changes through state shared by all callers: the first submit opens a round,
 * runs its own tree and then drains s_waiting, while submits made from inside those runs only
 * queue or drop. Each run goes through runFor, which marks the tree in s_treesRun; that set and
 * s_running are reset once the queue is empty, which ends the round. Runners are called directly
 * from the first submit, so it returns only after the whole round.
 */
#include "gui/ui/src/Quorvel/calibration/CalibrationTreeDataChangeQueue.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <QSet>

#include <algorithm>

namespace tovren::Quorvel::calibration {

namespace {

struct WaitingTree
{
    QPointer<QObject> tree;
    CalibrationTreeDataChangeQueue::Runner run;
    CalibrationTreeDataChangeQueue::Changes changes;
};

// All trees live in the GUI thread, so plain state serves; it is set only between the first change
// of a round and the end of the last change that waited.
bool s_running = false;
const QObject* s_pRunningTree = nullptr;
QSet<const QObject*> s_treesRun;
QVector<WaitingTree> s_waiting;

} // namespace

// namesRecord is fixed here because a weak pointer to a deleted record reads as null, just like
// that of a change that never named one.
CalibrationTreeDataChange::CalibrationTreeDataChange(int kind, QAbstractItemModel* model, const QObject* dataObject,
                                                     int dataInt)
    : kind(kind), model(model), dataObject(dataObject), namesRecord(dataObject != nullptr), dataInt(dataInt)
{
}

// The queue passes stale changes on unchecked, so it is for the runner to ask.
bool CalibrationTreeDataChange::isStale() const
{
    return !model || (namesRecord && !dataObject);
}

bool CalibrationTreeDataChange::operator==(const CalibrationTreeDataChange& other) const
{
    return kind == other.kind && model == other.model && dataObject == other.dataObject
        && namesRecord == other.namesRecord && dataInt == other.dataInt;
}

bool CalibrationTreeDataChangeQueue::isRunning()
{
    return s_running;
}

void CalibrationTreeDataChangeQueue::submit(QObject* tree, const CalibrationTreeDataChange& change, const Runner& run)
{
    if (s_running) {
        if (tree == s_pRunningTree)
            return;
        if (s_treesRun.contains(tree)) {
            QUORVEL_WARN_FAILED_CHECK_MSG("tree-data change of a tree that already changed in this round dropped");
            return;
        }
        // If tree A's run submits otherwise equal changes of kinds 2, 2 and 0 for tree B, B gets
        // one entry and one run with 2 and 0, by the runner that came first.
        auto waiting = std::find_if(s_waiting.begin(), s_waiting.end(),
                                    [tree](const WaitingTree& entry) { return entry.tree == tree; });
        if (waiting == s_waiting.end())
            s_waiting.append({tree, run, {change}});
        else if (!waiting->changes.contains(change))
            waiting->changes.append(change);
        return;
    }
    s_running = true;
    runFor(tree, {change}, run);
    while (!s_waiting.isEmpty()) {
        // Taken out before it runs, since the run may append further trees to s_waiting.
        const WaitingTree next = s_waiting.takeFirst();
        if (next.tree)
            runFor(next.tree, next.changes, next.run);
    }
    s_treesRun.clear();
    s_running = false;
}

void CalibrationTreeDataChangeQueue::runFor(QObject* tree, const Changes& changes, const Runner& run)
{
    s_pRunningTree = tree;
    s_treesRun.insert(tree);
    run(changes);
    s_pRunningTree = nullptr;
}

} // namespace tovren::Quorvel::calibration
