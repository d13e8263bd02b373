#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>

namespace tovren::Quorvel::prebalancing {
class PreBalancingWeightsUpdater;
class PreBalancingWorkFrame;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the work frames of the pre-balancing steps by key. A key names the plane count, the
// flange kinds (left plane first) and the activity of a step; the workflow screen derives it from
// the step record and asks frame(). Frames are built without parent and live on while the screen
// shows them; release() frees the released ones that no screen holds, and the provider's end every
// one that no screen holds.
class PreBalancingWorkFrameProvider : public PreBalancingProvider
{
    Q_OBJECT

public:
    enum Frame {
        NO_FRAME = 0,
        FRAME_EMPTY = 0x10000,
        FRAME_ONE_PLANE_ANGLE_NEUTRAL = 0x20000,
        FRAME_ONE_PLANE_MASSES_NEUTRAL = 0x30000,
        FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES = 0x40000,
        FRAME_ONE_PLANE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION = 0x50000,
        FRAME_ONE_PLANE_MASSES_CHANGE_WEIGHT = 0x60000,
        FRAME_ONE_PLANE_MASSES_SELECT_POSITION = 0x70000,
        FRAME_ONE_PLANE_ANGLE_BALANCING = 0x80000,
        FRAME_ONE_PLANE_MASSES_BALANCING = 0x90000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_NEUTRAL = 0xA0000,
        FRAME_TWO_PLANES_ANGLE_MASSES_NEUTRAL = 0xB0000,
        FRAME_TWO_PLANES_MASSES_ANGLE_NEUTRAL = 0xC0000,
        FRAME_TWO_PLANES_MASSES_MASSES_NEUTRAL = 0xD0000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES = 0xE0000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION = 0xF0000,
        FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES = 0x100000,
        FRAME_TWO_PLANES_ANGLE_MASSES_MOVE_WEIGHT_DEGREES_COLLISION = 0x110000,
        FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES = 0x120000,
        FRAME_TWO_PLANES_MASSES_ANGLE_MOVE_WEIGHT_DEGREES_COLLISION = 0x130000,
        FRAME_TWO_PLANES_ANGLE_MASSES_CHANGE_WEIGHT = 0x140000,
        FRAME_TWO_PLANES_MASSES_ANGLE_CHANGE_WEIGHT = 0x150000,
        FRAME_TWO_PLANES_MASSES_MASSES_CHANGE_WEIGHT = 0x160000,
        FRAME_TWO_PLANES_ANGLE_MASSES_SELECT_POSITION = 0x170000,
        FRAME_TWO_PLANES_MASSES_ANGLE_SELECT_POSITION = 0x180000,
        FRAME_TWO_PLANES_MASSES_MASSES_SELECT_POSITION = 0x190000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_BALANCING = 0x1A0000,
        FRAME_TWO_PLANES_ANGLE_MASSES_BALANCING = 0x1B0000,
        FRAME_TWO_PLANES_MASSES_ANGLE_BALANCING = 0x1C0000,
        FRAME_TWO_PLANES_MASSES_MASSES_BALANCING = 0x1D0000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_STATIC = 0x1E0000,
        FRAME_TWO_PLANES_ANGLE_MASSES_STATIC = 0x1F0000,
        FRAME_TWO_PLANES_MASSES_ANGLE_STATIC = 0x200000,
        FRAME_TWO_PLANES_MASSES_MASSES_STATIC = 0x210000,
        FRAME_ONE_PLANE_ANGLE_STATIC = 0x220000,
        FRAME_ONE_PLANE_MASSES_STATIC = 0x230000,
        FRAME_ONE_PLANE_ANGLE_REBALANCING = 0x240000,
        FRAME_TWO_PLANES_ANGLE_ANGLE_REBALANCING = 0x250000,
        FRAME_ONE_PLANE_MASSES_REBALANCING = 0x260000,
        FRAME_TWO_PLANES_MASSES_MASSES_REBALANCING = 0x270000,
        FRAME_TWO_PLANES_MASSES_ANGLE_REBALANCING = 0x280000,
        FRAME_TWO_PLANES_ANGLE_MASSES_REBALANCING = 0x290000
    };
    Q_ENUM(Frame)

    // The updater is handed to the frames that change weights; it is not owned.
    explicit PreBalancingWorkFrameProvider(PreBalancingWeightsUpdater* weightsUpdater, QObject* parent = nullptr);
    // Deletes every frame it handed out that has no parent, active or released.
    ~PreBalancingWorkFrameProvider() override;

    // The cached frame of key, or a new one; null without provider or when none can be made.
    static PreBalancingWorkFrame* frame(Frame key);
    // A new frame of key, kept in the cache until it is destroyed; null with a WARN for a key
    // without a class.
    PreBalancingWorkFrame* createFrame(Frame key);

    // Deletes every cached frame that has no parent and is released.
    void release() override;

public slots:
    // Forgets the cache entry of a frame being destroyed.
    void destroyFrame(QObject* object);

private:
    // Deletes the cached frames without parent; with releasedOnly, only those no step uses.
    void deleteUnparentedFrames(bool releasedOnly);

    QHash<int, PreBalancingWorkFrame*> m_cache;
    PreBalancingWeightsUpdater* m_pWeightsUpdater = nullptr;
};

} // namespace tovren::Quorvel::prebalancing::provider
