#pragma once

#include <QVector>

#include <cstddef>
#include <limits>

// Rows told apart by a tag: a row tagged t holds (t mod 1000) × 10 + c in column c, so a test can
// name the expected content of a container as a list of tags (counted modulo 1000 to stay 16-bit);
// kFilled names a row of fill values.
namespace Fixed2DTestRows {

constexpr int kFilled = -1;

inline QVector<short> taggedRow(int tag, int columns)
{
    QVector<short> row(columns);
    for (int c = 0; c < columns; ++c)
        row[c] = short(tag % 1000 * 10 + c);
    return row;
}

// The tags of `rows` consecutive rows of `columns` values from `data` on; a row that matches
// neither a tag nor the fill value reads as kGarbled.
constexpr int kGarbled = std::numeric_limits<int>::min();

inline QVector<int> tagsOf(const short* data, quint32 rows, int columns, short fill)
{
    QVector<int> tags;
    for (quint32 r = 0; r < rows; ++r) {
        const short* row = data + std::size_t(r) * columns;
        const int tag = row[0] / 10;
        bool filled = true;
        bool tagged = row[0] >= 0 && row[0] % 10 == 0;
        for (int c = 0; c < columns; ++c) {
            filled = filled && row[c] == fill;
            tagged = tagged && row[c] == short(tag * 10 + c);
        }
        tags << (filled ? kFilled : tagged ? tag : kGarbled);
    }
    return tags;
}

} // namespace Fixed2DTestRows
