#pragma once

#include "core/ViewDialogRunner.h"

namespace tovren::Quorvel::OverlayDialog {

// The views' dialog runner of the page's layer, installed when the library loads: the library's
// context menu and its menu run, and every dialog run inside the page while the overlay switch is
// on, as an ordinary modal dialog otherwise. The switch is read at each run.
class OverlayViewDialogRunner : public ViewDialogRunner
{
public:
    OverlayViewDialogRunner();
    ~OverlayViewDialogRunner() override;

    std::unique_ptr<QMenu> createContextMenu(QWidget* view, int pointSize) override;
    QAction* runContextMenu(QMenu* menu, const QPoint& globalPos) override;

    int runFontDialog(QFontDialog* dialog) override;
    int runColorDialog(QColorDialog* dialog) override;
    int runFileDialog(QFileDialog* dialog) override;
    int runLibraryDialog(OXMAWidgetDialog* dialog) override;
    // Inside the page in their overlay forms; modally as the plain runner does.
    int runBorderDialog(QWidget* parent, const QIcon& icon, const QString& title, BorderPen& pen) override;
    int runIconDialog(QWidget* parent, const QIcon& icon, const QString& title, IconChoice& choice) override;
};

} // namespace tovren::Quorvel::OverlayDialog
