/*
 * Checks the panel that holds the catalogues in a tool box and reports through selectionDone. One
 * test inspects the pages, one replays scripts of pointer events, timer firings and done() calls,
 * and one switches the language. The scripts run without real waiting: events are sent directly
 * and the panel's running timers are fired through the probe. The fake application and the
 * controller are shared by the tests and set up once; each test builds its own panel.
 */
#include "gui/ui/src/Quorvel/configuration/ViewSelectionWidget.h"

#include "core/GuiController.h"
#include "gui/ui/src/Quorvel/configuration/ViewListWidget.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QSignalSpy>
#include <QTimer>
#include <QToolBox>
#include <QtTest>

using tovren::Application::RightsManager;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::configuration::ViewListWidget;
using tovren::Quorvel::configuration::ViewSelectionWidget;
using tovren::test::FakeApplication;
using tovren::test::TimerProbe;

namespace {

// The steps of a script. FireOldest lets the earliest wait that is still running expire, and Done
// calls the panel's done().
enum class Act { Leave, Enter, FireOldest, Done };
using Acts = QVector<Act>;

// The waits still running, oldest first.
QList<QTimer*> runningWaits(const ViewSelectionWidget& panel)
{
    QList<QTimer*> running;
    // Several timers can bear this name at once, because leaving again starts a further wait while
    // the earlier one still runs. findChildren returns them in the order they were added to the
    // panel, which makes the first running one the oldest.
    for (QTimer* timer : panel.findChildren<QTimer*>(QStringLiteral("leaveTimer"))) {
        if (timer->isActive())
            running.append(timer);
    }
    return running;
}

QStringList pageTitles(const QToolBox& box)
{
    QStringList titles;
    for (int index = 0; index < box.count(); ++index)
        titles.append(box.itemText(index));
    return titles;
}

} // namespace

Q_DECLARE_METATYPE(Act)

// The view selection panel: its three catalogues and when it tells the host it may go.
class TestViewSelectionWidget : public QObject
{
    Q_OBJECT

private:
    FakeApplication m_fake;
    GuiController m_controller{m_fake.application()};

private slots:
    void initTestCase()
    {
        // Runs once before the tests. The level is set before init, and both objects then serve
        // each panel built later.
        m_fake.setAccessLevel(RightsManager::OPERATOR);
        QVERIFY(m_controller.init(false));
    }

    void pagesHoldOneCatalogueEach()
    {
        ViewSelectionWidget panel(nullptr, &m_controller);
        auto* box = panel.findChild<QToolBox*>(QStringLiteral("m_pToolBox"));
        QVERIFY(box);
        QCOMPARE(pageTitles(*box), (QStringList{"General", "Balancing", "Monitoring"}));
        // The first id identifies the catalogue on a page: 16 opens General, 1 Balancing and 25
        // Monitoring. The pages do not follow the category numbers, in which Balancing is 0 and
        // General is 1.
        const QList<int> firstIds{16, 1, 25};
        for (int index = 0; index < box->count(); ++index) {
            auto* catalogue = qobject_cast<ViewListWidget*>(box->widget(index));
            // The cast gives null if the page is some other widget, and the check stops the test
            // before the catalogue is used.
            QVERIFY(catalogue);
            QCOMPARE(catalogue->item(0)->data(Qt::UserRole).toInt(), firstIds.at(index));
            QCOMPARE(catalogue->viewMode(), QListView::ListMode);
            QCOMPARE(catalogue->flow(), QListView::TopToBottom);
            QCOMPARE(catalogue->spacing(), 10);
            QCOMPARE(catalogue->iconSize(), QSize(500, 70));
            QVERIFY(box->itemIcon(index).isNull());
        }
        QCOMPARE(panel.size(), QSize(382, 355));
    }

