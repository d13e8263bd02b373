/*
 * Checks the access rules of GuiController, its lookups from an arbitrary object up to the page,
 * and the life cycle of init and done. A FakeApplication supplies the access level, which the
 * tests change to see what the controller grants or relays. Access questions are answered without
 * init, whereas relaying signals needs it. The remaining tests run the controller with no
 * application at all and with one whose devices cannot be followed.
 */
#include "core/BaseWidget.h"
#include "core/GuiController.h"
#include "gui/ui/src/Middleware/management/DeviceSelectionManager.h"
#include "gui/ui/src/Quorvel/OXMAWidget.h"
#include "platform/application/Application.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <iterator>

using tovren::Application::RightsManager;
using tovren::Quorvel::BaseWidget;
using tovren::Quorvel::GuiController;
using tovren::Quorvel::OXMAWidget;

namespace {

// The least view: its view id is all the controller asks of it.
class IdView : public BaseWidget
{
    Q_OBJECT

public:
    IdView(GuiController* controller, int viewId)
        : BaseWidget(controller, nullptr)
        , m_viewId(viewId)
    {
    }

    // Handing out the id given to the constructor lets a test place a widget under any row of the
    // view table, such as 4 for head control.
    int getTovrenViewType() const override { return m_viewId; }
    int getTovrenViewProtocol() const override { return 0; }
    void setTovrenCommunication(quint64) override {}

protected:
    void mousePressEvent(QMouseEvent*) override {}

private:
    int m_viewId;
};

} // namespace

class TestGuiController : public QObject
{
    Q_OBJECT

private slots:
    void accessTables_data();
    void accessTables();
    void everyPrivilegeAtItsLevel_data();
    void everyPrivilegeAtItsLevel();
    void withoutApplication();
    void canSeeWidget();
    void lookups();
    void initAndDoneConnectOnce();
    void initFailsWhenDevicesCannotBeFollowed();
};

// The question selects the method, and the key is a privilege for "can" and a view id for "see"
// and "create". Levels run from 0 for observer through operator, expert, administrator and service
// to 5 above service.
void TestGuiController::accessTables_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("expected");

    // Rows come in pairs around a limit: privilege 16 is refused at 4 and granted at 5, so its
    // minimum is 5.
    QTest::newRow("privilege 16 at service") << "can" << 16 << 4 << false;
    QTest::newRow("privilege 16 above service") << "can" << 16 << 5 << true;
    QTest::newRow("privilege 9 at expert") << "can" << 9 << 2 << false;
    QTest::newRow("privilege 9 at administrator") << "can" << 9 << 3 << true;
    QTest::newRow("privilege 20 at operator") << "can" << 20 << 1 << false;
    QTest::newRow("privilege 20 at expert") << "can" << 20 << 2 << true;
    QTest::newRow("privilege 19 at administrator") << "can" << 19 << 3 << false;
    QTest::newRow("privilege 19 at service") << "can" << 19 << 4 << true;
    QTest::newRow("privilege 1 at observer") << "can" << 1 << 0 << false;
    QTest::newRow("privilege 24 at operator") << "can" << 24 << 1 << true;
    // A privilege the table does not know is granted even at the lowest level.
    QTest::newRow("privilege outside table at observer") << "can" << 30 << 0 << true;
    // Seeing and creating are separate questions: at level 0 view 0 may be seen but not created.
    QTest::newRow("see plain view at observer") << "see" << 0 << 0 << true;
    QTest::newRow("create plain view at observer") << "create" << 0 << 0 << false;
    QTest::newRow("see weight positions at observer") << "see" << 26 << 0 << false;
    QTest::newRow("create weight positions at operator") << "create" << 26 << 1 << true;
    QTest::newRow("create matrices at operator") << "create" << 14 << 1 << false;
    QTest::newRow("see matrices at operator") << "see" << 14 << 1 << false;
    QTest::newRow("see spectrum at service") << "see" << 27 << 4 << true;
    QTest::newRow("create spectrum at service") << "create" << 27 << 4 << true;
    QTest::newRow("see head control at service") << "see" << 4 << 4 << false;
    QTest::newRow("create head tests above service") << "create" << 28 << 5 << true;
    // An unknown view id is no obstacle to creating from operator level on.
    QTest::newRow("create unknown view at operator") << "create" << 99 << 1 << true;
}

