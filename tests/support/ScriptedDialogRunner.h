#pragma once

#include "gui/ui/src/Quorvel/OverlayDialog/OverlayViewDialogRunner.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <memory>

class QDialog;

namespace tovren::test {

// Plays the operator in every dialog a view runs, without showing it: fills in the values set here,
// accepts or rejects, and records the kinds run ("font", "colour", "text", "border", "icon"). The
// border dialog is the library's own form, filled in from the pen; menus run as the library runs
// them, through the test's menu run.
class ScriptedDialogRunner : public tovren::Quorvel::OverlayDialog::OverlayViewDialogRunner
{
public:
    int runFontDialog(QFontDialog* dialog) override;
    int runColorDialog(QColorDialog* dialog) override;
    int runLibraryDialog(tovren::Quorvel::OXMAWidgetDialog* dialog) override;
    int runIconDialog(QWidget* parent, const QIcon& icon, const QString& title,
                      tovren::Quorvel::IconChoice& choice) override;

    bool accept = true;
    QFont font;
    QColor colour;
    QString text;
    tovren::Quorvel::BorderPen pen;
    tovren::Quorvel::IconChoice icon;
    QStringList runs;

private:
    int finish(QDialog* dialog);
    int answer();
};

// The scripted runner for the time of one test; the library's own comes back afterwards.
class ScopedDialogRunner
{
public:
    ScopedDialogRunner();
    ~ScopedDialogRunner();

    ScriptedDialogRunner& operator*() const;
    ScriptedDialogRunner* operator->() const { return &**this; }

private:
    std::unique_ptr<tovren::Quorvel::ViewDialogRunner> m_previous;
};

} // namespace tovren::test
