/*
 * Keeps an angle in step with a function that returns it. Acquiring the painter signs it up for
 * weight-position updates; an accepted update calls the function, and the drawing moves only when
 * the returned angle differs from the stored one.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleFollowingPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"

namespace tovren::Quorvel::prebalancing::flange {

PreBalancingFlangeAngleFollowingPainter::PreBalancingFlangeAngleFollowingPainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
}

PreBalancingFlangeAngleFollowingPainter::~PreBalancingFlangeAngleFollowingPainter() = default;

void PreBalancingFlangeAngleFollowingPainter::setDegree(int degree)
{
    // The new angle is stored inside the callable, so moveBy() decides when the change happens.
    // The callable captures the argument by reference and is valid only during this call.
    if (m_degree != degree)
        moveBy([&] { m_degree = degree; });
}

exchange::IntValueFunctionHolder PreBalancingFlangeAngleFollowingPainter::angleValueFunction() const
{
    return exchange::IntValueFunctionHolder(m_function);
}

void PreBalancingFlangeAngleFollowingPainter::setAngleValueFunction(const exchange::IntValueFunctionHolder& holder)
{
    if (m_function == holder.function())
        return;
    // The angle itself stays as it is until the next update calls the new function.
    m_function = holder.function();
    emit invalidated(this);
}

void PreBalancingFlangeAngleFollowingPainter::acquire()
{
    PreBalancingFlangePainter::acquire();
    dispatcher::PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(this);
}

void PreBalancingFlangeAngleFollowingPainter::update(int /*hint*/)
{
    if (isReleased() || !doesPaint())
        return;
    followFunction();
}

void PreBalancingFlangeAngleFollowingPainter::update()
{
    followFunction();
}

void PreBalancingFlangeAngleFollowingPainter::followFunction()
{
    // Without a function the last angle stays.
    if (m_function)
        setDegree(m_function());
}

} // namespace tovren::Quorvel::prebalancing::flange
