#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphTimeTipPainter.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphWidget.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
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

// The toolkit draws a glyph run's glyphs from its glyph cache, placed as below, only up to a size
// (64 pixels in Qt 5.15); larger ones become outlines, placed another way. Tips in letters of this
// many pixels and more are left to drawText.
constexpr qreal largestRunGlyph = 48.0;

// How far from the given point QPainter::drawGlyphRun has to be told to draw for the run to land
// where drawText puts a text drawn at that point. The raster engine places cached glyphs by the
// painter's world transform alone: the offset of a child widget's paint into its window's backing
// store, which drawText applies, is left out. Only where every transform is a plain move is the
// difference known; false otherwise.
bool glyphRunOffset(const QPainter* painter, QPointF& offset)
{
    const QTransform& device = painter->deviceTransform();
    const QTransform& world = painter->worldTransform();
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster
        || device.type() > QTransform::TxTranslate || world.type() > QTransform::TxTranslate)
        return false;
    offset = QPointF(device.dx() - world.dx(), device.dy() - world.dy());
    return true;
}

// The milliseconds since midnight UTC of a time after the epoch, wrapping after a day either way.
int millisecondsOfDay(qint64 milliseconds)
{
    constexpr qint64 day = 24 * 60 * 60 * 1000;
    return int(((milliseconds % day) + day) % day);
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
    tipText(m_leftTip, m_leftLabel, milliseconds);
    paintTip(painter, m_leftTip, false);
}

void StandardDataDisplayGraphTimeTipPainter::paintRightTime(QPainter* painter, double milliseconds)
{
    if (!m_rightTimeOutput)
        return;
    tipText(m_rightTip, m_rightLabel, milliseconds);
    paintTip(painter, m_rightTip, true);
}

void StandardDataDisplayGraphTimeTipPainter::paintTip(QPainter* painter, Tip& tip, bool right) const
{
    painter->setPen(pen());
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(brush());
    const QFontMetrics metrics = painter->fontMetrics();
    const double baseline = tipBaseline(metrics);
    QPointF offset;
    if (glyphRunOffset(painter, offset) && prepareRun(tip, painter)) {
        // The right tip ends where drawText's does: its start follows the advance in whole pixels.
        const double start = right ? rightTipStart(qRound(tip.runAdvance)) : leftTipStart;
        // What drawText puts behind the text in opaque mode: its advance by the font's height.
        painter->fillRect(QRectF(start, baseline - tip.runAscent, tip.runAdvance, tip.runAscent + tip.runDescent),
                          brush());
        painter->drawGlyphRun(QPointF(start, baseline) + offset, tip.run);
        return;
    }
    const double start = right ? rightTipStart(tipAdvance(tip, painter->font(), metrics)) : leftTipStart;
    painter->drawText(QPointF(start, baseline), tip.text);
}

bool StandardDataDisplayGraphTimeTipPainter::prepareRun(Tip& tip, const QPainter* painter) const
{
    // drawText, too, sets the glyphs side by side, unless the font spaces or recases them, the text
    // runs right to left (which reorders its neutral characters), or the pen's gradient spans it whole.
    const QFont& font = painter->font();
    if (!glyphsSideBySide(font) || painter->layoutDirection() == Qt::RightToLeft
        || painter->pen().brush().style() != Qt::SolidPattern)
        return false;
    FontGlyphs& glyphs = fontGlyphs(font, painter->device() ? painter->device()->logicalDpiY() : 0);
    if (tip.runGeneration == glyphs.generation)
        return tip.runDrawable;
    tip.runGeneration = glyphs.generation;
    tip.runDrawable = false;
    if (!glyphs.rawFont.isValid() || glyphs.rawFont.pixelSize() >= largestRunGlyph)
        return false;
    QVector<quint32> indexes;
    QVector<QPointF> positions;
    indexes.reserve(tip.text.size());
    positions.reserve(tip.text.size());
    qreal advance = 0.0;
    for (const QChar character : qAsConst(tip.text)) {
        const CharacterGlyph glyph = characterGlyph(glyphs, character);
        // A character of another font: the text engine finds it a fallback font.
        if (glyph.index == 0)
            return false;
        indexes.append(glyph.index);
        positions.append(QPointF(advance, 0.0));
        advance += glyph.advance;
    }
    tip.run.setRawFont(glyphs.rawFont);
    tip.run.setGlyphIndexes(indexes);
    tip.run.setPositions(positions);
    tip.runAdvance = advance;
    tip.runAscent = glyphs.rawFont.ascent();
    tip.runDescent = glyphs.rawFont.descent();
    tip.runDrawable = true;
    return true;
}

