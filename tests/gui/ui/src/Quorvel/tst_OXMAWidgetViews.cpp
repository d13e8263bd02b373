/*
 * Checks what a page does with dropped view ids, mouse drags, views at negative positions and
 * resizing. Drops and mouse events are built by hand and delivered straight to the page, so no
 * real drag or pointer is involved. The access level given to the fixture decides whether the page
 * may be edited, and the tests read the outcome from the page's views, the bar owner and the log.
 */
#include "core/BaseWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "gui/ui/src/Quorvel/OXMAWidgetContainer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestViews.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::OXMAWidget;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::menu::IButtonBarCallback;
using tovren::test::FixedPositionTestView;
using tovren::test::LogCapture;
using tovren::test::PageFixture;
using tovren::test::TestViews;

// Views dropped onto the page, and the page's side of its scroll container.
class TestOXMAWidgetViews : public QObject
{
    Q_OBJECT

private slots:
    void drop_data();
    void drop();
    void rubberBand_data();
    void rubberBand();
    void negativePositionsShiftTheViews();
    void resizeSignalsInOrder();
};

// The payload is a view id in decimal text, and a createdId of -1 means that no view may appear.
// The whole payload has to be a number: "13" creates a view, while "13x" is refused.
void TestOXMAWidgetViews::drop_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("createdId");
    QTest::addColumn<QPoint>("position");
    const int operatorLevel = RightsManager::OPERATOR;
    const QString format = QStringLiteral("Tovren/OXMA");
    QTest::newRow("view") << format << QByteArray("13") << operatorLevel << true << int(TestViews::MENU_VIEW)
                          << QPoint(120, 40);
    // The drop point is (120, 40), but this view keeps its own position, (33, 44).
    QTest::newRow("fixed position") << format << QByteArray("21") << operatorLevel << true
                                    << int(TestViews::FIXED_POSITION_VIEW) << QPoint(33, 44);
    // A well-formed id without a creator is accepted although no view results, so acceptance alone
    // does not mean that a view was made.
    QTest::newRow("no creator") << format << QByteArray("29") << operatorLevel << true << -1 << QPoint();
    QTest::newRow("not a number") << format << QByteArray("abc") << operatorLevel << false << -1 << QPoint();
    QTest::newRow("empty") << format << QByteArray() << operatorLevel << false << -1 << QPoint();
    QTest::newRow("trailing text") << format << QByteArray("13x") << operatorLevel << false << -1 << QPoint();
    QTest::newRow("negative") << format << QByteArray("-13") << operatorLevel << false << -1 << QPoint();
    // The same id 27 is refused for an operator and accepted at service level in the next row, so
    // the level of the view counts as well as the right to edit.
    QTest::newRow("above the level") << format << QByteArray("27") << operatorLevel << false << -1 << QPoint();
    QTest::newRow("allowed at its level") << format << QByteArray("27") << int(RightsManager::SERVICE) << true
                                          << int(TestViews::RESTRICTED_VIEW) << QPoint(120, 40);
    QTest::newRow("no edit privilege") << format << QByteArray("13") << int(RightsManager::OBSERVER) << false << -1
                                       << QPoint();
    QTest::newRow("other format") << QStringLiteral("text/plain") << QByteArray("13") << operatorLevel << false << -1
                                  << QPoint();
}

void TestOXMAWidgetViews::drop()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QFETCH(int, level);
    QFETCH(bool, accepted);
    QFETCH(int, createdId);
    QFETCH(QPoint, position);

    // The braces matter: with parentheses this line would declare a function with a parameter
    // named level.
    PageFixture f{RightsManager::AccessLevel(level)};
    f.start();
    QMimeData data;
    data.setData(format, payload);
    QDropEvent event(QPointF(120, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    LogCapture log(QStringLiteral("tovren.Quorvel.OXMAWidget"), log4cxx::Level::getWarn());
    // Outside a real drag the application delivers no drop; hand it to the page's event handling.
    static_cast<QObject*>(f.page)->event(&event);

    QCOMPARE(event.isAccepted(), accepted);
    const QVector<BaseWidget*> views = f.page->pageWidgets();
    // The number of warnings depends on the row: "abc" in the page's format gives 1, "29" gives 0
    // because it is accepted, and text/plain gives 0 because the format is not the page's own.
    if (createdId < 0) {
        QVERIFY(views.isEmpty());
        // A refusal says why; a drop of the page's own format that creates nothing is not refused.
        QCOMPARE(log.texts(QStringLiteral("WARN")).size(), !accepted && format == QLatin1String("Tovren/OXMA") ? 1 : 0);
        return;
    }
    QCOMPARE(views.size(), 1);
    BaseWidget* view = views.first();
    QCOMPARE(view->getTovrenViewType(), createdId);
    // The drop supplies only a position; the size comes from the view's size hint.
    QCOMPARE(view->geometry(), QRect(position, view->sizeHint()));
    QCOMPARE(int(view->finalizeMode()), int(BaseWidget::FINALIZE_DROPPED));
    QVERIFY(!view->isHidden());
    // A new view that can own the menu takes the bar when nobody had it.
    QCOMPARE(f.bar.owner() == static_cast<IButtonBarCallback*>(view), view->getTovrenMenuAvailable());
}

void TestOXMAWidgetViews::rubberBand_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    QTest::newRow("operator") << int(RightsManager::OPERATOR) << true;
    QTest::newRow("observer") << int(RightsManager::OBSERVER) << false;
}

