#include "gui/ui/src/Middleware/utils/GlobalSwitches.h"

#include <utility>

namespace tovren::Quorvel {

namespace {

// Plain globals: the host sets them from the GUI thread before or between uses.
bool g_visualKeyToButtonDisplay = true;
bool g_useKTRXOverlayDialogs = true;

} // namespace

bool visualKeyToButtonDisplay(bool on)
{
    return std::exchange(g_visualKeyToButtonDisplay, on);
}

bool useKTRXOverlayDialogs(bool on)
{
    return std::exchange(g_useKTRXOverlayDialogs, on);
}

bool isVisualKeyToButtonDisplay()
{
    return g_visualKeyToButtonDisplay;
}

bool isUsingKTRXOverlayDialogs()
{
    return g_useKTRXOverlayDialogs;
}

} // namespace tovren::Quorvel
