#pragma once

#include <QFrame>
#include <QList>
#include <QPalette>
#include <QPointer>

namespace tovren::Quorvel::prebalancing::flange {

class PreBalancingFlangePaintDelegate;
class PreBalancingStandardFlangeBasePainter;

// The widget on which one balancing flange of a work frame is drawn. It paints only its background
// and hands everything else to paint delegates: its own base painter (the ring and the plane title)
// and the painters a decorator adds for the current step, drawn in the order they were added. It
// carries the colour scheme of the drawing, whose current colour group is the flange's status.
class PreBalancingFlange : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Plane plane READ plane WRITE setPlane NOTIFY planeChanged)
    Q_PROPERTY(QPalette paintPalette READ paintPalette)
    Q_PROPERTY(QPalette::ColorGroup status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QRect paintRect READ paintRect)
    Q_PROPERTY(qreal paintStretch READ paintStretch)

public:
    enum Plane { NO_PLANE = -1, PLANE_SINGLE = 0, PLANE_1 = 1, PLANE_2 = 2 };
    Q_ENUM(Plane)

    explicit PreBalancingFlange(QWidget* parent = nullptr);
    ~PreBalancingFlange() override;

    Plane plane() const { return m_plane; }
    void setPlane(Plane plane);
    // Active normal, Inactive not the flange being worked on, Disabled greyed. Setting it does not
    // repaint; the decorators repaint after they changed it.
    QPalette::ColorGroup status() const { return m_paintPalette.currentColorGroup(); }
    void setStatus(QPalette::ColorGroup status);
    QPalette paintPalette() const { return m_paintPalette; }

    // A null painter is ignored; the flange does not own what it lists. A listed painter that is
    // destroyed drops out of the list.
    void addPainter(PreBalancingFlangePaintDelegate* painter);
    // The base painter stays.
    void clearPainters();
    // The added painters still alive, in paint order (the last one is drawn on top).
    QList<PreBalancingFlangePaintDelegate*> painters() const;

    // The square the flange is drawn in.
    virtual QRect paintRect() const;
    // The drawing scale: 1.0 at a paint square 671 pixels wide, 0.37 at 250, on a line, not clamped.
    virtual qreal paintStretch() const;

signals:
    void planeChanged();
    void statusChanged();
    void flangeResized(tovren::Quorvel::prebalancing::flange::PreBalancingFlange* flange);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void painterInvalidated(tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate* invalidator);
    void painterRegionInvalidated(tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate* invalidator,
                                  int hint);

private:
    static QPalette buildPaintPalette();
    void setUpForm();

    Plane m_plane = PLANE_SINGLE;
    QPalette m_paintPalette;
    PreBalancingStandardFlangeBasePainter* m_pBasePainter = nullptr;
    // Guarded: a painter deleted by its provider while still listed is skipped, never painted.
    QList<QPointer<PreBalancingFlangePaintDelegate>> m_painters;
};

} // namespace tovren::Quorvel::prebalancing::flange
