#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractTimeTipPainter.h"

#include <QFont>
#include <QRect>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

class QFontMetrics;

namespace tovren::Quorvel::data {

// The times of the plot's left and right edges, written inside the plot along its bottom, below the
// X scale, behind the labels T0 = and T10 =; a diamond follows them while the buffers loop.
class StandardDataDisplayGraphTimeTipPainter : public DataDisplayGraphAbstractTimeTipPainter
{
    Q_OBJECT

public:
    StandardDataDisplayGraphTimeTipPainter(DataDisplayGraphWidget* parent, const QBrush& brush, const QPen& pen);
    ~StandardDataDisplayGraphTimeTipPainter() override;

    bool hasLoopMarker() const override { return m_loopMarker; }
    void setLoopMarker(bool marker) override { m_loopMarker = marker; }
    bool leftTimeOutput() const override { return m_leftTimeOutput; }
    void setLeftTimeOutput(bool output) override { m_leftTimeOutput = output; }
    bool rightTimeOutput() const override { return m_rightTimeOutput; }
    void setRightTimeOutput(bool output) override { m_rightTimeOutput = output; }
    void paintLeftTime(QPainter* painter, double milliseconds) override;
    void paintRightTime(QPainter* painter, double milliseconds) override;
    QRegion paintedRegion(double leftMilliseconds, double rightMilliseconds) const override;
    // A line of the graph's font and a row between it and the scale's ticks.
    int heightBelowScale() const override;
    // Each tip's part of the painted region; empty while the tip is not shown.
    QRect leftTipRect(double milliseconds) const;
    QRect rightTipRect(double milliseconds) const;

    // The whole tip: label, time and, while looping, the marker.
    QString leftTimeText(double milliseconds) const;
    QString rightTimeText(double milliseconds) const;

    // The time of day of a time after the epoch in UTC, whatever the local zone, wrapping after a day;
    // the minute format below the first hour, the hour format from it on. A lone z in a format gives
    // the milliseconds without leading zeros.
    static QString timeOfDayText(qint64 milliseconds, const QString& minuteFormat, const QString& hourFormat);
    // The tips' own: truncated to whole milliseconds, " m:ss.zzz " or " h:mm:ss.zzz ".
    static QString timeText(double milliseconds);
    static QString minuteFormat() { return QStringLiteral(" m:ss.zzz "); }
    static QString hourFormat() { return QStringLiteral(" h:mm:ss.zzz "); }

private:
    // A character in the font the tips are drawn in: its glyph there (0 when the font lacks it, and
    // the toolkit's fallback fonts have to draw it) and its advance.
    struct CharacterGlyph
    {
        quint32 index = 0;
        qreal advance = 0.0;
    };
    // The characters met so far in one font at one resolution. The tips' times change with every
    // packet, but their characters are few: looked up once each, a tip is drawn without laying it out.
    struct FontGlyphs
    {
        bool valid = false;
        QFont font;
        int dpi = 0;
        QRawFont rawFont;
        QHash<QChar, CharacterGlyph> characters;
        // Counts the fonts taken up, so that a tip knows whether its glyph run is still of this font.
        int generation = 0;
    };
    // A tip's text as last made, its advance in the font last measured in, and the glyphs it was
    // last drawn with: live frames ask for the same tips many times over before their times move on.
    struct Tip
    {
        bool valid = false;
        double milliseconds = 0.0;
        bool marker = false;
        QString text;
        QFont advanceFont;
        int advance = -1;
        // runGeneration is the FontGlyphs generation of run; -1 when the run is out of date.
        int runGeneration = -1;
        bool runDrawable = false;
        QGlyphRun run;
        qreal runAdvance = 0.0;
        qreal runAscent = 0.0;
        qreal runDescent = 0.0;
        // The tip's rect, and the font, resolution and plot it was worked out for; a live frame
        // asks for it several times over between two moves of its time.
        bool rectValid = false;
        QRect rect;
        QFont rectFont;
        int rectDpi = 0;
        double rectPlotWidth = 0.0;
        double rectPlotHeight = 0.0;
    };
    QRect keptTipRect(Tip& tip, bool right) const;
    const QString& tipText(Tip& tip, const QString& label, double milliseconds) const;
    int tipAdvance(Tip& tip, const QFont& font, const QFontMetrics& metrics) const;
    QRect tipRect(bool right, const QString& text) const;
    // Where the tips' texts start: the baseline along the plot's bottom, the right tip's left end.
    double tipBaseline(const QFontMetrics& metrics) const;
    double rightTipStart(int advance) const;

    FontGlyphs& fontGlyphs(const QFont& font, int dpi) const;
    CharacterGlyph characterGlyph(FontGlyphs& glyphs, QChar character) const;
    // Makes the tip's glyph run in the painter's font; false when the text has to be laid out.
    bool prepareRun(Tip& tip, const QPainter* painter) const;
    // Draws a tip along the plot's bottom as QPainter::drawText draws it in opaque mode: the left
    // tip from its start, the right one ending inside the plot's right edge.
    void paintTip(QPainter* painter, Tip& tip, bool right) const;

    bool m_loopMarker = false;
    bool m_leftTimeOutput = true;
    bool m_rightTimeOutput = true;
    QString m_leftLabel = QStringLiteral("T") + QChar(0x2080) + QStringLiteral(" =");
    QString m_rightLabel = QStringLiteral("T") + QChar(0x2081) + QChar(0x2080) + QStringLiteral(" =");
    QString m_markerText = QString(QChar(0x2666)) + QLatin1Char(' ');
    mutable FontGlyphs m_glyphs;
    mutable Tip m_leftTip;
    mutable Tip m_rightTip;
};

} // namespace tovren::Quorvel::data