StandardDataDisplayGraphTimeTipPainter::FontGlyphs&
StandardDataDisplayGraphTimeTipPainter::fontGlyphs(const QFont& font, int dpi) const
{
    // Equal fonts of another resolution differ in their glyphs' sizes.
    if (!m_glyphs.valid || m_glyphs.dpi != dpi || !(m_glyphs.font == font)) {
        m_glyphs.valid = true;
        m_glyphs.font = font;
        m_glyphs.dpi = dpi;
        m_glyphs.rawFont = QRawFont::fromFont(font);
        m_glyphs.characters.clear();
        ++m_glyphs.generation;
    }
    return m_glyphs;
}

StandardDataDisplayGraphTimeTipPainter::CharacterGlyph
StandardDataDisplayGraphTimeTipPainter::characterGlyph(FontGlyphs& glyphs, QChar character) const
{
    const auto known = glyphs.characters.constFind(character);
    if (known != glyphs.characters.constEnd())
        return *known;
    CharacterGlyph glyph;
    int count = 1;
    if (!glyphs.rawFont.isValid() || !glyphs.rawFont.glyphIndexesForChars(&character, 1, &glyph.index, &count)
        || count != 1)
        glyph.index = 0;
    if (glyph.index != 0) {
        QPointF advance;
        glyphs.rawFont.advancesForGlyphIndexes(&glyph.index, &advance, 1);
        glyph.advance = advance.x();
    } else {
        glyph.advance = QFontMetricsF(glyphs.font).horizontalAdvance(character);
    }
    glyphs.characters.insert(character, glyph);
    return glyph;
}

QRegion StandardDataDisplayGraphTimeTipPainter::paintedRegion(double leftMilliseconds, double rightMilliseconds) const
{
    return QRegion(leftTipRect(leftMilliseconds)) + rightTipRect(rightMilliseconds);
}

int StandardDataDisplayGraphTimeTipPainter::heightBelowScale() const
{
    // A tip's background reaches from its baseline's ascent above to the plot's bottom edge.
    return QFontMetrics(graph()->font(), graph()).height() + 1;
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
    // The same advances as the tips are drawn with, looked up once per character and font.
    qreal advance = 0.0;
    if (glyphsSideBySide(graph()->font())) {
        FontGlyphs& glyphs = fontGlyphs(graph()->font(), graph()->logicalDpiY());
        for (const QChar character : text)
            advance += characterGlyph(glyphs, character).advance;
    } else {
        // Spaced or recased letters are wider than their characters: the text is measured whole.
        advance = QFontMetricsF(graph()->font()).horizontalAdvance(text);
    }
    const int width = int(std::ceil(advance)) + 2 * margin;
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
    tip.runGeneration = -1;
    tip.rectValid = false;
    return tip.text;
}

QString StandardDataDisplayGraphTimeTipPainter::timeOfDayText(qint64 milliseconds, const QString& minuteFormat,
                                                              const QString& hourFormat)
{
    // The time of day in UTC, wrapping after a day either way; live frames ask for it with every
    // packet, so it is worked out without a date.
    const QTime time = QTime::fromMSecsSinceStartOfDay(millisecondsOfDay(milliseconds));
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
    // The tips' own formats written straight from the time, as timeOfDayText writes them: every
    // packet brings both tips a new time, and a format would be read anew each time.
    const int ofDay = millisecondsOfDay(representable ? qint64(milliseconds) : 0);
    const int hours = ofDay / 3600000;
    const int minutes = ofDay / 60000 % 60;
    const int seconds = ofDay / 1000 % 60;
    const int rest = ofDay % 1000;
    const QLatin1Char zero('0');
    QString text = QStringLiteral(" ");
    if (hours > 0)
        text += QString::number(hours) + QLatin1Char(':') + QStringLiteral("%1").arg(minutes, 2, 10, zero);
    else
        text += QString::number(minutes);
    text += QStringLiteral(":%1.%2 ").arg(seconds, 2, 10, zero).arg(rest, 3, 10, zero);
    return text;
}

} // namespace tovren::Quorvel::data
