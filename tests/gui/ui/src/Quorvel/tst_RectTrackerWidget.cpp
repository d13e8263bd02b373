/*
 * Drives a RectTrackerWidget through TrackerFixture, which supplies the page, the views, the held
 * modifiers and the helpers that send mouse input. The tests place views at known rectangles,
 * select some, act on the tracker and compare its selection, geometry, cursor or painting with the
 * expected state. While something is selected the tracker is visible and spans the united
 * rectangle of the selected views; with nothing selected it is hidden. Events that are only posted
 * have to be flushed before a test can count what reached the page.
 */
#include "gui/ui/src/Quorvel/RectTrackerWidget.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TrackerFixture.h"

#include <QImage>
#include <QtTest>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::RectTrackerWidget;
using tovren::test::EditTestView;
using tovren::test::TrackerFixture;

// Turns row indexes into the views they name: pick(views, {1, 0}) gives view 1, then view 0. It is
// a static member, so the pointer can be called without a fixture.
constexpr auto pick = &TrackerFixture::pick;

namespace {

// Chooses the entry point: Click calls selectWidget with one view, Band calls selectWidgets with a
// rectangle and the candidate views.
enum class Select { Click, Band };
enum class Kind { Plain, Proportional };

} // namespace

// Both enumerations are used as data columns, so they must be declared at global scope ahead of
// the first addColumn that names them.
Q_DECLARE_METATYPE(Select)
Q_DECLARE_METATYPE(Kind)

// Selecting, moving, resizing and painting in edit mode.
class TestRectTrackerWidget : public QObject
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void trackingChangedSeesTheSelection();
    void hoverCursor_data();
    void hoverCursor();
    void dragMovesTheSelection();
    void resize_data();
    void resize();
    void pressInGap_data();
    void pressInGap();
    void outlinesOfLowerViewsHidden();
    void visibilityChangeDropsUnseenViews();
    void selectedViewDeletedElsewhere();
};

void TestRectTrackerWidget::selection_data()
{
    QTest::addColumn<QVector<int>>("initial");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Select>("select");
    // Used by Click rows only; Band rows put -1 here, and Click rows leave the band as an empty
    // QRect.
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QVector<int>>("expected");
    // Views 0 and 1 side by side, view 2 below them and hidden at the current level.
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("click replaces") << QVector<int>{0} << none << Select::Click << 1 << QRect() << QVector<int>{1};
    QTest::newRow("control-click adds") << QVector<int>{0} << control << Select::Click << 1 << QRect()
                                        << QVector<int>{0, 1};
    // View 0 is already selected, so it is neither removed nor entered a second time, and the
    // order stays as it was.
    QTest::newRow("control-click never removes") << QVector<int>{0, 1} << control << Select::Click << 0 << QRect()
                                                 << QVector<int>{0, 1};
    QTest::newRow("control with shift is a plain click")
        << QVector<int>{0} << int(Qt::ControlModifier | Qt::ShiftModifier) << Select::Click << 1 << QRect()
        << QVector<int>{1};
    QTest::newRow("control with alt is a plain click")
        << QVector<int>{0} << int(Qt::ControlModifier | Qt::AltModifier) << Select::Click << 1 << QRect()
        << QVector<int>{1};
    // Meta is left out when the modifiers are compared, so Control still adds. Shift or Alt beside
    // Control, as in the rows above, turns the click into a replacing one.
    QTest::newRow("meta does not count") << QVector<int>{0} << int(Qt::ControlModifier | Qt::MetaModifier)
                                         << Select::Click << 1 << QRect() << QVector<int>{0, 1};
    QTest::newRow("a hidden view is not taken") << QVector<int>{0} << none << Select::Click << 2 << QRect()
                                                << QVector<int>{0};
    // The band covers x 105 to 204. View 0 ends at 109 and view 1 starts at 200, so both are
    // touched and neither is enclosed, which is enough.
    QTest::newRow("band takes what it touches") << QVector<int>{} << none << Select::Band << -1
                                                << QRect(105, 40, 100, 5) << QVector<int>{0, 1};
    QTest::newRow("band replaces") << QVector<int>{1} << none << Select::Band << -1 << QRect(0, 0, 20, 20)
                                   << QVector<int>{0};
    // The comparison includes the order: view 1 was selected earlier and stays first, and view 0
    // is appended.
    QTest::newRow("control band adds") << QVector<int>{1} << control << Select::Band << -1 << QRect(0, 0, 20, 20)
                                       << QVector<int>{1, 0};
    // The band reaches only view 2, which is hidden and therefore skipped. An empty result still
    // replaces the selection, whereas with Control it adds nothing.
    QTest::newRow("band over hidden views selects nothing") << QVector<int>{0} << none << Select::Band << -1
                                                            << QRect(0, 190, 50, 50) << QVector<int>{};
    QTest::newRow("control band over hidden views keeps the selection")
        << QVector<int>{0} << control << Select::Band << -1 << QRect(0, 190, 50, 50) << QVector<int>{0};
}

