/*
 * Sends motor direction reports to a BalancingMovement view and checks which picture each of its
 * two motors shows. MovementPage builds the page and turns an Event into a report for Plane1 or
 * Plane2, or into an expiry of the view's delayed update timer. The table in pictures_data lists
 * event sequences that pictures() applies in order before it reads the view once. The other tests
 * cover a change of plane by property, a reload of the pictures from a new root folder, and the
 * size of the installed files.
 */
#include "gui/ui/src/Quorvel/balancing/BalancingMovement.h"
#include "platform/application/Application.h"
#include "tests/support/BalancingPage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TimerProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using common_messages::balancing::CSenderState;
using tovren::Application::Plane;
using tovren::Application::RightsManager;
using tovren::Quorvel::ViewHelpers;
using tovren::Quorvel::balancing::BalancingMovement;
using tovren::test::BalancingPage;
using tovren::test::LogCapture;
using tovren::test::TimerProbe;

namespace {

const QString stop = QStringLiteral("motor_movement_stop.png");
const QString forward = QStringLiteral("motor_movement_forward.png");
const QString backward = QStringLiteral("motor_movement_backward.png");

// What happens to the view, one step of a table row.
enum class Event { Stop, Forward, Backward, Unknown, OtherPlaneForward, TimerRunsOut };

// Motors are counted from 0. The tables below read code 0 as stop, 1 as forward and 2 as backward;
// 7 stands in for a code the view does not know.
CSenderState state(int motor1, int motor2)
{
    CSenderState record;
    record.setMotorDirection(0, motor1);
    record.setMotorDirection(1, motor2);
    return record;
}

struct MovementPage
{
    // The page exists before the root folder is set, so the view has to pick up the pictures when
    // that folder changes. QFileInfo::path() drops the last component: an image folder /a/images
    // gives the root /a.
    MovementPage() : page(ViewHelpers::VIEW_BALANCING_MOVEMENT, RightsManager::OPERATOR)
    {
        // The installation's pictures lie in the host's image folder below the root folder.
        page.f.fake.application()->setApplicationRootDir(QFileInfo(QStringLiteral(QUORVEL_HOST_IMAGES_DIR)).path());
        // Null if the page built another kind of view, which pictures() rules out before it goes
        // on.
        view = qobject_cast<BalancingMovement*>(page.view);
    }

    // A report carries both motors, so an event for one motor also stops the other: Backward is
    // state(0, 2), which leaves motor 0 at stop.
    void apply(Event event)
    {
        switch (event) {
        case Event::Stop:
            page.balancing()->holdSenderState(Plane::Plane1, state(0, 0));
            break;
        case Event::Forward:
            page.balancing()->holdSenderState(Plane::Plane1, state(1, 0));
            break;
        case Event::Backward:
            page.balancing()->holdSenderState(Plane::Plane1, state(0, 2));
            break;
        // Motor 1 gets a valid forward here, so the row also shows that a bad code on motor 0 does
        // not hold back the other motor.
        case Event::Unknown:
            page.balancing()->holdSenderState(Plane::Plane1, state(7, 1));
            break;
        case Event::OtherPlaneForward:
            page.balancing()->holdSenderState(Plane::Plane2, state(1, 1));
            break;
        // Ends the wait through the probe, so the rows do not have to wait for the 100 ms.
        case Event::TimerRunsOut:
            TimerProbe::fire(view->delayedUpdateTimer());
            break;
        }
    }

