#pragma once

class QFont;
class QWidget;

namespace tovren::Quorvel {

// Point sizes below this are ignored by the font helpers.
inline constexpr int minimumFontPointSize = 6;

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
