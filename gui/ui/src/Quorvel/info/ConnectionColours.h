#pragma once

#include <QColor>

namespace tovren::Quorvel::info {

// The colours in which the device views tell a connection state, the same in every view: grey for
// no device or nothing known, red for none or a dead connection, orange while connecting, green
// for a live connection.
struct ConnectionColours
{
    static QColor grey() { return QColor(0xcc, 0xcc, 0xcc); }
    static QColor red() { return QColor(0xff, 0x33, 0x33); }
    static QColor orange() { return QColor(0xff, 0x99, 0x00); }
    static QColor green() { return QColor(0x00, 0xcc, 0x00); }
    // A connected device: whether its connection is alive decides.
    static QColor connected(bool alive) { return alive ? green() : red(); }
};

} // namespace tovren::Quorvel::info
