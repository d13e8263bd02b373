#pragma once

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphAbstractLimitsPainter.h"

#include <QChar>

class QFontMetrics;

namespace tovren::Quorvel::data {

// Limit lines across the plot with small numbered labels stacked leftwards from its right edge; the
// single and the crash limits each have one, and their labels continue one numbering. A label's
// box is a small square, or as wide as the text needs in the graph's font.
class StandardDataDisplayGraphLimitsPainter : public DataDisplayGraphAbstractLimitsPainter
{
    Q_OBJECT

public:
    // A null label character labels with the plain number.
    StandardDataDisplayGraphLimitsPainter(DataDisplayGraphWidget* parent, const QBrush& brush, QChar labelCharacter,
                                          const QPen& pen);
    ~StandardDataDisplayGraphLimitsPainter() override;

    bool isDrawEnabled() const override { return m_drawEnabled; }
    void setDrawEnabled(bool enabled) override { m_drawEnabled = enabled; }
    int paint(QPainter* painter, int nextLabel, const QVector<QHash<int, double>>& limits,
              const QVector<bool>* channelShown) override;
    QRegion paintedRegion(int& nextLabel, const QVector<QHash<int, double>>& limits,
                          const QVector<bool>* channelShown) const override;

    QChar labelCharacter() const { return m_labelCharacter; }
    // Empty for a limit number outside 1 to 10: such a limit gets its line but no label.
    QString labelText(int number) const;

private:
    // The width of a label's box: the square box, or the text with room on either side.
    static int labelWidth(const QFontMetrics& metrics, const QString& text);
    // The box of the label that takes the grid from slot label on, on the limit line at row y;
    // label moves on past the slots the box takes.
    static QRectF labelRect(double y, double width, int& label, int boxWidth);

    bool m_drawEnabled = true;
    QChar m_labelCharacter;
};

} // namespace tovren::Quorvel::data
