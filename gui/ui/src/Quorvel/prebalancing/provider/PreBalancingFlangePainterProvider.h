#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvider.h"

#include <QHash>

namespace tovren::Quorvel::prebalancing::flange {
class PreBalancingFlangePainter;
}

namespace tovren::Quorvel::prebalancing::provider {

// Hands out the painters of the flange drawings by key to the decorators. A painter is shared by
// every decorator that draws its role on its plane; its use count says whether one still holds it.
// The plane-2 keys are the plane-1 keys plus 10.
class PreBalancingFlangePainterProvider : public PreBalancingProvider
{
    Q_OBJECT

public:
    enum Painter {
        NO_PAINTER = 0,
        PAINTER_1_SPIN = 1,
        PAINTER_1_SCALE = 2,
        PAINTER_1_ANGLE_1 = 3,
        PAINTER_1_ANGLE_2 = 4,
        PAINTER_1_ANGLE_1_WEIGHT = 5,
        PAINTER_1_ANGLE_2_WEIGHT = 6,
        PAINTER_1_CENTER = 7,
        PAINTER_1_UNBALANCE = 8,
        PAINTER_1_SCREW_HOLES = 9,
        PAINTER_1_SCREWS = 10,
        PAINTER_2_SPIN = 11,
        PAINTER_2_SCALE = 12,
        PAINTER_2_ANGLE_1 = 13,
        PAINTER_2_ANGLE_2 = 14,
        PAINTER_2_ANGLE_1_WEIGHT = 15,
        PAINTER_2_ANGLE_2_WEIGHT = 16,
        PAINTER_2_CENTER = 17,
        PAINTER_2_UNBALANCE = 18,
        PAINTER_2_SCREW_HOLES = 19,
        PAINTER_2_SCREWS = 20
    };
    Q_ENUM(Painter)

    // The offset from a plane-1 key to the same painter of plane 2.
    static constexpr int plane2Offset() { return 10; }

    // Becomes the instance; a second provider warns and takes over.
    explicit PreBalancingFlangePainterProvider(QObject* parent = nullptr);
    ~PreBalancingFlangePainterProvider() override;

    // The painter of key, cached or new, in use or not; null without provider, silently for
    // NO_PAINTER and with a WARN for a key beyond the table.
    static flange::PreBalancingFlangePainter* painter(Painter key);

    // Deletes the painters no decorator holds; their keys give new painters on the next lookup.
    void release() override;

private:
    flange::PreBalancingFlangePainter* lookUp(Painter key);

    QHash<int, flange::PreBalancingFlangePainter*> m_cache;
};

} // namespace tovren::Quorvel::prebalancing::provider
