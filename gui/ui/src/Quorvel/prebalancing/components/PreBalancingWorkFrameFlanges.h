#pragma once

#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameVariant.h"

#include <QPointer>
#include <QVector>

namespace tovren::Quorvel::prebalancing::element {
class PreBalancingFlangeElement;
}

namespace tovren::Quorvel::prebalancing::component {

// The flanges of a one- or two-plane work frame with the decorators that dress them during a step.
// A decorator is held only between activate() and deactivate(): the provider's sweep may delete it
// as soon as it is undecorated, and another frame may take it from the provider in between. The
// pointers are guarded as well, so a decorator deleted while held is never touched.
class PreBalancingWorkFrameFlanges
{
public:
    // The flange elements of the form, left (or single) first; not owned. row null: no step to
    // decorate for, the decorators are only bound.
    PreBalancingWorkFrameFlanges(const PreBalancingWorkFrameVariant::Row* row,
                                 const QVector<element::PreBalancingFlangeElement*>& flanges);

    // Takes a decorator for each flange by the flange kind of its nibble in the flanges word (high
    // nibble the left flange), binds it, and when every flange has one decorates them in the step's
    // way, left first.
    void activate(int flanges);
    // Resets the step's supplier words and decorations, then undecorates and unbinds each decorator
    // held that is still bound to its flange here, and forgets every one. A decorator bound to
    // another flange was taken over by another frame's step and is left to it.
    void deactivate();

    // The decorator held for flange index; null outside a step or when the provider had none.
    PreBalancingFlangeDecorator* decorator(int index) const;

private:
    // Whether the decorator held for flange index still dresses that flange.
    bool isOwned(int index) const;
    bool hasAllDecorators() const;

    const PreBalancingWorkFrameVariant::Row* m_pRow = nullptr;
    QVector<element::PreBalancingFlangeElement*> m_flanges;
    QVector<QPointer<PreBalancingFlangeDecorator>> m_decorators;
};

} // namespace tovren::Quorvel::prebalancing::component
