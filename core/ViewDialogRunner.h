#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <memory>

class QAction;
class QColorDialog;
class QFileDialog;
class QFontDialog;
class QIcon;
class QMenu;
class QPoint;
class QWidget;

namespace tovren::Quorvel {

class OXMAWidgetDialog;

// A view's border pen as the border dialogs edit it; the styles are the toolkit's pen codes.
struct BorderPen
{
    int penStyle = 0;
    int capStyle = 0;
    int joinStyle = 0;
    int width = 0;
    QColor colour;
};

// A view's icon as the icon dialogs edit it.
struct IconChoice
{
    QPixmap pixmap;
    QString iconName;
    bool scalable = false;
};

// How the views show their context menu and run the dialogs through which they ask the operator for
// a font, a colour, a text, an icon, an image file or a border. The views stand below the page and
// its overlay dialogs, so they reach them through this runner: the plain one runs every dialog
// modally in the library's look, and the page's layer installs one, once, that runs them inside the
// page while the overlay switch is on. Each run answers the dialog's result, 1 when accepted.
class ViewDialogRunner
{
public:
    ViewDialogRunner();
    virtual ~ViewDialogRunner();

    ViewDialogRunner(const ViewDialogRunner&) = delete;
    ViewDialogRunner& operator=(const ViewDialogRunner&) = delete;

    // The runner the views use now.
    static ViewDialogRunner& current();
    // Makes the runner the current one and hands back the one it replaces; null puts the plain
    // runner back.
    static std::unique_ptr<ViewDialogRunner> install(std::unique_ptr<ViewDialogRunner> runner);

    // A context menu of the view at that point size, owned by the caller.
    virtual std::unique_ptr<QMenu> createContextMenu(QWidget* view, int pointSize);
    // The chosen entry, or null when the operator left the menu.
    virtual QAction* runContextMenu(QMenu* menu, const QPoint& globalPos);

    virtual int runFontDialog(QFontDialog* dialog);
    virtual int runColorDialog(QColorDialog* dialog);
    virtual int runFileDialog(QFileDialog* dialog);
    // A dialog of the library's own, such as the text selection.
    virtual int runLibraryDialog(OXMAWidgetDialog* dialog);
    // The border and the icon dialog have a form of their own inside the page, so the runner builds
    // them: over parent, with the icon and title when not null, preset from the values, which take
    // the dialog's values back when it is accepted.
    virtual int runBorderDialog(QWidget* parent, const QIcon& icon, const QString& title, BorderPen& pen);
    virtual int runIconDialog(QWidget* parent, const QIcon& icon, const QString& title, IconChoice& choice);
};

} // namespace tovren::Quorvel
