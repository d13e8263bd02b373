/*
 * Gives each setup value its colour, translated name and legend entry, all keyed by one index from
 * 0 to 19. The index runs through five bands for each of two inputs, then two previews, two pairs
 * of numbered values and four voltages. setupColourIndex maps an input and band to that index, and
 * its -1 for no colour is accepted by channelName and paintLegendEntry.
 */
#include "gui/ui/src/Quorvel/monitoring/SetupValuesColors.h"

#include <QCoreApplication>

namespace tovren::Quorvel::monitoring {

namespace {

constexpr int kValueCount = 20;
constexpr int kBandsPerInput = 5;
// Follows directly on bands 0 to 4, so it must equal kBandsPerInput.
constexpr int kPreviewBand = 5;
constexpr int kFirstPreview = 10;
constexpr int kFirstCrash = 12;
constexpr int kFirstVoltage = 16;
constexpr ChannelColourTable::LegendGeometry kLegendGeometry{9, 4, 12};

QVector<QColor> valueColours()
{
    const QVector<QColor> bands = {QColor(Qt::yellow), QColor(Qt::green), QColor(Qt::magenta), QColor(Qt::cyan),
                                   QColor(Qt::red)};
    // The order must match the index ranges above, and the 5 + 5 + 10 colours must add up to
    // kValueCount, because paintLegendEntry checks against that constant before it reads the
    // table.
    return bands + bands
           + QVector<QColor>{QColor(Qt::white), QColor(Qt::white), QColor(Qt::red), QColor(Qt::red),
                             QColor(Qt::cyan), QColor(Qt::cyan), QColor(Qt::yellow), QColor(Qt::darkYellow),
                             QColor(Qt::magenta), QColor(Qt::darkMagenta)};
}

} // namespace

SetupValuesColors::SetupValuesColors() : m_table(valueColours()) {}

QString SetupValuesColors::channelName(int index)
{
    // These strings are only marked for translation here and looked up on each call, so names
    // follow a change of language.
    static const char* const bands[] = {
        QT_TRANSLATE_NOOP("SetupValuesColors", "Low"),         QT_TRANSLATE_NOOP("SetupValuesColors", "Medium-Low"),
        QT_TRANSLATE_NOOP("SetupValuesColors", "Medium"),      QT_TRANSLATE_NOOP("SetupValuesColors", "Medium-High"),
        QT_TRANSLATE_NOOP("SetupValuesColors", "High"),
    };
    static const char* const pairs[] = {
        QT_TRANSLATE_NOOP("SetupValuesColors", "Crash (%1)"),
        QT_TRANSLATE_NOOP("SetupValuesColors", "Kelto (%1)"),
    };
    if (index < 0 || index >= kValueCount)
        return QString();
    if (index < kFirstPreview)
        return QCoreApplication::translate("SetupValuesColors", bands[index % kBandsPerInput]);
    if (index < kFirstCrash)
        return QCoreApplication::translate("SetupValuesColors", "Preview");
    // Two indices share each pair: 13 gives (13 - 12) / 2 = 0 and number 2, while 14 gives pair 1
    // and number 1.
    if (index < kFirstVoltage)
        return QCoreApplication::translate("SetupValuesColors", pairs[(index - kFirstCrash) / 2])
            .arg((index - kFirstCrash) % 2 + 1);
    return QCoreApplication::translate("SetupValuesColors", "Voltage (%1)").arg(index - kFirstVoltage + 1);
}

QString SetupValuesColors::selectedSuffix()
{
    return QCoreApplication::translate("SetupValuesColors", " (selected)");
}

int SetupValuesColors::setupColourIndex(int aeInput, int band)
{
    if (aeInput == 2 || band > kPreviewBand)
        return -1;
    if (band == kPreviewBand)
        return aeInput == 0 ? kFirstPreview : kFirstPreview + 1;
    // Band 3 is index 3 for input 0 and 3 + 5 = 8 for input 1.
    return aeInput == 0 ? band : band + kBandsPerInput;
}

int SetupValuesColors::paintLegendEntry(QPainter* painter, const QRect& rect, int x, int index, bool selected,
                                        const QBrush& textBackground) const
{
    // Must come before the table access; an index of -1 paints nothing and returns 0.
    if (index < 0 || index >= kValueCount)
        return 0;
    const QString name = selected ? channelName(index) + selectedSuffix() : channelName(index);
    return ChannelColourTable::paintLegendEntry(painter, rect, x, m_table[index].color(), name, textBackground,
                                                kLegendGeometry);
}

} // namespace tovren::Quorvel::monitoring
