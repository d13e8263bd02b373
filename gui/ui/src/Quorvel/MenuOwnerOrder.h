#pragma once

#include <QRect>
#include <QVector>

// The order in which the page hands the soft-key bar from view to view, told on plain values so that
// it holds without any widget: the page feeds it the geometries and flags of its views.
namespace tovren::Quorvel::menuOwnerOrder {

// What the hand-over needs to know of one view.
struct Candidate
{
    // The view is marked as the owner of the menu.
    bool ownsMenu = false;
    // The view may be seen at the current access level.
    bool visible = false;
};

// Views whose tops lie within this many pixels of a row's first view belong to that row.
constexpr int rowTolerance = 5;

// The indices of the geometries in location order: rows from top to bottom, each read left to right,
// the narrower and then the shorter first on the same spot. A row starts at the topmost geometry not
// yet placed and takes every geometry whose top lies within rowTolerance of it. rows, when given,
// receives the row of each index in that order.
QVector<int> byLocation(const QVector<QRect>& geometries, QVector<int>* rows = nullptr);

// The first candidate that owns the menu and may be seen; -1 when none does.
int currentOwner(const QVector<Candidate>& candidates);

// The position after current among count candidates, the last wrapping to the first; the first when
// current is -1; -1 when there are none.
int next(int current, int count);

} // namespace tovren::Quorvel::menuOwnerOrder