    BalancingPage page;
    BalancingMovement* view = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(QList<Event>)

// The balancing-head state view on a page with a simulated KTR410: the pictures of its plane's two
// motors, the stop that waits for a movement to have been shown, and the installation's pictures.
class TestBalancingMovement : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("timer");
        // Binding reads the cached state like any report that is no stop after a movement.
        QTest::newRow("nothing reported") << QList<Event>{} << QStringList{stop, stop} << "single shot 100 ms";
        QTest::newRow("movement shown at once")
            << QList<Event>{Event::Forward} << QStringList{forward, stop} << "single shot 100 ms";
        // The stop arrives while the single shot is still running, so motor 0 keeps its forward
        // picture.
        QTest::newRow("stop soon after waits")
            << QList<Event>{Event::Forward, Event::Stop} << QStringList{forward, stop} << "single shot 100 ms";
        QTest::newRow("shown when the timer runs out")
            << QList<Event>{Event::Forward, Event::Stop, Event::TimerRunsOut} << QStringList{stop, stop} << "stopped";
        // With the timer already run out the movement has had its time, so the stop is shown
        // directly and does not start the timer again.
        QTest::newRow("stop after the timer ran out shown at once")
            << QList<Event>{Event::Forward, Event::TimerRunsOut, Event::Stop} << QStringList{stop, stop} << "stopped";
        // The wait belongs to the whole report, not to a single motor: Backward shows motor 0
        // stopped at once, and only the following report with both motors at 0 is held back.
        QTest::newRow("second movement restarts the timer")
            << QList<Event>{Event::Forward, Event::Backward, Event::Stop} << QStringList{stop, backward}
            << "single shot 100 ms";
        // The timer started by binding is run out first. If the report for the other plane started
        // it again, the schedule would read "single shot 100 ms" instead of "stopped".
        QTest::newRow("other plane changes nothing")
            << QList<Event>{Event::TimerRunsOut, Event::OtherPlaneForward} << QStringList{stop, stop} << "stopped";
        QTest::newRow("unknown direction shows the stop")
            << QList<Event>{Event::Unknown} << QStringList{stop, forward} << "single shot 100 ms";
    }

    void pictures()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QStringList, shown);
        QFETCH(QString, timer);
        MovementPage movement;
        QVERIFY(movement.view);
        // Opened after the page is built, so errors logged while it is set up are not counted.
        LogCapture log(QStringLiteral("tovren.Quorvel.balancing.BalancingMovement"), log4cxx::Level::getError());
        for (Event event : events)
            movement.apply(event);
        QCOMPARE(movement.view->shownPictures(), shown);
        QCOMPARE(TimerProbe::schedule(movement.view->delayedUpdateTimer()), timer);
        // The unknown code is logged once per report, here for motor 0 alone.
        QCOMPARE(log.texts(QStringLiteral("ERROR")).size(), events.contains(Event::Unknown) ? 1 : 0);
        // Each picture is the installation's.
        QCOMPARE(movement.view->motorLabel(0)->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    }

    void otherPlaneByProperty()
    {
        MovementPage movement;
        movement.page.balancing()->holdSenderState(Plane::Plane2, state(2, 1));
        QCOMPARE(movement.view->shownPictures(), QStringList({stop, stop}));
        // No new report follows the change of plane: the view has to read the state already held
        // for Plane2, where 2 and 1 give backward and forward.
        movement.view->setProperty("tovrenPropertyPlane", QVariant::fromValue(Plane(Plane::Plane2)));
        QCOMPARE(movement.view->shownPictures(), QStringList({backward, forward}));
        // The movement rule holds for the new plane too.
        movement.page.balancing()->holdSenderState(Plane::Plane2, state(0, 0));
        QCOMPARE(movement.view->shownPictures(), QStringList({backward, forward}));
    }

    void picturesReloadedFromNewRootFolder()
    {
        MovementPage movement;
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("images")));
        for (const QString& name : {stop, forward, backward}) {
            // A size of 10 x 12 differs from the installed 48 x 48, so the size alone tells which
            // folder a picture came from.
            QImage picture(10, 12, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(root.path() + QStringLiteral("/images/") + name));
        }
        // The files must be complete by now, because this call is what makes the view load them.
        movement.page.f.fake.application()->setApplicationRootDir(root.path());
        QCOMPARE(movement.view->motorLabel(0)->pixmap(Qt::ReturnByValue).size(), QSize(10, 12));
        QCOMPARE(movement.view->motorLabel(1)->pixmap(Qt::ReturnByValue).size(), QSize(10, 12));
    }

    void installationPictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : {stop, forward, backward, QStringLiteral("motor_movement_time.png")})
            QTest::newRow(name.toLatin1()) << name;
    }

    // Reads the files directly, without a view. A missing or unreadable file gives a null image of
    // size 0 x 0 and fails the same comparison.
    void installationPictures()
    {
        QFETCH(QString, name);
        QCOMPARE(QImage(QStringLiteral(QUORVEL_HOST_IMAGES_DIR "/") + name).size(), QSize(48, 48));
    }
};

QUORVEL_TEST_MAIN(TestBalancingMovement)
#include "tst_BalancingMovement.moc"
