#pragma once

namespace tovren::Quorvel {

// The point size with which every dialog of the library is run; only ever read.
inline constexpr int dialogFontPointSize = 9;

// Whether the menu bar binds its buttons 1 to n to the function keys F1 to Fn when it is built.
// Stores the new value and returns the previous one; starts true. A host that only wants to read
// the switch writes the value back.
bool visualKeyToButtonDisplay(bool on);

// Whether dialogs run as overlays inside the page (true) or as ordinary modal dialogs (false).
// Stores the new value and returns the previous one; starts true.
bool useKTRXOverlayDialogs(bool on);

// The library's own reading of the two switches, without changing them.
bool isVisualKeyToButtonDisplay();
bool isUsingKTRXOverlayDialogs();

} // namespace tovren::Quorvel
