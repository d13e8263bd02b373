/*
 * Base behaviour of the painters: counts the holders, switches painting on and off, and sends
 * invalidated when the switch really changes.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

#include "platform/log/Log4CxxPrintWrapper.h"

#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

// atan(1) is pi / 4, so the factor is 2 pi / 360, about 0.01745, and the half turn comes to pi.
// m_degreeToRadian must stay declared before m_halfTurn, which is computed from it.
PreBalancingFlangePainter::PreBalancingFlangePainter(QObject* parent)
    : PreBalancingFlangePaintDelegate(parent)
    , m_degreeToRadian(std::atan(1.0) * 8.0 / 360.0)
    , m_halfTurn(180.0 * m_degreeToRadian)
{
}

PreBalancingFlangePainter::~PreBalancingFlangePainter() = default;

void PreBalancingFlangePainter::setDoesPaint(bool doesPaint)
{
    if (m_doesPaint == doesPaint)
        return;
    m_doesPaint = doesPaint;
    emit invalidated(this);
}

void PreBalancingFlangePainter::acquire()
{
    ++m_useCount;
    if (!m_doesPaint) {
        m_doesPaint = true;
        emit invalidated(this);
    }
}

void PreBalancingFlangePainter::release()
{
    // Runs ahead of the count check, so an unmatched release cuts the receivers too.
    disconnect(this, &PreBalancingFlangePaintDelegate::invalidated, nullptr, nullptr);
    disconnect(this, &PreBalancingFlangePaintDelegate::regionInvalidated, nullptr, nullptr);
    if (m_useCount < 1) {
        reportFailedCheck();
        return;
    }
    --m_useCount;
}

void PreBalancingFlangePainter::reportFailedCheck(const char* what)
{
    QUORVEL_WARN_FAILED_CHECK_MSG(what);
}

} // namespace tovren::Quorvel::prebalancing::flange
