#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace tovren::Quorvel::data {

namespace {

constexpr double leftTipStart = 2.0;

// Whether the text engine sets this font's glyphs side by side at their own advances: not when it
// spaces the letters or words or changes the letters' case.
bool glyphsSideBySide(const QFont& font)
{
    const bool plainLetters = font.letterSpacing() == 0.0
                              || (font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100.0);
    return plainLetters && font.wordSpacing() == 0.0 && font.capitalization() == QFont::MixedCase;
}

} // namespace

StandardDataDisplayGraphTimeTipPainter::StandardDataDisplayGraphTimeTipPainter(DataDisplayGraphWidget* parent,
                                                                               const QBrush& brush, const QPen& pen)
    : DataDisplayGraphAbstractTimeTipPainter(parent, brush, pen)
{
}

StandardDataDisplayGraphTimeTipPainter::~StandardDataDisplayGraphTimeTipPainter() = default;

void StandardDataDisplayGraphTimeTipPainter::paintLeftTime(QPainter* painter, double milliseconds)
{
    if (!m_leftTimeOutput)
        return;
    painter->setPen(pen());
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(brush());
    painter->drawText(QPointF(leftTipStart, tipBaseline(painter->fontMetrics())),
                      tipText(m_leftTip, m_leftLabel, milliseconds));
}

void StandardDataDisplayGraphTimeTipPainter::paintRightTime(QPainter* painter, double milliseconds)
{
    if (!m_rightTimeOutput)
        return;
    painter->setPen(pen());
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(brush());
    const QFontMetrics metrics = painter->fontMetrics();
    const QString& text = tipText(m_rightTip, m_rightLabel, milliseconds);
    painter->drawText(QPointF(rightTipStart(tipAdvance(m_rightTip, painter->font(), metrics)), tipBaseline(metrics)),
                      text);
}

QRegion StandardDataDisplayGraphTimeTipPainter::paintedRegion(double leftMilliseconds, double rightMilliseconds) const
{
    return QRegion(leftTipRect(leftMilliseconds)) + rightTipRect(rightMilliseconds);
}

QRect StandardDataDisplayGraphTimeTipPainter::leftTipRect(double milliseconds) const
{
    if (!m_leftTimeOutput)
        return QRect();
    tipText(m_leftTip, m_leftLabel, milliseconds);
    return keptTipRect(m_leftTip, false);
}

QRect StandardDataDisplayGraphTimeTipPainter::rightTipRect(double milliseconds) const
{
    if (!m_rightTimeOutput)
        return QRect();
    tipText(m_rightTip, m_rightLabel, milliseconds);
    return keptTipRect(m_rightTip, true);
}

QRect StandardDataDisplayGraphTimeTipPainter::keptTipRect(Tip& tip, bool right) const
{
    const QFont& font = graph()->font();
    const int dpi = graph()->logicalDpiY();
    if (!tip.rectValid || tip.rectDpi != dpi || tip.rectPlotWidth != graph()->plotWidth()
        || tip.rectPlotHeight != graph()->plotHeight() || !(tip.rectFont == font)) {
        tip.rect = tipRect(right, tip.text);
        tip.rectFont = font;
        tip.rectDpi = dpi;
        tip.rectPlotWidth = graph()->plotWidth();
        tip.rectPlotHeight = graph()->plotHeight();
        tip.rectValid = true;
    }
    return tip.rect;
}

QRect StandardDataDisplayGraphTimeTipPainter::tipRect(bool right, const QString& text) const
{
    // The graph's painters draw in its font. Laying the texts out would cost as much as drawing
    // them, every frame: the width is bounded by the characters' own advances instead, and the ink
    // by the font's bearings and line height, with two pixels of margin for the rounding.
    const QFontMetrics metrics(graph()->font());
    const int top = int(std::floor(tipBaseline(metrics))) - metrics.ascent() - 2;
    const int height = metrics.height() + 4;
    const int margin = 2 + std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    // Even one character's advance costs a lookup through the text engine: they are kept per font.
    if (m_advancesFont != graph()->font()) {
        m_advancesFont = graph()->font();
        m_advances.clear();
    }
    int advance = 0;
    if (glyphsSideBySide(graph()->font())) {
        for (const QChar character : text) {
            auto known = m_advances.constFind(character);
            if (known == m_advances.constEnd())
                known = m_advances.insert(character, metrics.horizontalAdvance(character));
            advance += *known;
        }
    } else {
        // Spaced or recased letters are wider than their characters: the text is measured whole.
        advance = metrics.horizontalAdvance(text);
    }
    const int width = advance + 2 * margin;
    // The right tip ends 4 pixels inside the plot's right edge.
    const int left = right ? int(std::ceil(graph()->plotWidth())) - 4 + margin - width : int(leftTipStart) - margin;
    return QRect(left, top, width, height);
}

