#pragma once

#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatchInterface.h"
#include "gui/ui/src/Quorvel/prebalancing/exchange/IntValueFunctionHolder.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

namespace tovren::Quorvel::prebalancing::flange {

// What the two painters of an angle weight share: the weight's angle, and the data supplier's getter
// the decorator hands over (angleValueFunction), which they call again on every weight-position
// update.
class PreBalancingFlangeAngleFollowingPainter : public PreBalancingFlangePainter,
                                                public dispatcher::PreBalancingUpdateDispatchInterface
{
    Q_OBJECT
    Q_PROPERTY(int degree READ degree WRITE setDegree)
    Q_PROPERTY(tovren::Quorvel::prebalancing::exchange::IntValueFunctionHolder angleValueFunction READ
                   angleValueFunction WRITE setAngleValueFunction)

public:
    explicit PreBalancingFlangeAngleFollowingPainter(QObject* parent = nullptr);
    ~PreBalancingFlangeAngleFollowingPainter() override;

    int degree() const { return m_degree; }
    // The old and the new place are both repainted.
    void setDegree(int degree);
    exchange::IntValueFunctionHolder angleValueFunction() const;
    void setAngleValueFunction(const exchange::IntValueFunctionHolder& holder);

    QObject* object() override { return this; }
    // Ignored while released or not painting.
    void update(int hint) override;
    // Followed in any case.
    void update() override;

public slots:
    void acquire() override;

protected:
    // Emits invalidated, runs the change, emits invalidated again: the old and the new place.
    template <typename Change>
    void moveBy(Change change)
    {
        emit invalidated(this);
        change();
        emit invalidated(this);
    }

private:
    void followFunction();

    int m_degree = 0;
    exchange::IntValueFunctionHolder::Function m_function = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::flange
