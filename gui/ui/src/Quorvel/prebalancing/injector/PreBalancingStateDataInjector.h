#pragma once

#include <QObject>

namespace tovren::Quorvel::prebalancing::injector {

// Prepares the two planes' masses edit records in the data supplier for the step just entered: which
// plane selects a position or changes a weight, and where its selection starts. The moderator runs it
// before the step's screens are activated, so the work frames draw the step's state from the start.
class PreBalancingStateDataInjector : public QObject
{
    Q_OBJECT

public:
    // Becomes the instance; a second one warns and takes over.
    explicit PreBalancingStateDataInjector(QObject* parent = nullptr);
    ~PreBalancingStateDataInjector() override;

    // Sets the records from the data supplier's current step; nothing without an instance.
    static void injectStateData();
};

} // namespace tovren::Quorvel::prebalancing::injector