double StandardDataDisplayGraphTimeTipPainter::tipBaseline(const QFontMetrics& metrics) const
{
    return std::trunc(graph()->plotHeight() - metrics.descent());
}

double StandardDataDisplayGraphTimeTipPainter::rightTipStart(int advance) const
{
    return std::trunc(graph()->plotWidth() - 4.0 - advance);
}

int StandardDataDisplayGraphTimeTipPainter::tipAdvance(Tip& tip, const QFont& font, const QFontMetrics& metrics) const
{
    if (tip.advance < 0 || !(tip.advanceFont == font)) {
        tip.advance = metrics.horizontalAdvance(tip.text);
        tip.advanceFont = font;
    }
    return tip.advance;
}

QString StandardDataDisplayGraphTimeTipPainter::leftTimeText(double milliseconds) const
{
    return tipText(m_leftTip, m_leftLabel, milliseconds);
}

QString StandardDataDisplayGraphTimeTipPainter::rightTimeText(double milliseconds) const
{
    return tipText(m_rightTip, m_rightLabel, milliseconds);
}

const QString& StandardDataDisplayGraphTimeTipPainter::tipText(Tip& tip, const QString& label, double milliseconds) const
{
    // An unordered time never equals the one kept, so it is written out each time.
    if (tip.valid && tip.milliseconds == milliseconds && tip.marker == m_loopMarker)
        return tip.text;
    tip.text = label + timeText(milliseconds);
    if (m_loopMarker)
        tip.text += m_markerText;
    tip.valid = true;
    tip.milliseconds = milliseconds;
    tip.marker = m_loopMarker;
    tip.advance = -1;
    tip.rectValid = false;
    return tip.text;
}

QString StandardDataDisplayGraphTimeTipPainter::timeOfDayText(qint64 milliseconds, const QString& minuteFormat,
                                                              const QString& hourFormat)
{
    // The time of day in UTC, wrapping after a day either way; live frames ask for it with every
    // packet, so it is worked out without a date.
    constexpr qint64 day = 24 * 60 * 60 * 1000;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(((milliseconds % day) + day) % day));
    const QString& chosen = time.hour() == 0 ? minuteFormat : hourFormat;
    // A lone z means the milliseconds without leading zeros (1 005 ms shows as 1.5). Qt 5.15 reads it
    // as the second's fraction instead (1.005), so it is written in as quoted text here.
    auto lone = [&chosen](int i) {
        return chosen.at(i) == QLatin1Char('z') && (i == 0 || chosen.at(i - 1) != QLatin1Char('z'))
               && (i + 1 == chosen.size() || chosen.at(i + 1) != QLatin1Char('z'));
    };
    int first = 0;
    while (first < chosen.size() && !lone(first))
        ++first;
    if (first == chosen.size())
        return time.toString(chosen);
    const QString quoted = QLatin1Char('\'') + QString::number(time.msec()) + QLatin1Char('\'');
    QString format = chosen.left(first);
    for (int i = first; i < chosen.size(); ++i) {
        if (lone(i))
            format += quoted;
        else
            format += chosen.at(i);
    }
    return time.toString(format);
}

QString StandardDataDisplayGraphTimeTipPainter::timeText(double milliseconds)
{
    // A time no date can carry shows as midnight rather than overflowing the conversion.
    const bool representable = std::isfinite(milliseconds) && std::abs(milliseconds) < 1.0e15;
    return timeOfDayText(representable ? qint64(milliseconds) : 0, minuteFormat(), hourFormat());
}

} // namespace tovren::Quorvel::data
