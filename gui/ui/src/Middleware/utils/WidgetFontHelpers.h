#pragma once

#include <functional>

class QFont;
class QWidget;

namespace tovren::Quorvel {

// Point sizes below this are ignored by the font helpers.
inline constexpr int minimumFontPointSize = 6;

// A text that does not fit its room is drawn smaller, down to this point size, before it is cut.
inline constexpr int smallestFittingPointSize = 5;

// Makes the font a size smaller at a time, from its own size down to floorSize, until fits accepts
// it; true when it did. Sizes count in pixels for a font sized in pixels, in points otherwise.
// Otherwise the font is left at the floor (a font already at or below it is only tried as it is),
// where the caller cuts what still does not fit.
bool shrinkFontToFit(QFont& font, int floorSize, const std::function<bool(const QFont&)>& fits);

// A plain function that brings a dialog to a point size before it runs.
using FontAdjustFunction = void (*)(QWidget* widget, int pointSize);

// Gives the widget's font the point size and sets that font on the widget and every widget below
// it, unless the widget's font already has that size. The default font adjustment of dialogs.
void setWidgetFontPointSize(QWidget* widget, int pointSize);

// The same result as setWidgetFontPointSize.
void setWidgetPointSizeRecursive(QWidget* widget, int pointSize);

// Sets the font on the widget and on every widget below it.
void setWidgetFontRecursive(QWidget* widget, const QFont& font);

// The default font in bold, as the dialogs' forms give their field labels.
QFont boldFormFont();

// Sets every widget of the tree's own current font on it again, which refreshes the fonts without
// changing them; the point size only gates the call (the border dialog's font adjustment).
void resetWidgetFontsRecursive(QWidget* widget, int pointSize);

} // namespace tovren::Quorvel
