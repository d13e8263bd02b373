#include "gui/ui/src/Quorvel/prebalancing/components/PreBalancingWorkFrameFlanges.h"

#include "gui/ui/src/Quorvel/prebalancing/elements/PreBalancingFlangeElement.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangeDecoratorProvider.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"

namespace tovren::Quorvel::prebalancing::component {

using provider::PreBalancingFlangeDecoratorProvider;

namespace {

constexpr int kMassesNibble = 2;

// The decorator key of the flange at index (0 left or single, 1 right) for its flange kind; any
// kind but screw masses is drawn with angle weights.
PreBalancingFlangeDecoratorProvider::Decorator decoratorKey(int index, int kind)
{
    if (kind == kMassesNibble)
        return index == 0 ? PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_1
                          : PreBalancingFlangeDecoratorProvider::DECORATOR_MASSES_2;
    return index == 0 ? PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_1
                      : PreBalancingFlangeDecoratorProvider::DECORATOR_ANGLE_2;
}

} // namespace

PreBalancingWorkFrameFlanges::PreBalancingWorkFrameFlanges(const PreBalancingWorkFrameVariant::Row* row,
                                                           const QVector<element::PreBalancingFlangeElement*>& flanges)
    : m_pRow(row)
    , m_flanges(flanges)
    , m_decorators(flanges.size())
{
}

void PreBalancingWorkFrameFlanges::activate(int flanges)
{
    for (int i = 0; i < m_flanges.size(); ++i) {
        const int kind = i == 0 ? (flanges >> 4) & 0xF : flanges & 0xF;
        PreBalancingFlangeDecorator* decorator = PreBalancingFlangeDecoratorProvider::decorator(decoratorKey(i, kind));
        m_decorators[i] = decorator;
        if (!decorator)
            continue;
        decorator->setFlangeType(kind == kMassesNibble ? PreBalancingFlangeDecorator::FLANGE_TYPE_MASSES
                                                       : PreBalancingFlangeDecorator::FLANGE_TYPE_ANGLE);
        decorator->setFlange(m_flanges.at(i));
    }
    // Half a step is no step: a flange without decorator leaves the other one undressed as well.
    if (!m_pRow || !hasAllDecorators())
        return;
    for (int i = 0; i < m_decorators.size(); ++i) {
        m_decorators.at(i)->setDecoration(PreBalancingWorkFrameVariant::decorationOf(*m_pRow, i));
        m_decorators.at(i)->decorate();
    }
    const int plane = PreBalancingWorkFrameVariant::planeAfterDecorating(*m_pRow);
    if (plane >= 0)
        supplier::PreBalancingDataSupplier::setActivePlane(plane);
}

void PreBalancingWorkFrameFlanges::deactivate()
{
    if (m_pRow) {
        PreBalancingWorkFrameVariant::resetWords(*m_pRow);
        if (hasAllDecorators()) {
            for (int i = 0; i < m_decorators.size(); ++i) {
                if (isOwned(i))
                    m_decorators.at(i)->setDecoration(PreBalancingFlangeDecorator::NO_DECORATION);
            }
        }
    }
    for (int i = 0; i < m_decorators.size(); ++i) {
        if (isOwned(i)) {
            m_decorators.at(i)->undecorate();
            m_decorators.at(i)->setFlange(nullptr);
        } else if (m_decorators.at(i)) {
            // Another frame took the decorator from the provider and dresses its own flange with it
            // now: that step must keep its painters. This flange is only left as the decorator's
            // undecorate() would have left it.
            m_flanges.at(i)->setStatus(QPalette::Active);
            m_flanges.at(i)->clearPainters();
        }
        m_decorators[i] = nullptr;
    }
}

PreBalancingFlangeDecorator* PreBalancingWorkFrameFlanges::decorator(int index) const
{
    return index >= 0 && index < m_decorators.size() ? m_decorators.at(index).data() : nullptr;
}

bool PreBalancingWorkFrameFlanges::isOwned(int index) const
{
    const PreBalancingFlangeDecorator* decorator = m_decorators.at(index);
    return decorator && decorator->flange() == m_flanges.at(index);
}

bool PreBalancingWorkFrameFlanges::hasAllDecorators() const
{
    for (const QPointer<PreBalancingFlangeDecorator>& decorator : m_decorators) {
        if (!decorator)
            return false;
    }
    return true;
}

} // namespace tovren::Quorvel::prebalancing::component
