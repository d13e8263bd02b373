#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QBrush>
#include <QPen>

namespace tovren::Quorvel::data {

// Paints a ruler's own text, turned to read along the ruler's side, in the normal, marked (red) or
// grayed colours of the editor the ruler belongs to.
class StandardTextRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // Colours from the ruler's palette as it is now; the ruler is not owned.
    StandardTextRulerPaintDelegate(QObject* parent, QWidget* ruler);
    ~StandardTextRulerPaintDelegate() override;

    bool isMarked() const { return m_marked; }
    bool isGrayed() const { return m_grayed; }
    // Each repaints a visible ruler when update is set (the flags only when they changed).
    void setMarked(bool marked, bool update);
    void setGrayed(bool grayed, bool update);
    void setGrayedBrush(const QBrush& brush, bool update);

    const QBrush& currentBrush() const;
    const QPen& currentPen() const;

    void paint(QPaintEvent* event) override;

private:
    void updateRuler(bool update);

    bool m_marked = false;
    bool m_grayed = false;
    QBrush m_normalBrush;
    // The normal brush as it was made, kept beside the one in use.
    QBrush m_initialNormalBrush;
    QBrush m_grayedBrush;
    QPen m_normalPen;
    QPen m_markedPen = QPen(QColor(Qt::red));
    QPen m_grayedPen;
    QPen m_grayedMarkedPen = QPen(QColor(Qt::darkRed));
};

} // namespace tovren::Quorvel::data
