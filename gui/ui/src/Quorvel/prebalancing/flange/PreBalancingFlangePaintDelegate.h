#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"

#include <QRect>
#include <QRegion>

class QPainter;
class QPaintEvent;

namespace tovren::Quorvel::prebalancing::flange {

class PreBalancingFlange;

// One layer of a flange drawing. The flange calls its delegates in order inside its paint event;
// a delegate names the area it may touch, and asks the flange to repaint it through its signals.
class PreBalancingFlangePaintDelegate : public PreBalancingProvidedObject
{
    Q_OBJECT

public:
    explicit PreBalancingFlangePaintDelegate(QObject* parent = nullptr);
    ~PreBalancingFlangePaintDelegate() override;

    // The area paint() may touch on this flange.
    virtual QRect boundingRect(PreBalancingFlange* flange) = 0;
    // Leaves the painter's pen, brush and font as it found them and its opacity at 1.0.
    virtual void paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* event) = 0;
    virtual bool doesPaint() const { return true; }
    // The area to repaint for a hint of regionInvalidated; the whole bounding rectangle here.
    virtual QRegion invalidRegion(PreBalancingFlange* flange, int hint);

signals:
    void invalidated(tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate* invalidator);
    void regionInvalidated(tovren::Quorvel::prebalancing::flange::PreBalancingFlangePaintDelegate* invalidator,
                           int hint);

public slots:
    // The flange's size changed; delegates that keep a layout rebuild it here.
    virtual void onFlangeResized(tovren::Quorvel::prebalancing::flange::PreBalancingFlange* flange);
};

} // namespace tovren::Quorvel::prebalancing::flange
