#pragma once

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePaintDelegate.h"

namespace tovren::Quorvel::prebalancing::flange {

// The base of the exchangeable flange painters the painter provider hands out. The use count says
// how many decorators hold the painter; at 0 it is released and the provider's sweep may delete it.
class PreBalancingFlangePainter : public PreBalancingFlangePaintDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool doesPaint READ doesPaint WRITE setDoesPaint)
    Q_PROPERTY(bool isPlane2 MEMBER m_isPlane2)

public:
    explicit PreBalancingFlangePainter(QObject* parent = nullptr);
    ~PreBalancingFlangePainter() override;

    bool isReleased() const override { return m_useCount < 1; }
    bool doesPaint() const override { return m_doesPaint; }
    void setDoesPaint(bool doesPaint);
    bool isPlane2() const { return m_isPlane2; }
    void setIsPlane2(bool isPlane2) { m_isPlane2 = isPlane2; }
    int useCount() const { return m_useCount; }

public slots:
    // A decorator takes the painter; a painter that did not paint starts to.
    virtual void acquire();
    // A decorator hands it back: the painter is cut from every flange it invalidated. A release
    // without a matching acquire warns and leaves the count at 0, so that a later acquire still
    // counts the painter as held and the provider's sweep cannot delete it under a flange.
    virtual void release();

protected:
    // The painters' failed checks, all reported from this source file.
    static void reportFailedCheck(const char* what = nullptr);

    const double m_degreeToRadian;
    const double m_halfTurn;

private:
    int m_useCount = 0;
    bool m_doesPaint = true;
    bool m_isPlane2 = false;
};

} // namespace tovren::Quorvel::prebalancing::flange
