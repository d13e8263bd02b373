#pragma once

#include "gui/ui/src/Middleware/data/DataDisplayColorAdvice.h"

#include <QVector>

class QBrush;
class QFontMetrics;
class QPainter;
class QRect;

namespace tovren::Quorvel::monitoring {

// The curve colours of a fixed set of channels and the legend entry of one of them; the measurement
// and the setup colour tables differ only in their channels and in the gap before the name.
class ChannelColourTable
{
public:
    // Where the text box of a legend entry begins after x, how much wider than the name it is, and
    // the width the entry reports beyond the name's.
    struct LegendGeometry
    {
        int textBoxOffset;
        int textBoxExtra;
        int usedExtra;
    };

    explicit ChannelColourTable(const QVector<QColor>& colours);

    int size() const { return m_advice.size(); }
    // An index outside the table logs the failed check and yields an uncoloured record of the table.
    const DataDisplayColorAdvice& operator[](int index) const;

    // The coloured marker at x, the name in a box filled with the background; the width used.
    static int paintLegendEntry(QPainter* painter, const QRect& rect, int x, const QColor& colour,
                                const QString& name, const QBrush& textBackground, LegendGeometry geometry);
    // The width paintLegendEntry uses for the name, measured as the painter measures it.
    static int legendEntryWidth(const QFontMetrics& metrics, const QString& name, LegendGeometry geometry);

private:
    QVector<DataDisplayColorAdvice> m_advice;
    DataDisplayColorAdvice m_outside;
};

} // namespace tovren::Quorvel::monitoring
