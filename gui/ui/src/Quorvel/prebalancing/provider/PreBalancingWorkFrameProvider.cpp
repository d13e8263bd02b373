/*
 * Supplies the work frame for a step key through a static lookup that goes to the current provider
 * instance. A cached frame is handed out again; otherwise createFrame() builds the class from the
 * table, caches it and connects its destroyed signal to destroyFrame(). That connection keeps the
 * cache truthful whoever deletes a frame, be it this provider or a parent widget. Since frames
 * start without a parent, ownership is decided late: release() and the destructor both go through
 * deleteUnparentedFrames(), which leaves a frame alone once it has a parent.
 */
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingWorkFrameProvider.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingInstancePointer.h"
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingWorkFrame.h"

namespace tovren::Quorvel::prebalancing::provider {

namespace {

PreBalancingInstancePointer<PreBalancingWorkFrameProvider> s_instance;

using Provider = PreBalancingWorkFrameProvider;

// The frames with their classes. The attributes name the flange kinds of the key, left plane
// first: 1 angle weights, 2 screw masses. The frames that change weights take the updater.
const QVector<PreBalancingProvider::ProvidedClass>& frameClasses()
{
    // Several keys share one class and differ only in the attributes, so their order matters: {1,
    // 2} is angle weights left and screw masses right, {2, 1} the reverse. The trailing true sets
    // takesWeightsUpdater; a row without it gets a null updater from createFrame(), even if its
    // class has a constructor that accepts one.
    static const QVector<PreBalancingProvider::ProvidedClass> table = {
        {Provider::FRAME_EMPTY,
         "tovren::Quorvel::prebalancing::component::PreBalancingEmptyWorkFrame", {}},
        {Provider::FRAME_ONE_PLANE_ANGLE_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneNeutralWorkFrame", {1}},
        {Provider::FRAME_ONE_PLANE_MASSES_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneNeutralWorkFrame", {2}},
        {Provider::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneMoveWeightDegreesWorkFrame", {1}, true},
        {Provider::FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneMoveWeightDegreesCollisionWorkFrame", {1}, true},
        {Provider::FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneChangeWeightWorkFrame", {2}, true},
        {Provider::FRAME_ONE_PLANE_MASSES_SELECT_POSITION,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneSelectPositionWorkFrame", {2}},
        {Provider::FRAME_ONE_PLANE_ANGLE_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneBalancingWorkFrame", {1}},
        {Provider::FRAME_ONE_PLANE_MASSES_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneBalancingWorkFrame", {2}},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesNeutralWorkFrame", {1, 1}},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesNeutralWorkFrame", {1, 2}},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesNeutralWorkFrame", {2, 1}},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesNeutralWorkFrame", {2, 2}},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesWorkFrame", {1, 1}, true},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", {1, 1}, true},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesWorkFrame", {1, 2}, true},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES_COLLISION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", {1, 2}, true},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesWorkFrame", {2, 1}, true},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesMoveWeightDegreesCollisionWorkFrame", {2, 1}, true},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesChangeWeightWorkFrame", {1, 2}, true},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesChangeWeightWorkFrame", {2, 1}, true},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesChangeWeightWorkFrame", {2, 2}, true},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesSelectPositionWorkFrame", {1, 2}},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_SELECT_POSITION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesSelectPositionWorkFrame", {2, 1}},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesSelectPositionWorkFrame", {2, 2}},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesBalancingWorkFrame", {1, 1}},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesBalancingWorkFrame", {1, 2}},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesBalancingWorkFrame", {2, 1}},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_BALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesBalancingWorkFrame", {2, 2}},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesStaticWorkFrame", {1, 1}},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesStaticWorkFrame", {1, 2}},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesStaticWorkFrame", {2, 1}},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesStaticWorkFrame", {2, 2}},
        {Provider::FRAME_ONE_PLANE_ANGLE_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneStaticWorkFrame", {1}},
        {Provider::FRAME_ONE_PLANE_MASSES_STATIC,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneStaticWorkFrame", {2}},
        {Provider::FRAME_ONE_PLANE_ANGLE_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneRebalancingWorkFrame", {1}},
        {Provider::FRAME_TWO_PLANES_ANGLE_ANGLE_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesRebalancingWorkFrame", {1, 1}},
        {Provider::FRAME_ONE_PLANE_MASSES_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingOnePlaneRebalancingWorkFrame", {2}},
        {Provider::FRAME_TWO_PLANES_MASSES_MASSES_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesRebalancingWorkFrame", {2, 2}},
        {Provider::FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesRebalancingWorkFrame", {2, 1}},
        {Provider::FRAME_TWO_PLANES_ANGLE_MASSES_REBALANCING,
         "tovren::Quorvel::prebalancing::component::PreBalancingTwoPlanesRebalancingWorkFrame", {1, 2}},
    };
    return table;
}

} // namespace

PreBalancingWorkFrameProvider::PreBalancingWorkFrameProvider(PreBalancingWeightsUpdater* weightsUpdater,
                                                             QObject* parent)
    : PreBalancingProvider(parent)
    , m_pWeightsUpdater(weightsUpdater)
{
    // A true result only warns; construction goes on and the provider stays usable.
    if (s_instance.take(this))
        QUORVEL_WARN_FAILED_CHECK();
}

// The frames must be deleted in this body, while m_cache and the signal connections still exist:
// each deletion calls back into destroyFrame() on this object. Left to the base destructors, the
// callback would come too late, as the members are gone by then.
PreBalancingWorkFrameProvider::~PreBalancingWorkFrameProvider()
{
    // The frames are built without parent, so no Qt child list takes them along: every one that no
    // screen holds goes with the provider, whether its step was deactivated or not. A frame with a
    // parent is its parent's to delete.
    deleteUnparentedFrames(false);
    s_instance.release(this);
}

PreBalancingWorkFrame* PreBalancingWorkFrameProvider::frame(Frame key)
{
    // This method is static, so the cache and createFrame() are reached through the current
    // instance, and callers must expect null while there is none.
    PreBalancingWorkFrameProvider* provider = s_instance.get();
    if (!provider)
        return nullptr;
    // value() gives null for an absent key and leaves the hash unchanged. operator[] would insert
    // a null entry here, which deleteUnparentedFrames() would then dereference.
    if (PreBalancingWorkFrame* cached = provider->m_cache.value(key))
        return handOut(cached);
    return provider->createFrame(key);
}

PreBalancingWorkFrame* PreBalancingWorkFrameProvider::createFrame(Frame key)
{
    // The row is looked up here only to decide on the updater.
    // FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT carries the flag and gets m_pWeightsUpdater;
    // FRAME_ONE_PLANE_MASSES_SELECT_POSITION does not and gets null. An unknown key has no row, so
    // the null test must come before the flag is read.
    const ProvidedClass* row = providedClass(frameClasses(), key);
    PreBalancingWeightsUpdater* updater = row && row->takesWeightsUpdater ? m_pWeightsUpdater : nullptr;
    // The parent is null, unlike with the monitors and handlers, so this provider's own deletion
    // code has to account for the frame until something gives it a parent.
    PreBalancingWorkFrame* frame = createCached(m_cache, frameClasses(), key, {nullptr, updater});
    // Without this connection, a frame deleted by its parent would leave a dangling pointer in
    // m_cache for the next frame() call to hand out. It is made once, at creation, and not on
    // cache hits. With this as receiver, Qt drops it when the provider goes, so a frame that a
    // screen still holds may outlive the provider.
    if (frame)
        connect(frame, &QObject::destroyed, this, &PreBalancingWorkFrameProvider::destroyFrame);
    return frame;
}

void PreBalancingWorkFrameProvider::release()
{
    deleteUnparentedFrames(true);
}

void PreBalancingWorkFrameProvider::deleteUnparentedFrames(bool releasedOnly)
{
    // Each deletion takes its entry out of the cache through destroyFrame(), so the walk only
    // chooses and the deleting follows it; a chosen frame that an earlier deletion took with it is
    // skipped.
    QList<QPointer<PreBalancingWorkFrame>> chosen;
    for (PreBalancingWorkFrame* frame : qAsConst(m_cache)) {
        // Take A released without parent, B in use without parent and C released with a parent.
        // release() passes true and chooses only A; the destructor passes false and chooses A and
        // B. C is left to its parent in both cases.
        if (!frame->parent() && (!releasedOnly || frame->isReleased()))
            chosen.append(frame);
    }
    // By now the loop over m_cache has ended, so the erasures made by destroyFrame() cannot
    // invalidate an iterator in use. The QPointers in the list turn null when their frame dies
    // early.
    deleteCollected(chosen);
}

// Runs inside the frame's destruction, for deletions by this provider as well as by others. An
// object that is not in the cache is ignored.
void PreBalancingWorkFrameProvider::destroyFrame(QObject* object)
{
    if (!object)
        return;
    // The frame is being destroyed: only its address is compared.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        // QObject emits destroyed from its own destructor, when the derived parts are already
        // gone. A qobject_cast to the frame class would fail and a call on the frame would be
        // invalid, so the cached pointer is converted to QObject instead. The signal carries no
        // key, hence the search by value.
        if (static_cast<QObject*>(it.value()) == object) {
            // Erasing invalidates the iterator, so the loop must not advance after it; the return
            // ends the search at the first match.
            m_cache.erase(it);
            return;
        }
    }
}

} // namespace tovren::Quorvel::prebalancing::provider
