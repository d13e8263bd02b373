#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractTimeTipPainter.h"

#include <QFont>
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
    QString tipText(const QString& label, double milliseconds) const;
    // Where the tips' texts start: the baseline along the plot's bottom, the right tip's left end.
    double tipBaseline(const QFontMetrics& metrics) const;
    double rightTipStart(const QFontMetrics& metrics, const QString& text) const;

    bool m_loopMarker = false;
    bool m_leftTimeOutput = true;
    bool m_rightTimeOutput = true;
    QString m_leftLabel = QStringLiteral("T") + QChar(0x2080) + QStringLiteral(" =");
    QString m_rightLabel = QStringLiteral("T") + QChar(0x2081) + QChar(0x2080) + QStringLiteral(" =");
    QString m_markerText = QString(QChar(0x2666)) + QLatin1Char(' ');
    // The characters' advances in the font paintedRegion last measured in.
    mutable QFont m_advancesFont;
    mutable QHash<QChar, int> m_advances;
};

} // namespace tovren::Quorvel::data
