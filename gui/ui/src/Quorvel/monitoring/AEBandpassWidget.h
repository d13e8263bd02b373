#pragma once

#include "gui/ui/src/Quorvel/monitoring/SetupDataDisplayGraphWidget.h"

#include <QFrame>

class QBrush;
class QHBoxLayout;
class QPen;
class QVBoxLayout;

namespace tovren::Quorvel::controls {
class SimpleRuler;
}

namespace tovren::Quorvel::monitoring {

// One graph of the AE setup page: the signal after one of the device's band-pass filters, or the
// preview of the selected result, with a header above and percent scales beside it.
class AEBandpassWidget : public QFrame
{
    Q_OBJECT

public:
    // bpsInvalid marks the preview, which shows the result rather than one band.
    enum TAEBandPassSelection { bpsLow = 0, bpsMidLow = 1, bpsMid = 2, bpsMidHigh = 3, bpsHigh = 4, bpsInvalid = 5 };
    Q_ENUM(TAEBandPassSelection)

    explicit AEBandpassWidget(TAEBandPassSelection band, QWidget* parent = nullptr);
    ~AEBandpassWidget() override;

    TAEBandPassSelection band() const { return m_band; }
    SetupDataDisplayGraphWidget* graphWidget() const { return m_pGraph; }
    controls::SimpleRuler* headerRuler() const { return m_pHeaderRuler; }
    controls::SimpleRuler* leftRuler() const { return m_pLeftRuler; }
    controls::SimpleRuler* rightRuler() const { return m_pRightRuler; }

    void setViewTimeSpan(qreal span);
    // Ignored outside the graph's range of enlargements.
    void setEnlargementInX(SetupDataDisplayGraphWidget::Enlargement10 enlargement);
    void refreshHeaderToolTip();

    // The painters are made through their meta-objects' invokable constructors (graph, text pen,
    // brush); a null meta-object, or one that makes no painter of the kind, keeps the painter in place.
    void setGridPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);
    void setScaleInXPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);
    void setBackgroundPainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);

private:
    void setupForm();
    // The painter of type Painter made for the graph, or null (what was made otherwise is deleted).
    template <class Painter>
    Painter* makePainter(const QMetaObject* metaObject, QPen* textPen, QBrush* backgroundBrush);

    const TAEBandPassSelection m_band;
    QVBoxLayout* m_pVerticalLayout = nullptr;
    QHBoxLayout* m_pHorizontalLayout = nullptr;
    controls::SimpleRuler* m_pHeaderRuler = nullptr;
    controls::SimpleRuler* m_pLeftRuler = nullptr;
    controls::SimpleRuler* m_pRightRuler = nullptr;
    SetupDataDisplayGraphWidget* m_pGraph = nullptr;
};

} // namespace tovren::Quorvel::monitoring