// Drags up and to the left, from (200, 150) to (50, 20), so the band has to swap the corners to
// get a valid rectangle. For an observer it must not appear at all.
void TestOXMAWidgetViews::rubberBand()
{
    QFETCH(int, level);
    QFETCH(bool, shown);
    PageFixture f{RightsManager::AccessLevel(level)};
    f.start();
    // isVisible() on the band is true only if its parent is shown too.
    f.page->show();
    auto* band = f.page->findChild<QRubberBand*>();
    QVERIFY(band);
    // The buttons argument is the state after the event, so a release of the only pressed button
    // carries NoButton.
    const auto send = [&](QEvent::Type type, const QPoint& at) {
        QMouseEvent event(type, at, f.page->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.page, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 150));
    send(QEvent::MouseMove, QPoint(50, 20));
    QCOMPARE(band->isVisible(), shown);
    if (shown)
        QCOMPARE(band->geometry(), QRect(QPoint(50, 20), QPoint(200, 150)));
    send(QEvent::MouseButtonRelease, QPoint(50, 20));
    QVERIFY(!band->isVisible());
}

// Views left of or above the origin cannot be scrolled to, so adjustScroll moves all undocked
// views by the same amount and keeps their distances.
void TestOXMAWidgetViews::negativePositionsShiftTheViews()
{
    PageFixture f(RightsManager::OPERATOR, true);
    f.start();
    BaseWidget* dragged = f.page->addBaseWidget(ViewHelpers::Views(TestViews::PLAIN_VIEW));
    dragged->setGeometry(-40, 20, 90, 40);
    BaseWidget* other = f.page->addBaseWidget(ViewHelpers::Views(TestViews::MENU_VIEW));
    other->setGeometry(100, -10, 120, 60);
    // A docked view counts for nothing in the hosted area and is told to re-dock instead of moving.
    auto* docked = static_cast<FixedPositionTestView*>(
        f.page->addBaseWidget(ViewHelpers::Views(TestViews::FIXED_POSITION_VIEW)));
    docked->docked = true;
    docked->setGeometry(-100, -100, 100, 30);

    QPoint scroll;
    // QRect from two points includes both. The left edge comes from dragged at -40 and the top
    // from other at -10; the right edge is 100 + 120 - 1 = 219 and the bottom 20 + 40 - 1 = 59.
    QCOMPARE(f.page->hostingRect(scroll), QRect(QPoint(-40, -10), QPoint(219, 59)));
    f.page->adjustScroll();
    // The shift is (40, 10), just enough to bring the rectangle to the origin: (-40, 20) becomes
    // (0, 30) and (100, -10) becomes (140, 0).
    QCOMPARE(dragged->pos(), QPoint(0, 30));
    QCOMPARE(other->pos(), QPoint(140, 0));
    QCOMPARE(docked->pos(), QPoint(-100, -100));
    QCOMPARE(docked->dockings, (QList<QPair<QPoint, bool>>{{QPoint(0, 0), false}}));
    QCOMPARE(f.page->hostingRect(scroll), QRect(QPoint(0, 0), QPoint(259, 69)));
    // Nothing lies outside any more: nothing moves and nobody is told again.
    f.page->adjustScroll();
    QCOMPARE(dragged->pos(), QPoint(0, 30));
    QCOMPARE(docked->dockings.size(), 1);
}

// Listeners may rely on the sequence, with hostingChanged coming between preResized and resized,
// so the whole list is compared and a repeated signal fails too.
void TestOXMAWidgetViews::resizeSignalsInOrder()
{
    PageFixture f;
    QStringList order;
    QObject::connect(f.page, &OXMAWidget::preResized, [&] { order << QStringLiteral("pre"); });
    QObject::connect(f.page, &OXMAWidget::hostingChanged, [&](QPoint&, QPoint&) { order << QStringLiteral("adjust"); });
    QObject::connect(f.page, &OXMAWidget::resized, [&] { order << QStringLiteral("resized"); });
    QObject::connect(f.page, &OXMAWidget::postResized, [&] { order << QStringLiteral("post"); });
    // The page has to be shown first, because Qt holds back the resize event of a hidden widget.
    // Showing may itself emit these signals, so the list is cleared before the resize under test.
    f.page->show();
    order.clear();
    f.page->resize(640, 480);
    QCOMPARE(order, QStringList({QStringLiteral("pre"), QStringLiteral("adjust"), QStringLiteral("resized"),
                                 QStringLiteral("post")}));
}

QUORVEL_TEST_MAIN(TestOXMAWidgetViews)
#include "tst_OXMAWidgetViews.moc"
