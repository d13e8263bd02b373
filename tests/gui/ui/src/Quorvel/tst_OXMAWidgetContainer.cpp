/*
 * Checks how the scroll container fits its bars and moves its page around the views placed on it.
 * Before each test and data row, init() builds a fixture whose container is 798x534; a test then
 * places views, usually calls adjustScroll(), and compares bars, page geometry and stored offset.
 * A bar's value, the page's scroll offset and the negated page position express one state, so
 * several tests change one of them and check the others. The expected numbers follow from each
 * shown bar taking 16 pixels off the visible area.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QLabel>
#include <QScrollBar>

#include <memory>

using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::OXMAWidgetContainer;
using tovren::Quorvel::ViewHelpers;
using tovren::test::TestViews;

class TestOXMAWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void scrollBars_data();
    void scrollBars();
    void negativeCoordinatesShiftViews_data();
    void negativeCoordinatesShiftViews();
    void storedScrollOffsetIsClamped();
    void scrollBarMovesPage();
    void visibleAreaStartsAtPagePosition_data();
    void visibleAreaStartsAtPagePosition();
    void resizeRefitsBars();

private:
    BaseWidget* addView(const QRect& geometry);
    // The bars and the corner are looked up by object name on every call, so renaming them in the
    // container makes these return null. form() checks that they exist; the other tests use them
    // unchecked.
    QScrollBar* vertBar() const { return m_pContainer->findChild<QScrollBar*>(QStringLiteral("vertScrollBar")); }
    QScrollBar* horzBar() const { return m_pContainer->findChild<QScrollBar*>(QStringLiteral("horzScrollBar")); }
    QLabel* corner() const { return m_pContainer->findChild<QLabel*>(QStringLiteral("cornerLabel")); }
    // isVisibleTo() asks whether the element would show along with the container, so the answer
    // does not depend on anything above the container.
    bool shown(QWidget* element) const { return element->isVisibleTo(m_pContainer); }

    // The two raw pointers below are taken from the fixture and are cleared together with it in
    // cleanup().
    std::unique_ptr<tovren::test::PageFixture> m_fixture;
    OXMAWidgetContainer* m_pContainer = nullptr;
    OXMAWidget* m_pPage = nullptr;
};

void TestOXMAWidgetContainer::init()
{
    m_fixture = std::make_unique<tovren::test::PageFixture>(tovren::Application::RightsManager::OPERATOR, true);
    m_pContainer = m_fixture->container;
    m_pPage = m_pContainer->getOXMAWidget();
    QCOMPARE(m_pPage, m_fixture->page);
    m_pContainer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pContainer));
    // Every expected maximum, page step and page size in the data rows is worked out from this
    // size, so a change here invalidates them all.
    QCOMPARE(m_pContainer->size(), QSize(798, 534));
}

void TestOXMAWidgetContainer::cleanup()
{
    m_fixture.reset();
    m_pContainer = nullptr;
    m_pPage = nullptr;
}

// Placing a view does not count on the bars being refitted; callers run adjustScroll() afterwards.
// The result is null when the page creates no view, hence the QVERIFY around the calls.
BaseWidget* TestOXMAWidgetContainer::addView(const QRect& geometry)
{
    BaseWidget* view = m_pPage->addBaseWidget(static_cast<ViewHelpers::Views>(TestViews::PLAIN_VIEW));
    if (view)
        view->setGeometry(geometry);
    return view;
}

void TestOXMAWidgetContainer::form()
{
    QCOMPARE(m_pContainer->objectName(), QStringLiteral("OXMAWidgetContainer"));
    QCOMPARE(m_pPage->parentWidget(), static_cast<QWidget*>(m_pContainer));
    QCOMPARE(m_pPage->objectName(), QStringLiteral("m_pOXMAWidget"));
    QVERIFY(vertBar() && horzBar() && corner());
    QCOMPARE(vertBar()->orientation(), Qt::Vertical);
    QCOMPARE(horzBar()->orientation(), Qt::Horizontal);
    // Nothing to scroll yet: no element is shown and the page covers the whole container.
    QVERIFY(!shown(vertBar()) && !shown(horzBar()) && !shown(corner()));
    QCOMPARE(m_pPage->geometry(), m_pContainer->rect());
}

void TestOXMAWidgetContainer::scrollBars_data()
{
    QTest::addColumn<QSize>("occupied");
    QTest::addColumn<bool>("vertShown");
    QTest::addColumn<bool>("horzShown");
    // Zeros in the step and maximum columns belong to a hidden bar and are not compared.
    QTest::addColumn<int>("vertPageStep");
    QTest::addColumn<int>("vertMaximum");
    QTest::addColumn<int>("horzPageStep");
    QTest::addColumn<int>("horzMaximum");
    QTest::addColumn<QSize>("pageSize");

    QTest::newRow("fits") << QSize(790, 530) << false << false << 0 << 0 << 0 << 0 << QSize(798, 534);
    // The maximum is the occupied length minus the page step, 1000 - 798 = 202. The page is as
    // wide as its views and fills the height the bar leaves, 534 - 16 = 518.
    QTest::newRow("wide") << QSize(1000, 400) << false << true << 0 << 0 << 798 << 202 << QSize(1000, 518);
    // The same sums the other way round: 900 - 534 = 366 to scroll, and 798 - 16 = 782 pixels of
    // width left for the page.
    QTest::newRow("tall") << QSize(500, 900) << true << false << 534 << 366 << 0 << 0 << QSize(782, 900);
    // The vertical bar leaves 782 pixels of width, which then needs the horizontal bar too.
    QTest::newRow("tall narrows width") << QSize(790, 600) << true << true << 518 << 82 << 782 << 8 << QSize(790, 600);
}

void TestOXMAWidgetContainer::scrollBars()
{
    QFETCH(QSize, occupied);
    QFETCH(bool, vertShown);
    QFETCH(bool, horzShown);
    QFETCH(int, vertPageStep);
    QFETCH(int, vertMaximum);
    QFETCH(int, horzPageStep);
    QFETCH(int, horzMaximum);
    QFETCH(QSize, pageSize);

    QVERIFY(addView(QRect(QPoint(0, 0), occupied)));
    m_pPage->adjustScroll();

    QCOMPARE(shown(vertBar()), vertShown);
    QCOMPARE(shown(horzBar()), horzShown);
    QCOMPARE(shown(corner()), vertShown && horzShown);
    QCOMPARE(m_pPage->geometry(), QRect(QPoint(0, 0), pageSize));
    const int cw = m_pContainer->width();
    const int ch = m_pContainer->height();
    if (vertShown) {
        QCOMPARE(vertBar()->pageStep(), vertPageStep);
        QCOMPARE(vertBar()->minimum(), 0);
        QCOMPARE(vertBar()->maximum(), vertMaximum);
        // Both corner points belong to the rectangle, so the bar is 17 pixels wide, columns 781 to
        // 797 of 798. The visible area ends at column 781, which means bar and page share one
        // column. With both bars shown, this one stops at row 517, just above the corner label
        // that starts at 518.
        QCOMPARE(vertBar()->geometry(),
                 QRect(QPoint(cw - 17, 0), QPoint(cw - 1, horzShown ? ch - 17 : ch - 1)));
    }
    if (horzShown) {
        QCOMPARE(horzBar()->pageStep(), horzPageStep);
        QCOMPARE(horzBar()->minimum(), 0);
        QCOMPARE(horzBar()->maximum(), horzMaximum);
        QCOMPARE(horzBar()->geometry(),
                 QRect(QPoint(0, ch - 17), QPoint(vertShown ? cw - 17 : cw - 1, ch - 1)));
    }
    if (vertShown && horzShown)
        QCOMPARE(corner()->geometry(), QRect(cw - 16, ch - 16, 16, 16));
}

void TestOXMAWidgetContainer::negativeCoordinatesShiftViews_data()
{
    QTest::addColumn<QRect>("dragged");
    QTest::addColumn<QPoint>("shift");
    // The shift is just enough to bring the negative edge to 0: x goes from -40 to 0, while y is
    // already positive and stays at 10.
    QTest::newRow("left, page scrolled") << QRect(-40, 10, 100, 50) << QPoint(40, 0);
    QTest::newRow("above and left") << QRect(-15, -25, 100, 50) << QPoint(15, 25);
}

void TestOXMAWidgetContainer::negativeCoordinatesShiftViews()
{
    QFETCH(QRect, dragged);
    QFETCH(QPoint, shift);
    // A wide page scrolled to the right before the operator drags a view beyond the left edge.
    BaseWidget* wide = addView(QRect(0, 0, 1200, 300));
    BaseWidget* view = addView(QRect(200, 100, 100, 50));
    QVERIFY(wide && view);
    m_pPage->adjustScroll();
    // Within range, since 1200 - 798 allows values up to 402.
    horzBar()->setValue(150);
    QCOMPARE(m_pPage->scrollOffset().x(), 150);

    view->setGeometry(dragged);
    m_pPage->adjustScroll();

    QCOMPARE(view->geometry(), dragged.translated(shift));
    // All views move by the same shift, so their positions relative to each other are kept.
    QCOMPARE(wide->pos(), shift);
    // The offset of 150 is dropped as well; otherwise the view just brought to the left edge would
    // lie outside the visible area.
    QCOMPARE(m_pPage->scrollOffset().x(), 0);
    QCOMPARE(horzBar()->value(), 0);
    QCOMPARE(m_pPage->x(), 0);
}

void TestOXMAWidgetContainer::storedScrollOffsetIsClamped()
{
    QVERIFY(addView(QRect(0, 0, 790, 600)));
    // Offsets set before the bars are fitted are limited by adjustScroll(). This view allows 790 -
    // 782 = 8 across and 600 - 518 = 82 down, so 3 is kept and 500 becomes 82.
    m_pPage->setScrollX(3);
    m_pPage->setScrollY(500);
    m_pPage->adjustScroll();

    QCOMPARE(vertBar()->value(), 82);
    QCOMPARE(horzBar()->value(), 3);
    QCOMPARE(m_pPage->scrollOffset(), QPoint(3, 82));
    QCOMPARE(m_pPage->pos(), QPoint(-3, -82));
}

void TestOXMAWidgetContainer::scrollBarMovesPage()
{
    QVERIFY(addView(QRect(0, 0, 1200, 900)));
    m_pPage->adjustScroll();
    // Taken after adjustScroll(), which gives the page its size; scrolling may then only move it.
    const QSize pageSize = m_pPage->size();

    horzBar()->setValue(120);
    vertBar()->setValue(45);

    QCOMPARE(m_pPage->pos(), QPoint(-120, -45));
    QCOMPARE(m_pPage->size(), pageSize);
    QCOMPARE(m_pPage->scrollOffset(), QPoint(120, 45));
}

void TestOXMAWidgetContainer::visibleAreaStartsAtPagePosition_data()
{
    QTest::addColumn<QSize>("occupied");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QSize>("visible");
    QTest::newRow("no bars") << QSize(600, 400) << QPoint(0, 0) << QPoint(0, 0) << QSize(798, 534);
    QTest::newRow("both bars scrolled") << QSize(1200, 900) << QPoint(100, 30) << QPoint(-100, -30) << QSize(782, 518);
    // A height of 300 fits into the remaining 518, so no vertical bar appears and the full width
    // of 798 stays visible.
    QTest::newRow("horizontal bar only") << QSize(1200, 300) << QPoint(250, 0) << QPoint(-250, 0) << QSize(798, 518);
}

void TestOXMAWidgetContainer::visibleAreaStartsAtPagePosition()
{
    QFETCH(QSize, occupied);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, start);
    QFETCH(QSize, visible);
    QVERIFY(addView(QRect(QPoint(0, 0), occupied)));
    m_pPage->adjustScroll();
    // Rows give 0 for the direction of a hidden bar, so setting its value leaves the page where it
    // is.
    horzBar()->setValue(scroll.x());
    vertBar()->setValue(scroll.y());

    QPoint startXY;
    QSize sizeXY;
    m_pPage->getContainerGeometry(startXY, sizeXY);
    QCOMPARE(startXY, start);
    QCOMPARE(sizeXY, visible);

    // What temporary pages do with it: an item placed this way is centred in the visible area.
    const QSize item(200, 100);
    // Subtracting the negative start turns container coordinates into page coordinates. With both
    // bars, x is (782 - 200) / 2 + 100 = 391 on the page, which mapTo() brings back to 291 in the
    // container.
    const QPoint placed((sizeXY.width() - item.width()) / 2 - startXY.x(),
                        (sizeXY.height() - item.height()) / 2 - startXY.y());
    QCOMPARE(m_pPage->mapTo(m_pContainer, placed),
             QPoint((visible.width() - item.width()) / 2, (visible.height() - item.height()) / 2));
}

void TestOXMAWidgetContainer::resizeRefitsBars()
{
    QVERIFY(addView(QRect(0, 0, 1000, 400)));
    m_pPage->adjustScroll();
    horzBar()->setValue(100);
    QVERIFY(shown(horzBar()));

    // No adjustScroll() here: the resize alone has to refit the bars. A shown widget gets its
    // resize event at once, so the checks can follow directly.
    m_pContainer->resize(1100, 600);

    QVERIFY(!shown(horzBar()));
    QVERIFY(!shown(vertBar()));
    QCOMPARE(m_pPage->geometry(), QRect(0, 0, 1100, 600));
    // The old offset of 100 must not survive, because nothing is left to scroll.
    QCOMPARE(m_pPage->scrollOffset(), QPoint(0, 0));

    // Now 1000x400 exceeds the container in both directions, and each bar shortens the page step
    // of the other.
    m_pContainer->resize(900, 300);
    QVERIFY(shown(horzBar()));
    QVERIFY(shown(vertBar()));
    QCOMPARE(horzBar()->pageStep(), 900 - 16);
    QCOMPARE(vertBar()->geometry(), QRect(QPoint(900 - 17, 0), QPoint(899, 300 - 17)));
}

QUORVEL_TEST_MAIN(TestOXMAWidgetContainer)

#include "tst_OXMAWidgetContainer.moc"