void TestGuiController::accessTables()
{
    QFETCH(QString, question);
    QFETCH(int, key);
    QFETCH(int, level);
    QFETCH(bool, expected);

    tovren::test::FakeApplication fake;
    fake.setAccessLevel(static_cast<RightsManager::AccessLevel>(level));
    GuiController controller(fake.application());
    // init has not been called; the controller reports the level of the application regardless.
    QCOMPARE(static_cast<int>(controller.currentAccessLevel()), level);

    bool answer = false;
    if (question == QLatin1String("can"))
        answer = controller.can(static_cast<RightsManager::Privilege>(key));
    else if (question == QLatin1String("see"))
        answer = controller.canSeeView(key);
    else
        answer = controller.canCreateView(key);
    QCOMPARE(answer, expected);
}

void TestGuiController::everyPrivilegeAtItsLevel_data()
{
    // Typed from the privilege table of the controller's description, not from the code.
    QTest::addColumn<int>("privilege");
    QTest::addColumn<int>("minimumLevel");
    // The position is the privilege and the value its minimum level: index 9 holds 3, so privilege
    // 9 needs an administrator. The 25 entries cover privileges 0 to 24, and inserting one in the
    // middle would shift all that follow.
    const int levels[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 5, 1, 5, 4, 2, 1, 1, 5, 1};
    for (int privilege = 0; privilege < int(std::size(levels)); ++privilege)
        QTest::addRow("privilege %d", privilege) << privilege << levels[privilege];
}

void TestGuiController::everyPrivilegeAtItsLevel()
{
    QFETCH(int, privilege);
    QFETCH(int, minimumLevel);
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());
    const auto asked = static_cast<RightsManager::Privilege>(privilege);
    // The smallest minimum is 1, so this never goes below level 0. For privilege 20 the test asks
    // at level 1, then at 2. The second answer must differ on the same controller, so can() has to
    // go by the current level and not by the one at construction.
    fake.setAccessLevel(static_cast<RightsManager::AccessLevel>(minimumLevel - 1));
    QVERIFY(!controller.can(asked));
    fake.setAccessLevel(static_cast<RightsManager::AccessLevel>(minimumLevel));
    QVERIFY(controller.can(asked));
}

void TestGuiController::withoutApplication()
{
    GuiController controller(nullptr);
    // Without an application init reports success, yet the controller does not count as
    // initialised. Callers must not take the return value for isInitialized().
    QVERIFY(controller.init(false));
    QVERIFY(!controller.isInitialized());
    QVERIFY(controller.done());
    QVERIFY(!controller.deviceInterface());
    QVERIFY(!controller.applicationInterface());
    QVERIFY(!controller.rightsManager());
    QCOMPARE(controller.currentAccessLevel(), RightsManager::OBSERVER);
    // These three exist independently of an application, while the interfaces above are null.
    QVERIFY(controller.deviceSelectionManager());
    QVERIFY(controller.freeTextTranslator());
    QVERIFY(controller.visualDataFactory());
    // Level 0: only what needs nothing is granted; every view is seen, none created.
    QVERIFY(!controller.can(RightsManager::PRIVILEGE_1));
    QVERIFY(controller.can(static_cast<RightsManager::Privilege>(30)));
    QVERIFY(controller.canSeeView(0));
    QVERIFY(!controller.canCreateView(0));
}

void TestGuiController::canSeeWidget()
{
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());
    QVERIFY(!controller.canSeeWidget(nullptr));

    IdView plain(&controller, 0);
    QVERIFY(controller.canSeeWidget(&plain));
    // The hidden flag wins over the access level, which has not changed since the line before.
    plain.setTemporarilyHidden(true);
    QVERIFY(!controller.canSeeWidget(&plain));

    // View 4 is closed to service and open to developer, so level and hidden flag can each be
    // shown to refuse on their own.
    IdView headControl(&controller, 4);
    fake.setAccessLevel(RightsManager::SERVICE);
    QVERIFY(!controller.canSeeWidget(&headControl));
    fake.setAccessLevel(RightsManager::DEVELOPER);
    QVERIFY(controller.canSeeWidget(&headControl));
    headControl.setTemporarilyHidden(true);
    QVERIFY(!controller.canSeeWidget(&headControl));
}

