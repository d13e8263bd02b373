#pragma once

#include "gui/ui/src/Middleware/utils/WidgetFontHelpers.h"

#include <QDialog>

class QMessageBox;

namespace tovren::Quorvel {

// The base of the library's own dialogs: runs them with the library's dialog font size and without
// the context-help button, and lets an overlay wrapper show their message boxes inside the page.
class OXMAWidgetDialog : public QDialog
{
    Q_OBJECT

public:
    // A plain function that brings a dialog to a point size before it runs.
    using FontAdjustFunction = tovren::Quorvel::FontAdjustFunction;

    explicit OXMAWidgetDialog(QWidget* parent = nullptr);
    ~OXMAWidgetDialog() override;

    // What an overlay wrapper reads and sets when it takes the dialog over.
    FontAdjustFunction fontAdjustFunction() const { return m_fontAdjust; }
    int fontPointSize() const { return m_fontPointSize; }
    bool isOverlaid() const { return m_overlaid; }
    void setOverlaid(bool overlaid) { m_overlaid = overlaid; }

signals:
    // A message box for the overlay wrapper to run inside the page; result receives its answer.
    void boxMessage(QMessageBox& box, int& result);

public slots:
    // Runs the dialog as an ordinary modal dialog.
    int exec() override;

protected:
    // Runs one of the dialog's message boxes the way the dialog itself is shown: modally, or inside
    // the page through the overlay wrapper that runs the dialog.
    int execDialog(QMessageBox& box);

    FontAdjustFunction m_fontAdjust = nullptr;
    int m_fontPointSize = 0;
    bool m_overlaid = false;
};

} // namespace tovren::Quorvel
