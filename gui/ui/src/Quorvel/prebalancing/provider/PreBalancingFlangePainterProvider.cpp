#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingFlangePainterProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstancePointer.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePainter.h"

namespace tovren::Quorvel::prebalancing::provider {

namespace {

PreBalancingInstancePointer<PreBalancingFlangePainterProvider> s_instance;

// The moderator builds the providers of the flange drawings by their class name, as the screens'
// other classes.
const PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangePainterProvider> registrar;

using Provider = PreBalancingFlangePainterProvider;

// The painters of plane 1 with their classes; attribute 0 is the plane, the angle and angle-weight
// painters carry the weight as attribute 1. Plane 2 repeats the rows under the keys plus 10.
const QVector<PreBalancingProvider::ProvidedClass>& painterClasses()
{
    static const QVector<PreBalancingProvider::ProvidedClass> table = [] {
        const QVector<PreBalancingProvider::ProvidedClass> plane1 = {
            {Provider::PAINTER_1_SPIN, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeSpinPainter", {}},
            {Provider::PAINTER_1_SCALE, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeScalePainter", {}},
            {Provider::PAINTER_1_ANGLE_1, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAnglePainter", {1}},
            {Provider::PAINTER_1_ANGLE_2, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAnglePainter", {2}},
            {Provider::PAINTER_1_ANGLE_1_WEIGHT,
             "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleWeightPainter", {1}},
            {Provider::PAINTER_1_ANGLE_2_WEIGHT,
             "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeAngleWeightPainter", {2}},
            {Provider::PAINTER_1_CENTER, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeCenterPainter", {}},
            {Provider::PAINTER_1_UNBALANCE, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeUnbalancePainter",
             {}},
            {Provider::PAINTER_1_SCREW_HOLES,
             "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeScrewHolesPainter", {}},
            {Provider::PAINTER_1_SCREWS, "tovren::Quorvel::prebalancing::flange::PreBalancingFlangeScrewsPainter", {}},
        };
        QVector<PreBalancingProvider::ProvidedClass> rows;
        for (int plane = 1; plane <= 2; ++plane) {
            for (PreBalancingProvider::ProvidedClass row : plane1) {
                row.key += (plane - 1) * Provider::plane2Offset();
                row.attributes.prepend(plane);
                rows.append(row);
            }
        }
        return rows;
    }();
    return table;
}

} // namespace

PreBalancingFlangePainterProvider::PreBalancingFlangePainterProvider(QObject* parent)
    : PreBalancingProvider(parent)
{
    if (s_instance.take(this))
        QUORVEL_WARN_FAILED_CHECK();
}

PreBalancingFlangePainterProvider::~PreBalancingFlangePainterProvider()
{
    // Only while it still names this provider: the end of a replaced provider must not hide the live one.
    s_instance.release(this);
}

flange::PreBalancingFlangePainter* PreBalancingFlangePainterProvider::painter(Painter key)
{
    PreBalancingFlangePainterProvider* provider = s_instance.get();
    return provider ? provider->lookUp(key) : nullptr;
}

flange::PreBalancingFlangePainter* PreBalancingFlangePainterProvider::lookUp(Painter key)
{
    // A painter in use is handed out again: several decorators may draw with it.
    if (flange::PreBalancingFlangePainter* cached = m_cache.value(key))
        return cached;
    if (key == NO_PAINTER)
        return nullptr;
    return createCached(m_cache, painterClasses(), key, {this, nullptr});
}

void PreBalancingFlangePainterProvider::release()
{
    releaseKeys(m_cache, m_cache.keys());
}

} // namespace tovren::Quorvel::prebalancing::provider
