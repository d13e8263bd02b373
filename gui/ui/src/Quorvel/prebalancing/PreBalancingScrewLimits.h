#pragma once

#include <QCoreApplication>
#include <QString>

namespace manual_balancing {
class Settings;
}

namespace tovren::Quorvel::prebalancing {

// The screw planes the workflow lets the engine compute. The screw search of a plane tries every
// way to put its screws into its positions, so its time grows with the positions to the power of
// the screws, and it runs inside an operator command on the GUI thread; the limits keep it short.
class PreBalancingScrewLimits
{
    Q_DECLARE_TR_FUNCTIONS(tovren::Quorvel::prebalancing::PreBalancingScrewLimits)

public:
    PreBalancingScrewLimits() = delete;

    static constexpr int kMinScrewPositions = 1;
    // Three screws in 60 positions (6 degrees apart), chosen among as many masses as a screw list
    // holds (ScrewList::maxScrews), are placed well within the 100 ms a command may take on the GUI
    // thread, whatever the target (bench_prebalancing_backend, slowestScrewSearch).
    static constexpr int kMaxScrewPositions = 60;
    static constexpr int kMinScrews = 2;
    static constexpr int kMaxScrews = 3;

    // Why the settings may not be taken, naming the first plane in use that breaks a limit; empty
    // when every screw plane in use keeps to them.
    static QString refusal(const manual_balancing::Settings& settings);
};

} // namespace tovren::Quorvel::prebalancing
