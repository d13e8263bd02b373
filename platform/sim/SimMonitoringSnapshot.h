#pragma once

#include <QtGlobal>

#include <array>

namespace tovren::Application::sim {

// What the streaming thread of a simulated monitoring block reads: a copy of the device's state,
// taken in the GUI thread whenever the status or a set changes, so the caches stay there.
struct SimMonitoringSnapshot
{
    // One AE input as its module's active set configures it.
    struct AEInput
    {
        int crashLimit = 1500;  // sample units
        int bandPass = 2;       // 0 to 4
        int offset = 0;         // sample units
        double gain = 20.0;     // dB
    };

    bool supervising = false;  // some module supervises: measurement packets flow
    bool settingUp = false;    // setup state with a module started: setup packets flow
    // Per packet source (AE 1, AE 2, Voltage 1 to 4): the module it belongs to.
    std::array<qint32, 6> assignments{{0, 1, 0, 0, 1, 1}};
    std::array<AEInput, 2> aeInputs;
    quint16 maxValue = 2000;
};

} // namespace tovren::Application::sim