void TestGuiController::lookups()
{
    // The fake outlives the controller and the controller outlives the page, since locals are
    // destroyed in reverse order.
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());

    OXMAWidget page;
    auto* container = new QScrollArea(&page);
    auto* content = new QWidget;
    // setWidget makes the content a child of the viewport of the scroll area. The lookup from view
    // therefore has to climb through content, viewport and container before it reaches the page.
    container->setWidget(content);
    auto* view = new QWidget(content);
    QObject outside;

    // A page without controller.
    QCOMPARE(GuiController::oxmaWidgetFromObject(view), &page);
    QVERIFY(!GuiController::guiControllerFromObject(view));
    QVERIFY(!GuiController::applicationInterfaceFromObject(view));
    QVERIFY(!GuiController::rightsManagerFromObject(view));
    QCOMPARE(GuiController::exitActionFromObject(view), page.appExitAction());

    page.setGuiController(&controller);
    // The search includes the object it starts from, so a page finds itself.
    QCOMPARE(GuiController::oxmaWidgetFromObject(&page), &page);
    QCOMPARE(GuiController::oxmaWidgetFromObject(view), &page);
    QCOMPARE(GuiController::guiControllerFromObject(view), &controller);
    // QCOMPARE wants the same type on both sides, hence the cast to the interface.
    QCOMPARE(GuiController::applicationInterfaceFromObject(view),
             static_cast<tovren::Application::ApplicationInterface*>(fake.application()));
    QCOMPARE(GuiController::rightsManagerFromObject(view), static_cast<RightsManager*>(fake.rightsManager()));
    QVERIFY(page.appExitAction());

    // An object without a page above it and a null pointer are treated alike: all five lookups
    // return null.
    for (QObject* object : {static_cast<QObject*>(&outside), static_cast<QObject*>(nullptr)}) {
        QVERIFY(!GuiController::oxmaWidgetFromObject(object));
        QVERIFY(!GuiController::guiControllerFromObject(object));
        QVERIFY(!GuiController::exitActionFromObject(object));
        QVERIFY(!GuiController::applicationInterfaceFromObject(object));
        QVERIFY(!GuiController::rightsManagerFromObject(object));
    }
}

void TestGuiController::initAndDoneConnectOnce()
{
    tovren::test::FakeApplication fake;
    GuiController controller(fake.application());
    // The spies are attached to the controller, so they count relayed signals and not those of the
    // application itself.
    QSignalSpy levelSpy(&controller, &GuiController::accessLevelChanged);
    QSignalSpy rootSpy(&controller, &GuiController::applicationRootDirChanged);

    // Not initialised: nothing is relayed.
    fake.setAccessLevel(RightsManager::OPERATOR);
    QCOMPARE(levelSpy.count(), 0);

    QVERIFY(controller.init(false));
    // The second call succeeds without connecting again. A double connection would make the next
    // level change count 2 instead of 1.
    QVERIFY(controller.init(false));
    QVERIFY(controller.isInitialized());
    fake.setAccessLevel(RightsManager::EXPERT);
    QCOMPARE(levelSpy.count(), 1);

    // A forced init runs again but relays each signal once.
    QVERIFY(controller.init(true));
    fake.setAccessLevel(RightsManager::OPERATOR);
    QCOMPARE(levelSpy.count(), 2);
    // The new directory differs from the current one, so there is a real change to relay.
    fake.application()->setApplicationRootDir(fake.rootDir() + QStringLiteral("/other"));
    QCOMPARE(rootSpy.count(), 1);

    QVERIFY(controller.done());
    QVERIFY(!controller.isInitialized());
    // Both sources are changed once more after done; the counts staying at 2 and 1 show that
    // neither is still connected.
    fake.setAccessLevel(RightsManager::EXPERT);
    fake.application()->setApplicationRootDir(fake.rootDir());
    QCOMPARE(levelSpy.count(), 2);
    QCOMPARE(rootSpy.count(), 1);

    // done does not retire the controller: a plain init connects it again and the count goes on
    // from 2 to 3.
    QVERIFY(controller.init(false));
    fake.setAccessLevel(RightsManager::OPERATOR);
    QCOMPARE(levelSpy.count(), 3);
}

void TestGuiController::initFailsWhenDevicesCannotBeFollowed()
{
    // An application core without device manager: the device selection cannot follow it.
    tovren::Application::Application application(nullptr, nullptr, nullptr);
    GuiController controller(&application);
    QSignalSpy levelSpy(&controller, &GuiController::accessLevelChanged);

    // The capture has to exist before init, as the warning is logged during that call.
    tovren::test::LogCapture capture(QStringLiteral("tovren.Quorvel.management.DeviceSelectionManager"));
    QVERIFY(!controller.init(false));
    QCOMPARE(capture.texts(QStringLiteral("WARN")), QStringList{"signal/slot connect failed!"});
    QVERIFY(!controller.isInitialized());
    // The failure shows in both objects: neither the controller nor its selection manager is left
    // marked as initialised.
    QVERIFY(!controller.deviceSelectionManager()->isInitialized());

    // Nothing was connected, and a later attempt runs again.
    emit application.accessLevelChanged();
    QCOMPARE(levelSpy.count(), 0);
    QVERIFY(!controller.init(false));
    // The capture still holds the first warning, so 2 means the second init really tried again
    // instead of returning early.
    QCOMPARE(capture.texts(QStringLiteral("WARN")).size(), 2);
}

QUORVEL_TEST_MAIN(TestGuiController)
#include "tst_guicontroller.moc"