void TestRectTrackerWidget::selection()
{
    QFETCH(QVector<int>, initial);
    QFETCH(int, modifiers);
    QFETCH(Select, select);
    QFETCH(int, clicked);
    QFETCH(QRect, band);
    QFETCH(QVector<int>, expected);

    TrackerFixture f;
    const QVector<BaseWidget*> views{f.addView({10, 10, 100, 50}), f.addView({200, 10, 100, 50}),
                                     f.addView({10, 200, 100, 50})};
    views.at(2)->setTemporarilyHidden(true);
    // Control is held while the initial selection is built, because a plain selectWidget would
    // replace the view before it and leave just the last one.
    f.held = Qt::ControlModifier;
    for (const int index : initial)
        f.tracker->selectWidget(views.at(index));

    // Replaces the Control used for the setup with the modifiers of the row.
    f.held = Qt::KeyboardModifiers(modifiers);
    if (select == Select::Click)
        f.tracker->selectWidget(views.at(clicked));
    else
        f.tracker->selectWidgets(band, views);

    QCOMPARE(f.tracker->selection(), pick(views, expected));
    QCOMPARE(f.tracker->isVisible(), !expected.isEmpty());
    if (!expected.isEmpty()) {
        // Starts as a null rectangle, which a union ignores, so the first view alone sets the
        // initial bounds.
        QRect united;
        for (const int index : expected)
            united |= views.at(index)->geometry();
        QCOMPARE(f.tracker->geometry(), united);
    }
}

void TestRectTrackerWidget::trackingChangedSeesTheSelection()
{
    TrackerFixture f;
    EditTestView* view = f.addView({10, 10, 100, 50});
    QList<bool> heard;
    // The slot asks the tracker at the moment of the signal, so it shows whether the selection is
    // already updated when listeners hear of the change.
    QObject::connect(f.tracker, &RectTrackerWidget::trackingChanged, [&] { heard << f.tracker->hasSelection(); });
    f.tracker->selectWidget(view);
    f.tracker->clearSelection();
    f.tracker->selectWidget(view);
    // The band misses the view, which ends at 109,59, so the selection is replaced by nothing and
    // the tracker hides.
    f.tracker->selectWidgets(QRect(500, 500, 10, 10), {view});
    // Every show is heard with a selection, every hide without.
    QCOMPARE(heard, (QList<bool>{true, false, true, false}));
}

void TestRectTrackerWidget::hoverCursor_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    // View 0 at 100,100 and view 1 at 300,100, each 100 x 50.
    QTest::newRow("one view: its corner") << 1 << QPoint(101, 101) << int(Qt::SizeFDiagCursor);
    QTest::newRow("one view: its edge") << 1 << QPoint(150, 101) << int(Qt::SizeVerCursor);
    QTest::newRow("one view: inside") << 1 << QPoint(150, 125) << int(Qt::SizeAllCursor);
    QTest::newRow("two views: a corner moves") << 2 << QPoint(101, 101) << int(Qt::SizeAllCursor);
    // View 1 covers 300 to 399 by 100 to 149, so this point lies in its bottom-right corner. With
    // two views selected no corner offers a resize.
    QTest::newRow("two views: the other's corner moves") << 2 << QPoint(398, 148) << int(Qt::SizeAllCursor);
    // View 0 ends at x 199 and view 1 starts at 300. The tracker spans this gap but shows the
    // ordinary arrow there, as no selected view lies under the pointer.
    QTest::newRow("two views: the gap") << 2 << QPoint(250, 125) << int(Qt::ArrowCursor);
}

void TestRectTrackerWidget::hoverCursor()
{
    QFETCH(int, selected);
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    TrackerFixture f;
    const QVector<BaseWidget*> views{f.addView({100, 100, 100, 50}), f.addView({300, 100, 100, 50})};
    // The band covers every view, so the candidate list alone decides how many are selected.
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), views.mid(0, selected));
    // A move with no button down is a hover and must not start a drag.
    f.move(at, Qt::NoButton);
    QCOMPARE(int(f.tracker->cursor().shape()), shape);
}

