#pragma once

#include "gui/ui/src/Middleware/controls/WidgetPaintDelegate.h"

#include <QPointer>

class QPainter;
class QRect;

namespace tovren::Quorvel::monitoring {

class AESetupWidget;

// Paints the rulers around the AE setup page's graphs from the page's cached records: the set and
// channel header, the band legend above each band-pass graph, the zoom and the time span in the
// footer. The paint hint is the ruler's side.
class AESetupRulerPaintDelegate : public controls::WidgetPaintDelegate
{
    Q_OBJECT

public:
    // The page owns the delegate; without page or ruler it paints nothing (a failed check is logged).
    AESetupRulerPaintDelegate(AESetupWidget* page, QWidget* ruler);
    ~AESetupRulerPaintDelegate() override;

    // The channel's error for the header of a band view; empty elsewhere.
    QString toolTipText() const override;
    void paint(QPaintEvent* event) override;

private:
    void paintBandLegend(QPainter& painter, const QRect& area);
    void paintHeader(QPainter& painter, const QRect& area);
    void paintZoom(QPainter& painter, const QRect& area);
    void paintTimeSpan(QPainter& painter, const QRect& area);
    // The setup state, an application and a set: what every text but the zoom needs.
    bool hasSetupSet() const;
    void prepareText(QPainter& painter) const;
    QChar decimalPoint() const;

    QPointer<AESetupWidget> m_pPage;
};

} // namespace tovren::Quorvel::monitoring
