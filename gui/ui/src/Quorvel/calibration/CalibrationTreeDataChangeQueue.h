#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QVector>

#include <functional>

namespace tovren::Quorvel::calibration {

// One change of a tree's contents as the tree views run it: kind 0 re-applies the access level,
// 1 follows a saved value that alters the tree's structure, 2 refreshes the values, 3 follows one
// item's data (the item's record object and property index). Model and record are held weakly: a
// change that waited may find them gone.
struct CalibrationTreeDataChange
{
    CalibrationTreeDataChange(int kind, QAbstractItemModel* model, const QObject* dataObject, int dataInt);

    // Nothing is left to change when the model, or the record the change names, went while it waited.
    bool isStale() const;
    bool operator==(const CalibrationTreeDataChange& other) const;

    int kind = 0;
    QPointer<QAbstractItemModel> model;
    QPointer<const QObject> dataObject;
    bool namesRecord = false;
    int dataInt = -1;
};

// Lets one change of tree contents run at a time across all tree views. A change that reaches
// another tree while one runs waits and runs when the running one has ended: one run per waiting
// tree, with each of its distinct changes once however often it arrived. A tree's change that
// arrives during its own is dropped, since the running one rebuilds that tree; so is a change for a
// tree that has already run since the first change began, which two trees changing each other
// would otherwise keep doing for ever.
class CalibrationTreeDataChangeQueue
{
public:
    using Changes = QVector<CalibrationTreeDataChange>;
    // Runs the changes of one tree; called with the tree alive.
    using Runner = std::function<void(const Changes& changes)>;

    // Runs the tree's change at once when none runs, and afterwards every change that waited.
    static void submit(QObject* tree, const CalibrationTreeDataChange& change, const Runner& run);
    static bool isRunning();

private:
    static void runFor(QObject* tree, const Changes& changes, const Runner& run);
};

} // namespace tovren::Quorvel::calibration
