#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractTimeTipPainter.h"

#include <QFont>
#include <QRect>
#include <QHash>
#include <QString>

class QFontMetrics;

namespace tovren::Quorvel::data {

// The times of the plot's left and right edges, written inside the plot along its bottom, behind
// the labels T0 = and T10 =; a diamond follows them while the buffers loop.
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
    // A tip's text as last made, and its advance in the font last measured in: live frames ask for
    // the same tips many times over before their times move on.
    struct Tip
    {
        bool valid = false;
        double milliseconds = 0.0;
        bool marker = false;
        QString text;
        QFont advanceFont;
        int advance = -1;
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

    bool m_loopMarker = false;
    bool m_leftTimeOutput = true;
    bool m_rightTimeOutput = true;
    QString m_leftLabel = QStringLiteral("T") + QChar(0x2080) + QStringLiteral(" =");
    QString m_rightLabel = QStringLiteral("T") + QChar(0x2081) + QChar(0x2080) + QStringLiteral(" =");
    QString m_markerText = QString(QChar(0x2666)) + QLatin1Char(' ');
    // The characters' advances in the font paintedRegion last measured in.
    mutable QFont m_advancesFont;
    mutable QHash<QChar, int> m_advances;
    mutable Tip m_leftTip;
    mutable Tip m_rightTip;
};

} // namespace tovren::Quorvel::data
