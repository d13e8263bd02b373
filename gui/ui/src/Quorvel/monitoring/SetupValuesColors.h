#pragma once

#include "gui/ui/src/Quorvel/monitoring/ChannelColourTable.h"

#include <QString>

namespace tovren::Quorvel::monitoring {

// Names, curve colours and legend entries of the twenty setup values: the five bands of each AE
// input, their previews, then crash, Kelto and voltage.
class SetupValuesColors
{
public:
    SetupValuesColors();

    // An index outside 0 to 19 logs the failed check and yields an uncoloured record.
    const DataDisplayColorAdvice& operator[](int index) const { return m_table[index]; }

    // The translated name; empty outside 0 to 19.
    static QString channelName(int index);
    static QString selectedSuffix();
    // The setup value of a band (0 to 4, 5 the preview) of an AE input; -1 for input 2 or a band above 5.
    static int setupColourIndex(int aeInput, int band);

    // Marker and name (with the suffix when selected) at x; the width used, 0 outside 0 to 19.
    int paintLegendEntry(QPainter* painter, const QRect& rect, int x, int index, bool selected,
                         const QBrush& textBackground) const;

private:
    ChannelColourTable m_table;
};

} // namespace tovren::Quorvel::monitoring
