#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing {

// The "step M of N" of the workflow screen's header: N from the compensation configuration and the
// cycle type, M from the engine's state. Reads and writes the data supplier; the text supplier asks
// for an update before it builds the step texts.
class PreBalancingStepOfSteps : public QObject
{
    Q_OBJECT

public:
    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingStepOfSteps(QObject* parent = nullptr);
    ~PreBalancingStepOfSteps() override;

    // The number of steps, then the current step; nothing without an instance.
    static void updateSteps();
    static void updateNumberOfSteps();

public slots:
    void setStepConfigurationNotSet();
    void setStepOnePlane();
    void setStepTwoPlane();
};

} // namespace tovren::Quorvel::prebalancing
