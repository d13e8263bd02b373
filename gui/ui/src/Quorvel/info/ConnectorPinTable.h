#pragma once

#include <QColor>
#include <QString>
#include <QVector>

#include <array>

class QPainter;
class QPoint;

namespace tovren::Quorvel::info {

// The pin tables of the front panel's connectors: what each pin carries and, where the connector has
// one, the status box of its signal; and the table drawn below the connector's picture.
class ConnectorPinTable
{
public:
    // The signals of one static interface: inputs "in 0" to "in 10", then outputs "out 0" to "out 11".
    static constexpr int inputCount = 11;
    static constexpr int outputCount = 12;
    using InterfaceStates = std::array<bool, inputCount + outputCount>;

    static constexpr int rowHeight = 14;

    struct Row
    {
        QString pin;
        QString type;
        QString name;
        // Invalid in a table without a status column.
        QColor status;
    };

    ConnectorPinTable() = delete;

    // The pins of a detail view, first to last; empty for the front panel. The first static
    // interface names each pin's function, which a device with a second channel partly uses
    // otherwise; the second names the signals.
    static QVector<Row> rows(int view, bool channelB, const InterfaceStates& states);

    // The table with its header row, its top-left corner at topLeft, in the painter's font and pen.
    static void draw(QPainter& painter, const QPoint& topLeft, const QVector<Row>& rows);
};

} // namespace tovren::Quorvel::info
