#include "gui/ui/src/Quorvel/info/ConnectorPinTable.h"

#include "gui/ui/src/Quorvel/info/FrontPanelLayout.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace tovren::Quorvel::info {

namespace {

enum class Kind { Output, Input, Supply };

struct StaticPin
{
    Kind kind;
    // Within its kind: "out 3" is output 3; unused for a supply.
    int number;
    const char* signal;
    const char* function;
    // The function on a device with a second channel; null where it is the same.
    const char* functionWithChannelB;
};

// The pins of both D-sub 25 static interfaces. The labels are UTF-8: Qt 5 has no codec for C strings.
const StaticPin staticPins[25] = {
    {Kind::Output, 0, "out 0", "Auswuchten aktiv", nullptr},
    {Kind::Output, 1, "out 1", "Systemkontrolle", nullptr},
    {Kind::Output, 2, "out 2", "Auswuchtzeit", nullptr},
    {Kind::Output, 3, "out 3", "Unwucht-Limit 1", "Unwucht-Limit 1 (Eingang18)"},
    {Kind::Output, 4, "out 4", "Unwucht-Limit 2", nullptr},
    {Kind::Output, 5, "out 5", "n.v.", nullptr},
    {Kind::Output, 6, "out 6", "n.v.", nullptr},
    {Kind::Output, 7, "out 7", "Neutralposition erreicht", nullptr},
    {Kind::Supply, 0, "+24V", "+24V", nullptr},
    {Kind::Output, 8, "out 8", "Abschaltschwelle erreicht", nullptr},
    {Kind::Output, 9, "out 9", "Neutralposition aktiv", nullptr},
    {Kind::Input, 0, "in 0", "Auto-Auswuchten Start/Stopp", nullptr},
    {Kind::Input, 1, "in 1", "Neutralposition Start/Stopp", nullptr},
    {Kind::Input, 2, "in 2", "PC-Bedienung gesperrt", nullptr},
    {Kind::Input, 3, "in 3", "Satzanwahl 1", nullptr},
    {Kind::Input, 4, "in 4", "Satzanwahl 2", nullptr},
    {Kind::Input, 5, "in 5", "Satzanwahl 3", nullptr},
    {Kind::Input, 6, "in 6", "Satzanwahl 4", nullptr},
    {Kind::Input, 7, "in 7", "Unwuchtanzeige ausblenden", nullptr},
    {Kind::Supply, 0, "GND", "GND", nullptr},
    {Kind::Input, 8, "in 8", "Drehsignalfehler ausblenden", nullptr},
    {Kind::Input, 9, "in 9", "n.v.", "Spindel 1/Spindel 2"},
    {Kind::Input, 10, "in 10", "n.v.", "n.v."},
    {Kind::Output, 10, "out 10", "n.v.", "angewählte Spindel"},
    {Kind::Output, 11, "out 11", "n.v.", "Unwucht-Limit 1 (Eingang28)"},
};

const char* const profibusPins[9] = {"n.v.", "n.v.", "B", "n.v.", "GND", "+5V", "n.v.", "A", "n.v."};

constexpr int cardConnectorPins = 15;

QString typeText(Kind kind)
{
    switch (kind) {
    case Kind::Output:
        return QStringLiteral("out");
    case Kind::Input:
        return QStringLiteral("in");
    case Kind::Supply:
        return QStringLiteral("supply");
    }
    return QString();
}

QColor statusColour(const StaticPin& pin, const ConnectorPinTable::InterfaceStates& states)
{
    switch (pin.kind) {
    case Kind::Input:
        return states[size_t(pin.number)] ? Qt::red : Qt::darkRed;
    case Kind::Output:
        return states[size_t(ConnectorPinTable::inputCount + pin.number)] ? Qt::green : Qt::darkGreen;
    case Kind::Supply:
        break;
    }
    return Qt::white;
}

// A text cell, its columns counted from the table's left edge, inclusive.
struct Column
{
    int from;
    int to;
    const char* header;
};

const Column pinColumn{2, 22, "Pin"};
const Column typeColumn{27, 62, "Typ"};
const Column wideNameColumn{67, 232, "Name"};
const Column statusColumn{237, 272, "Status"};
const Column narrowNameColumn{27, 92, "Name"};

void drawCell(QPainter& painter, const QPoint& rowTopLeft, const Column& column, const QString& text)
{
    const QRect cell(rowTopLeft + QPoint(column.from, 0),
                     rowTopLeft + QPoint(column.to, ConnectorPinTable::rowHeight - 1));
    painter.drawText(cell, Qt::AlignCenter, text);
}

} // namespace

