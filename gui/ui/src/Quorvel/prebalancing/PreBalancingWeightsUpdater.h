#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// Hands the weight positions the operator edits on a pre-balancing screen to the backend once the
// edits pause. The work-frame provider passes it to the frames that change weights.
class PreBalancingWeightsUpdater : public QObject
{
    Q_OBJECT

public:
    explicit PreBalancingWeightsUpdater(QObject* parent = nullptr);
    ~PreBalancingWeightsUpdater() override;
};

} // namespace tovren::Quorvel::prebalancing
