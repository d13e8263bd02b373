/*
 * Builds the pin rows of a connector view and paints them as a ruled grid. rows() combines the
 * fixed pin data below with the signal states it is handed, and draw() works from those rows
 * alone. The link between the two is the status colour: draw() looks at the first row's colour to
 * choose between the layout with type and status columns and the narrow one, so the rows of one
 * table must all have a valid colour or all lack one. Nothing is kept between calls, and texts are
 * translated during each call, so a new language shows once the rows are built and drawn again.
 */
#include "gui/ui/src/Quorvel/info/ConnectorPinTable.h"

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"
#include "gui/ui/src/Quorvel/info/FrontPanelLayout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace tovren::Quorvel::info {

namespace {

// Decides both the type text of a pin and where its state is read: inputs lie at the front of the
// state array, outputs behind them, and a supply has no state.
enum class Kind { Output, Input, Supply };

// A pin's number on the connector is not stored; it is the entry's index in staticPins plus one,
// so moving an entry renumbers the pins.
struct StaticPin
{
    Kind kind;
    // Within its kind: "out 3" is output 3; unused for a supply.
    int number;
    // Shown as it stands by the second static interface, while the first shows the function, in
    // the current language.
    const char* signal;
    const char* function;
    // The function on a device with a second channel; null where it is the same.
    const char* functionWithChannelB;
};

// The context of the table's texts: the function names, the Profibus pins and the column headers stand
// in German (and some in English) in the table and are shown through the library's translation. Each
// mark below spells the context out, as lupdate reads it only from the literal.
constexpr char textContext[] = "tovren::Quorvel::info::ConnectorPinTable";

// The lookup happens at the call, as QT_TRANSLATE_NOOP only marks a literal and leaves it
// unchanged. A text for which no translation is found comes back as it is, which is how "+24V" or
// "GND" may pass through here too.
QString translated(const char* text)
{
    return QCoreApplication::translate(textContext, text);
}

// The pins of both D-sub 25 static interfaces. The labels are UTF-8, as the translator reads its
// source texts: Qt 5 has no codec for C strings.
const StaticPin staticPins[25] = {
    {Kind::Output, 0, "out 0",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Auswuchten aktiv"), nullptr},
    {Kind::Output, 1, "out 1",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Systemkontrolle"), nullptr},
    {Kind::Output, 2, "out 2",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Auswuchtzeit"), nullptr},
    {Kind::Output, 3, "out 3",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Unwucht-Limit 1"),
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Unwucht-Limit 1 (Eingang18)")},
    {Kind::Output, 4, "out 4",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Unwucht-Limit 2"), nullptr},
    {Kind::Output, 5, "out 5", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."), nullptr},
    {Kind::Output, 6, "out 6", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."), nullptr},
    {Kind::Output, 7, "out 7",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Neutralposition erreicht"), nullptr},
    {Kind::Supply, 0, "+24V", "+24V", nullptr},
    {Kind::Output, 8, "out 8",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Abschaltschwelle erreicht"), nullptr},
    {Kind::Output, 9, "out 9",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Neutralposition aktiv"), nullptr},
    {Kind::Input, 0, "in 0",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Auto-Auswuchten Start/Stopp"), nullptr},
    {Kind::Input, 1, "in 1",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Neutralposition Start/Stopp"), nullptr},
    {Kind::Input, 2, "in 2",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "PC-Bedienung gesperrt"), nullptr},
    {Kind::Input, 3, "in 3", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Satzanwahl 1"), nullptr},
    {Kind::Input, 4, "in 4", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Satzanwahl 2"), nullptr},
    {Kind::Input, 5, "in 5", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Satzanwahl 3"), nullptr},
    {Kind::Input, 6, "in 6", QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Satzanwahl 4"), nullptr},
    {Kind::Input, 7, "in 7",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Unwuchtanzeige ausblenden"), nullptr},
    {Kind::Supply, 0, "GND", "GND", nullptr},
    {Kind::Input, 8, "in 8",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Drehsignalfehler ausblenden"), nullptr},
    {Kind::Input, 9, "in 9",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."),
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Spindel 1/Spindel 2")},
    {Kind::Input, 10, "in 10",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."),
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v.")},
    {Kind::Output, 10, "out 10",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."),
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "angewählte Spindel")},
    {Kind::Output, 11, "out 11",
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v."),
     QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Unwucht-Limit 1 (Eingang28)")},
};

const char* const notConnected = QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "n.v.");
// In connector order from pin 1: pin 3 is "B", pin 5 "GND", pin 6 "+5V" and pin 8 "A"; the others
// are not connected.
const char* const profibusPins[9] = {notConnected, notConnected, "B",          notConnected, "GND",
                                     "+5V",        notConnected, "A", notConnected};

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
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn about a new kind that was left out.
    return QString();
}

// A set signal gets the bright shade and an unset one the dark shade, red for inputs and green for
// outputs. The index is not checked, so pin numbers must stay within inputCount and outputCount.
QColor statusColour(const StaticPin& pin, const ConnectorPinTable::InterfaceStates& states)
{
    switch (pin.kind) {
    case Kind::Input:
        return states[size_t(pin.number)] ? Qt::red : Qt::darkRed;
    case Kind::Output:
        // Outputs start behind the 11 inputs: "out 3" reads index 11 + 3 = 14, and "out 11" reads
        // index 22, the last of the 23 states.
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

// The column limits must fit between the border lines set in draw(): the pin text runs from 2 to
// 22 between the lines at 0 and 25. Changing a width means changing both places.
const Column pinColumn{2, 22, QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Pin")};
const Column typeColumn{27, 62, QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Typ")};
const Column wideNameColumn{67, 232, QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Name")};
const Column statusColumn{237, 272, QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Status")};
// Takes the place of the type column, which this layout lacks, and ends before the border at 95.
const Column narrowNameColumn{27, 92, QT_TRANSLATE_NOOP("tovren::Quorvel::info::ConnectorPinTable", "Name")};

// Below this pixel size a cell's text would no longer read at the panel; a text too wide even then
// is cut at its end.
constexpr int smallestCellPixelSize = 8;

// Centres one text in its cell. The painter's font is the same after the call as before, so a
// shrunken text does not affect the next cell.
void drawCell(QPainter& painter, const QPoint& rowTopLeft, const Column& column, const QString& text)
{
    // A QRect made from two points includes both corners, so the pin column from 2 to 22 is 21
    // pixels wide and leaves 19 for the text.
    const QRect cell(rowTopLeft + QPoint(column.from, 0),
                     rowTopLeft + QPoint(column.to, ConnectorPinTable::rowHeight - 1));
    // A name longer than its column (an English function name, say) shrinks rather than being cut
    // at the column's lines; a pixel of room stays at each side.
    const int room = cell.width() - 2;
    // Has to be a copy: painter.font() returns a reference to the painter's current font, which
    // setFont() below replaces.
    const QFont font = painter.font();
    QFont fitting = font;
    shrinkFontToFit(fitting, smallestCellPixelSize,
                    [&](const QFont& tried) { return QFontMetrics(tried).horizontalAdvance(text) <= room; });
    if (fitting == font) {
        painter.drawText(cell, Qt::AlignCenter, text);
        return;
    }
    painter.setFont(fitting);
    painter.drawText(cell, Qt::AlignCenter, QFontMetrics(fitting).elidedText(text, Qt::ElideRight, room));
    painter.setFont(font);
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
            // The second channel's text is used only where the pin has one. For "in 9" that is
            // "Spindel 1/Spindel 2" instead of "n.v."; "in 0" has none and keeps its function on
            // either device.
            if (view == FrontPanelLayout::STATIC_INTERFACE_1)
                name = channelB && pin.functionWithChannelB ? pin.functionWithChannelB : pin.function;
            const QString shown = view == FrontPanelLayout::STATIC_INTERFACE_1 ? translated(name) : QString::fromUtf8(name);
            table.append({QString::number(i + 1), typeText(pin.kind), shown, statusColour(pin, states)});
        }
        break;
    case FrontPanelLayout::PROFIBUS:
        // The invalid colour makes draw() choose the layout without type and status columns.
        for (int i = 0; i < 9; ++i)
            table.append({QString::number(i + 1), QString(), translated(profibusPins[i]), QColor()});
        break;
    case FrontPanelLayout::BALANCING_CARD_IO:
    case FrontPanelLayout::AE_CARD_IO:
        // These rows have a number but no texts. White is a valid colour, so they still get the
        // wide layout, with blank status boxes.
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
    // rows() returns no rows for a view without a table, and first() below must not be called on
    // an empty vector.
    if (rows.isEmpty())
        return;
    // Only the Profibus connector has no status column; it has no type column either.
    const bool withStatus = rows.first().status.isValid();
    // Line positions from the left edge; the last one is also the table's width.
    const QVector<int> borders = withStatus ? QVector<int>{0, 25, 65, 235, 275} : QVector<int>{0, 25, 95};
    const int width = borders.last();
    const int count = rows.size();
    const int left = topLeft.x();
    const int top = topLeft.y();

    // The header takes a row of its own, so count rows need count + 2 lines: 25 pins give 27 lines
    // and a height of 26 * 14 = 364 pixels.
    for (int i = 0; i <= count + 1; ++i)
        painter.drawLine(left, top + rowHeight * i, left + width, top + rowHeight * i);
    for (int border : borders)
        painter.drawLine(left + border, top, left + border, top + rowHeight * (count + 1));

    const QVector<Column> columns = withStatus ? QVector<Column>{pinColumn, typeColumn, wideNameColumn, statusColumn}
                                               : QVector<Column>{pinColumn, narrowNameColumn};
    for (const Column& column : columns)
        drawCell(painter, topLeft, column, translated(column.header));

    for (int i = 0; i < count; ++i) {
        const Row& row = rows.at(i);
        // Row 0 of the data lies one row height below the top, under the header.
        const QPoint rowTopLeft(left, top + rowHeight * (i + 1));
        drawCell(painter, rowTopLeft, pinColumn, row.pin);
        if (withStatus) {
            drawCell(painter, rowTopLeft, typeColumn, row.type);
            drawCell(painter, rowTopLeft, wideNameColumn, row.name);
            // The box stays inside the grid: x from 236 to 273 between the lines at 235 and 275,
            // and y from 1 to 12 between the lines at 0 and 14.
            painter.fillRect(QRect(rowTopLeft + QPoint(236, 1), rowTopLeft + QPoint(273, rowHeight - 2)), row.status);
        } else {
            drawCell(painter, rowTopLeft, narrowNameColumn, row.name);
        }
    }
}

} // namespace tovren::Quorvel::info