void TestRectTrackerWidget::dragMovesTheSelection()
{
    TrackerFixture f;
    EditTestView* first = f.addView({100, 100, 100, 50});
    EditTestView* second = f.addView({300, 100, 100, 50});
    EditTestView* docking = f.addView({100, 300, 100, 50});
    // The property marks the view as one that is told about docking during a drag.
    docking->setProperty("dockingWidget", true);
    EditTestView* pinned = f.addView({300, 300, 100, 50});
    // This view refuses to be moved, so it has to stay at 300,300 although it is selected with the
    // others.
    pinned->refused = {BaseWidget::MOUSE_INSIDE};
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), f.stackingOrder());

    // The press sets the origin for the offsets: the moves are then 10,5 and 30,20 away from it.
    f.press({150, 120});
    f.move({160, 125});
    f.move({180, 140});
    // Flushes the queue in the middle of the drag. Without this an adjust event could be waiting
    // unseen and the count of 0 would prove nothing.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.page->adjustEvents, 0);
    f.release({180, 140});
    QCoreApplication::sendPostedEvents();

    // The views end at their start plus the total offset of 30,20; the steps do not add up to
    // 40,25.
    QCOMPARE(first->pos(), QPoint(130, 120));
    QCOMPARE(second->pos(), QPoint(330, 120));
    QCOMPARE(docking->pos(), QPoint(130, 320));
    QCOMPARE(pinned->pos(), QPoint(300, 300));
    // Docking views hear the offset since the press, not since the last step.
    QCOMPARE(docking->dockings, (QList<QPair<QPoint, bool>>{{QPoint(10, 5), false}, {QPoint(30, 20), false}}));
    QVERIFY(first->dockings.isEmpty());
    // Left and top come from the first view, right from the second (330 + 99 = 429) and bottom
    // from the docking view (320 + 49 = 369).
    QCOMPARE(f.tracker->geometry(), QRect(QPoint(130, 120), QPoint(429, 369)));
    // The page re-fits once, on the release.
    QCOMPARE(f.page->adjustEvents, 1);
}

void TestRectTrackerWidget::resize_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    // Every view starts at 100,100 with 200 x 100 (right 299, bottom 199); points are the page's.
    const QSize free(0, 0);
    const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    // The dragged corner goes to the pointer itself. x = 0 would need a width of 300, held to 250,
    // and the right side stays at 299, so left is 50. The top follows to 102, which leaves a
    // height of 199 - 102 + 1 = 98.
    QTest::newRow("top-left stops at the maximum width")
        << Kind::Plain << free << QSize(250, 200) << QPoint(102, 102) << QPoint(0, 102) << none
        << QRect(50, 102, 250, 98);
    // The pointer is beyond 299,199, so the size falls to 80 x 30. The opposite corner stays
    // fixed, which gives left 220 and top 170.
    QTest::newRow("top-left past the opposite corner gives the minimum")
        << Kind::Plain << QSize(80, 30) << unbounded << QPoint(102, 102) << QPoint(400, 300) << none
        << QRect(220, 170, 80, 30);
    QTest::newRow("top edge: the height only") << Kind::Plain << free << unbounded << QPoint(200, 102)
                                               << QPoint(200, 82) << none << QRect(100, 82, 200, 118);
    // The width is 350 - 100 + 1 = 251; the vertical part of the move from 150 to 160 is ignored.
    QTest::newRow("right edge: the width only") << Kind::Plain << free << unbounded << QPoint(298, 150)
                                                << QPoint(350, 160) << none << QRect(100, 100, 251, 100);
    // The pointer asks for 300 x 300, and the 2:1 shape at the press reduces that to 300 x 150.
    QTest::newRow("control: bottom-right keeps the ratio of the press")
        << Kind::Plain << free << unbounded << QPoint(298, 198) << QPoint(399, 399) << control
        << QRect(100, 100, 300, 150);
    // Keeping a ratio permits corners only, so holding Control takes the edges out of use.
    QTest::newRow("control: an edge does nothing") << Kind::Plain << free << unbounded << QPoint(298, 150)
                                                   << QPoint(350, 160) << control << QRect(100, 100, 200, 100);
    // The pointer asks for 248 x 121. At 2:1 the height allows a width of 242, and with the right
    // side fixed at 299 the left becomes 300 - 242 = 58.
    QTest::newRow("proportional view: bottom-left keeps the hint's ratio")
        << Kind::Proportional << free << unbounded << QPoint(102, 198) << QPoint(52, 220) << none
        << QRect(58, 100, 242, 121);
    QTest::newRow("proportional view: an edge does nothing")
        << Kind::Proportional << free << unbounded << QPoint(200, 102) << QPoint(200, 50) << none
        << QRect(100, 100, 200, 100);
}