QVector<ConnectorPinTable::Row> ConnectorPinTable::rows(int view, bool channelB, const InterfaceStates& states)
{
    QVector<Row> table;
    switch (view) {
    case FrontPanelLayout::STATIC_INTERFACE_1:
    case FrontPanelLayout::STATIC_INTERFACE_2:
        for (int i = 0; i < 25; ++i) {
            const StaticPin& pin = staticPins[i];
            const char* name = pin.signal;
            if (view == FrontPanelLayout::STATIC_INTERFACE_1)
                name = channelB && pin.functionWithChannelB ? pin.functionWithChannelB : pin.function;
            table.append({QString::number(i + 1), typeText(pin.kind), QString::fromUtf8(name),
                          statusColour(pin, states)});
        }
        break;
    case FrontPanelLayout::PROFIBUS:
        for (int i = 0; i < 9; ++i)
            table.append({QString::number(i + 1), QString(), QString::fromUtf8(profibusPins[i]), QColor()});
        break;
    case FrontPanelLayout::BALANCING_CARD_IO:
    case FrontPanelLayout::AE_CARD_IO:
        for (int i = 0; i < cardConnectorPins; ++i)
            table.append({QString::number(i + 1), QString(), QString(), QColor(Qt::white)});
        break;
    default:
        break;
    }
    return table;
}

void ConnectorPinTable::draw(QPainter& painter, const QPoint& topLeft, const QVector<Row>& rows)
{
    if (rows.isEmpty())
        return;
    // Only the Profibus connector has no status column; it has no type column either.
    const bool withStatus = rows.first().status.isValid();
    const QVector<int> borders = withStatus ? QVector<int>{0, 25, 65, 235, 275} : QVector<int>{0, 25, 95};
    const int width = borders.last();
    const int count = rows.size();
    const int left = topLeft.x();
    const int top = topLeft.y();

    for (int i = 0; i <= count + 1; ++i)
        painter.drawLine(left, top + rowHeight * i, left + width, top + rowHeight * i);
    for (int border : borders)
        painter.drawLine(left + border, top, left + border, top + rowHeight * (count + 1));

    const QVector<Column> columns = withStatus ? QVector<Column>{pinColumn, typeColumn, wideNameColumn, statusColumn}
                                               : QVector<Column>{pinColumn, narrowNameColumn};
    for (const Column& column : columns)
        drawCell(painter, topLeft, column, QString::fromLatin1(column.header));

    for (int i = 0; i < count; ++i) {
        const Row& row = rows.at(i);
        const QPoint rowTopLeft(left, top + rowHeight * (i + 1));
        drawCell(painter, rowTopLeft, pinColumn, row.pin);
        if (withStatus) {
            drawCell(painter, rowTopLeft, typeColumn, row.type);
            drawCell(painter, rowTopLeft, wideNameColumn, row.name);
            painter.fillRect(QRect(rowTopLeft + QPoint(236, 1), rowTopLeft + QPoint(273, rowHeight - 2)), row.status);
        } else {
            drawCell(painter, rowTopLeft, narrowNameColumn, row.name);
        }
    }
}

} // namespace tovren::Quorvel::info
