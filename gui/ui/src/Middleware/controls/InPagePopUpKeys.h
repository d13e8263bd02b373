#pragma once

class QObject;

namespace tovren::Quorvel::controls {

// What every in-page pop-up does with keys that belong to the page and the application.

// Connects (or disconnects) the pop-up's oxmaFunctionKeyPressed(int, bool) and
// oxmaFunctionKeyReleased(int, bool) to the soft-key slots of the page above pageChild, so that F1 to
// F8 still work the bar while the pop-up has the focus; nothing without a page.
void forwardPopUpFunctionKeys(QObject* popup, QObject* pageChild, bool connect);

// Ctrl+L in a pop-up: the application changes the language when the page's controller grants the
// privilege now (the level may have changed since the pop-up opened).
void requestPopUpLanguageChange(QObject* pageChild);

} // namespace tovren::Quorvel::controls