void TestRectTrackerWidget::resize()
{
    QFETCH(Kind, kind);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    TrackerFixture f;
    const QRect start(100, 100, 200, 100);
    // The two helpers return different pointer types, so both branches are cast to the common base
    // to give the conditional one type.
    BaseWidget* view = kind == Kind::Plain ? static_cast<BaseWidget*>(f.addView(start))
                                           : static_cast<BaseWidget*>(f.addProportionalView(start));
    // The starting size of 200 x 100 lies within the limits of every row, so setting them does not
    // resize the view before the drag.
    view->setMinimumSize(minimum);
    view->setMaximumSize(maximum);
    f.tracker->selectWidget(view);

    const auto held = Qt::KeyboardModifiers(modifiers);
    f.press(pressAt, Qt::LeftButton, held);
    f.move(moveTo, Qt::LeftButton, held);
    // Compared while the button is still down: view and tracker follow each move and do not wait
    // for the release.
    QCOMPARE(view->geometry(), expected);
    QCOMPARE(f.tracker->geometry(), expected);
    f.release(moveTo);
}

void TestRectTrackerWidget::pressInGap_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QVector<int>>("selected");
    // The lines the page records for mouse input that reaches it, with positions in its own
    // coordinates.
    QTest::addColumn<QStringList>("pageEvents");
    QTest::addColumn<QList<QPoint>>("viewPresses");
    QTest::addColumn<QPoint>("unselectedAt");
    // Views 0 and 1 are selected; view 2 lies in the gap between them, under the tracker.
    const QList<QPoint> noPresses;
    // View 2 covers 150 to 249 by 10 to 59. The same press that selects it also starts the drag,
    // so the move by 10,5 takes it to 160,15.
    QTest::newRow("over a view: selects it and drags it")
        << int(Qt::LeftButton) << QPoint(200, 30) << QVector<int>{2} << QStringList() << noPresses << QPoint(160, 15);
    // x = 130 lies between the end of view 0 at 109 and the start of view 2 at 150, so the whole
    // gesture goes to the page and the selection stays.
    QTest::newRow("over the page: the page gets the press, the moves and the release")
        << int(Qt::LeftButton) << QPoint(130, 30) << QVector<int>{0, 1}
        << QStringList{QStringLiteral("press 130,30"), QStringLiteral("move 140,35"), QStringLiteral("release 140,35")}
        << noPresses << QPoint(150, 10);
    // The view receives the press in its own coordinates: 200,30 minus its position 150,10 is
    // 50,20. Neither the selection nor any position changes.
    QTest::newRow("right button over a view: the view gets the press")
        << int(Qt::RightButton) << QPoint(200, 30) << QVector<int>{0, 1} << QStringList() << QList<QPoint>{{50, 20}}
        << QPoint(150, 10);
}

void TestRectTrackerWidget::pressInGap()
{
    QFETCH(int, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QVector<int>, selected);
    QFETCH(QStringList, pageEvents);
    QFETCH(QList<QPoint>, viewPresses);
    QFETCH(QPoint, unselectedAt);
    TrackerFixture f;
    const QVector<BaseWidget*> views{f.addView({10, 10, 100, 50}), f.addView({300, 10, 100, 50}),
                                     f.addView({150, 10, 100, 50})};
    // Only the first two views are offered, so the tracker spans x 10 to 399 and covers view 2
    // without selecting it.
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), views.mid(0, 2));

    const auto mouseButton = Qt::MouseButton(button);
    f.press(pressAt, mouseButton);
    f.move(pressAt + QPoint(10, 5), mouseButton);
    f.release(pressAt + QPoint(10, 5), mouseButton);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(f.tracker->selection(), pick(views, selected));
    QCOMPARE(f.page->mouseEvents, pageEvents);
    QCOMPARE(static_cast<EditTestView*>(views.at(2))->presses, viewPresses);
    QCOMPARE(views.at(2)->pos(), unselectedAt);
    // View 0 stays put in every row, even when the drag of view 2 begins while view 0 is still
    // selected.
    QCOMPARE(views.at(0)->pos(), QPoint(10, 10));
}

