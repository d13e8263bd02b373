#pragma once

namespace tovren::Quorvel::core {

// The stepping range of one editable number, in units of 10^-decimals, as the parameter trees fill
// it for the soft keys; the spin acceleration reads minimum, maximum and step.
struct ValueSpinRange
{
    int minimum = 0;
    int maximum = 100;
    int step = 1;  // never 0
    int value = 0; // clamped into [minimum, maximum]
    int decimals = 0;
    bool flag = false;
};

} // namespace tovren::Quorvel::core
