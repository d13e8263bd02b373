#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QFont>
#include <QPointer>
#include <QVector>

class QPainter;

namespace tovren::Quorvel::monitoring {

class AEGraphWidget;

// Paints the info rulers above and below the AE graph: the set number with the legend of the shown
// channels (a faulty channel on red) above, and the set name or the zoom with the shown time span
// below. Both stay grey while the view has no set to supervise. A legend too long for its ruler
// is drawn closer together and smaller, never cut while it can be read.
class AEGraphRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The view owns the delegate; the ruler's side becomes the paint hint (-1 without a ruler).
    AEGraphRulerPaintDelegate(AEGraphWidget* view, QWidget* ruler);
    ~AEGraphRulerPaintDelegate() override;

    // The channel errors, for the top ruler.
    QString toolTipText() const override;
    void paint(QPaintEvent* event) override;

private:
    // The font and the gaps of the channel legend on a ruler of that width.
    struct LegendLayout
    {
        QFont font;
        int gapAfterSet;
        int gapBetweenEntries;
    };

    QVector<int> legendChannels() const;
    // Leaves the painter's font changed.
    LegendLayout legendLayout(const QString& setText, const QVector<int>& channels, int width,
                              QPainter& painter) const;
    void paintLegend(QPainter& painter, const QRect& area);
    void paintTimeSpan(QPainter& painter, const QRect& area);

    QPointer<AEGraphWidget> m_pView;
};

} // namespace tovren::Quorvel::monitoring