void TestRectTrackerWidget::outlinesOfLowerViewsHidden()
{
    TrackerFixture f;
    EditTestView* lower = f.addView({0, 0, 100, 60});
    EditTestView* upper = f.addView({50, 30, 100, 60});
    // The views overlap in x 50 to 99 and y 30 to 59. The checks below look there for the missing
    // lines and the darker fill.
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), {upper, lower});
    QCOMPARE(f.tracker->geometry(), QRect(0, 0, 150, 90));

    QImage image(f.tracker->size(), QImage::Format_ARGB32);
    // Cleared to transparent, so that the alpha measured later comes from the tracker's painting
    // alone.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget background out of the image.
    f.tracker->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The tracker starts at 0,0, so image points equal page points. The match is exact, so a
    // blended or smoothed line would not count.
    const auto outline = [&](int x, int y) { return image.pixelColor(x, y) == QColor(42, 127, 220); };

    QVERIFY(outline(99, 15));   // the lower view's right side, above the upper view
    QVERIFY(!outline(99, 45));  // the same side where the upper view covers it
    QVERIFY(outline(20, 59));   // the lower view's bottom, left of the upper view
    QVERIFY(!outline(75, 59));  // the same bottom under the upper view
    QVERIFY(outline(50, 45));   // the upper view's left side, over the lower view
    QVERIFY(outline(75, 30));   // the upper view's top, over the lower view
    // Where both views lie the fill is darker.
    QVERIFY(qAlpha(image.pixel(75, 45)) > qAlpha(image.pixel(20, 20)));
    QVERIFY(qAlpha(image.pixel(20, 20)) > 0);
}

void TestRectTrackerWidget::visibilityChangeDropsUnseenViews()
{
    TrackerFixture f;
    EditTestView* hidden = f.addView({10, 10, 100, 50});
    EditTestView* seen = f.addView({200, 10, 100, 50});
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), {hidden, seen});
    hidden->setTemporarilyHidden(true);
    // The tracker drops hidden views during this call and shrinks to what is left.
    f.tracker->widgetVisibilityChange();
    QCOMPARE(f.tracker->selection(), QVector<BaseWidget*>{seen});
    QCOMPARE(f.tracker->geometry(), seen->geometry());
    QVERIFY(f.tracker->isVisible());

    seen->setTemporarilyHidden(true);
    // With the last view hidden the selection is empty, so the tracker hides as well.
    f.tracker->widgetVisibilityChange();
    QVERIFY(!f.tracker->hasSelection());
    QVERIFY(!f.tracker->isVisible());
}

void TestRectTrackerWidget::selectedViewDeletedElsewhere()
{
    TrackerFixture f;
    EditTestView* gone = f.addView({10, 10, 100, 50});
    EditTestView* kept = f.addView({200, 10, 100, 50});
    f.tracker->selectWidgets(QRect(0, 0, 800, 600), {gone, kept});

    // Deleted directly, without telling the tracker. The checks that follow expect it to have
    // forgotten the view at once, before any event loop runs.
    delete gone;
    QCOMPARE(f.tracker->selection(), QVector<BaseWidget*>{kept});
    QCOMPARE(f.tracker->geometry(), kept->geometry());
    // Everything that walks the selection still works on what is left.
    QImage image(f.tracker->size(), QImage::Format_ARGB32);
    f.tracker->render(&image);
    f.press({250, 30});
    f.move({255, 30});
    f.release({255, 30});
    f.tracker->handleKey(Qt::Key_Right);
    // Opens the first of the two menus counted at the end of the test.
    f.requestContextMenu({260, 30});
    // Called with a null pointer; the tracker has to accept it and go on with the remaining view.
    f.tracker->postResize(nullptr);
    f.tracker->widgetVisibilityChange();
    // The drag from 250 to 255 adds 5 and the right arrow key adds 1: 200 + 5 + 1 = 206.
    QCOMPARE(kept->pos(), QPoint(206, 10));

    // Deleted in the middle of a drag.
    f.press({250, 30});
    // The button is still down here. The tracker has to empty and hide immediately, and the move,
    // release and key below then find nothing to act on.
    delete kept;
    QVERIFY(!f.tracker->hasSelection());
    QVERIFY(!f.tracker->isVisible());
    f.move({260, 40});
    f.release({260, 40});
    f.tracker->handleKey(Qt::Key_Right);

    // Deleted while its context menu is open.
    EditTestView* third = f.addView({10, 100, 100, 50});
    f.tracker->selectWidget(third);
    // Runs in place of the operator while the menu is open. Returning null means that no action
    // was chosen, so the tracker continues with its selected view already deleted.
    f.onMenu = [&](QMenu*) -> QAction* {
        delete third;
        return nullptr;
    };
    f.requestContextMenu({50, 120});
    QCOMPARE(f.menusRun, 2);
    QVERIFY(!f.tracker->hasSelection());
    // Delivers whatever is still queued while the fixture exists, so an event that refers to a
    // deleted view would show up in this test.
    QCoreApplication::sendPostedEvents();
}

QUORVEL_TEST_MAIN(TestRectTrackerWidget)
#include "tst_RectTrackerWidget.moc"