    void reportsWhenThePointerStaysOut_data()
    {
        // Holds one number per act: the total of reports so far, not the reports of that step.
        QTest::addColumn<Acts>("acts");
        QTest::addColumn<QList<int>>("reportsAfterEach");
        QTest::newRow("stays out: one report after the wait")
            << Acts{Act::Leave, Act::FireOldest} << QList<int>{0, 1};
        // Entering does not stop the wait: FireOldest still finds it running. When it expires it
        // finds the pointer back inside and reports nothing.
        QTest::newRow("comes back in time: nothing")
            << Acts{Act::Leave, Act::Enter, Act::FireOldest} << QList<int>{0, 0, 0};
        // Two waits run after the second leave. The first to expire sees the pointer outside and
        // reports, giving 1; with that the matter is settled, so the second leaves the total at 1.
        QTest::newRow("leaves again quickly: the first wait reports, the second finds nothing")
            << Acts{Act::Leave, Act::Enter, Act::Leave, Act::FireOldest, Act::FireOldest}
            << QList<int>{0, 0, 0, 1, 1};
        // done() reports immediately and also uses up the pending leave, so the wait that expires
        // afterwards adds nothing.
        QTest::newRow("done reports at once, the wait after it nothing")
            << Acts{Act::Leave, Act::Done, Act::FireOldest} << QList<int>{0, 1, 1};
        QTest::newRow("done without leaving") << Acts{Act::Done} << QList<int>{1};
        // The totals run on: the first expiry gives 1, coming back and leaving again add nothing,
        // and the second expiry gives 2. An earlier report does not block a later one.
        QTest::newRow("out, back, out for good: one report")
            << Acts{Act::Leave, Act::FireOldest, Act::Enter, Act::Leave, Act::FireOldest} << QList<int>{0, 1, 1, 1, 2};
    }

    void reportsWhenThePointerStaysOut()
    {
        QFETCH(Acts, acts);
        QFETCH(QList<int>, reportsAfterEach);
        ViewSelectionWidget panel(nullptr, &m_controller);
        QSignalSpy reports(&panel, &ViewSelectionWidget::selectionDone);
        QList<int> seen;
        for (const Act act : acts) {
            switch (act) {
            case Act::Leave: {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(&panel, &leave);
                // The last running wait is the one this leave has just started. It must be a
                // single shot of 800 ms even if an older wait is still pending.
                QCOMPARE(TimerProbe::schedule(runningWaits(panel).last()), QStringLiteral("single shot 800 ms"));
                break;
            }
            case Act::Enter: {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(&panel, &enter);
                break;
            }
            case Act::FireOldest:
                // Ensures that there is a wait to fire, since first() must not be called on an
                // empty list. It also confirms that the steps before it left a wait running.
                QVERIFY(!runningWaits(panel).isEmpty());
                QVERIFY(TimerProbe::fire(runningWaits(panel).first()));
                break;
            case Act::Done:
                panel.done();
                break;
            }
            // Recording after each act, instead of only at the end, shows a report that comes at
            // the wrong step even when the final total is right.
            seen.append(reports.count());
        }
        QCOMPARE(seen, reportsAfterEach);
    }

    void languageChangeRetitlesThePages()
    {
        ViewSelectionWidget panel(nullptr, &m_controller);
        auto* box = panel.findChild<QToolBox*>(QStringLiteral("m_pToolBox"));
        // The page widgets are remembered so that the test can tell new titles on the same pages
        // from pages that were built again.
        QList<QWidget*> pages;
        for (int index = 0; index < box->count(); ++index)
            pages.append(box->widget(index));
        // This context belongs to the panel's own texts; the names inside the catalogues are
        // looked up under a different one.
        tovren::test::CapitalsTranslator capitals("tovren::Quorvel::configuration::ViewSelectionWidget");
        capitals.switchTo(true);
        QCOMPARE(pageTitles(*box), (QStringList{"GENERAL", "BALANCING", "MONITORING"}));
        for (int index = 0; index < box->count(); ++index)
            QCOMPARE(box->widget(index), pages.at(index));
        capitals.switchTo(false);
        QCOMPARE(pageTitles(*box), (QStringList{"General", "Balancing", "Monitoring"}));
    }
};

QUORVEL_TEST_MAIN(TestViewSelectionWidget)
#include "tst_ViewSelectionWidget.moc"
