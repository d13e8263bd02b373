/*
 * Checks the view that clears the matrix cache of the automatic balancing: its form, when its
 * button is enabled, what a click sends and how its texts follow the language. Each test opens a
 * fresh MatricesPage, so no device state carries over from one row to the next. The tables hold
 * PageAction functions, which a test runs on its page before it processes events and looks at the
 * result. Clicks arrive in two ways: through the button, as a user gives them, or straight at the
 * slot, which puts the view's own check to work even while the button is disabled.
 */
#include "gui/ui/src/Quorvel/balancing/AutomaticBalancingMatricesWidget.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/CapitalsTranslator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

using common_messages::balancing::CModuleState;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::AutomaticBalancingMatricesWidget;
using tovren::test::BalancingPage;
using tovren::test::CapitalsTranslator;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

using PageAction = std::function<void(BalancingPage&)>;
// Lets a test table hold a function as a column, so that a row can say how to bring the page into
// its state.
Q_DECLARE_METATYPE(PageAction)

namespace {

struct MatricesPage : BalancingPage
{
    MatricesPage() : BalancingPage(ViewHelpers::VIEW_AUTOMATIC_BALANCING_MATRICES, RightsManager::SERVICE) {}
    // Null when the page has built a view of another type; formAsDesigned checks this first.
    AutomaticBalancingMatricesWidget* matrices() const { return qobject_cast<AutomaticBalancingMatricesWidget*>(view); }
    QPushButton* button() const { return view->findChild<QPushButton*>(QStringLiteral("resetAllMatricesButton")); }
    // A click that reaches the view whatever the button's state: a stale or synthesised one.
    void clickRegardless() { QMetaObject::invokeMethod(matrices(), "clearMatrixCache"); }
};

// The state is captured by value, because the row's function runs long after this call has
// returned, on a page that does not exist yet.
PageAction holdState(int state)
{
    return [state](BalancingPage& page) { page.holdState(state); };
}

} // namespace

