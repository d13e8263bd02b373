/*
 * Records every showup signal of a scroll bar while its parent is shown, resized and hidden, then
 * compares the whole sequence with the parent's widths at those moments.
 */
#include "gui/ui/src/Middleware/controls/VerticalItemViewScrollBar.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using tovren::Quorvel::controls::VerticalItemViewScrollBar;

class TestVerticalItemViewScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void reportsShowAndHideWithParentWidth();
};

void TestVerticalItemViewScrollBar::reportsShowAndHideWithParentWidth()
{
    QWidget view;
    view.resize(200, 120);
    auto* bar = new VerticalItemViewScrollBar(&view);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    // " early" marks a report of showing sent while the bar was not yet visible.
    QStringList reports;
    connect(bar, &VerticalItemViewScrollBar::showup, bar, [&](bool show, int width) {
        const bool early = show && !bar->isVisible();
        reports.append(QStringLiteral("%1 %2%3").arg(show ? "shown" : "hidden").arg(width).arg(early ? " early" : ""));
    });

    view.show();
    // Resizing alone adds no report; the new width of 150 first appears when the bar is hidden.
    view.resize(150, 120);
    bar->hide();
    bar->show();
    view.resize(90, 120);
    // Hiding the parent hides the bar with it, which must be reported too, with the width of 90.
    view.hide();

    QCOMPARE(reports, (QStringList{"shown 200", "hidden 150", "shown 150", "hidden 90"}));
}

QUORVEL_TEST_MAIN(TestVerticalItemViewScrollBar)
#include "tst_verticalitemviewscrollbar.moc"
