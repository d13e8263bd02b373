#pragma once

#include <QMetaType>
#include <QVector>

namespace tovren::Quorvel {

// Column-major hand-over of a block: one pointer per column to that column's consecutive samples.
// The memory stays the sender's, valid only during the call that passes it.
using Fixed2DConstantShortColumnsPointerVector = QVector<const short*>;

} // namespace tovren::Quorvel

Q_DECLARE_METATYPE(tovren::Quorvel::Fixed2DConstantShortColumnsPointerVector)
