#pragma once

#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

namespace tovren::Quorvel::utils {

class ChildWidgetSizer;
class IconSublabel;

// What the modal icon selection and the one shown inside the page do alike: the kinds of picture
// file they offer, the name and size they show for a picture, how a chosen file is loaded into the
// preview and how their controls follow the dialog's size.

// The file dialog's filters, in the order it lists them.
QStringList iconFileFilters();
// The filter a first icon selection preselects: PNG files.
QString defaultIconFileFilter();

// The file name after the path's last "/"; empty when the path has no "/" or nothing after it.
QString fileNameAfterLastSlash(const QString& path);

// The name shown for a picture handed in by the caller: the file name of its path, only when there
// is a picture and the path names an existing file; otherwise empty.
QString shownIconFileName(const QPixmap* pixmap, const QString& path);

// The pattern ("( %1 x %2 )") filled with the picture's width and height; empty without picture.
QString iconSizeText(const QString& pattern, const QPixmap* pixmap);

// Loads the file into the preview under the wait cursor of the dialog and returns the file name to
// show; empty, and the preview unchanged, for a path without file name or a file that is no
// picture.
QString loadIconFile(IconSublabel* preview, QWidget* dialog, const QString& path);

// Registers the selection's controls, found by their object names in the dialog, so that the
// preview grows with the dialog, the size follows its bottom, the name, load and scaling controls
// its right edge, and the dialog buttons both.
void followIconSelectionSize(ChildWidgetSizer* sizer, const QWidget* dialog);

} // namespace tovren::Quorvel::utils
