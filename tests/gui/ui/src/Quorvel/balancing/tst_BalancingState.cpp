/*
 * Checks which picture the balancing state view shows for a module state and its finalize reason,
 * and when that picture blinks. StatePage puts both values into one report; the tests then read
 * the current picture, the result flag and the blink timer, whose ticks they trigger through
 * TimerProbe. An outcome outlives the first idle report after it, so the order of reports matters.
 * The last tests render the view into an image to check scaling and the placeholder for a missing
 * file. They rely on the "images" search path, which is set again after each test.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingState.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/HostImages.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using common_messages::balancing::CModuleState;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingState;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

using Picture = BalancingState::Picture;
Q_DECLARE_METATYPE(Picture)

namespace {

// These texts are compared with what TimerProbe::schedule() returns, so they have to match its
// wording.
const QString stopped = QStringLiteral("stopped");
const QString blinking = QStringLiteral("repeating 800 ms");

struct StatePage : BalancingPage
{
    StatePage() : BalancingPage(ViewHelpers::VIEW_BALANCING_STATE, RightsManager::OPERATOR) {}
    BalancingState* state() const { return qobject_cast<BalancingState*>(view); }
    // State and reason travel in one record, so the view never sees a new state with the old
    // reason. In the tables reason 0 is finished, 1 failed and 2 running; the cast also lets in
    // values outside these, such as 5 or 9.
    void hold(int moduleState, int reason)
    {
        CModuleState record(moduleState);
        record.setFinalizeReason(CModuleState::FinalizeReason(reason));
        balancing()->holdModuleState(record);
    }
};

} // namespace

// The balancing state view: the picture per module state and outcome, the blinking of running
// operations, the outcome kept through one idle report, and the pictures of the installation.
class TestBalancingState : public QObject
{
    Q_OBJECT

private slots:
    // The search path applies to the whole process and has to be set before the first page loads
    // its pictures.
    void initTestCase() { QUORVEL_USE_HOST_IMAGES(); }
    // Also after a test that points the search path elsewhere and fails before it points it back.
    void cleanup() { QUORVEL_USE_HOST_IMAGES(); }

    void everyPictureOfTheInstallationLoads_data()
    {
        QTest::addColumn<Picture>("picture");
        // Runs over the whole enumeration up to PictureCount, so a picture added before that entry
        // is covered without a new row.
        for (int picture = 0; picture < BalancingState::PictureCount; ++picture)
            QTest::newRow(qPrintable(BalancingState::pictureFile(Picture(picture)))) << Picture(picture);
    }

    void everyPictureOfTheInstallationLoads()
    {
        QFETCH(Picture, picture);
        QVERIFY(!QImage(BalancingState::pictureFile(picture)).isNull());
    }

    // `resultShown` is true for the outcomes of states 1, 3 and 4, that is for reasons 0 and 1.
    // Idle itself is never an outcome, whatever its reason.
    void pictureByStateAndOutcome_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("reason");
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<bool>("resultShown");
        QTest::addColumn<QString>("blink");
        QTest::newRow("idle") << 0 << 0 << Picture::Idle << false << stopped;
        QTest::newRow("idle, error reason") << 0 << 1 << Picture::Idle << false << stopped;
        QTest::newRow("auto running") << 1 << 2 << Picture::AutoBalancing << false << blinking;
        QTest::newRow("auto finished") << 1 << 0 << Picture::Idle << true << stopped;
        QTest::newRow("auto failed") << 1 << 1 << Picture::Error << true << stopped;
        // An unknown reason falls back to the idle picture, but the state still counts as running
        // and keeps the timer going.
        QTest::newRow("auto, unknown reason") << 1 << 5 << Picture::Idle << false << blinking;
        QTest::newRow("manual") << 2 << 2 << Picture::ManualBalancing << false << stopped;
        QTest::newRow("neutral running") << 3 << 2 << Picture::NeutralPosition << false << blinking;
        QTest::newRow("neutral reached") << 3 << 0 << Picture::NeutralPositionReached << true << stopped;
        QTest::newRow("neutral failed") << 3 << 1 << Picture::NeutralPositionError << true << stopped;
        QTest::newRow("neutral, unknown reason") << 3 << 7 << Picture::Idle << false << blinking;
        QTest::newRow("pre-balancing running") << 4 << 2 << Picture::PreBalancing << false << stopped;
        QTest::newRow("pre-balancing finished") << 4 << 0 << Picture::Idle << true << stopped;
        QTest::newRow("pre-balancing failed") << 4 << 1 << Picture::PreBalancingError << true << stopped;
        // Pre-balancing does not blink while it runs, so an unknown reason leaves the timer
        // stopped here, unlike states 1 and 3.
        QTest::newRow("pre-balancing, unknown reason") << 4 << 9 << Picture::Idle << false << stopped;
        QTest::newRow("test running") << 5 << 2 << Picture::Test << false << blinking;
        // The head test ignores the reason: a finished one looks the same as a running one.
        QTest::newRow("test finished") << 5 << 0 << Picture::Test << false << blinking;
        QTest::newRow("diagnosis") << 6 << 0 << Picture::SenderDiagnosis << false << stopped;
        QTest::newRow("initialisation") << 7 << 2 << Picture::Init << false << stopped;
        QTest::newRow("state beyond the known") << 8 << 2 << Picture::Idle << false << stopped;
    }

    void pictureByStateAndOutcome()
    {
        QFETCH(int, state);
        QFETCH(int, reason);
        QFETCH(Picture, picture);
        QFETCH(bool, resultShown);
        QFETCH(QString, blink);
        StatePage page;
        QVERIFY(page.state());
        // The view starts out idle, so any other picture below is the work of the report.
        QCOMPARE(page.state()->currentPicture(), Picture::Idle);
        LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingState"));

        page.hold(state, reason);

        QCOMPARE(page.state()->currentPicture(), picture);
        QCOMPARE(page.state()->isResultShown(), resultShown);
        QCOMPARE(TimerProbe::schedule(page.state()->blinkTimer()), blink);
        // States 0 to 7 are known; 8 is the one in the table that has to leave an error in the
        // log.
        QCOMPARE(log.texts(QStringLiteral("ERROR")), state > 7 ? QStringList{"impossible"} : QStringList());
    }

    void runningOperationsBlink_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<Picture>("plain");
        QTest::addColumn<Picture>("inverted");
        QTest::newRow("automatic balancing") << 1 << Picture::AutoBalancing << Picture::AutoBalancingInverted;
        QTest::newRow("neutral position") << 3 << Picture::NeutralPosition << Picture::NeutralPositionInverted;
        QTest::newRow("head test") << 5 << Picture::Test << Picture::TestInverted;
    }

    void runningOperationsBlink()
    {
        QFETCH(int, state);
        QFETCH(Picture, plain);
        QFETCH(Picture, inverted);
        StatePage page;
        page.hold(state, CModuleState::FINALIZE_RUNNING);
        QList<Picture> shown;
        // Three ticks show that the picture changes back as well as over: inverted, plain,
        // inverted.
        for (int tick = 0; tick < 3; ++tick) {
            QVERIFY(TimerProbe::fire(page.state()->blinkTimer()));
            shown << page.state()->currentPicture();
        }
        QCOMPARE(shown, (QList<Picture>{inverted, plain, inverted}));

        // The next report starts the phase over, and a finished run stops the blinking.
        page.hold(state, CModuleState::FINALIZE_RUNNING);
        // The last tick left the inverted picture, so the plain one proves that a repeated report
        // resets the phase.
        QCOMPARE(page.state()->currentPicture(), plain);
        QVERIFY(TimerProbe::fire(page.state()->blinkTimer()));
        QCOMPARE(page.state()->currentPicture(), inverted);
        page.hold(0, CModuleState::FINALIZE_FINISHED);
        QCOMPARE(TimerProbe::schedule(page.state()->blinkTimer()), stopped);
    }

    void outcomeKeptThroughOneIdleReport_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("reason");
        QTest::addColumn<Picture>("outcome");
        QTest::newRow("neutral reached") << 3 << 0 << Picture::NeutralPositionReached;
        QTest::newRow("auto failed") << 1 << 1 << Picture::Error;
        QTest::newRow("pre-balancing failed") << 4 << 1 << Picture::PreBalancingError;
    }

    // The first idle report clears the result flag but leaves the picture; the second finds the
    // flag cleared and shows idle. Without that step an outcome would vanish as soon as the module
    // returned to idle.
    void outcomeKeptThroughOneIdleReport()
    {
        QFETCH(int, state);
        QFETCH(int, reason);
        QFETCH(Picture, outcome);
        StatePage page;
        page.hold(state, reason);
        page.hold(0, 0);
        QCOMPARE(page.state()->currentPicture(), outcome);
        QVERIFY(!page.state()->isResultShown());
        page.hold(0, 0);
        QCOMPARE(page.state()->currentPicture(), Picture::Idle);
    }

    void unconnectedDeviceShowsInit()
    {
        StatePage page;
        // Manual balancing has a picture of its own, so Init can only come from the lost
        // connection.
        page.hold(2, 2);
        page.device->dropConnection();
        QCoreApplication::processEvents();
        QCOMPARE(page.state()->currentPicture(), Picture::Init);
        QCOMPARE(TimerProbe::schedule(page.state()->blinkTimer()), stopped);
    }

    void resizeReloadsAndRestoresThePicture()
    {
        StatePage page;
        page.hold(3, 0);
        // Resizing loads all pictures again at the new size, and the outcome on display must
        // survive that.
        page.state()->resize(120, 120);
        QCOMPARE(page.state()->currentPicture(), Picture::NeutralPositionReached);
        // The current picture fills the view.
        QImage drawn(page.state()->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        page.state()->render(&drawn);
        // Scaled like the view itself, without keeping the aspect ratio, so that single pixels can
        // be compared.
        const QImage expected = QImage(BalancingState::pictureFile(Picture::NeutralPositionReached))
                                    .scaled(page.state()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(drawn.pixel(60, 60), expected.pixel(60, 60));
        QCOMPARE(drawn.pixel(60, 100), expected.pixel(60, 100));
    }

    void missingPictureShowsAPlaceholder()
    {
        StatePage page;
        page.state()->resize(100, 100);
        QImage drawn(page.state()->size(), QImage::Format_ARGB32);
        // The first render delivers the pending resize, which reloads the pictures too.
        page.state()->render(&drawn);
        QTemporaryDir empty;
        QDir::setSearchPaths(QStringLiteral("images"), {empty.path()});
        // A changed search path does not announce itself, so the view has to be told to load its
        // pictures again.
        page.state()->applicationPathChanged();
        // Black appears nowhere in the expected values, so white and gray must have been drawn by
        // the view.
        drawn.fill(Qt::black);
        page.state()->render(&drawn);
        // Restored before the comparisons, since a failing one leaves the function at once.
        QUORVEL_USE_HOST_IMAGES();
        // The placeholder is white in the middle and gray towards the left and right edges.
        QCOMPARE(QColor(drawn.pixel(50, 50)), QColor(Qt::white));
        QCOMPARE(QColor(drawn.pixel(0, 50)), QColor(Qt::gray));
        QCOMPARE(QColor(drawn.pixel(98, 50)), QColor(Qt::gray));
        // Back in the installation's folder, the next reload finds the picture again.
        page.state()->applicationPathChanged();
        page.state()->render(&drawn);
        QVERIFY(QColor(drawn.pixel(50, 50)) != QColor(Qt::white));
    }
};

QUORVEL_TEST_MAIN(TestBalancingState)
#include "tst_BalancingState.moc"
