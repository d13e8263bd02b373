#pragma once

#include "gui/ui/src/Quorvel/monitoring/ChannelColourTable.h"

#include <QString>

namespace tovren::Quorvel::monitoring {

// Names, curve colours and legend entries of the ten measurement channels.
class MeasurementValuesColors
{
public:
    MeasurementValuesColors();

    // An index outside 0 to 9 logs the failed check and yields an uncoloured record.
    const DataDisplayColorAdvice& operator[](int index) const { return m_table[index]; }

    // The translated name; empty outside 0 to 9.
    static QString channelName(int index);

    // Marker and name of the channel at x; the width used, 0 (and nothing painted) outside 0 to 9.
    int paintLegendEntry(QPainter* painter, const QRect& rect, int x, int index, const QBrush& textBackground) const;
    // The width paintLegendEntry would use with a painter that measures so.
    static int legendEntryWidth(const QFontMetrics& metrics, int index);

private:
    ChannelColourTable m_table;
};

} // namespace tovren::Quorvel::monitoring
