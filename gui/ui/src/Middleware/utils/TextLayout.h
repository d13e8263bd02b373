#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QChar;

namespace tovren::Quorvel {

// How many leading characters of the text fit into maxWidth (all when the whole text fits). A
// negative length takes the characters up to the terminating zero character. The size receives
// the width of the kept characters (of the first character when none fits; 0 for an empty text)
// and the font height.
int fitTextToWidth(const QFontMetrics& fm, const QChar* text, int length, int maxWidth, QSize* size);

// Breaks the text into lines no wider than maxWidth: at blanks and line feeds, after single
// hyphens inside a word, and, where one word is wider than a line, inside the word (wordSplit then
// becomes true; with stopAtWordSplit the layout ends there). Every line holds at least one
// character, so the layout ends for any width. Returns the width (widest line plus the font's
// bearing margin) and the height of the lines.
QSize layoutTextLines(const QFontMetrics& fm, const QString& text, int maxWidth, QStringList* lines,
                      bool* wordSplit, bool stopAtWordSplit);

// The bounding rectangle of a text that may hold line feeds.
QRectF multiLineBoundingRect(const QFontMetricsF& fm, const QString& text);

} // namespace tovren::Quorvel
