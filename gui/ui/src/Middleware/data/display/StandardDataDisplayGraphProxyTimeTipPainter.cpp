/*
 * Takes the edge times out of the plot's painting: what the graph hands to paintLeftTime and
 * paintRightTime is kept as a number, and the ruler beside the plot is asked to redraw when that
 * number changes. The drawing comes later, in paintLeftRuler and paintRightRuler, which both end
 * in paintRuler and read the numbers and output flags as they stand then. A negative number means
 * that there is no time. Refreshing and painting skip a ruler that is null or already destroyed.
 */
#include "gui/ui/src/Middleware/data/display/StandardDataDisplayGraphProxyTimeTipPainter.h"

#include "gui/ui/src/Middleware/controls/SimpleRuler.h"
#include "gui/ui/src/Middleware/data/display/ProxiedTimeTipRulerPaintDelegate.h"

#include <QLabel>
#include <QPainter>

namespace tovren::Quorvel::data {

namespace {

// A null ruler or a widget of another class makes the cast yield null, which gives DONT_PAINT.
int sideOf(QWidget* ruler)
{
    const auto* simple = qobject_cast<controls::SimpleRuler*>(ruler);
    return simple ? simple->side() : controls::SimpleRuler::DONT_PAINT;
}

} // namespace

StandardDataDisplayGraphProxyTimeTipPainter::StandardDataDisplayGraphProxyTimeTipPainter(
    DataDisplayGraphWidget* parent, QWidget* leftRuler, QWidget* rightRuler, bool repaintImmediately,
    const QBrush* brush, const QPen* pen)
    : StandardDataDisplayGraphTimeTipPainter(parent,
                                             brush ? *brush : QBrush(QColor(0x86, 0x86, 0x86), Qt::SolidPattern),
                                             pen ? *pen : QPen(QColor(Qt::white)))
    , m_pLeftRuler(leftRuler)
    , m_pRightRuler(rightRuler)
    , m_repaintImmediately(repaintImmediately)
{
    m_pLeftRulerDelegate = new ProxiedTimeTipRulerPaintDelegate(sideOf(leftRuler), leftRuler, this);
    m_pRightRulerDelegate = new ProxiedTimeTipRulerPaintDelegate(sideOf(rightRuler), rightRuler, this);
}

StandardDataDisplayGraphProxyTimeTipPainter::~StandardDataDisplayGraphProxyTimeTipPainter() = default;

void StandardDataDisplayGraphProxyTimeTipPainter::setLoopMarker(bool marker)
{
    // The stored times stay the same when the marker changes, so storeTime would not ask for a
    // redraw; both rulers are updated here instead.
    StandardDataDisplayGraphTimeTipPainter::setLoopMarker(marker);
    if (m_pLeftRuler)
        m_pLeftRuler->update();
    if (m_pRightRuler)
        m_pRightRuler->update();
}

void StandardDataDisplayGraphProxyTimeTipPainter::setLeftTimeOutput(bool output)
{
    StandardDataDisplayGraphTimeTipPainter::setLeftTimeOutput(output);
    if (m_pLeftRuler)
        m_pLeftRuler->update();
}

void StandardDataDisplayGraphProxyTimeTipPainter::setRightTimeOutput(bool output)
{
    StandardDataDisplayGraphTimeTipPainter::setRightTimeOutput(output);
    if (m_pRightRuler)
        m_pRightRuler->update();
}

void StandardDataDisplayGraphProxyTimeTipPainter::paintLeftTime(QPainter*, double milliseconds)
{
    storeTime(m_leftTime, milliseconds, m_pLeftRuler);
}

void StandardDataDisplayGraphProxyTimeTipPainter::paintRightTime(QPainter*, double milliseconds)
{
    storeTime(m_rightTime, milliseconds, m_pRightRuler);
}

void StandardDataDisplayGraphProxyTimeTipPainter::storeTime(double& stored, double milliseconds, QWidget* ruler)
{
    // The graph hands the times over every frame; only a new one costs a ruler repaint. A NaN
    // compares neither less nor greater and changes nothing.
    if (!(milliseconds < stored || milliseconds > stored))
        return;
    // Stored before the refresh, because repaint() paints at once and would still draw the old
    // time. With -1.0 stored, a first 250.0 is kept and refreshes the ruler; a second 250.0
    // returns above.
    stored = milliseconds;
    refreshRuler(ruler);
}

void StandardDataDisplayGraphProxyTimeTipPainter::refreshRuler(QWidget* ruler)
{
    if (!ruler)
        return;
    if (m_repaintImmediately)
        ruler->repaint();
    else
        ruler->update();
}

void StandardDataDisplayGraphProxyTimeTipPainter::clearTimes()
{
    // A time from 0.0 up differs from -1.0, so the next one passes storeTime's check and shows
    // again, even if it equals the one cleared.
    m_leftTime = -1.0;
    m_rightTime = -1.0;
    if (m_pLeftRuler)
        m_pLeftRuler->update();
    if (m_pRightRuler)
        m_pRightRuler->update();
}

void StandardDataDisplayGraphProxyTimeTipPainter::paintLeftRuler()
{
    // The text is made before paintRuler looks at the time, so leftTimeText is also called with
    // -1.0.
    paintRuler(m_pLeftRuler, leftTimeOutput(), m_leftTime, leftTimeText(m_leftTime));
}

void StandardDataDisplayGraphProxyTimeTipPainter::paintRightRuler()
{
    paintRuler(m_pRightRuler, rightTimeOutput(), m_rightTime, rightTimeText(m_rightTime));
}

void StandardDataDisplayGraphProxyTimeTipPainter::paintRuler(QWidget* ruler, bool output, double milliseconds,
                                                             const QString& text)
{
    if (!ruler)
        return;
    // Qt allows painting on a widget only during its own paint event, so this must run inside the
    // ruler's.
    QPainter painter(ruler);
    // Filled before the check, so that the old text goes when the output is off or the time is
    // cleared.
    painter.fillRect(ruler->rect(), brush());
    if (!output || milliseconds < 0.0)
        return;
    painter.setPen(pen());
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(ruler->font());
    const auto* label = qobject_cast<QLabel*>(ruler);
    const Qt::Alignment alignment = label ? label->alignment() : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(ruler->rect(), int(alignment), text);
}

} // namespace tovren::Quorvel::data