// The matrices view: its one button follows state, connection and lock; a click sends the clear
// command, never a start, and only when the device may take it now.
class TestAutomaticBalancingMatricesWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAsDesigned()
    {
        MatricesPage page;
        QVERIFY(page.matrices());
        QVERIFY(page.button());
        QCOMPARE(page.view->objectName(), QStringLiteral("AutomaticBalancingMatricesWidget"));
        QCOMPARE(page.view->sizeHint(), QSize(270, 100));
        QCOMPARE(page.view->minimumSize(), QSize(270, 100));
        QVERIFY(page.view->findChild<QGroupBox*>(QStringLiteral("groupBox")));
    }

    void buttonFollowsStateConnectionAndLock_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("idle") << holdState(0) << true;
        QTest::newRow("automatic balancing") << holdState(1) << false;
        QTest::newRow("manual control") << holdState(2) << false;
        QTest::newRow("neutral position") << holdState(3) << false;
        // Goes through 3 first, so the button must really be enabled again; the plain idle row
        // would also pass if it never changed.
        QTest::newRow("back to idle") << PageAction([](BalancingPage& page) {
            page.holdState(3);
            page.holdState(0);
        }) << true;
        QTest::newRow("not connected") << PageAction([](BalancingPage& page) {
            page.device->dropConnection();
        }) << false;
        QTest::newRow("locked") << PageAction([](BalancingPage& page) { page.device->lockHMI(true); }) << false;
        QTest::newRow("unlocked again") << PageAction([](BalancingPage& page) {
            page.device->lockHMI(true);
            page.device->lockHMI(false);
        }) << true;
    }

    void buttonFollowsStateConnectionAndLock()
    {
        QFETCH(PageAction, action);
        QFETCH(bool, enabled);
        MatricesPage page;
        action(page);
        // Delivers what the action has queued or posted before the button is read.
        QCoreApplication::processEvents();
        QCOMPARE(page.button()->isEnabled(), enabled);
    }

    void clickSendsClearWithoutStart()
    {
        MatricesPage page;
        QVERIFY(page.button()->isEnabled());
        QTest::mouseClick(page.button(), Qt::LeftButton);
        // The second click comes before the device's answer to the first has been played, and must
        // be sent as well.
        QTest::mouseClick(page.button(), Qt::LeftButton);

        const QList<CModuleState> sent = page.balancing()->sentModuleStates();
        QCOMPARE(sent.size(), 2);
        for (const CModuleState& record : sent) {
            // The command names the automatic balancing state although nothing is to run. What
            // makes it a mere clear is the pair of parameters below: start false, clearMatrixCache
            // true.
            QCOMPARE(record.getModuleState(), CModuleState::STATE_AUTOMATIC_BALANCING);
            QVERIFY(record.getAutomaticBalancingParameters());
            QCOMPARE(record.getAutomaticBalancingParameters()->start(), false);
            QCOMPARE(record.getAutomaticBalancingParameters()->clearMatrixCache(), true);
        }
        // Plays the simulated device's pending answers until no timer is left to fire; the work is
        // in the condition, so the body is empty.
        while (TimerProbe::fire(page.device->answerScript()->answerTimer())) {
        }
        QCOMPARE(page.balancing()->moduleStateMachine().matrixCacheClears(), 2);
        // Both clears have been carried out, yet the device has stayed idle, which is why the
        // button is still enabled.
        QCOMPARE(page.balancing()->getCachedModuleState().getModuleState(), CModuleState::STATE_IDLE);
        QVERIFY(page.button()->isEnabled());
    }

    void staleClickChecksAgain_data()
    {
        QTest::addColumn<PageAction>("action");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("warnings");
        // Shows that the direct call does send when nothing forbids it; without this row the zeros
        // below would prove little.
        QTest::newRow("allowed") << PageAction([](BalancingPage&) {}) << 1 << 0;
        QTest::newRow("locked") << PageAction([](BalancingPage& page) { page.device->lockHMI(true); }) << 0 << 1;
        QTest::newRow("busy") << holdState(1) << 0 << 1;
        // The lost device takes its block with it: nothing to check against, nothing to send.
        QTest::newRow("not connected") << PageAction([](BalancingPage& page) {
            page.device->dropConnection();
        }) << 0 << 0;
        QTest::newRow("view not for this level") << PageAction([](BalancingPage& page) {
            page.f.fake.setAccessLevel(RightsManager::ADMINISTRATOR);
        }) << 0 << 1;
    }

    void staleClickChecksAgain()
    {
        QFETCH(PageAction, action);
        QFETCH(int, sent);
        QFETCH(int, warnings);
        MatricesPage page;
        action(page);
        QCoreApplication::processEvents();
        // Begins capturing only after the action, so that the warnings counted come from the click
        // alone.
        LogCapture assertions(QStringLiteral("tovren.QtAssert"));
        // The slot is invoked by its name as text, so renaming it still compiles; the "allowed"
        // row, which expects one command, would then fail.
        page.clickRegardless();
        QCOMPARE(page.balancing()->sentModuleStates().size(), sent);
        QCOMPARE(assertions.texts(QStringLiteral("WARN")).size(), warnings);
    }

    void languageChangeTranslatesTheForm()
    {
        MatricesPage page;
        // The translator is given the class name as its context, the one under which Qt looks up
        // the texts of a form.
        CapitalsTranslator translator("AutomaticBalancingMatricesWidget");
        translator.switchTo(true);
        QCOMPARE(page.button()->text(), QStringLiteral("CLEAR MATRIX CACHE"));
        QCOMPARE(page.view->findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(),
                 QStringLiteral("AUTOMATIC BALANCING MATRICES"));
        // Switching back must bring the source text again, so the form has to be translated anew
        // on each change.
        translator.switchTo(false);
        QCOMPARE(page.button()->text(), QStringLiteral("Clear Matrix Cache"));
    }
};

QUORVEL_TEST_MAIN(TestAutomaticBalancingMatricesWidget)
#include "tst_AutomaticBalancingMatricesWidget.moc"
