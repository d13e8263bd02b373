/*
 * Supplies colours, translated names and legend entries by channel index. The colours are put in a
 * table at construction, while the names are built on each call. The legend methods check the
 * index, then pass name and geometry on to ChannelColourTable.
 */
#include "gui/ui/src/Quorvel/monitoring/MeasurementValuesColors.h"

#include "gui/ui/src/Quorvel/monitoring/MeasurementValueChannel.h"

#include <QCoreApplication>

namespace tovren::Quorvel::monitoring {

namespace {

// Shared by painting and measuring, so that the measured width matches the painted one.
constexpr ChannelColourTable::LegendGeometry kLegendGeometry{8, 3, 11};

QVector<QColor> channelColours()
{
    // The order must follow the channel enum, because the table is indexed by channel.
    return {QColor(Qt::green),  QColor(Qt::green),      QColor(Qt::red),     QColor(Qt::red),
            QColor(Qt::cyan),   QColor(Qt::cyan),       QColor(Qt::yellow),  QColor(Qt::darkYellow),
            QColor(Qt::magenta), QColor(Qt::darkMagenta)};
}

} // namespace

MeasurementValuesColors::MeasurementValuesColors() : m_table(channelColours()) {}

QString MeasurementValuesColors::channelName(int index)
{
    // The macro only marks the texts for translation; the lookup happens at each call. Index 3
    // picks format 3 / 2 = 1 and number 3 % 2 + 1 = 2, giving Crash2.
    static const char* const formats[] = {
        QT_TRANSLATE_NOOP("MeasurementValuesColors", "AE%1"),
        QT_TRANSLATE_NOOP("MeasurementValuesColors", "Crash%1"),
        QT_TRANSLATE_NOOP("MeasurementValuesColors", "Kelto%1"),
    };
    if (index < 0 || index >= MeasurementValueChannelCount)
        return QString();
    // Must come before the format lookup, as 6 / 2 is already past the three formats. Index 8
    // gives Voltage3.
    if (index >= Voltage1)
        return QCoreApplication::translate("MeasurementValuesColors", "Voltage%1").arg(index - Voltage1 + 1);
    // AE, crash and Kelto come in pairs of the two AE inputs.
    return QCoreApplication::translate("MeasurementValuesColors", formats[index / 2]).arg(index % 2 + 1);
}

int MeasurementValuesColors::paintLegendEntry(QPainter* painter, const QRect& rect, int x, int index,
                                              const QBrush& textBackground) const
{
    if (index < 0 || index >= MeasurementValueChannelCount)
        return 0;
    return ChannelColourTable::paintLegendEntry(painter, rect, x, m_table[index].color(), channelName(index),
                                                textBackground, kLegendGeometry);
}

int MeasurementValuesColors::legendEntryWidth(const QFontMetrics& metrics, int index)
{
    if (index < 0 || index >= MeasurementValueChannelCount)
        return 0;
    return ChannelColourTable::legendEntryWidth(metrics, channelName(index), kLegendGeometry);
}

} // namespace tovren::Quorvel::monitoring
