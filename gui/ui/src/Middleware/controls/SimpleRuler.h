#pragma once

#include <QLabel>

class QPaintEvent;

namespace tovren::Quorvel::controls {

class WidgetPaintDelegate;

// A strip beside a graph that carries its scale, caption or read-out: a label that knows on which
// side of its view it stands and leaves its painting and its tool tip to an exchangeable painter.
class SimpleRuler : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(AtSide side READ side WRITE setSide DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Only DONT_PAINT changes the ruler's own behaviour; the other values tell the painters where
    // the ruler stands. Style sheets set them by name ("qproperty-side: AT_FOOTER_LEFT_SIDE;").
    enum AtSide {
        AT_RIGHT_SIDE = 0,
        AT_BOTTOM_SIDE = 1,
        AT_LEFT_SIDE = 2,
        AT_TOP_SIDE = 3,
        AT_HEADER_SIDE = 4,
        AT_HEADER_LEFT_SIDE = 5,
        AT_HEADER_LEFT_MIDDLE_SIDE = 6,
        AT_HEADER_MIDDLE_SIDE = 7,
        AT_HEADER_MIDDLE_RIGHT_SIDE = 8,
        AT_HEADER_RIGHT_SIDE = 9,
        AT_FOOTER_SIDE = 10,
        AT_FOOTER_LEFT_SIDE = 11,
        AT_FOOTER_LEFT_MIDDLE_SIDE = 12,
        AT_FOOTER_MIDDLE_SIDE = 13,
        AT_FOOTER_MIDDLE_RIGHT_SIDE = 14,
        AT_FOOTER_RIGHT_SIDE = 15,
        DONT_PAINT = 16
    };
    Q_ENUM(AtSide)

    explicit SimpleRuler(QWidget* parent = nullptr);
    ~SimpleRuler() override;

    AtSide side() const { return m_side; }
    void setSide(AtSide side);

    WidgetPaintDelegate* paintDelegate() const { return m_pPaintDelegate; }
    // The ruler never owns the delegate: its Qt parent does, and it must outlive the ruler's use
    // of it. Null hands the painting back to the label.
    void setPaintDelegate(WidgetPaintDelegate* delegate);

    // Takes the delegate's tool tip when the delegate paints; the views call it whenever what their
    // rulers describe changes.
    void refreshToolTip();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isDelegatePainting() const;

    AtSide m_side = DONT_PAINT;
    WidgetPaintDelegate* m_pPaintDelegate = nullptr;
};

} // namespace tovren::Quorvel::controls
