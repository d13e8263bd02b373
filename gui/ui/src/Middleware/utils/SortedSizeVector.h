#pragma once

#include <QList>
#include <QSize>
#include <QVector>

namespace tovren::Quorvel {

// A copy of a list of sizes sorted in one of eight orders, for picking the best available size.
class SortedSizeVector : public QVector<QSize>
{
public:
    // The orders, by first and second key.
    enum Order {
        WIDTH_ASC_HEIGHT_ASC = 0,
        HEIGHT_ASC_WIDTH_ASC = 1,
        WIDTH_DESC_HEIGHT_DESC = 2,
        HEIGHT_DESC_WIDTH_DESC = 3,
        WIDTH_ASC_HEIGHT_DESC = 4,
        HEIGHT_ASC_WIDTH_DESC = 5,
        WIDTH_DESC_HEIGHT_ASC = 6,
        HEIGHT_DESC_WIDTH_ASC = 7,
        ORDER_COUNT = 8
    };

    // An order outside 0..7 keeps the list's order and logs a failed check.
    SortedSizeVector(const QList<QSize>& sizes, int order);
};

} // namespace tovren::Quorvel
